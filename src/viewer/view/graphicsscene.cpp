#include "graphicsscene.h"

#include "database.h"
#include "databasetext.h"
#include "drawing.h"
#include "neighborhood.h"
#include "stretchitem.h"
#include "taxonomymodel.h"
#include "topwidget.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

const int organismLevel = 4;
const int leafLevel = 5;

// Qt's automatic depth of the scene index grows with the number of items and halves the
// leaves' width as often as their height. The rows stand in one tall, narrow column, so
// at 160,000 rows the leaves were a fraction of a pixel wide, each gene listed in about a
// hundred of them: gigabytes, and seconds to build. This depth gives 64 × 64 leaves, a few
// genes wide each, whatever the number of rows.
const int indexDepth = 12;

// The first baseline of table mode lies a twelfth of a row below the first table row's
// bottom: the header strip above the drawing is that much taller than the table's header.
int tableBaseline(int rowHeight, int row)
{
    return rowHeight / 12 + (5 * rowHeight) / 6 + row * rowHeight;
}

} // namespace

// Texts are measured in the application font. Organism names repeat from row to row, and
// laying a text out costs far more than looking it up, so each is measured once while the
// application font stays the same.
QRectF GraphicsScene::textBounds(const QString &text)
{
    const auto known = textSizes.constFind(text);
    if (known != textSizes.cend())
        return known.value();
    if (!metrics) {
        measuredFont = QApplication::font();
        metrics.emplace(measuredFont);
    }
    return *textSizes.insert(text, metrics->boundingRect(text));
}

GraphicsScene::GraphicsScene(const int &headerOffset, QTreeView *tree, Database *database, TopWidget *parent)
    : QGraphicsScene(parent), headerOffset(headerOffset), database(database), topWidget(parent)
{
    setBspTreeDepth(indexDepth);
    countAsShown();
    buildTree(tree);
    polishNewItems();
}

GraphicsScene::GraphicsScene(QTableView *table, Database *database, TopWidget *parent)
    : QGraphicsScene(parent), database(database), topWidget(parent)
{
    setBspTreeDepth(indexDepth);
    countAsShown();
    buildTable(table);
    polishNewItems();
}

GraphicsScene::~GraphicsScene()
{
    polishNewItems();
}

// The scene counts the views that show it in an active window, and whenever that count
// reaches or leaves zero it walks all its items, sorted by stacking order, to tell the
// graphics widgets and panels among them; it holds none. Counted as shown from the start,
// while it is still empty, it never walks them again: showing or hiding the view of
// 160,000 rows, as every sorting and load does, took seconds each time.
void GraphicsScene::countAsShown()
{
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(this, &activation);
}

// Items added since the event loop last ran wait in a list to be polished, and Qt looks up
// every item taken out of the scene or deleted in that list from its start, where the items
// taken out before it stay as holes. Building rows, then recolouring them (which replaces
// their segments) or deleting the scene before the event loop ran took time quadratic in
// the items: hours for 160,000 rows. Polishing as the event loop would empties the list.
// Only Qt's polish slot is called: the scene's other posted work, such as finding what
// changed on screen, is best done once, when the event loop runs after the whole command.
void GraphicsScene::polishNewItems()
{
    QMetaObject::invokeMethod(this, "_q_polishItems", Qt::DirectConnection);
}

// Visits every row of the tree depth first, in the order the view shows them, with the
// baseline each row ends at. The tall rows (superkingdoms, leaves) and the short ones are
// measured under the first superkingdom, as the tree's delegate sizes them. The first row is
// shorter by the header offset, which lines the drawing's header strip up with the tree's.
GraphicsScene::TreeExtent GraphicsScene::walkTree(QTreeView *tree, const TreeVisitor &visit) const
{
    TreeExtent extent;
    const QAbstractItemModel *model = tree->model();
    const QModelIndex first = model->index(0, 0);
    if (!first.isValid())
        return extent;
    extent.tallRow = tree->sizeHintForIndex(first).height();
    int shortRow = 0;
    for (int row = 0; row < model->rowCount(first); ++row)
        shortRow = tree->sizeHintForIndex(model->index(row, 0, first)).height();

    for (int row = 0; row < model->rowCount(); ++row) {
        const int step = row == 0 ? extent.tallRow - headerOffset : extent.tallRow;
        extent.bottom += step;
        const QModelIndex index = model->index(row, 0);
        visit(1, index, extent.bottom, step);
        walkChildren(model, index, 2, extent.tallRow, shortRow, extent.bottom, visit);
    }
    return extent;
}

void GraphicsScene::walkChildren(const QAbstractItemModel *model, const QModelIndex &parent, int level,
                                 int tallRow, int shortRow, int &y, const TreeVisitor &visit) const
{
    const int step = level == leafLevel ? tallRow : shortRow;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        y += step;
        const QModelIndex index = model->index(row, 0, parent);
        visit(level, index, y, step);
        if (level < leafLevel)
            walkChildren(model, index, level + 1, tallRow, shortRow, y, visit);
    }
}

