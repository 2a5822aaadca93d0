/*
 * Tests how a Neighborhood lays out the genes and intergenic spaces around a centre gene as its
 * child graphics items, and how a radius and the intergene option change which of them are
 * visible. initTestCase loads one database through the fixture before any other slot runs, and
 * every test builds its own row from it with a row height of 24. The helpers pick a row's children
 * by a Drawing data flag and sort them by x, so they line up with the expected tables. The visible
 * children are then reduced to a sorted list of gene keys, so the visibility checks ignore child
 * order.
 */
#include "drawing.h"
#include "gene.h"
#include "intergene.h"
#include "neighborhood.h"
#include "viewfixture.h"

#include <QGraphicsScene>
#include <QtTest>

#include <algorithm>

namespace {

// Expected state of one whole-gene item: x is its position in the row, width its drawn width (the
// bounding rectangle is two pixels wider), direction as pointing() reads it, and z its stacking
// value.
struct GeneItem
{
    QString key;
    int x;
    int width;
    int direction;
    int z;
};

// Expected state of one intergenic space: key is the gene drawn right of it, and first and last
// are the nucleotides it covers, read from the item's data.
struct SpaceItem
{
    QString key;
    int x;
    int width;
    int first;
    int last;
};

using GeneItems = QVector<GeneItem>;
using SpaceItems = QVector<SpaceItem>;

const int rowHeight = 24;

// The direction of an arrow, read off its outline: a box has five points, a left-pointing
// arrow starts at the base of its head.
int pointing(const Gene *gene)
{
    const QPolygonF outline = gene->outline();
    if (outline.size() == 5)
        return 0;
    return outline.first().x() > 0 ? -1 : 1;
}

// Keeps the children whose data under kind is true, cast to Item and sorted by x, so index i lines
// up with the i-th expected entry listed left to right.
template <typename Item> QList<Item *> itemsOf(const Neighborhood &row, Drawing::DataKey kind)
{
    QList<Item *> found;
    const QList<QGraphicsItem *> items = row.childItems();
    for (QGraphicsItem *item : items)
        if (item->data(kind).toBool())
            found.append(qgraphicsitem_cast<Item *>(item));
    std::sort(found.begin(), found.end(), [](Item *one, Item *other) { return one->x() < other->x(); });
    return found;
}

// Only visible items count, and sorting the keys makes comparisons independent of child order.
QStringList visibleKeys(const QList<QGraphicsItem *> &items)
{
    QStringList keys;
    for (QGraphicsItem *item : items)
        if (item->isVisible())
            keys.append(item->data(Drawing::GeneKey).toString());
    keys.sort();
    return keys;
}

// Widens a typed list to base pointers so visibleKeys can take it.
template <typename Item> QList<QGraphicsItem *> asItems(const QList<Item *> &items)
{
    return QList<QGraphicsItem *>(items.cbegin(), items.cend());
}

} // namespace

// Lets QTest columns and QFETCH carry these vectors as QVariant values.
Q_DECLARE_METATYPE(GeneItems)
Q_DECLARE_METATYPE(SpaceItems)

// The layout of one row and what the radius, the intergene option and the hatching show.
class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void everythingHiddenWhenBuilt();
    void radius_data();
    void radius();
    void intergenes_data();
    void intergenes();

private:
    ViewFixture fixture;
    // Owned here for the whole class; each row gets a raw pointer to it.
    std::unique_ptr<Database> database;
};

void TestRows::initTestCase()
{
    // Loaded once before any other slot runs, and a failed check here stops the class before any
    // row is built.
    database = fixture.load({QStringLiteral("102"), QStringLiteral("202"), QStringLiteral("303"),
                             QStringLiteral("403"), QStringLiteral("502"), QStringLiteral("703"),
                             QStringLiteral("803"), QStringLiteral("901"), QStringLiteral("1001")});
    QVERIFY(database->isLoaded());
}

