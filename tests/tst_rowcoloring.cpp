/*
 * Tests of how a Neighborhood row colours its genes, splits them into per-hit segments, hatches
 * membrane proteins and reports to a BottomWidget legend. Each test loads a Database through the
 * fixture with three annotation types and builds a row around one gene key. It then colours the
 * row in one of four modes through color() and reads the results back from the row's child
 * graphics items by their Drawing data roles, and from the legend scene's items. Colours are
 * stored in genoramaSettings, which init clears before every slot so that a colour stored in one
 * test does not reach the next.
 */
#include "bottomwidget.h"
#include "coloritem.h"
#include "domainhit.h"
#include "drawing.h"
#include "gene.h"
#include "neighborhood.h"
#include "settings.h"
#include "temporarysettings.h"
#include "viewfixture.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

namespace {

// Row height passed to every Neighborhood except the rendered one.
const int rowHeight = 24;
// The fill of an uncoloured gene; a stored colour equal to it behaves as no colour.
const QColor grey(Qt::lightGray);
// Gene 102's domain architecture: its accessions joined by '|', used both as the settings key and
// as the legend key.
const QString threeDomains = QStringLiteral("PF00001|PF00002|PF00003");

// Selects which Neighborhood colouring method color() calls.
enum Mode { DomainArchitectures, CogArchitectures, Domains, Cogs };

// Expected segment: x position, width excluding the 2-pixel bounding margin, and direction as
// pointing() reports it.
struct Segment
{
    int x;
    int width;
    int direction;
};

using Segments = QVector<Segment>;

// Fixed score, length, overlap and trusted thresholds, so only the mode and radius vary between
// tests.
void color(Neighborhood &row, Mode mode, int radius, BottomWidget &legend)
{
    const int score = 33, length = 33, overlap = 50, trusted = 250;
    switch (mode) {
    case DomainArchitectures:
        row.colorByDomainArchitectures(score, length, overlap, trusted, radius, &legend);
        break;
    case CogArchitectures:
        row.colorByCOGArchitectures(score, length, overlap, trusted, radius, &legend);
        break;
    case Domains:
        row.colorByDomains(score, length, overlap, trusted, radius, &legend);
        break;
    case Cogs:
        row.colorByCOGs(score, length, overlap, trusted, radius, &legend);
        break;
    }
}

// Returns the first child flagged as a whole gene with that key, or nullptr when none matches.
QGraphicsItem *wholeGene(const Neighborhood &row, const QString &key)
{
    const QList<QGraphicsItem *> items = row.childItems();
    for (QGraphicsItem *item : items)
        if (item->data(Drawing::IsWholeGene).toBool() && item->data(Drawing::GeneKey).toString() == key)
            return item;
    return nullptr;
}

// Reads the fill from the FillColor data role rather than from the item's brush.
QColor fill(const Neighborhood &row, const QString &key)
{
    return wholeGene(row, key)->data(Drawing::FillColor).value<QColor>();
}

// Segments of one key, or of every gene when the key is empty, sorted by HitIndex so position i
// matches the i-th hit.
QList<Gene *> segmentsOf(const Neighborhood &row, const QString &key = QString())
{
    QList<Gene *> found;
    const QList<QGraphicsItem *> items = row.childItems();
    for (QGraphicsItem *item : items)
        if (item->data(Drawing::IsSegment).toBool() && (key.isEmpty() || item->data(Drawing::GeneKey) == key))
            found.append(qgraphicsitem_cast<Gene *>(item));
    std::sort(found.begin(), found.end(), [](Gene *one, Gene *other) {
        return one->data(Drawing::HitIndex).toInt() < other->data(Drawing::HitIndex).toInt();
    });
    return found;
}

// A five-point outline is a box (0). Otherwise the outline is an arrow, read as left (-1) when its
// first point has x above 0 and as right (1) otherwise.
int pointing(const Gene *gene)
{
    const QPolygonF outline = gene->outline();
    if (outline.size() == 5)
        return 0;
    return outline.first().x() > 0 ? -1 : 1;
}

// The legend's lines as "key #count" in the order it lays them out.
QStringList legendLines(BottomWidget &legend)
{
    // The legend scene is built before its items are read.
    legend.buildLegend(nullptr);
    QList<ColorItem *> arrows;
    const QList<QGraphicsItem *> items = legend.legendScene()->items();
    for (QGraphicsItem *item : items)
        if (auto *arrow = qgraphicsitem_cast<ColorItem *>(item))
            arrows.append(arrow);
    // Sorting by y gives the top-to-bottom order in which the legend lays out its lines.
    std::sort(arrows.begin(), arrows.end(),
              [](ColorItem *one, ColorItem *other) { return one->y() < other->y(); });
    QStringList lines;
    for (const ColorItem *arrow : std::as_const(arrows))
        lines.append(arrow->data(Drawing::LegendKey).toString() + QStringLiteral(" ")
                     + QString::number(int(arrow->boundingRect().width()) - 2));
    return lines;
}

// Finds a legend text item by exact text, such as the gene count "  #3".
QGraphicsSimpleTextItem *textReading(const BottomWidget &legend, const QString &reading)
{
    const QList<QGraphicsItem *> items = legend.legendScene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
        if (text && text->text() == reading)
            return text;
    }
    return nullptr;
}

