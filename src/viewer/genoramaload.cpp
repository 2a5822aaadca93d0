#include "genorama.h"

void Genorama::load()
{
}

void Genorama::save()
{
}

void Genorama::sortGenomesByTaxonomy(bool)
{
}