void TestRows::layout_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<GeneItems>("genes");
    QTest::addColumn<SpaceItems>("spaces");

    // xOffset is minus the centre gene's x, since 102 stands at 55. 102 spans 55..115 and 103
    // starts at 114, which is the one-pixel overlap, and z falls from left to right. The space
    // left of 102 spans 45..55 for nucleotides 1001..1200, which is 200 nucleotides over 10
    // pixels.
    QTest::newRow("forward: C overlaps B by a pixel")
        << QStringLiteral("102") << -55
        << GeneItems {{QStringLiteral("101"), 0, 45, 1, 3},
                      {QStringLiteral("102"), 55, 60, 1, 2},
                      {QStringLiteral("103"), 114, 31, 1, 1}}
        << SpaceItems {{QStringLiteral("102"), 45, 10, 1001, 1200}};
    // The centre keeps direction 1 while its neighbours point the other way, and the space at
    // 90..100 carries 201, the gene drawn right of it.
    QTest::newRow("mirrored: walked C, B, A, the centre pointing right")
        << QStringLiteral("202") << -30
        << GeneItems {{QStringLiteral("203"), 0, 31, -1, 3},
                      {QStringLiteral("202"), 30, 60, 1, 2},
                      {QStringLiteral("201"), 100, 45, -1, 1}}
        << SpaceItems {{QStringLiteral("201"), 90, 10, 1001, 1200}};
    // 303 is only 5 pixels wide, 47..52, with a 2-pixel space on each side.
    QTest::newRow("a gene across the origin has spaces on both sides")
        << QStringLiteral("303") << -47
        << GeneItems {{QStringLiteral("302"), 0, 45, 1, 3},
                      {QStringLiteral("303"), 47, 5, 1, 2},
                      {QStringLiteral("301"), 54, 30, 1, 1}}
        << SpaceItems {{QStringLiteral("303"), 45, 2, 4901, 4950}, {QStringLiteral("301"), 52, 2, 61, 100}};
    // The space from 25 to 150 covers 1501..4000, which is 2500 nucleotides over 125 pixels. 403
    // ends at 195 where 401 begins, so no space lies between them.
    QTest::newRow("where the walk wraps past the origin the genes abut")
        << QStringLiteral("403") << -150
        << GeneItems {{QStringLiteral("402"), 0, 25, 1, 3},
                      {QStringLiteral("403"), 150, 45, 1, 2},
                      {QStringLiteral("401"), 195, 30, 1, 1}}
        << SpaceItems {{QStringLiteral("403"), 25, 125, 1501, 4000}};
    // 501 (1..19) gets no item but boundary 1; 601 and 602 leave a space of one pixel whose
    // first nucleotide lies after its last.
    QTest::newRow("a gene below one pixel, widths and boundaries rounded apart")
        << QStringLiteral("502") << -4
        << GeneItems {{QStringLiteral("502"), 4, 20, 1, 4},
                      {QStringLiteral("601"), 49, 50, 1, 3},
                      {QStringLiteral("602"), 100, 49, 1, 2}}
        << SpaceItems {{QStringLiteral("502"), 0, 4, 20, 100},
                       {QStringLiteral("601"), 24, 25, 501, 1000},
                       {QStringLiteral("602"), 99, 1, 2020, 2009}};
    // Both empty rows keep xOffset 0 and have no children at all, as the child count at the end of
    // layout checks.
    QTest::newRow("centre gene on no strand: an empty row")
        << QStringLiteral("901") << 0 << GeneItems() << SpaceItems();
    QTest::newRow("key not loaded: an empty row")
        << QStringLiteral("999") << 0 << GeneItems() << SpaceItems();
}