// Each spacer covers exactly the tree row just passed; a leaf gets its row of genes, or a
// grey text when the database does not hold its gene.
void GraphicsScene::buildTree(QTreeView *tree)
{
    const TreeExtent extent = walkTree(tree, [this](int level, const QModelIndex &index, int y, int step) {
        if (level != leafLevel) {
            addSpacer(step, y);
            return;
        }
        const QString identifier = index.data(TaxonomyModel::NameRole).toString();
        if (database->contains(identifier))
            addRow(identifier, step, y);
        else
            addMissing(identifier, (y - step / 2) + step / 24);
    });
    setSceneRect(itemsBounds);
    const QMargins margins = tree->contentsMargins();
    contentBottom = extent.bottom;
    fullHeight
        = extent.bottom + extent.tallRow + 3 * (extent.tallRow / 12) + margins.top() + margins.bottom();
}

// One table row per listed identifier, found or not, between a spacer of a twelfth of a row
// on top and one at the bottom that also covers the table's bottom margin.
void GraphicsScene::buildTable(QTableView *table)
{
    const int rowHeight = table->rowHeight(0);
    const int top = rowHeight / 12;
    addSpacer(top, top);
    const QVector<QString> identifiers = database->requestedIds();
    for (int row = 0; row < identifiers.size(); ++row) {
        const int y = tableBaseline(rowHeight, row);
        const QString &identifier = identifiers.at(row);
        if (database->contains(identifier))
            addRow(identifier, rowHeight, y);
        else
            addMissing(identifier, (y - rowHeight / 2) + top / 2);
    }
    const QMargins margins = table->contentsMargins();
    const int last = tableBaseline(rowHeight, int(identifiers.size()) - 1);
    addSpacer(top + margins.bottom(), last + top + margins.bottom());
    setSceneRect(itemsBounds);
    contentBottom = last + top + margins.bottom();
    fullHeight = contentBottom + rowHeight + 3 * top + margins.top() + margins.bottom();
}

// Until the first layout the scene is as large as its items, as Qt's own growing rectangle
// would make it. Qt finds that rectangle from every item of the scene sorted by stacking
// order, as soon as a view shows the scene; the scene knows its items' places without.
void GraphicsScene::include(const QGraphicsItem *item, QPointF offset)
{
    itemsBounds |= item->boundingRect().translated(offset + item->pos());
}

void GraphicsScene::addSpacer(int size, int y)
{
    auto *spacer = new StretchItem(size);
    spacer->setPos(0, y);
    addItem(spacer);
    include(spacer);
}

void GraphicsScene::addRow(const QString &identifier, int rowHeight, int y)
{
    auto *row = new Neighborhood(identifier, rowHeight, database, this);
    row->setPos(row->xOffset(), y);
    addItem(row);
    rows.append(row);
    include(row);
    const QList<QGraphicsItem *> children = row->childItems();
    for (const QGraphicsItem *child : children)
        include(child, row->pos());
}

// Texts are placed by their vertical centre.
void GraphicsScene::addMissing(const QString &identifier, double textCentre)
{
    auto *text = new QGraphicsSimpleTextItem(identifier);
    text->setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    text->setPos(0, textCentre - textBounds(identifier).height() * 0.5);
    addItem(text);
    include(text);
}

// A layout names the organisms in the same order as the last one did, so the labels of the
// last layout serve again, moved where needed: laying out a text item's text costs far more
// than placing it.
void GraphicsScene::addLabel(const QString &text, double x, double textCentre)
{
    const QPointF position(x, textCentre - textBounds(text).height() * 0.5);
    if (reusedLabels < labels.size() && labels.at(reusedLabels)->text() == text) {
        QGraphicsSimpleTextItem *label = labels.at(reusedLabels++);
        if (label->pos() != position)
            label->setPos(position);
        return;
    }
    discardLabelsFrom(reusedLabels);
    auto *label = new QGraphicsSimpleTextItem(text);
    label->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    label->setPos(position);
    addItem(label);
    labels.append(label);
    reusedLabels = labels.size();
}

void GraphicsScene::discardLabelsFrom(qsizetype first)
{
    for (qsizetype index = first; index < labels.size(); ++index)
        Drawing::discard(labels.at(index));
    labels.resize(first);
}

// Shows every row for the radius. The labels and the text sizes of the last layout stay
// for the next one while the application font stays as it is; its labels are then set in
// the font the new ones would be.
void GraphicsScene::applyRadius(const int &radius)
{
    if (metrics && measuredFont != QApplication::font()) {
        discardLabelsFrom(0);
        metrics.reset();
        textSizes.clear();
    }
    reusedLabels = 0;
    minLeft = 0;
    maxRight = 0;
    for (Neighborhood *row : std::as_const(rows)) {
        row->applyRadius(radius);
        minLeft = std::min(minLeft, row->leftExtent());
        maxRight = std::max(maxRight, row->rightExtent());
    }
}

