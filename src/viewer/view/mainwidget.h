#pragma once

#include "colormode.h"
#include "positionmemory.h"

#include <QString>
#include <QWidget>

class BottomWidget;
class Database;
class Genorama;
class QColor;
class QPoint;
class QResizeEvent;
class QGraphicsScene;
class QIODevice;
class QSplitter;
class RightWidget;
class TopWidget;

// What MainWidget::exportPdf did: the drawing went to the chosen file and the legend to
// legendFileName beside it, or neither did, and the outcome names the file that could not be
// written, with the system's reason when it gave one.
struct PdfExport
{
    enum Outcome { Saved, DrawingNotSaved, LegendNotSaved };
    Outcome outcome;
    QString legendFileName;
    QString reason;
};

// The main window's central widget while a list is loaded: the neighbourhood pane above the
// colour legend, and the annotation pane beside both. It keeps copies of the main window's
// radius and thresholds and the colour mode of the last colouring, which the legend, the
// annotation pane and the commands read through it.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    MainWidget(Database *db, Genorama *window);

    // The legend's file for a drawing saved as fileName: the name up to its last "." (in the
    // file's own name, not a folder's), then "_CS.pdf".
    static QString legendFileName(const QString &fileName);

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

    // Clears the drawing's selection and puts a fresh annotation pane in place.
    void resetAnnotation();
    // The gene whose annotation is shown, and its architecture in the colour mode; empty
    // when no gene is shown.
    QString currentGeneId() const;
    QString currentArchitecture() const;
    PositionMemory &positionMemory() { return positions; }
    void restoreSplitterState();
    void storeSplitterState();
    PdfExport exportPdf(const QString &fileName);

    // Clicks in the drawing show their annotation in a fresh annotation pane; a segment's
    // has its hit highlighted and keeps the text where the user scrolled it while the same
    // gene of the same row is clicked again.
    void geneClicked(const QString &id, const int &row);
    void segmentClicked(const QString &id, const int &index, const int &row);
    void intergeneClicked(const QString &id, const int &first, const int &last);
    // The gene menu and the colour dialog are the main window's.
    void showGeneMenu(const QPoint &screenPosition);
    void chooseColor(const QString &key, const QColor &colour);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void saveSplitterState(int, int);

private:
    void shareWidth();
    void replaceNeighborhoodPane();
    void showGene(const QString &id, const int &row);
    static bool writePdf(QGraphicsScene *scene, QIODevice *device);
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
    PositionMemory positions;
    // Whether the splitter positions are the user's, placed in this run or restored from an
    // earlier one; until then the drawing keeps its share of the width.
    bool splitterPlaced = false;
    BottomWidget *legend;
    RightWidget *annotationPane;
    TopWidget *neighborhoodPane;
    QSplitter *verticalSplitter;
    QSplitter *horizontalSplitter;
    Database *database;
    Genorama *mainWindow;
};
