#include "mainwidget.h"

#include "bottomwidget.h"
#include "genorama.h"
#include "topwidget.h"

#include <QGridLayout>
#include <QSplitter>

MainWidget::MainWidget(Database *db, Genorama *window)
    : QWidget(window), legend(new BottomWidget(this)), neighborhoodPane(new TopWidget(this)),
      verticalSplitter(new QSplitter(Qt::Vertical, this)),
      horizontalSplitter(new QSplitter(Qt::Horizontal, this)), database(db), mainWindow(window)
{
    verticalSplitter->addWidget(neighborhoodPane);
    verticalSplitter->addWidget(legend);
    verticalSplitter->setChildrenCollapsible(false);

    horizontalSplitter->addWidget(verticalSplitter);
    horizontalSplitter->setChildrenCollapsible(false);
    horizontalSplitter->setStretchFactor(0, 1);

    auto *grid = new QGridLayout(this);
    grid->addWidget(horizontalSplitter);
}

void MainWidget::setRadius(const int &value)
{
    radius = value;
}

void MainWidget::setMinimumBitScore(const int &value)
{
    minimumBitScore = value;
}

void MainWidget::setMinimumRelativeLength(const int &value)
{
    minimumRelativeLength = value;
}

void MainWidget::setMaximumOverlapping(const int &value)
{
    maximumOverlapping = value;
}

void MainWidget::setTrustworthyBitScore(const int &value)
{
    trustworthyBitScore = value;
}

void MainWidget::markMembraneProteins(bool on)
{
    neighborhoodPane->markMembraneProteins(on);
}

void MainWidget::showIntergenes(bool on)
{
    neighborhoodPane->showIntergenes(on, radius);
}

void MainWidget::relayout()
{
    neighborhoodPane->relayout(radius);
}

void MainWidget::colorByDomainArchitectures()
{
    color(ColorMode::DomainArchitectures, &TopWidget::colorByDomainArchitectures);
}

void MainWidget::colorByCOGArchitectures()
{
    color(ColorMode::CogArchitectures, &TopWidget::colorByCOGArchitectures);
}

void MainWidget::colorByDomains()
{
    color(ColorMode::Domains, &TopWidget::colorByDomains);
}

void MainWidget::colorByCOGs()
{
    color(ColorMode::Cogs, &TopWidget::colorByCOGs);
}

// The legend shows the last colouring only: it is emptied, fed by the rows, then laid out.
void MainWidget::color(int mode, PaneColoring coloring)
{
    currentColorMode = mode;
    legend->clear();
    (neighborhoodPane->*coloring)(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                  trustworthyBitScore, radius, legend);
    legend->buildLegend(database);
}

void MainWidget::showGenomeTable()
{
    replaceNeighborhoodPane();
    neighborhoodPane->setupTable(database);
    verticalSplitter->insertWidget(0, neighborhoodPane);
}

void MainWidget::showTaxonomyTree()
{
    replaceNeighborhoodPane();
    neighborhoodPane->setupTree(database);
    verticalSplitter->insertWidget(0, neighborhoodPane);
}

void MainWidget::replaceNeighborhoodPane()
{
    delete neighborhoodPane;
    neighborhoodPane = new TopWidget(this);
}
