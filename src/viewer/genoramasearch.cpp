#include "genorama.h"

void Genorama::searchGenes()
{
}

void Genorama::specifyDatabase()
{
}