DomainHit hitAt(int start, int end)
{
    // Only start and end vary; the profile length is fixed at 100.
    return DomainHit(QStringLiteral("1\tPF00001\t1e-9\t50\t100\t%1\t%2").arg(start).arg(end));
}

} // namespace

// Lets Segments serve as a QTest column type.
Q_DECLARE_METATYPE(Segments)

// How a row is coloured from the database's colouring state and the colour store, its
// segments, and what it reports to the legend.
class TestRowColoring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listedGenesColouredNeighboursGrey();
    void colourStoredOnceAndKept();
    void architecturesToColour();
    void decolourAndColourAgain();
    void lightGreyColourGivesNoLegendEntry();
    void outsideTheRadius();
    void segments_data();
    void segments();
    void segmentBoundaries();
    void segmentsReplacedByTheNextColouring();
    void proteinWithoutSequenceAndGeneOnNoStrand();
    void membraneMarking();
    void randomColours();
    void paintedRow();

private:
    // Loads the given genes with their hits; see the definition.
    std::unique_ptr<Database> loadWithHits(const QStringList &identifiers);

    TemporarySettings settings;
    // Loads a Database holding the listed gene identifiers.
    ViewFixture fixture;
};

void TestRowColoring::init()
{
    genoramaSettings().clear();
}

std::unique_ptr<Database> TestRowColoring::loadWithHits(const QStringList &identifiers)
{
    auto database = fixture.load(identifiers);
    // Annotation types 0 to 2 are loaded; a failure is only warned about, so the test then fails
    // on its comparisons.
    for (int type = 0; type <= 2; ++type)
        if (!database->loadAnnotation(type))
            qWarning("%s", qPrintable(database->errorString()));
    return database;
}

void TestRowColoring::listedGenesColouredNeighboursGrey()
{
    const auto database = loadWithHits({QStringLiteral("102")});
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    BottomWidget legend;
    color(row, DomainArchitectures, 4, legend);

    const QColor colour = fill(row, QStringLiteral("102"));
    QVERIFY(colour.isValid());
    QVERIFY(colour != grey);
    QCOMPARE(fill(row, QStringLiteral("101")), grey);
    QCOMPARE(fill(row, QStringLiteral("103")), grey);
    // One legend line for the architecture, with the arrow 60 pixels wide.
    QCOMPARE(legendLines(legend), QStringList {threeDomains + QStringLiteral(" 60")});

    // 102 has no COG: in the COG modes the listed gene is grey too, and 103, a neighbour
    // with COGs, stays grey.
    legend.clear();
    color(row, CogArchitectures, 4, legend);
    QCOMPARE(fill(row, QStringLiteral("102")), grey);
    QCOMPARE(fill(row, QStringLiteral("103")), grey);
    QVERIFY(legendLines(legend).isEmpty());
}

