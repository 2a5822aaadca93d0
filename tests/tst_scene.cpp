#include "bottomwidget.h"
#include "graphicsscene.h"
#include "neighborhood.h"
#include "stretchitem.h"
#include "taxonomymodel.h"
#include "temporarysettings.h"
#include "treedelegate.h"
#include "viewfixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

namespace {

template <typename Item> QList<Item *> itemsOf(const QGraphicsScene &scene)
{
    QList<Item *> found;
    const QList<QGraphicsItem *> items = scene.items();
    for (QGraphicsItem *item : items)
        if (auto *cast = qgraphicsitem_cast<Item *>(item))
            found.append(cast);
    std::sort(found.begin(), found.end(), [](Item *one, Item *other) { return one->y() < other->y(); });
    return found;
}

// The texts of one brush colour, in their order down the scene.
QStringList texts(const QGraphicsScene &scene, Qt::GlobalColor colour)
{
    QStringList found;
    const QList<QGraphicsSimpleTextItem *> all = itemsOf<QGraphicsSimpleTextItem>(scene);
    for (const QGraphicsSimpleTextItem *text : all)
        if (text->brush().color() == QColor(colour))
            found.append(text->text());
    return found;
}

QGraphicsSimpleTextItem *textReading(const QGraphicsScene &scene, const QString &reading)
{
    const QList<QGraphicsSimpleTextItem *> all = itemsOf<QGraphicsSimpleTextItem>(scene);
    for (QGraphicsSimpleTextItem *text : all)
        if (text->text() == reading)
            return text;
    return nullptr;
}

double halfHeight(const QString &text)
{
    return QFontMetricsF(QApplication::font()).boundingRect(text).height() * 0.5;
}

double textWidth(const QString &text)
{
    return QFontMetricsF(QApplication::font()).boundingRect(text).width();
}

// A table like the pane's: one row per identifier, rows 24 pixels high.
struct Table
{
    explicit Table(int rows) : widget(rows, 2)
    {
        widget.verticalHeader()->setMinimumSectionSize(1);
        widget.verticalHeader()->setDefaultSectionSize(24);
    }
    QTableWidget widget;
};

// A tree like the pane's: the sorted taxonomy, rows 24 and 13 pixels high.
struct Tree
{
    explicit Tree(Database *database) : delegate(0, 24)
    {
        model.build(database);
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.sortByColumn(0, Qt::AscendingOrder);
        view.setItemDelegate(&delegate);
        view.expandAll();
    }
    TaxonomyModel model;
    QSortFilterProxyModel proxy;
    TreeDelegate delegate;
    QTreeView view;
};

// Records that the scene polished it, as the event loop does for items new to a scene.
class PolishedItem : public QGraphicsRectItem
{
public:
    explicit PolishedItem(bool *polished) : QGraphicsRectItem(0, 0, 10, 10), polished(polished) {}

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        if (change == ItemVisibleHasChanged)
            *polished = true;
        return QGraphicsRectItem::itemChange(change, value);
    }

private:
    bool *polished;
};

// Counts the activations the scene passes on to its top-level items.
class ActivatedItem : public QGraphicsRectItem
{
public:
    explicit ActivatedItem(int *activations) : QGraphicsRectItem(0, 0, 10, 10), activations(activations) {}

protected:
    bool sceneEvent(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            ++*activations;
        return QGraphicsRectItem::sceneEvent(event);
    }

private:
    int *activations;
};

} // namespace

// The scene in table and in tree mode: where its rows, texts, spacers and labels go and how
// tall and wide it is.
class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void tableMode();
    void tableWithMissingAndRepeatedIdentifiers();
    void tableRectangleReachesPastTheWidestLabel();
    void treeMode();
    void treeLabelWidensTheScene();
    void treeWithoutRows();
    void relayoutReplacesLabels();
    void labelsMeasuredInTheFontOfTheLayout();
    void deletedBeforeTheEventLoopRan();
    void polishedAfterLayoutAndColouring();
    void viewShownAndHiddenWithoutWalkingTheItems();
    void sizedByItsItemsUntilTheFirstLayout();

private:
    ViewFixture fixture;
};

