/*
 * Checks the colour legend of BottomWidget: what it keeps from the entries fed to it, and where
 * buildLegend places each line in legendScene. For one key, feed repeats the three calls a row
 * makes: width, colour, then count. The helpers find the scene's text items and ColorItem arrows,
 * with the arrows sorted by y so their order is the line order. Each test sets a row height, feeds
 * entries, builds the legend and reads the positions, colours and data slots of the items.
 */
#include "bottomwidget.h"
#include "coloritem.h"
#include "drawing.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QtTest>

#include <algorithm>

namespace {

QList<QGraphicsSimpleTextItem *> texts(QGraphicsScene *scene)
{
    QList<QGraphicsSimpleTextItem *> found;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item))
            found.append(text);
    return found;
}

// scene->items() returns items in stacking order, not by position. Sorting by y gives the lines
// from top to bottom.
QList<ColorItem *> arrows(QGraphicsScene *scene)
{
    QList<ColorItem *> found;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        if (auto *arrow = qgraphicsitem_cast<ColorItem *>(item))
            found.append(arrow);
    std::sort(found.begin(), found.end(),
              [](ColorItem *one, ColorItem *other) { return one->y() < other->y(); });
    return found;
}

// Returns the first text item reading exactly this text, or nullptr when none does.
QGraphicsSimpleTextItem *textReading(QGraphicsScene *scene, const QString &text)
{
    const QList<QGraphicsSimpleTextItem *> all = texts(scene);
    for (QGraphicsSimpleTextItem *item : all)
        if (item->text() == text)
            return item;
    return nullptr;
}

// Each repetition sets width and colour again before counting, as a row would. The legend still
// keeps the first width and colour, as firstWidthAndColourStay shows.
void feed(BottomWidget &legend, const QString &key, int width, const QColor &colour, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        legend.setEntryWidth(key, width);
        legend.setEntryColor(key, colour);
        legend.countEntry(key);
    }
}

} // namespace

// The colour legend: what it keeps of what the rows feed it, and how it lays that out.
class TestLegend : public QObject
{
    Q_OBJECT

private slots:
    void entriesByCountThenKey();
    void lineLayout();
    void firstWidthAndColourStay();
    void emptyAndCleared();
};

void TestLegend::entriesByCountThenKey()
{
    BottomWidget legend;
    legend.setRowHeight(24);
    // The counts are 3, 5 and 3. Lines go by count, highest first, and the tie between PF00009 and
    // PF00001 goes by key, giving PF00002, PF00001, PF00009.
    feed(legend, QStringLiteral("PF00009"), 30, Qt::red, 3);
    feed(legend, QStringLiteral("PF00002"), 30, Qt::green, 5);
    feed(legend, QStringLiteral("PF00001"), 30, Qt::blue, 3);
    legend.buildLegend(nullptr);

    QStringList order;
    const QList<ColorItem *> lines = arrows(legend.legendScene());
    for (ColorItem *arrow : lines)
        order.append(arrow->data(Drawing::LegendKey).toString());
    QCOMPARE(order,
             QStringList({QStringLiteral("PF00002"), QStringLiteral("PF00001"), QStringLiteral("PF00009")}));
    QCOMPARE(lines.at(0)->data(Drawing::LegendColor).value<QColor>(), QColor(Qt::green));
    QCOMPARE(textReading(legend.legendScene(), QStringLiteral("  #5"))->y(),
             textReading(legend.legendScene(), QStringLiteral("PF00002"))->y());
}