// The organism labels stand in the organism rows, above the rows of their genes; a long one
// widens the scene to its right end.
void GraphicsScene::relayoutTree(const int &radius, QTreeView *tree)
{
    applyRadius(radius);
    int extra = 0;
    walkTree(tree, [&](int level, const QModelIndex &index, int y, int step) {
        if (level != organismLevel)
            return;
        const QString organism = DatabaseText::label(index.data(TaxonomyModel::NameRole).toString());
        addLabel(organism, 20, y - step / 2);
        extra = std::max(extra, int(textBounds(organism).width() - maxRight + 20));
    });
    const int width = extra + maxRight - minLeft;
    finishLayout(QRectF(minLeft - 20, 0, width + 40, contentBottom));
}

// The organism labels stand in one column, right of the rightmost gene of all rows.
void GraphicsScene::relayoutTable(const int &radius, QTableView *table)
{
    applyRadius(radius);
    const int rowHeight = table->rowHeight(0);
    int widest = 0;
    const QVector<QString> identifiers = database->requestedIds();
    for (int row = 0; row < identifiers.size(); ++row) {
        const QString &identifier = identifiers.at(row);
        if (!database->contains(identifier))
            continue;
        const int y = tableBaseline(rowHeight, row);
        const QString organism = DatabaseText::label(database->organism(identifier));
        addLabel(organism, maxRight + 20, (y - rowHeight / 2) + (rowHeight / 12) / 2);
        widest = std::max(widest, int(textBounds(organism).width()));
    }
    const int width = widest + maxRight - minLeft;
    finishLayout(QRectF(minLeft - 20, 0, width + 60, contentBottom));
}

// The labels of the last layout that this one did not take go, and the scene takes the
// layout's rectangle.
void GraphicsScene::finishLayout(const QRectF &rect)
{
    discardLabelsFrom(reusedLabels);
    fitTo(rect);
    polishNewItems();
}

// The scene's index of its items hears of every new scene rectangle and throws itself away,
// to be built anew over every item at the next paint: at 8,000 rows that was half of a
// change of radius. Its rectangle only balances its cells (an item beyond it falls into
// the cells at its edge and is found as any other), so the index keeps the one it was built
// with, which holds every gene of every row; the views are told of the new rectangle.
void GraphicsScene::fitTo(const QRectF &rect)
{
    {
        const QSignalBlocker quiet(this);
        setSceneRect(rect);
    }
    const QList<QGraphicsView *> shown = views();
    for (QGraphicsView *view : shown)
        view->updateSceneRect(rect);
}

void GraphicsScene::markMembraneProteins(bool on)
{
    for (Neighborhood *row : std::as_const(rows))
        row->markMembraneProteins(on);
    update();
}

void GraphicsScene::showIntergenes(bool on, const int &radius)
{
    for (Neighborhood *row : std::as_const(rows))
        row->showIntergenes(on, radius);
}

void GraphicsScene::colorByDomainArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                               const int &maximumOverlapping, const int &trustworthyBitScore,
                                               const int &radius, BottomWidget *legend)
{
    colorRows(&Neighborhood::colorByDomainArchitectures, minimumBitScore, minimumRelativeLength,
              maximumOverlapping, trustworthyBitScore, radius, legend);
}

void GraphicsScene::colorByCOGArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                            const int &maximumOverlapping, const int &trustworthyBitScore,
                                            const int &radius, BottomWidget *legend)
{
    colorRows(&Neighborhood::colorByCOGArchitectures, minimumBitScore, minimumRelativeLength,
              maximumOverlapping, trustworthyBitScore, radius, legend);
}

void GraphicsScene::colorByDomains(const int &minimumBitScore, const int &minimumRelativeLength,
                                   const int &maximumOverlapping, const int &trustworthyBitScore,
                                   const int &radius, BottomWidget *legend)
{
    colorRows(&Neighborhood::colorByDomains, minimumBitScore, minimumRelativeLength, maximumOverlapping,
              trustworthyBitScore, radius, legend);
}

void GraphicsScene::colorByCOGs(const int &minimumBitScore, const int &minimumRelativeLength,
                                const int &maximumOverlapping, const int &trustworthyBitScore,
                                const int &radius, BottomWidget *legend)
{
    colorRows(&Neighborhood::colorByCOGs, minimumBitScore, minimumRelativeLength, maximumOverlapping,
              trustworthyBitScore, radius, legend);
}

void GraphicsScene::colorRows(RowColoring coloring, const int &minimumBitScore,
                              const int &minimumRelativeLength, const int &maximumOverlapping,
                              const int &trustworthyBitScore, const int &radius, BottomWidget *legend)
{
    const Neighborhood::ColoringPass pass;
    for (Neighborhood *row : std::as_const(rows))
        (row->*coloring)(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore,
                         radius, legend);
    polishNewItems();
    update();
}

void GraphicsScene::geneClicked(const QString &id, const int &row)
{
    if (topWidget)
        topWidget->geneClicked(id, row);
}

void GraphicsScene::segmentClicked(const QString &id, const int &index, const int &row)
{
    if (topWidget)
        topWidget->segmentClicked(id, index, row);
}

void GraphicsScene::intergeneClicked(const QString &id, const int &first, const int &last)
{
    if (topWidget)
        topWidget->intergeneClicked(id, first, last);
}

void GraphicsScene::showGeneMenu(const QPoint &screenPosition)
{
    if (topWidget)
        topWidget->showGeneMenu(screenPosition);
}