void TestRowColoring::colourStoredOnceAndKept()
{
    const auto database = loadWithHits({QStringLiteral("102"), QStringLiteral("202")});
    BottomWidget legend;
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    color(row, DomainArchitectures, 4, legend);
    const QColor colour = fill(row, QStringLiteral("102"));

    // Stored at once under the architecture, read back by a settings object of its own.
    QCOMPARE(genoramaSettings().value(threeDomains).value<QColor>(), colour);
    QCOMPARE(Neighborhood::storedColor(threeDomains), colour);
    // The same architecture in another row, and a row made later, get the same colour.
    Neighborhood other(QStringLiteral("202"), rowHeight, database.get(), nullptr);
    color(other, DomainArchitectures, 4, legend);
    QCOMPARE(fill(other, QStringLiteral("202")), colour);
    // Colouring the first row again keeps the stored colour instead of drawing a new one.
    color(row, DomainArchitectures, 4, legend);
    QCOMPARE(fill(row, QStringLiteral("102")), colour);

    // A colour written elsewhere is seen at the next colouring.
    Neighborhood::storeColor(threeDomains, QColor(Qt::darkCyan));
    color(row, DomainArchitectures, 4, legend);
    QCOMPARE(fill(row, QStringLiteral("102")), QColor(Qt::darkCyan));
    // Nothing that is no colour counts as one.
    QVERIFY(!Neighborhood::storedColor(QStringLiteral("PF09999")).isValid());
    // A stored value that is not a colour reads as an invalid colour.
    genoramaSettings().setValue(QStringLiteral("PF09998"), 17);
    QVERIFY(!Neighborhood::storedColor(QStringLiteral("PF09998")).isValid());
}

void TestRowColoring::architecturesToColour()
{
    const auto database = loadWithHits({QStringLiteral("102"), QStringLiteral("703")});
    BottomWidget legend;
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    const QString cogs = QStringLiteral("COG0002|COG0003");

    // The architecture is the text before the tab; gene 103 carries it and is coloured with its
    // stored colour.
    database->setArchitecturesToColor(cogs + QStringLiteral("\tthe neighbour"));
    color(row, CogArchitectures, 4, legend);
    QVERIFY(fill(row, QStringLiteral("103")) != grey);
    QCOMPARE(fill(row, QStringLiteral("103")), Neighborhood::storedColor(cogs));
    QCOMPARE(fill(row, QStringLiteral("101")), grey);

    // The flag stays set when the architectures are replaced.
    database->setArchitecturesToColor(QStringLiteral("COG0001"));
    legend.clear();
    color(row, CogArchitectures, 4, legend);
    QVERIFY(fill(row, QStringLiteral("103")) != grey);
    QVERIFY(fill(row, QStringLiteral("101")) != grey);
    // Legend lines appear in layout order, each with its arrow width.
    QCOMPARE(legendLines(legend), QStringList({QStringLiteral("COG0001 45"), cogs + QStringLiteral(" 31")}));
}

void TestRowColoring::decolourAndColourAgain()
{
    const auto database = loadWithHits({QStringLiteral("102"), QStringLiteral("202")});
    BottomWidget legend;
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    Neighborhood other(QStringLiteral("202"), rowHeight, database.get(), nullptr);

    // Decolouring takes the colour from every gene of the architecture, listed ones too.
    database->removeColoredArchitecture(threeDomains);
    color(row, DomainArchitectures, 4, legend);
    color(other, DomainArchitectures, 4, legend);
    QCOMPARE(fill(row, QStringLiteral("102")), grey);
    QCOMPARE(fill(other, QStringLiteral("202")), grey);
    QVERIFY(!database->isColored(QStringLiteral("202")));

    // "Color" on one gene of it colours them all again, the decoloured architecture standing.
    database->addColoredGene(QStringLiteral("102"), threeDomains);
    color(row, DomainArchitectures, 4, legend);
    color(other, DomainArchitectures, 4, legend);
    QVERIFY(fill(row, QStringLiteral("102")) != grey);
    QCOMPARE(fill(other, QStringLiteral("202")), fill(row, QStringLiteral("102")));
    // Colouring the gene again leaves the decoloured architecture recorded.
    QCOMPARE(database->decoloredArchitecture(), threeDomains);
}

void TestRowColoring::lightGreyColourGivesNoLegendEntry()
{
    const auto database = loadWithHits({QStringLiteral("102")});
    // 192, 192, 192 is Qt::lightGray, the same as grey, so the gene reads grey and the legend gets
    // no line.
    Neighborhood::storeColor(threeDomains, QColor(192, 192, 192));
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    BottomWidget legend;
    color(row, DomainArchitectures, 4, legend);
    QCOMPARE(fill(row, QStringLiteral("102")), grey);
    QVERIFY(legendLines(legend).isEmpty());
}