void TestRows::layout()
{
    QFETCH(QString, centre);
    QFETCH(int, xOffset);
    QFETCH(GeneItems, genes);
    QFETCH(SpaceItems, spaces);

    // Built without a parent. The row draws nothing itself, so its bounding rectangle is empty and
    // only its children carry the layout.
    const Neighborhood row(centre, rowHeight, database.get(), nullptr);
    QCOMPARE(row.xOffset(), xOffset);
    QCOMPARE(row.boundingRect(), QRectF());

    const QList<Gene *> geneItems = itemsOf<Gene>(row, Drawing::IsWholeGene);
    QCOMPARE(geneItems.size(), genes.size());
    for (int i = 0; i < genes.size(); ++i) {
        const Gene *item = geneItems.at(i);
        const GeneItem &expected = genes.at(i);
        QCOMPARE(item->data(Drawing::GeneKey).toString(), expected.key);
        // Genes sit at y 0 of the row, while spaces sit at y -10.
        QCOMPARE(item->pos(), QPointF(expected.x, 0));
        QCOMPARE(item->boundingRect().width() - 2, double(expected.width));
        QCOMPARE(pointing(item), expected.direction);
        QCOMPARE(item->zValue(), double(expected.z));
        // A freshly built row has no hatching and a light gray fill on every gene.
        QCOMPARE(item->data(Drawing::Hatched), QVariant(false));
        QCOMPARE(item->data(Drawing::FillColor).value<QColor>(), QColor(Qt::lightGray));
        QCOMPARE(item->parentItem(), &row);
    }

    const QList<Intergene *> spaceItems = itemsOf<Intergene>(row, Drawing::IsIntergene);
    QCOMPARE(spaceItems.size(), spaces.size());
    for (int i = 0; i < spaces.size(); ++i) {
        const Intergene *item = spaceItems.at(i);
        const SpaceItem &expected = spaces.at(i);
        QCOMPARE(item->data(Drawing::GeneKey).toString(), expected.key);
        QCOMPARE(item->pos(), QPointF(expected.x, -10));
        QCOMPARE(item->boundingRect().width() - 2, double(expected.width));
        QCOMPARE(item->data(Drawing::FirstNucleotide).toInt(), expected.first);
        QCOMPARE(item->data(Drawing::LastNucleotide).toInt(), expected.last);
        QCOMPARE(item->zValue(), 0.0);
    }
    // The row has no children other than the genes and spaces checked above.
    QCOMPARE(row.childItems().size(), genes.size() + spaces.size());
}

void TestRows::everythingHiddenWhenBuilt()
{
    const Neighborhood row(QStringLiteral("703"), rowHeight, database.get(), nullptr);
    // 703's row holds 7 genes and 6 spaces, all hidden until a radius or the intergene option
    // shows them, so both extents stay 0.
    QCOMPARE(row.childItems().size(), 7 + 6);
    QVERIFY(visibleKeys(row.childItems()).isEmpty());
    QCOMPARE(row.leftExtent(), 0);
    QCOMPARE(row.rightExtent(), 0);
}

void TestRows::radius_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // Genes 45 pixels wide, 50 apart: 703 stands at x 150 of its row.
    QTest::newRow("forward, radius 1")
        << QStringLiteral("703") << 1
        << QStringList {QStringLiteral("702"), QStringLiteral("703"), QStringLiteral("704")} << -50 << 95;
    // Extents are measured from the centre gene's x of 150: 700 at 0 gives -150, and 706, ending
    // at 345, gives 195.
    QTest::newRow("forward, the maximum radius shows every gene")
        << QStringLiteral("703") << 10
        << QStringList {QStringLiteral("700"), QStringLiteral("701"), QStringLiteral("702"),
                        QStringLiteral("703"), QStringLiteral("704"), QStringLiteral("705"),
                        QStringLiteral("706")}
        << -150 << 195;
    QTest::newRow("the centre gene alone")
        << QStringLiteral("703") << 0 << QStringList {QStringLiteral("703")} << 0 << 45;
    // Mirrored, the first key of the window is the rightmost gene; 800 starts below one
    // pixel and so stands 4 pixels after 801.
    QTest::newRow("mirrored, radius 1")
        << QStringLiteral("803") << 1
        << QStringList {QStringLiteral("802"), QStringLiteral("803"), QStringLiteral("804")} << -50 << 95;
    QTest::newRow("mirrored, the maximum radius")
        << QStringLiteral("803") << 10
        << QStringList {QStringLiteral("800"), QStringLiteral("801"), QStringLiteral("802"),
                        QStringLiteral("803"), QStringLiteral("804"), QStringLiteral("805"),
                        QStringLiteral("806")}
        << -150 << 194;
    // With 303 at 47, 302 at 0 gives -47, and 301 ending at 84 gives 37.
    QTest::newRow("a gene across the origin")
        << QStringLiteral("303") << 1
        << QStringList {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("303")} << -47 << 37;
}

