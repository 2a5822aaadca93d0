#include "mainwidget.h"

#include "atomicfileset.h"
#include "bottomwidget.h"
#include "genorama.h"
#include "graphicsscene.h"
#include "rightwidget.h"
#include "splitterstate.h"
#include "topwidget.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSplitter>

#include <algorithm>

namespace {

// The wait cursor for as long as it lives, so that no way out of an export leaves it on.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// A page of the scene's proportions, a point for each pixel of the scene. Viewers need not
// show a side longer than 14,400 points (200 inches) nor shorter than 3, so a page of
// thousands of rows is scaled down to that length, and an empty scene still gets a page.
QPageLayout pageFor(const QRectF &sceneRect)
{
    const double longest = 14400;
    const double shortest = 3;
    const double scale = std::min(1.0, longest / std::max({sceneRect.width(), sceneRect.height(), 1.0}));
    const QSizeF size(std::max(shortest, sceneRect.width() * scale),
                      std::max(shortest, sceneRect.height() * scale));
    return QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

// The scene's rectangle, grown to hold every item shown whole: in the tree the rectangle ends
// at the last row's baseline, where the arrowheads' outlines reach half a pen below.
QRectF wholeItemsRect(const QGraphicsScene *scene)
{
    QRectF rect = scene->sceneRect();
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    for (const QGraphicsItem *item : items)
        if (item->isVisible())
            rect |= item->sceneBoundingRect();
    return rect;
}

} // namespace

MainWidget::MainWidget(Database *db, Genorama *window)
    : QWidget(window), legend(new BottomWidget(this)), annotationPane(new RightWidget(this)),
      neighborhoodPane(new TopWidget(this)), verticalSplitter(new QSplitter(Qt::Vertical, this)),
      horizontalSplitter(new QSplitter(Qt::Horizontal, this)), database(db), mainWindow(window)
{
    verticalSplitter->addWidget(neighborhoodPane);
    verticalSplitter->addWidget(legend);
    verticalSplitter->setChildrenCollapsible(false);
    connect(verticalSplitter, &QSplitter::splitterMoved, this, &MainWidget::saveSplitterState);

    horizontalSplitter->addWidget(verticalSplitter);
    horizontalSplitter->addWidget(annotationPane);
    horizontalSplitter->setChildrenCollapsible(false);
    horizontalSplitter->setStretchFactor(0, 1);
    connect(horizontalSplitter, &QSplitter::splitterMoved, this, &MainWidget::saveSplitterState);

    auto *grid = new QGridLayout(this);
    grid->addWidget(horizontalSplitter);
}

QString MainWidget::legendFileName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int stem = dot > fileName.lastIndexOf(QLatin1Char('/')) ? dot : int(fileName.size());
    return fileName.left(stem) + QStringLiteral("_CS.pdf");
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
    resetAnnotation();
    shareWidth();
}

void MainWidget::showTaxonomyTree()
{
    replaceNeighborhoodPane();
    neighborhoodPane->setupTree(database);
    verticalSplitter->insertWidget(0, neighborhoodPane);
    resetAnnotation();
    shareWidth();
}

void MainWidget::replaceNeighborhoodPane()
{
    delete neighborhoodPane;
    neighborhoodPane = new TopWidget(this);
}

void MainWidget::resetAnnotation()
{
    if (GraphicsScene *scene = neighborhoodPane->scene())
        scene->clearSelection();
    // The new pane takes the old one's place before the old one goes: a splitter left with
    // the drawing alone would widen it for a moment, and a drawing that fits the wider view
    // loses its horizontal scroll position.
    RightWidget *oldPane = annotationPane;
    annotationPane = new RightWidget(this);
    horizontalSplitter->replaceWidget(1, annotationPane);
    delete oldPane;
    restoreSplitterState();
}

QString MainWidget::currentGeneId() const
{
    return annotationPane->geneId();
}

QString MainWidget::currentArchitecture() const
{
    switch (currentColorMode) {
    case ColorMode::DomainArchitectures:
    case ColorMode::Domains:
        return annotationPane->domainArchitecture();
    case ColorMode::CogArchitectures:
    case ColorMode::Cogs:
        return annotationPane->cogArchitecture();
    default:
        return QString();
    }
}