void TestRowColoring::outsideTheRadius()
{
    const auto database = loadWithHits({QStringLiteral("703"), QStringLiteral("101"), QStringLiteral("102")});
    BottomWidget legend;

    // All seven genes share one domain; at radius 1 only three count in the legend.
    database->setArchitecturesToColor(QStringLiteral("PF00010"));
    Neighborhood row(QStringLiteral("703"), rowHeight, database.get(), nullptr);
    // The radius is applied to the row before colouring, matching the radius passed to color().
    row.applyRadius(1);
    color(row, DomainArchitectures, 1, legend);
    QVERIFY(fill(row, QStringLiteral("700")) != grey);
    QCOMPARE(fill(row, QStringLiteral("700")), fill(row, QStringLiteral("703")));
    QCOMPARE(legendLines(legend), QStringList {QStringLiteral("PF00010 45")});
    // The legend shows a count of three genes for the domain.
    QVERIFY(textReading(legend, QStringLiteral("  #3")));

    // A gene of several domains outside the radius gets neither segments nor colour.
    legend.clear();
    Neighborhood first(QStringLiteral("101"), rowHeight, database.get(), nullptr);
    // Radius 0 around 101 puts 102 outside, so 102 gets no segments and no colour.
    color(first, Domains, 0, legend);
    QVERIFY(segmentsOf(first).isEmpty());
    QCOMPARE(fill(first, QStringLiteral("102")), grey);
    QVERIFY(legendLines(legend).isEmpty());
}

void TestRowColoring::segments_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<Segments>("expected");

    // A gene of 60 pixels at x 55, a protein of 399 amino acids with domains at 10..120,
    // 150..300 and 320..390.
    QTest::newRow("pointing right") << QStringLiteral("102")
                                    << Segments {{55, 21, 0}, {55 + 20, 27, 0}, {55 + 46, 14, 1}};
    // Left-pointing: the segments follow hit order from right to left, and the last one is an
    // arrow pointing left.
    QTest::newRow("pointing left, in a row around its left neighbour")
        << QStringLiteral("201") << Segments {{55 + 39, 21, 0}, {55 + 13, 27, 0}, {55, 14, -1}};
    QTest::newRow("mirrored: the reverse-strand centre points right")
        << QStringLiteral("202") << Segments {{30, 21, 0}, {30 + 20, 27, 0}, {30 + 46, 14, 1}};
}

// Puts the row in a scene at x xOffset() and y 70, so the segments record RowY 70 before they are
// checked.
void TestRowColoring::segments()
{
    QFETCH(QString, centre);
    QFETCH(Segments, expected);
    const auto database = loadWithHits({centre, QStringLiteral("102"), QStringLiteral("202")});
    Neighborhood row(centre, rowHeight, database.get(), nullptr);
    QGraphicsScene scene;
    scene.addItem(&row);
    row.setPos(row.xOffset(), 70);
    BottomWidget legend;
    color(row, Domains, 4, legend);
    // The scene is destroyed before the stack-allocated row and would delete items it still holds,
    // so the row is removed first.
    scene.removeItem(&row);

    const QList<Gene *> found = segmentsOf(row);
    QCOMPARE(found.size(), expected.size());
    const QString key = found.first()->data(Drawing::GeneKey).toString();
    const QStringList accessions = threeDomains.split(QLatin1Char('|'));
    for (int index = 0; index < expected.size(); ++index) {
        const Gene *segment = found.at(index);
        QCOMPARE(segment->pos(), QPointF(expected.at(index).x, 0));
        QCOMPARE(segment->boundingRect().width() - 2, double(expected.at(index).width));
        QCOMPARE(pointing(segment), expected.at(index).direction);
        // Segments stack above the gene in hit order, with z values 22, 23 and 24.
        QCOMPARE(segment->zValue(), 22.0 + index);
        QCOMPARE(segment->data(Drawing::GeneKey).toString(), key);
        QCOMPARE(segment->data(Drawing::RowY).toDouble(), 70.0);
        QVERIFY(!segment->data(Drawing::IsWholeGene).isValid());
        QVERIFY(!segment->data(Drawing::Hatched).isValid());
        // Each segment is filled with the stored colour of its own accession.
        QCOMPARE(segment->data(Drawing::FillColor).value<QColor>(),
                 Neighborhood::storedColor(accessions.at(index)));
        QVERIFY(segment->isVisible());
    }
    // The gene below stays grey; each segment counts in the legend, with its own width.
    QCOMPARE(fill(row, key), grey);
    QCOMPARE(legendLines(legend),
             QStringList(
                 {QStringLiteral("PF00001 21"), QStringLiteral("PF00002 27"), QStringLiteral("PF00003 14")}));
}

