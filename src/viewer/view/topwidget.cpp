/*
 * Builds the neighbourhood pane beside either a taxonomy tree or a phylum and genus table, then
 * forwards drawing options to the scene and clicks to the owning central widget. Both setups run
 * in one order: side widget, header strip and its pane, scene, scene view, splitter, outer grid,
 * each step using what earlier ones made. The side and the drawing scroll each other vertically,
 * which keeps every side row level with its genes.
 */
#include "topwidget.h"

#include "database.h"
#include "databasetext.h"
#include "drawing.h"
#include "graphicsscene.h"
#include "mainwidget.h"
#include "taxonomymodel.h"
#include "treedelegate.h"

#include <QGraphicsView>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A new item per call, since setItem gives the table ownership of it.
QTableWidgetItem *unknownCell()
{
    return new QTableWidgetItem(QStringLiteral("Unknown"));
}

QTableWidgetItem *genusCell(const QString &genus)
{
    // An empty genus shows as plain Unknown, not in italics.
    if (genus.isEmpty())
        return unknownCell();
    auto *cell = new QTableWidgetItem(DatabaseText::label(genus));
    QFont italic;
    italic.setItalic(true);
    cell->setFont(italic);
    return cell;
}

} // namespace

TopWidget::TopWidget(MainWidget *owner) : QWidget(owner), owner(owner)
{
}

void TopWidget::setupTree(Database *db)
{
    // Built before any view sees it, since building emits no model signals.
    taxonomyModel = new TaxonomyModel(this);
    taxonomyModel->build(db);
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(taxonomyModel);

    treeView = new QTreeView(this);
    treeView->setModel(proxyModel);
    // Sorted once; the view itself does not sort.
    treeView->sortByColumn(0, Qt::AscendingOrder);
    treeView->setFocusPolicy(Qt::NoFocus);
    treeView->setSelectionMode(QAbstractItemView::NoSelection);
    treeView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    treeView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The drawing's bar moves the tree through the links made in addSceneView.
    treeView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every node is open, so each leaf has a row beside its genes.
    treeView->expandAll();
    // A collapsed node would leave its rows of genes beside the wrong tree rows.
    connect(treeView, &QTreeView::collapsed, treeView, &QTreeView::expand);

    addHeaderStrip();
    const int stripHeaderHeight = headerStrip->horizontalHeader()->height();
    // Taken before the next line raises the tree header, after which it would be zero; headers of
    // 30 and 24 give 6.
    const int headerOffset = stripHeaderHeight - treeView->header()->height();
    treeView->header()->setMinimumHeight(stripHeaderHeight);
    treeView->header()->setDefaultAlignment(Qt::AlignHCenter);
    // Tall rows take a table widget's default row height, read from the strip.
    treeView->setItemDelegate(new TreeDelegate(0, headerStrip->verticalHeader()->defaultSectionSize(), this));

    // Made only once the tree is filled, expanded and given its delegate and the offset is known,
    // since the scene is handed both.
    graphicsScene = new GraphicsScene(headerOffset, treeView, db, this);
    // The view shows the scene in the strip's pane, and the splitter takes that pane, so this
    // order matters.
    addSceneView(treeView);
    addSplitter(treeView);
    finishLayout();
}