void TestScene::tableMode()
{
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("202"), QStringLiteral("303")});
    Table table(3);
    GraphicsScene scene(&table.widget, database.get(), nullptr);
    const QMargins margins = table.widget.contentsMargins();

    const QList<Neighborhood *> rows = itemsOf<Neighborhood>(scene);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0)->pos(), QPointF(-55, 22));
    QCOMPARE(rows.at(1)->pos(), QPointF(-30, 46));
    QCOMPARE(rows.at(2)->pos(), QPointF(-47, 70));

    const QList<StretchItem *> spacers = itemsOf<StretchItem>(scene);
    QCOMPARE(spacers.size(), 2);
    QCOMPARE(spacers.at(0)->pos(), QPointF(0, 2));
    QCOMPARE(spacers.at(0)->boundingRect(), QRectF(0, -2, 2, 2));
    QCOMPARE(spacers.at(1)->pos(), QPointF(0, 72 + margins.bottom()));
    QCOMPARE(spacers.at(1)->boundingRect().width(), 2.0 + margins.bottom());
    QCOMPARE(scene.totalHeight(), 102 + margins.top() + 2 * margins.bottom());

    scene.relayoutTable(1, &table.widget);
    QCOMPARE(scene.sceneRect().height(), 72.0 + margins.bottom());
    // One label per row, all in one column right of the rightmost gene: 201 ends 115 pixels
    // right of 202's start.
    QCOMPARE(texts(scene, Qt::black),
             QStringList({QStringLiteral("Escherichia coli"), QStringLiteral("Bacillus subtilis"),
                          QStringLiteral("candidate division WPS-1 bacterium")}));
    const QGraphicsSimpleTextItem *first = textReading(scene, QStringLiteral("Escherichia coli"));
    QCOMPARE(first->pos(), QPointF(135, (22 - 12) - halfHeight(first->text()) + 1));
}

void TestScene::tableWithMissingAndRepeatedIdentifiers()
{
    const auto database
        = fixture.load({QStringLiteral("102"), QStringLiteral("99999"), QStringLiteral("102")});
    Table table(3);
    GraphicsScene scene(&table.widget, database.get(), nullptr);

    // The missing identifier is a grey text in its own table row; the next row still moves
    // down by a row.
    const QList<Neighborhood *> rows = itemsOf<Neighborhood>(scene);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->y(), 22.0);
    QCOMPARE(rows.at(1)->y(), 70.0);
    QCOMPARE(texts(scene, Qt::darkGray), QStringList {QStringLiteral("99999")});
    const QGraphicsSimpleTextItem *missing = textReading(scene, QStringLiteral("99999"));
    QCOMPARE(missing->pos(), QPointF(0, (46 - 12) - halfHeight(QStringLiteral("99999")) + 1));

    scene.relayoutTable(4, &table.widget);
    QCOMPARE(texts(scene, Qt::black),
             QStringList({QStringLiteral("Escherichia coli"), QStringLiteral("Escherichia coli")}));
}

void TestScene::tableRectangleReachesPastTheWidestLabel()
{
    const auto database = fixture.load({QStringLiteral("202"), QStringLiteral("303")});
    Table table(2);
    GraphicsScene scene(&table.widget, database.get(), nullptr);
    scene.relayoutTable(10, &table.widget);
    // 202: 30 pixels of genes on its left, 115 on its right; 303: 47 and 37.
    const int widest = int(textWidth(QStringLiteral("candidate division WPS-1 bacterium")));
    QCOMPARE(scene.sceneRect(), QRectF(-47 - 20, 0, widest + 115 + 47 + 60, scene.sceneRect().height()));
    QCOMPARE(textReading(scene, QStringLiteral("Bacillus subtilis"))->x(), 135.0);
}