// A boundary lies halfway across the gap: right(i) = end(i) + (start(i+1) - end(i) - 1) / 2. For
// example, 120 + 29 / 2 = 134, and left(1) = 150 - 14 = 136.
void TestRowColoring::segmentBoundaries()
{
    const QList<DomainHit> three = {hitAt(10, 120), hitAt(150, 300), hitAt(320, 390)};
    QCOMPARE(Neighborhood::segmentRight(0, three), 134);
    QCOMPARE(Neighborhood::segmentLeft(1, three), 136);
    QCOMPARE(Neighborhood::segmentRight(1, three), 309);
    QCOMPARE(Neighborhood::segmentLeft(2, three), 311);
    // Overlapping hits meet in the middle of the overlap.
    const QList<DomainHit> overlapping = {hitAt(10, 130), hitAt(120, 300)};
    // With overlap, 130 + (120 - 130 - 1) / 2 = 130 - 5 = 125, and left(1) = 120 + 5 = 125, so the
    // two meet.
    QCOMPARE(Neighborhood::segmentRight(0, overlapping), 125);
    QCOMPARE(Neighborhood::segmentLeft(1, overlapping), 125);
    // Beyond the list a hit reads as 0..0.
    QCOMPARE(Neighborhood::segmentLeft(0, overlapping), 10 - (10 - 0 - 1) / 2);
    QCOMPARE(Neighborhood::segmentRight(1, overlapping), 300 + (0 - 300 - 1) / 2);
}

void TestRowColoring::segmentsReplacedByTheNextColouring()
{
    const auto database = loadWithHits({QStringLiteral("102")});
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    BottomWidget legend;
    color(row, Domains, 4, legend);
    color(row, Domains, 4, legend);
    // Colouring twice in Domains mode replaces the segments instead of adding a second set.
    QCOMPARE(segmentsOf(row).size(), 3);
    color(row, DomainArchitectures, 4, legend);
    QVERIFY(segmentsOf(row).isEmpty());
    QVERIFY(fill(row, QStringLiteral("102")) != grey);
    color(row, Domains, 4, legend);
    QCOMPARE(segmentsOf(row).size(), 3);
    // The child count stays the same after switching modes back and forth, so no leftover segment
    // items remain.
    QCOMPARE(row.childItems().size(), 3 + 1 + 3);
}

// Neither has a place in the drawing as the layout rules stand: a protein without a
// sequence gives its hits no scale (its gene stays grey, no segments), and the segments of
// a gene on no strand run left to right like a forward gene's, the last one a box.
void TestRowColoring::proteinWithoutSequenceAndGeneOnNoStrand()
{
    const auto database = loadWithHits({QStringLiteral("1001")});
    database->setArchitecturesToColor(QStringLiteral("PF00001|PF00002"));
    Neighborhood row(QStringLiteral("1001"), rowHeight, database.get(), nullptr);
    BottomWidget legend;
    color(row, Domains, 4, legend);

    QVERIFY(segmentsOf(row, QStringLiteral("1001")).isEmpty());
    QCOMPARE(fill(row, QStringLiteral("1001")), grey);
    const QList<Gene *> boxes = segmentsOf(row, QStringLiteral("1002"));
    QCOMPARE(boxes.size(), 2);
    // Gene 1002 starts at x 115; its segments are boxes, with the last one ending at the gene's
    // right edge, 115 + 60 - 36.
    QCOMPARE(wholeGene(row, QStringLiteral("1002"))->x(), 115.0);
    QCOMPARE(boxes.at(0)->pos(), QPointF(115, 0));
    QCOMPARE(boxes.at(0)->boundingRect().width() - 2, 25.0);
    QCOMPARE(pointing(boxes.at(0)), 0);
    QCOMPARE(boxes.at(1)->pos(), QPointF(115 + 60 - 36, 0));
    QCOMPARE(pointing(boxes.at(1)), 0);
    QCOMPARE(legendLines(legend), QStringList({QStringLiteral("PF00001 25"), QStringLiteral("PF00002 36")}));

    // By architecture the protein without a sequence is painted whole.
    color(row, DomainArchitectures, 4, legend);
    QVERIFY(fill(row, QStringLiteral("1001")) != grey);
}