void TopWidget::setupTable(Database *db)
{
    taxonTable = new QTableWidget(this);
    taxonTable->setRowCount(0);
    taxonTable->setColumnCount(2);
    taxonTable->setHorizontalHeaderLabels({tr("Phylum"), tr("Genus")});
    fillTaxonTable(db);
    taxonTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    taxonTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Sized after filling, so columns fit their texts and taxonTableWidth sums their final widths.
    taxonTable->resizeColumnsToContents();
    // Fixed sections: dragging a row border would put that row out of line with the drawing.
    for (QHeaderView *header : {taxonTable->horizontalHeader(), taxonTable->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
    }
    taxonTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    taxonTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    taxonTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    taxonTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Capped at its content width, so a wider splitter gives the table no empty space.
    taxonTable->setMaximumWidth(taxonTableWidth());
    taxonTable->setAlternatingRowColors(true);

    addHeaderStrip();
    graphicsScene = new GraphicsScene(taxonTable, db, this);
    addSceneView(taxonTable);
    addSplitter(taxonTable);
    // The table opens at its content width; the drawing's entry is the pane's maximum width.
    splitter->setSizes({taxonTableWidth(), viewPane->maximumWidth()});
    finishLayout();
}

// Phyla follow the same candidate rule as the tree; a known genus is set in italics.
void TopWidget::fillTaxonTable(Database *db)
{
    // Does nothing until setupTable has made the table.
    if (!taxonTable)
        return;
    const QVector<QString> identifiers = db->requestedIds();
    // All rows at once: a row inserted at a time costs the model and both headers a round of
    // signals each.
    int row = taxonTable->rowCount();
    // Rows go after any already present: 3 rows and 2 identifiers add rows 3 and 4.
    taxonTable->setRowCount(row + int(identifiers.size()));
    for (const QString &identifier : identifiers) {
        // A bare Candidatus with no second word comes back empty and shows as Unknown.
        const QString phylum = TaxonomyModel::withoutCandidatePrefix(db->phylum(identifier));
        taxonTable->setItem(row, 0,
                            phylum.isEmpty() ? unknownCell() : new QTableWidgetItem(DatabaseText::label(phylum)));
        // row advances once per identifier, after both of its cells.
        taxonTable->setItem(row++, 1, genusCell(db->genus(identifier)));
    }
}

int TopWidget::taxonTableWidth() const
{
    // -1 before setupTable.
    if (!taxonTable)
        return -1;
    // Row header, columns and side margins: 30 + 80 + 120 + 1 + 1 = 232.
    int width = taxonTable->verticalHeader()->width();
    for (int column = 0; column < taxonTable->columnCount(); ++column)
        width += taxonTable->columnWidth(column);
    const QMargins margins = taxonTable->contentsMargins();
    return width + margins.left() + margins.right();
}

int TopWidget::sideWidth() const
{
    // 0 before either setup.
    if (!splitter)
        return 0;
    const QWidget *side = splitter->widget(0);
    // Until the pane is first shown its splitter has laid nothing out; the side then gets the
    // width it asks for.
    const int width
        = splitter->isVisible() ? side->width() : std::min(side->sizeHint().width(), side->maximumWidth());
    return width + splitter->handleWidth();
}

// A table without rows whose header alone shows, titling the drawing.
void TopWidget::addHeaderStrip()
{
    // viewPane is made here, so this precedes addSceneView and addSplitter.
    viewPane = new QWidget(this);
    headerStrip = new QTableWidget(0, 1, viewPane);
    headerStrip->setHorizontalHeaderLabels({tr("Gene Neighborhoods")});
    headerStrip->horizontalHeader()->setStretchLastSection(true);
    headerStrip->horizontalHeader()->setSectionsClickable(false);
    // Only the header shows, with no empty body under it.
    headerStrip->setMaximumHeight(headerStrip->horizontalHeader()->height());
}

// The drawing below the header strip; its vertical scroll bar and the side's drive each other.
void TopWidget::addSceneView(QAbstractScrollArea *side)
{
    sceneView = new QGraphicsView(graphicsScene, viewPane);
    sceneView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Brings the scene origin into view with 50-pixel margins.
    sceneView->ensureVisible(QRectF(), 50, 50);
    Drawing::showOnPaper(sceneView);

    auto *box = new QVBoxLayout(viewPane);
    box->addWidget(headerStrip);
    box->addWidget(sceneView);
    // No margins or spacing, so the drawing sits flush under the strip.
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    // No ping-pong: setValue with a bar's current value emits no valueChanged.
    connect(side->verticalScrollBar(), &QScrollBar::valueChanged, sceneView->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(sceneView->verticalScrollBar(), &QScrollBar::valueChanged, side->verticalScrollBar(),
            &QScrollBar::setValue);
}

void TopWidget::addSplitter(QWidget *side)
{
    splitter = new QSplitter(Qt::Horizontal, this);
    // Added first, because sideWidth reads the side as widget 0.
    splitter->addWidget(side);
    splitter->addWidget(viewPane);
    // Neither pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    // The drawing takes the extra width.
    splitter->setStretchFactor(1, 1);
}

void TopWidget::finishLayout()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(splitter);
    grid->setContentsMargins(0, 0, 0, 0);
    // Reads the scene, so this runs last in both setups.
    setMaximumHeight(graphicsScene->totalHeight());
}

void TopWidget::markMembraneProteins(bool on)
{
    // Null before a setup; each drawing forwarder then drops the call.
    if (graphicsScene)
        graphicsScene->markMembraneProteins(on);
}

void TopWidget::showIntergenes(bool on, const int &radius)
{
    if (graphicsScene)
        graphicsScene->showIntergenes(on, radius);
}

void TopWidget::colorByDomainArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                           const int &maximumOverlapping, const int &trustworthyBitScore,
                                           const int &radius, BottomWidget *legend)
{
    if (graphicsScene)
        graphicsScene->colorByDomainArchitectures(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                                  trustworthyBitScore, radius, legend);
}

void TopWidget::colorByCOGArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                        const int &maximumOverlapping, const int &trustworthyBitScore,
                                        const int &radius, BottomWidget *legend)
{
    if (graphicsScene)
        graphicsScene->colorByCOGArchitectures(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                               trustworthyBitScore, radius, legend);
}

void TopWidget::colorByDomains(const int &minimumBitScore, const int &minimumRelativeLength,
                               const int &maximumOverlapping, const int &trustworthyBitScore,
                               const int &radius, BottomWidget *legend)
{
    if (graphicsScene)
        graphicsScene->colorByDomains(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                      trustworthyBitScore, radius, legend);
}

void TopWidget::colorByCOGs(const int &minimumBitScore, const int &minimumRelativeLength,
                            const int &maximumOverlapping, const int &trustworthyBitScore, const int &radius,
                            BottomWidget *legend)
{
    if (graphicsScene)
        graphicsScene->colorByCOGs(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                   trustworthyBitScore, radius, legend);
}

void TopWidget::relayout(const int &radius)
{
    if (!graphicsScene)
        return;
    // A setup sets either the table or the tree, and the table is tested first.
    if (taxonTable)
        graphicsScene->relayoutTable(radius, taxonTable);
    else if (treeView)
        graphicsScene->relayoutTree(radius, treeView);
}

void TopWidget::geneClicked(const QString &id, const int &row)
{
    // owner may be null, the constructor's default; clicks are then dropped.
    if (owner)
        owner->geneClicked(id, row);
}

void TopWidget::segmentClicked(const QString &id, const int &index, const int &row)
{
    if (owner)
        owner->segmentClicked(id, index, row);
}

void TopWidget::intergeneClicked(const QString &id, const int &first, const int &last)
{
    if (owner)
        owner->intergeneClicked(id, first, last);
}

void TopWidget::showGeneMenu(const QPoint &screenPosition)
{
    if (owner)
        owner->showGeneMenu(screenPosition);
}

void TopWidget::mousePressEvent(QMouseEvent *)
{
    // The annotation is emptied only when nothing in the scene is selected.
    if (owner && graphicsScene && graphicsScene->selectedItems().isEmpty())
        owner->resetAnnotation();
}
