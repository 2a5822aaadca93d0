#include "genorama.h"

#include <QColor>
#include <QPoint>

void Genorama::markGenesOfMembraneProteins(bool)
{
}

void Genorama::showIntergenes(bool)
{
}

void Genorama::colorByDomainArchitectures()
{
}

void Genorama::colorByCOGArchitectures()
{
}

void Genorama::colorByDomains()
{
}

void Genorama::colorByCOGs()
{
}

void Genorama::loadColorScheme()
{
}

void Genorama::colorArchitectures()
{
}

void Genorama::setNeighborhoodRadius()
{
}

void Genorama::setValues()
{
}

void Genorama::modifyNeighborhoodRadius(const int &)
{
}

void Genorama::color()
{
}

void Genorama::decolor()
{
}

void Genorama::showGeneMenu(const QPoint &)
{
}

void Genorama::chooseColor(const QString &, const QColor &)
{
}