void TestLegend::lineLayout()
{
    BottomWidget legend;
    legend.setRowHeight(24);
    feed(legend, QStringLiteral("COG0001"), 40, Qt::red, 2);
    feed(legend, QStringLiteral("COG0002"), 25, Qt::blue);
    legend.buildLegend(nullptr);
    QGraphicsScene *scene = legend.legendScene();

    // Baselines at one and two row heights; the arrows stand on them at x 20.
    const QList<ColorItem *> lines = arrows(scene);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->pos(), QPointF(20, 24));
    QCOMPARE(lines.at(1)->pos(), QPointF(20, 48));
    // An arrow of width 40 bounds 42 wide, from -1 to 41.
    QCOMPARE(lines.at(0)->boundingRect(), QRectF(-1, -21, 42, 22));

    const QFontMetricsF metrics(QApplication::font());
    const QRectF countBounds = metrics.boundingRect(QStringLiteral("  #2"));
    // The count text is centred half a row above its baseline. Its top lies at 24 - 12 minus half
    // its height, truncated to an int; a height of 17 gives 24 - 12 - 8 = 4.
    const int top = 24 - 12 - int(countBounds.height()) / 2;
    QGraphicsSimpleTextItem *count = textReading(scene, QStringLiteral("  #2"));
    // The count is placed at minus its own width, so it ends near x 0, left of the arrows at 20.
    QCOMPARE(count->pos(), QPointF(-int(countBounds.width()), top));
    QVERIFY(qAbs(count->x() + countBounds.width()) < 1.0);
    QCOMPARE(count->brush().color(), QColor(Qt::darkGray));

    // Every key starts past the widest arrow, in the default black.
    QGraphicsSimpleTextItem *key = textReading(scene, QStringLiteral("COG0001"));
    // The widest arrow is 40 and keys start 30 past it, at 70. This holds for the shorter COG0002
    // arrow too.
    QCOMPARE(key->pos(), QPointF(40 + 30, top));
    QCOMPARE(key->brush().color(), QColor(Qt::black));
    QCOMPARE(textReading(scene, QStringLiteral("COG0002"))->x(), 70.0);
    // Count, arrow and key per line, no description without a colour mode that shows one.
    QCOMPARE(scene->items().size(), 6);
    QCOMPARE(scene->sceneRect(), scene->itemsBoundingRect());
}

void TestLegend::firstWidthAndColourStay()
{
    BottomWidget legend;
    legend.setRowHeight(24);
    feed(legend, QStringLiteral("PF00001"), 40, Qt::red);
    feed(legend, QStringLiteral("PF00001"), 55, Qt::blue);
    legend.buildLegend(nullptr);

    const QList<ColorItem *> lines = arrows(legend.legendScene());
    QCOMPARE(lines.size(), 1);
    // The arrow keeps the first width, 40, and bounds 42. The later 55 counts only as the widest
    // arrow, so the key sits at 55 + 30 = 85.
    QCOMPARE(lines.at(0)->boundingRect().width(), 42.0);
    QCOMPARE(lines.at(0)->data(Drawing::LegendColor).value<QColor>(), QColor(Qt::red));
    // The wider arrow given later still moves the key text.
    QCOMPARE(textReading(legend.legendScene(), QStringLiteral("PF00001"))->x(), 85.0);
    QVERIFY(textReading(legend.legendScene(), QStringLiteral("  #2")));
}

void TestLegend::emptyAndCleared()
{
    BottomWidget legend;
    legend.buildLegend(nullptr);
    QVERIFY(legend.legendScene()->items().isEmpty());
    QVERIFY(legend.legendScene()->sceneRect().isNull());

    legend.setRowHeight(24);
    feed(legend, QStringLiteral("PF00001"), 80, Qt::red);
    legend.buildLegend(nullptr);
    QVERIFY(!legend.legendScene()->items().isEmpty());
    legend.clear();
    QVERIFY(legend.legendScene()->items().isEmpty());

    // Nothing of the last colouring survives a clear: neither the width, nor the colour, nor
    // the widest arrow, nor the row height.
    feed(legend, QStringLiteral("PF00001"), 10, Qt::blue);
    legend.buildLegend(nullptr);
    const QList<ColorItem *> lines = arrows(legend.legendScene());
    QCOMPARE(lines.size(), 1);
    // After clear the row height is zero again. The baseline sits at y 0, the arrow of width 10
    // bounds only 12 by 2, and the key starts at 10 + 30 = 40.
    QCOMPARE(lines.at(0)->boundingRect(), QRectF(-1, -1, 12, 2));
    QCOMPARE(lines.at(0)->pos(), QPointF(20, 0));
    QCOMPARE(lines.at(0)->data(Drawing::LegendColor).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(textReading(legend.legendScene(), QStringLiteral("PF00001"))->x(), 40.0);
}

QTEST_MAIN(TestLegend)
#include "tst_legend.moc"