// A state never stored, or one the splitter could not have written, leaves its splitter as it
// is; the next move stores a sound one.
void MainWidget::restoreSplitterState()
{
    SplitterState::restore(verticalSplitter, positions.leftSplitterState());
    if (SplitterState::restore(horizontalSplitter, positions.mainSplitterState()))
        splitterPlaced = true;
}

void MainWidget::storeSplitterState()
{
    positions.setSplitterStates(verticalSplitter->saveState(), horizontalSplitter->saveState());
}

void MainWidget::saveSplitterState(int, int)
{
    splitterPlaced = true;
    storeSplitterState();
}

void MainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    shareWidth();
}

// The annotation pane asks for the width of its whole wrapped text, which in a narrow window
// would leave the drawing a sliver: until the user places the splitter, the drawing keeps at
// least two fifths of the width beside its tree or table, and the pane takes what is left, up
// to what it asks for.
void MainWidget::shareWidth()
{
    if (splitterPlaced)
        return;
    const int available = horizontalSplitter->width() - horizontalSplitter->handleWidth();
    const int left = neighborhoodPane->sideWidth() + 2 * width() / 5;
    const int pane = std::max(0, std::min(annotationPane->sizeHint().width(), available - left));
    horizontalSplitter->setSizes({available - pane, pane});
}

// The scene is looked for before any file is opened, so that an export without a drawing
// leaves a file of that name as it was. Both files are written in full before either
// target is replaced, so a failure leaves the user's files as they were.
PdfExport MainWidget::exportPdf(const QString &fileName)
{
    const QString legendName = legendFileName(fileName);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const WaitCursor waitCursor;
    GraphicsScene *scene = neighborhoodPane->scene();
    if (!scene)
        return {PdfExport::DrawingNotSaved, legendName, QString()};
    // Clears the selection, so that the drawing shows no gene selected.
    resetAnnotation();
    AtomicFileSet files;
    const auto notSaved = [&](PdfExport::Outcome outcome) {
        return PdfExport {outcome, legendName, files.errorString()};
    };
    // Each file is on the disk before the next is begun, so that the one that does not fit
    // is the one named.
    if (!writePdf(scene, files.add(fileName)) || !files.finishLast())
        return notSaved(PdfExport::DrawingNotSaved);
    if (!writePdf(legend->legendScene(), files.add(legendName)) || !files.finishLast())
        return notSaved(PdfExport::LegendNotSaved);
    if (!files.commit())
        return notSaved(files.failedTarget() == legendName ? PdfExport::LegendNotSaved : PdfExport::DrawingNotSaved);
    return {PdfExport::Saved, legendName, QString()};
}

// The whole scene on one page of its own proportions, in the resolution of a printer's
// high-resolution mode. A PDF writer on a device of ours, unlike a printer writing to a file
// name, leaves every failed write to be seen on the device.
bool MainWidget::writePdf(QGraphicsScene *scene, QIODevice *device)
{
    if (!device)
        return false;
    const QRectF page = wholeItemsRect(scene);
    QPdfWriter writer(device);
    writer.setResolution(1200);
    writer.setPageLayout(pageFor(page));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    scene->render(&painter, QRectF(), page, Qt::KeepAspectRatio);
    return painter.end();
}

void MainWidget::geneClicked(const QString &id, const int &row)
{
    resetAnnotation();
    showGene(id, row);
}

void MainWidget::segmentClicked(const QString &id, const int &index, const int &row)
{
    // Asked of the pane that goes with the reset.
    const bool same = id == annotationPane->geneId() && row == annotationPane->row();
    resetAnnotation();
    showGene(id, row);
    annotationPane->highlightHit(index);
    if (same)
        annotationPane->restoreScrollPositions();
    else
        annotationPane->storeScrollPositions();
}

void MainWidget::showGene(const QString &id, const int &row)
{
    annotationPane->showGene(id, minimumBitScore, minimumRelativeLength, maximumOverlapping,
                             trustworthyBitScore, row, database);
}

void MainWidget::intergeneClicked(const QString &id, const int &first, const int &last)
{
    resetAnnotation();
    annotationPane->showIntergene(id, first, last, database);
}

void MainWidget::showGeneMenu(const QPoint &screenPosition)
{
    if (mainWindow)
        mainWindow->showGeneMenu(screenPosition);
}

void MainWidget::chooseColor(const QString &key, const QColor &colour)
{
    if (mainWindow)
        mainWindow->chooseColor(key, colour);
}
