#include "coloritem.h"
#include "drawing.h"
#include "gene.h"
#include "intergene.h"
#include "stretchitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

using Points = QVector<QPointF>;

// Renders a part of the scene one scene unit to a pixel, on white.
QImage render(QGraphicsScene &scene, const QRectF &source)
{
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

// Counts the pixels of a block that have exactly this colour.
int countColour(const QImage &image, const QRect &block, const QColor &colour)
{
    int count = 0;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Records, as it is destroyed, whether it is still in a scene.
class DyingItem : public QGraphicsRectItem
{
public:
    DyingItem(bool *diedInScene, QGraphicsItem *parent)
        : QGraphicsRectItem(0, 0, 10, 10, parent), inScene(diedInScene)
    {
    }
    ~DyingItem() override { *inScene = scene() != nullptr; }

private:
    bool *inScene;
};

} // namespace

// The geometry and look of the four item classes, from their own numbers.
class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void outline_data();
    void outline();
    void boundingRectangles();
    void kindsAndFlags();
    void fillAndHatching();
    void selectedOutline();
    void legendArrowAndIntergeneLine();
    void discardedOutOfTheScene();
};

void TestItems::outline_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Points>("points");

    // Row height 27 gives the unit 4.
    QTest::newRow("right: head from 24 to 30, tip at (30, -10)")
        << 30 << 27 << 1
        << Points {{0, -4}, {24, -4}, {24, 0}, {30, -10}, {24, -20}, {24, -16}, {0, -16}, {0, -4}};
    QTest::newRow("left: a head 2 units long")
        << 30 << 27 << -1
        << Points {{8, 0}, {8, -4}, {30, -4}, {30, -16}, {8, -16}, {8, -20}, {0, -10}, {8, 0}};
    QTest::newRow("box") << 30 << 27 << 0 << Points {{0, -4}, {30, -4}, {30, -16}, {0, -16}, {0, -4}};
    QTest::newRow("any positive direction points right")
        << 30 << 27 << 5
        << Points {{0, -4}, {24, -4}, {24, 0}, {30, -10}, {24, -20}, {24, -16}, {0, -16}, {0, -4}};
    QTest::newRow("narrow right: the head's base lies left of 0")
        << 4 << 27 << 1
        << Points {{0, -4}, {-2, -4}, {-2, 0}, {4, -10}, {-2, -20}, {-2, -16}, {0, -16}, {0, -4}};
    QTest::newRow("narrow left: the body runs back from 8 to 5")
        << 5 << 27 << -1 << Points {{8, 0}, {8, -4}, {5, -4}, {5, -16}, {8, -16}, {8, -20}, {0, -10}, {8, 0}};
    QTest::newRow("odd unit: 1.5 units in floating point")
        << 20 << 18 << 1
        << Points {{0, -3}, {15.5, -3}, {15.5, 0}, {20, -7.5}, {15.5, -15}, {15.5, -12}, {0, -12}, {0, -3}};
}

void TestItems::outline()
{
    QFETCH(int, width);
    QFETCH(int, rowHeight);
    QFETCH(int, direction);
    QFETCH(Points, points);
    const Gene gene(width, rowHeight, direction, nullptr);
    QCOMPARE(gene.outline(), QPolygonF(points));
}

void TestItems::boundingRectangles()
{
    QCOMPARE(Gene(30, 27, 1, nullptr).boundingRect(), QRectF(-1, -21, 32, 22));
    QCOMPARE(Gene(30, 27, -1, nullptr).boundingRect(), QRectF(-1, -21, 32, 22));
    QCOMPARE(ColorItem(30, 27, nullptr).boundingRect(), QRectF(-1, -21, 32, 22));
    // The unit truncates: 25 / 6 = 4.
    QCOMPARE(Gene(7, 25, 0, nullptr).boundingRect(), QRectF(-1, -21, 9, 22));
    // A band around the line: 27 / 6 = 4 above, 27 / 3 = 9 high in all.
    QCOMPARE(Intergene(10, 27, nullptr).boundingRect(), QRectF(-1, -5, 12, 11));
    QCOMPARE(Intergene(10, 25, nullptr).boundingRect(), QRectF(-1, -5, 12, 10));
    QCOMPARE(StretchItem(7).boundingRect(), QRectF(0, -7, 7, 7));
}

void TestItems::kindsAndFlags()
{
    QGraphicsScene scene;
    auto *gene = new Gene(30, 27, 1, nullptr);
    auto *space = new Intergene(10, 27, nullptr);
    auto *arrow = new ColorItem(30, 27, nullptr);
    auto *spacer = new StretchItem(5);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(gene), static_cast<QGraphicsItem *>(space),
                                static_cast<QGraphicsItem *>(arrow), static_cast<QGraphicsItem *>(spacer)})
        scene.addItem(item);

    QGraphicsItem *found = gene;
    QCOMPARE(qgraphicsitem_cast<Gene *>(found), gene);
    QVERIFY(!qgraphicsitem_cast<Intergene *>(found));
    found = space;
    QCOMPARE(qgraphicsitem_cast<Intergene *>(found), space);
    found = arrow;
    QCOMPARE(qgraphicsitem_cast<ColorItem *>(found), arrow);
    QVERIFY(!qgraphicsitem_cast<Gene *>(found));
    found = spacer;
    QCOMPARE(qgraphicsitem_cast<StretchItem *>(found), spacer);

    // Genes and intergenic spaces can be selected; legend arrows and spacers cannot.
    QVERIFY(gene->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(space->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(arrow->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(spacer->flags() & QGraphicsItem::ItemIsSelectable));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(gene), static_cast<QGraphicsItem *>(space),
                                static_cast<QGraphicsItem *>(arrow)})
        QCOMPARE(item->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!spacer->hasCursor());
}