void TestScene::treeMode()
{
    const auto database
        = fixture.load({QStringLiteral("102"), QStringLiteral("202"), QStringLiteral("99999")});
    Tree tree(database.get());
    const int headerOffset = 5;
    GraphicsScene scene(headerOffset, &tree.view, database.get(), nullptr);

    // Sorted: Bacteria (19) > Firmicutes (32) > Bacilli (45) > Bacillus subtilis (58) > 202
    // (82); Proteobacteria (95) > ... > Escherichia coli (121) > 102 (145); unknown (169)
    // > ... > unknown (208) > 99999 (232).
    const QList<Neighborhood *> rows = itemsOf<Neighborhood>(scene);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->pos(), QPointF(-30, 82));
    QCOMPARE(rows.at(1)->pos(), QPointF(-55, 145));
    const QGraphicsSimpleTextItem *missing = textReading(scene, QStringLiteral("99999"));
    QCOMPARE(missing->pos(), QPointF(0, (232 - 12) - halfHeight(QStringLiteral("99999")) + 1));

    const QList<StretchItem *> spacers = itemsOf<StretchItem>(scene);
    QList<int> sizes;
    for (const StretchItem *spacer : spacers) {
        sizes.append(int(spacer->boundingRect().width()));
        QCOMPARE(spacer->boundingRect().top(), -spacer->boundingRect().width());
    }
    QCOMPARE(sizes, QList<int>({19, 13, 13, 13, 13, 13, 13, 24, 13, 13, 13}));
    QCOMPARE(spacers.first()->y(), 19.0);
    QCOMPARE(spacers.last()->y(), 208.0);
    const QMargins margins = tree.view.contentsMargins();
    QCOMPARE(scene.totalHeight(), 232 + 24 + 6 + margins.top() + margins.bottom());

    scene.relayoutTree(10, &tree.view);
    QCOMPARE(texts(scene, Qt::black),
             QStringList({QStringLiteral("Bacillus subtilis"), QStringLiteral("Escherichia coli"),
                          QStringLiteral("unknown")}));
    const QGraphicsSimpleTextItem *label = textReading(scene, QStringLiteral("Bacillus subtilis"));
    QCOMPARE(label->pos(), QPointF(20, (58 - 6) - halfHeight(label->text())));
    // A label reaching further right than the genes (115 pixels, 202's row) would widen it.
    const int extra = std::max(0,
                               int(std::max(textWidth(QStringLiteral("Bacillus subtilis")),
                                            textWidth(QStringLiteral("Escherichia coli")))
                                   - 115 + 20));
    QCOMPARE(scene.sceneRect(), QRectF(-55 - 20, 0, extra + 115 + 55 + 40, 232));
}

void TestScene::treeLabelWidensTheScene()
{
    const auto database = fixture.load({QStringLiteral("303")});
    Tree tree(database.get());
    GraphicsScene scene(0, &tree.view, database.get(), nullptr);
    scene.relayoutTree(10, &tree.view);
    // The genes of 303 reach 37 pixels right of x 0, its organism's name much further.
    const int extra = int(textWidth(QStringLiteral("candidate division WPS-1 bacterium")) - 37 + 20);
    QVERIFY(extra > 0);
    QCOMPARE(scene.sceneRect(), QRectF(-47 - 20, 0, extra + 37 + 47 + 40, 24 + 3 * 13 + 24));
}

void TestScene::treeWithoutRows()
{
    Database nothing(fixture.root(), 10, nullptr);
    Tree tree(&nothing);
    GraphicsScene scene(5, &tree.view, &nothing, nullptr);
    QVERIFY(scene.items().isEmpty());
    const QMargins margins = tree.view.contentsMargins();
    QCOMPARE(scene.totalHeight(), margins.top() + margins.bottom());
    scene.relayoutTree(4, &tree.view);
    QCOMPARE(scene.sceneRect(), QRectF(-20, 0, 40, 0));
}

void TestScene::relayoutReplacesLabels()
{
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("202")});
    Table table(3);
    GraphicsScene tableScene(&table.widget, database.get(), nullptr);
    tableScene.relayoutTable(10, &table.widget);
    const QRectF wide = tableScene.sceneRect();
    tableScene.relayoutTable(1, &table.widget);
    QCOMPARE(texts(tableScene, Qt::black).size(), 3);
    // At radius 1, 101 leaves the window of 103 at the end of its linear genome.
    QCOMPARE(tableScene.sceneRect().left(), -59.0 - 20);
    QCOMPARE(tableScene.sceneRect().right(), wide.right());

    // In the tree, 103 lies next to 102 and gets no row of its own: two organism rows.
    Tree tree(database.get());
    GraphicsScene treeScene(0, &tree.view, database.get(), nullptr);
    treeScene.relayoutTree(10, &tree.view);
    treeScene.relayoutTree(1, &tree.view);
    QCOMPARE(itemsOf<Neighborhood>(treeScene).size(), 2);
    QCOMPARE(texts(treeScene, Qt::black),
             QStringList({QStringLiteral("Bacillus subtilis"), QStringLiteral("Escherichia coli")}));
}