void TestRowColoring::membraneMarking()
{
    const auto database = loadWithHits({QStringLiteral("102")});
    database->setArchitecturesToColor(QStringLiteral("COG0002|COG0003"));
    Neighborhood row(QStringLiteral("102"), rowHeight, database.get(), nullptr);
    BottomWidget legend;
    color(row, Cogs, 4, legend);
    // Gene 103 is split into two COG segments.
    QCOMPARE(segmentsOf(row, QStringLiteral("103")).size(), 2);

    // 103 has two helices: it and its segments are hatched, nothing else.
    row.markMembraneProteins(true);
    // Hatching marks gene 103 and every one of its segments, while 101 and 102 keep an explicit
    // false.
    QVERIFY(wholeGene(row, QStringLiteral("103"))->data(Drawing::Hatched).toBool());
    for (const Gene *segment : segmentsOf(row, QStringLiteral("103")))
        QVERIFY(segment->data(Drawing::Hatched).toBool());
    QCOMPARE(wholeGene(row, QStringLiteral("101"))->data(Drawing::Hatched), QVariant(false));
    QCOMPARE(wholeGene(row, QStringLiteral("102"))->data(Drawing::Hatched), QVariant(false));
    row.markMembraneProteins(false);
    // Turning the marking off sets false on the gene and its segments rather than removing the
    // role.
    QCOMPARE(wholeGene(row, QStringLiteral("103"))->data(Drawing::Hatched), QVariant(false));
    for (const Gene *segment : segmentsOf(row, QStringLiteral("103")))
        QCOMPARE(segment->data(Drawing::Hatched), QVariant(false));

    // Segments made later carry no hatching.
    row.markMembraneProteins(true);
    color(row, Cogs, 4, legend);
    for (const Gene *segment : segmentsOf(row, QStringLiteral("103")))
        QVERIFY(!segment->data(Drawing::Hatched).isValid());
}

void TestRowColoring::randomColours()
{
    QSet<QRgb> seen;
    // Each channel must stay below 255 with full alpha; over 2900 distinct values in 3000 draws
    // shows the colours vary.
    for (int draw = 0; draw < 3000; ++draw) {
        const QColor colour = Neighborhood::randomColor();
        QVERIFY(colour.red() < 255 && colour.green() < 255 && colour.blue() < 255);
        QCOMPARE(colour.alpha(), 255);
        seen.insert(colour.rgb());
    }
    QVERIFY(seen.size() > 2900);
}

void TestRowColoring::paintedRow()
{
    const auto database = loadWithHits({QStringLiteral("102")});
    const QColor red(210, 20, 20);
    Neighborhood::storeColor(threeDomains, red);

    QGraphicsScene scene;
    // Heap-allocated because the scene takes the row and deletes it.
    auto *row = new Neighborhood(QStringLiteral("102"), 36, database.get(), nullptr);
    scene.addItem(row);
    row->setPos(row->xOffset(), 40);
    row->applyRadius(4);
    BottomWidget legend;
    color(*row, DomainArchitectures, 4, legend);
    row->markMembraneProteins(true);

    QImage image(200, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The source rectangle starts at scene x -60, so scene x 0 lands at image x 60.
    scene.render(&painter, QRectF(0, 0, 200, 50), QRectF(-60, 0, 200, 50));
    painter.end();

    // Scene x 0 is image x 60, the gene bodies lie between y 22 and 34: 101 grey, 102 red,
    // 103 (two helices) hatched in grey.
    QCOMPARE(image.pixelColor(60 - 30, 28), grey);
    QCOMPARE(image.pixelColor(60 + 20, 28), red);
    int white = 0;
    int hatched = 0;
    // An 8 x 8 block inside gene 103 must hold only white and grey pixels (64 in total), with both
    // present, which is the hatching.
    for (int x = 60 + 64; x < 60 + 72; ++x) {
        for (int y = 24; y < 32; ++y) {
            white += image.pixelColor(x, y) == QColor(Qt::white);
            hatched += image.pixelColor(x, y) == grey;
        }
    }
    QVERIFY2(white > 4 && hatched > 16 && white + hatched == 64,
             qPrintable(QStringLiteral("%1 white, %2 grey").arg(white).arg(hatched)));
}

// Builds an application object, which the widgets and rendering in these tests need.
QTEST_MAIN(TestRowColoring)
#include "tst_rowcoloring.moc"