void TestRows::radius()
{
    QFETCH(QString, centre);
    QFETCH(int, radius);
    QFETCH(QStringList, shown);
    QFETCH(int, left);
    QFETCH(int, right);

    Neighborhood row(centre, rowHeight, database.get(), nullptr);
    // Spaces are shown for the maximum radius and recorded before the radius under test is
    // applied, so the last check can see that the radius leaves them untouched.
    row.showIntergenes(true, 10);
    const QStringList spaces = visibleKeys(asItems(itemsOf<Intergene>(row, Drawing::IsIntergene)));
    // Applying the maximum first makes the radius under test hide genes that a wider radius had
    // shown, rather than only showing genes from the hidden start.
    row.applyRadius(10);
    row.applyRadius(radius);
    QCOMPARE(visibleKeys(asItems(itemsOf<Gene>(row, Drawing::IsWholeGene))), shown);
    QCOMPARE(row.leftExtent(), left);
    QCOMPARE(row.rightExtent(), right);
    // The radius leaves the intergenic spaces alone.
    QCOMPARE(visibleKeys(asItems(itemsOf<Intergene>(row, Drawing::IsIntergene))), spaces);
}

void TestRows::intergenes_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QStringList>("shown");

    // Each space carries the key of the gene drawn right of it; the one on the outer side
    // of the outermost gene shown never shows.
    QTest::newRow("forward, radius 1")
        << QStringLiteral("703") << 1 << QStringList {QStringLiteral("703"), QStringLiteral("704")};
    QTest::newRow("forward, the maximum radius")
        << QStringLiteral("703") << 10
        << QStringList {QStringLiteral("701"), QStringLiteral("702"), QStringLiteral("703"),
                        QStringLiteral("704"), QStringLiteral("705"), QStringLiteral("706")};
    QTest::newRow("mirrored, radius 1")
        << QStringLiteral("803") << 1 << QStringList {QStringLiteral("802"), QStringLiteral("803")};
    // With only the centre shown, it is the outermost gene on both sides, so its own space never
    // shows.
    QTest::newRow("the centre gene alone") << QStringLiteral("703") << 0 << QStringList();
}

void TestRows::intergenes()
{
    QFETCH(QString, centre);
    QFETCH(int, radius);
    QFETCH(QStringList, shown);

    Neighborhood row(centre, rowHeight, database.get(), nullptr);
    row.applyRadius(radius);
    // The visible genes are recorded before showIntergenes, so the last check proves that
    // switching spaces on and off leaves the genes alone.
    const QStringList genes = visibleKeys(asItems(itemsOf<Gene>(row, Drawing::IsWholeGene)));
    row.showIntergenes(true, radius);
    QCOMPARE(visibleKeys(asItems(itemsOf<Intergene>(row, Drawing::IsIntergene))), shown);
    // Switching the option off hides every space, whatever radius is passed.
    row.showIntergenes(false, radius);
    QVERIFY(visibleKeys(asItems(itemsOf<Intergene>(row, Drawing::IsIntergene))).isEmpty());
    QCOMPARE(visibleKeys(asItems(itemsOf<Gene>(row, Drawing::IsWholeGene))), genes);
}

// Creates the application and runs the private slots in declaration order, initTestCase first.
QTEST_MAIN(TestRows)
#include "tst_rows.moc"
