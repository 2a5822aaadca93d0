#pragma once

#include "colormode.h"

#include <QWidget>

class BottomWidget;
class Database;
class Genorama;
class QSplitter;
class TopWidget;

// The main window's central widget while a list is loaded: the neighbourhood pane above the
// colour legend. It keeps copies of the main window's radius and thresholds and the colour
// mode of the last colouring, which the legend and the commands read through it.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    MainWidget(Database *db, Genorama *window);

    int colorMode() const { return currentColorMode; }

    void setRadius(const int &value);
    void setMinimumBitScore(const int &value);
    void setMinimumRelativeLength(const int &value);
    void setMaximumOverlapping(const int &value);
    void setTrustworthyBitScore(const int &value);

    void markMembraneProteins(bool on);
    void showIntergenes(bool on);
    void relayout();
    void colorByDomainArchitectures();
    void colorByCOGArchitectures();
    void colorByDomains();
    void colorByCOGs();
    void showGenomeTable();
    void showTaxonomyTree();

private:
    void replaceNeighborhoodPane();
    using PaneColoring = void (TopWidget::*)(const int &, const int &, const int &, const int &, const int &,
                                             BottomWidget *);
    void color(int mode, PaneColoring coloring);

    // ColorMode::None until the first colouring: the commands that read it then do nothing.
    int currentColorMode = ColorMode::None;
    int radius = 0;
    int minimumBitScore = 0;
    int minimumRelativeLength = 0;
    int maximumOverlapping = 0;
    int trustworthyBitScore = 0;
    BottomWidget *legend;
    TopWidget *neighborhoodPane;
    QSplitter *verticalSplitter;
    QSplitter *horizontalSplitter;
    Database *database;
    Genorama *mainWindow;
};
