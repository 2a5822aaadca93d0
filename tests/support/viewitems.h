/*
 * Reads what the main window's panes have drawn by walking the items of their graphics scenes, so
 * tests can check the drawing without reaching into the widgets. Gene rows, gene shapes,
 * intergenes and grey texts come from the scene of the view's TopWidget child, and legend arrows
 * from the legend scene of its BottomWidget child. Each query collects the items of one type
 * through itemsOf and picks among them by the values stored under Drawing's data roles. A null
 * view or a missing pane gives a null scene, so every query then returns an empty answer.
 */
#pragma once

#include "bottomwidget.h"
#include "coloritem.h"
#include "drawing.h"
#include "gene.h"
#include "graphicsscene.h"
#include "intergene.h"
#include "mainwidget.h"
#include "neighborhood.h"
#include "topwidget.h"

#include <QGraphicsSimpleTextItem>
#include <QList>
#include <QStringList>

#include <algorithm>

// What the central widget of the main window shows, read off its scenes.
namespace ViewItems {

inline GraphicsScene *scene(const MainWidget *view)
{
    // findChild searches all descendants, so a TopWidget nested anywhere under the view is found.
    const TopWidget *pane = view ? view->findChild<TopWidget *>() : nullptr;
    return pane ? pane->scene() : nullptr;
}

template <typename Item>
QList<Item *> itemsOf(const QGraphicsScene *scene)
{
    QList<Item *> found;
    if (!scene)
        return found;
    // Ascending stacking order makes the lists follow the scene's drawing order, bottom item
    // first; a query that needs another order sorts the list itself.
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    // qgraphicsitem_cast compares type() values, so only items whose type() reports Item's type
    // are kept.
    for (QGraphicsItem *item : items)
        if (auto *cast = qgraphicsitem_cast<Item *>(item))
            found.append(cast);
    return found;
}

inline int rowCount(const MainWidget *view)
{
    // Each Neighborhood item counts as one drawn row.
    return int(itemsOf<Neighborhood>(scene(view)).size());
}

// The grey texts of the identifiers the database does not hold, sorted.
inline QStringList missingTexts(const MainWidget *view)
{
    QStringList texts;
    const QList<QGraphicsSimpleTextItem *> all = itemsOf<QGraphicsSimpleTextItem>(scene(view));
    for (const QGraphicsSimpleTextItem *text : all)
        if (text->brush().color() == QColor(Qt::darkGray))
            texts.append(text->text());
    texts.sort();
    return texts;
}

// The keys of the genes (whole ones, or segments) that are drawn.
inline QStringList shownGenes(const MainWidget *view, bool segments)
{
    QStringList keys;
    const QList<Gene *> genes = itemsOf<Gene>(scene(view));
    for (const Gene *gene : genes)
        if (gene->isVisible() && gene->data(segments ? Drawing::IsSegment : Drawing::IsWholeGene).toBool())
            keys.append(gene->data(Drawing::GeneKey).toString());
    keys.sort();
    return keys;
}

inline QStringList hatchedGenes(const MainWidget *view)
{
    QStringList keys;
    const QList<Gene *> genes = itemsOf<Gene>(scene(view));
    // Unlike shownGenes, this does not check visibility.
    for (const Gene *gene : genes)
        if (gene->data(Drawing::IsWholeGene).toBool() && gene->data(Drawing::Hatched).toBool())
            keys.append(gene->data(Drawing::GeneKey).toString());
    keys.sort();
    // A key drawn in several rows is listed once.
    keys.removeDuplicates();
    return keys;
}

inline int shownIntergeneCount(const MainWidget *view)
{
    const QList<Intergene *> spaces = itemsOf<Intergene>(scene(view));
    return int(std::count_if(spaces.cbegin(), spaces.cend(), [](const Intergene *space) { return space->isVisible(); }));
}

// The whole genes of a gene key, in every row it is drawn in.
inline QList<Gene *> wholeGenes(const MainWidget *view, const QString &key)
{
    QList<Gene *> found;
    const QList<Gene *> genes = itemsOf<Gene>(scene(view));
    for (Gene *gene : genes)
        if (gene->data(Drawing::IsWholeGene).toBool() && gene->data(Drawing::GeneKey).toString() == key)
            found.append(gene);
    return found;
}

// The legend's keys in its order from the top.
inline QStringList legendKeys(const MainWidget *view)
{
    const BottomWidget *legend = view ? view->findChild<BottomWidget *>() : nullptr;
    QList<ColorItem *> arrows = itemsOf<ColorItem>(legend ? legend->legendScene() : nullptr);
    // std::sort is not stable, so arrows at the same height come out in no set order.
    std::sort(arrows.begin(), arrows.end(), [](const ColorItem *one, const ColorItem *other) {
        return one->y() < other->y();
    });
    QStringList keys;
    for (const ColorItem *arrow : std::as_const(arrows))
        keys.append(arrow->data(Drawing::LegendKey).toString());
    return keys;
}

inline QColor legendColor(const MainWidget *view, const QString &key)
{
    const BottomWidget *legend = view ? view->findChild<BottomWidget *>() : nullptr;
    const QList<ColorItem *> arrows = itemsOf<ColorItem>(legend ? legend->legendScene() : nullptr);
    for (const ColorItem *arrow : arrows)
        if (arrow->data(Drawing::LegendKey).toString() == key)
            return arrow->data(Drawing::LegendColor).value<QColor>();
    // A key with no arrow gives an invalid QColor.
    return QColor();
}

} // namespace ViewItems