void TestItems::fillAndHatching()
{
    const QColor red(200, 30, 30);
    QGraphicsScene scene;
    auto *solid = new Gene(60, 36, 1, nullptr);
    solid->setData(Drawing::FillColor, red);
    auto *hatched = new Gene(60, 36, 1, nullptr);
    hatched->setData(Drawing::FillColor, red);
    hatched->setData(Drawing::Hatched, true);
    hatched->setPos(100, 0);
    // A fill colour given as text is converted; a gene without one still paints.
    auto *named = new Gene(60, 36, 1, nullptr);
    named->setData(Drawing::FillColor, QStringLiteral("#00ff00"));
    named->setPos(200, 0);
    scene.addItem(solid);
    scene.addItem(hatched);
    scene.addItem(named);
    auto *unfilled = new Gene(60, 36, 1, nullptr);
    unfilled->setPos(300, 0);
    scene.addItem(unfilled);

    // Unit 6: the bodies lie between y -24 and -6; the image starts at scene (-10, -40).
    const QImage image = render(scene, QRectF(-10, -40, 400, 50));
    const QRect solidBody(10 + 10, 40 - 20, 8, 8);
    QCOMPARE(countColour(image, solidBody, red), 64);
    const QRect hatchedBody = solidBody.translated(100, 0);
    const int hatchedRed = countColour(image, hatchedBody, red);
    const int hatchedWhite = countColour(image, hatchedBody, Qt::white);
    QVERIFY2(hatchedRed > 16 && hatchedWhite > 4 && hatchedRed + hatchedWhite == 64,
             qPrintable(QStringLiteral("%1 red, %2 white").arg(hatchedRed).arg(hatchedWhite)));
    QCOMPARE(countColour(image, solidBody.translated(200, 0), QColor(0, 255, 0)), 64);
    QCOMPARE(countColour(image, solidBody.translated(300, 0), Qt::white), 0);
}

void TestItems::selectedOutline()
{
    QGraphicsScene scene;
    auto *gene = new Gene(60, 36, 0, nullptr);
    gene->setData(Drawing::FillColor, QColor(Qt::white));
    scene.addItem(gene);
    const QRectF source(-10, -40, 80, 50);
    // The top edge of the body runs along y -24, row 16 of the image.
    const QRect edge(20, 15, 30, 3);
    QCOMPARE(countColour(render(scene, source), edge, Qt::darkRed), 0);
    gene->setSelected(true);
    const QImage selected = render(scene, source);
    QVERIFY(countColour(selected, edge, Qt::darkRed) > 10);
    // The fill stays.
    QCOMPARE(selected.pixelColor(40, 30), QColor(Qt::white));
}

void TestItems::legendArrowAndIntergeneLine()
{
    const QColor blue(20, 40, 220);
    QGraphicsScene scene;
    auto *arrow = new ColorItem(60, 36, nullptr);
    arrow->setData(Drawing::LegendColor, blue);
    // The colour of a legend arrow is slot 1; the fill slot of genes means nothing to it.
    arrow->setData(Drawing::FillColor, QColor(Qt::red));
    scene.addItem(arrow);
    auto *space = new Intergene(40, 36, nullptr);
    space->setPos(100, -15);
    scene.addItem(space);

    const QImage image = render(scene, QRectF(-10, -40, 160, 50));
    QCOMPARE(countColour(image, QRect(20, 20, 8, 8), blue), 64);
    // A line one pixel wide along y -15 of the scene, dark grey where it is hit full.
    int dark = 0;
    for (int y = 23; y <= 26; ++y)
        dark += image.pixelColor(130, y).value() < 200;
    QVERIFY(dark >= 1 && dark <= 2);
    QCOMPARE(image.pixelColor(130, 20), QColor(Qt::white));
}

// An item deleted in its scene leaves the scene's index a walk over every item to do at the
// next item added, so the segments and labels that the rows replace leave the scene first.
void TestItems::discardedOutOfTheScene()
{
    QGraphicsScene scene;
    auto *row = new QGraphicsRectItem(0, 0, 100, 10);
    scene.addItem(row);
    bool diedInScene = true;
    auto *segment = new DyingItem(&diedInScene, row);
    auto *other = new QGraphicsRectItem(20, 0, 10, 10, row);
    QCOMPARE(segment->scene(), &scene);

    Drawing::discard(segment);
    QVERIFY(!diedInScene);
    QCOMPARE(row->childItems(), QList<QGraphicsItem *>({other}));
    QCOMPARE(scene.items().size(), 2);

    // An item in no scene is simply deleted.
    diedInScene = true;
    Drawing::discard(new DyingItem(&diedInScene, nullptr));
    QVERIFY(!diedInScene);
}

QTEST_MAIN(TestItems)
#include "tst_items.moc"