// Names are measured once a layout, so a layout after a change of the application font
// measures them anew.
void TestScene::labelsMeasuredInTheFontOfTheLayout()
{
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("202")});
    Table table(2);
    GraphicsScene scene(&table.widget, database.get(), nullptr);
    const auto widest = [] {
        return std::max(int(textWidth(QStringLiteral("Escherichia coli"))),
                        int(textWidth(QStringLiteral("Bacillus subtilis"))));
    };
    scene.relayoutTable(1, &table.widget);
    const double before = scene.sceneRect().right();
    const int widthBefore = widest();

    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 3);
    QApplication::setFont(larger);
    scene.relayoutTable(1, &table.widget);
    const int widthAfter = widest();
    const double after = scene.sceneRect().right();
    QApplication::setFont(font);
    QVERIFY(widthAfter > widthBefore);
    QCOMPARE(after - before, double(widthAfter - widthBefore));
}

// Qt looks every deleted item up in the list of items still to be polished, from its start,
// where the items deleted before stay as holes: a scene deleted before the event loop ran
// took time quadratic in its items. The scene polishes them before it goes.
void TestScene::deletedBeforeTheEventLoopRan()
{
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("202")});
    Table table(2);
    auto *scene = new GraphicsScene(&table.widget, database.get(), nullptr);
    bool polished = false;
    scene->addItem(new PolishedItem(&polished));
    delete scene;
    QVERIFY(polished);
}

// Taking an item out of the scene costs the same lookup, and recolouring replaces segments:
// a layout and a colouring leave nothing waiting to be polished.
void TestScene::polishedAfterLayoutAndColouring()
{
    const TemporarySettings settings;
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("202")});
    database->loadAnnotation(0);
    Table table(2);
    GraphicsScene scene(&table.widget, database.get(), nullptr);
    bool polished = false;
    scene.addItem(new PolishedItem(&polished));
    scene.relayoutTable(1, &table.widget);
    QVERIFY(polished);

    polished = false;
    scene.addItem(new PolishedItem(&polished));
    BottomWidget legend;
    scene.colorByDomains(0, 0, 100, 250, 1, &legend);
    QVERIFY(polished);
}

// A scene walks all its items, sorted, to activate them when a view shows it in the active
// window and to deactivate them when the last such view goes: seconds for 160,000 rows at
// every sorting and load. The rows' scene never does.
void TestScene::viewShownAndHiddenWithoutWalkingTheItems()
{
    const auto database = fixture.load({QStringLiteral("102"), QStringLiteral("202")});
    Table table(2);
    GraphicsScene scene(&table.widget, database.get(), nullptr);
    int activations = 0;
    scene.addItem(new ActivatedItem(&activations));
    QGraphicsView view(&scene);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.hide();
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setScene(nullptr);
    QCOMPARE(activations, 0);
}

// Before its first layout the scene is as large as its items are, hidden ones included, as
// Qt's own rectangle grown from the items would be; in both modes, with missing identifiers.
void TestScene::sizedByItsItemsUntilTheFirstLayout()
{
    const auto database = fixture.load(
        {QStringLiteral("102"), QStringLiteral("999"), QStringLiteral("202"), QStringLiteral("303")});
    Table table(4);
    GraphicsScene tableScene(&table.widget, database.get(), nullptr);
    QVERIFY(!tableScene.itemsBoundingRect().isEmpty());
    QCOMPARE(tableScene.sceneRect(), tableScene.itemsBoundingRect());

    Tree tree(database.get());
    GraphicsScene treeScene(0, &tree.view, database.get(), nullptr);
    QCOMPARE(treeScene.sceneRect(), treeScene.itemsBoundingRect());
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
