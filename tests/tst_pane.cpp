/*
 * Checks the neighbourhood pane (TopWidget) on its own and the central widget's legend, each test
 * loading a fixture database for a list of identifiers and building fresh widgets from it. The
 * side of the pane is either a two-column taxon table or a taxonomy tree, and the helpers tell the
 * two tables apart by column count. The tests cover a pane with no setup, the table and tree
 * contents, the linked vertical scrolling between side and drawing, the alignment of gene rows
 * with side rows in pane coordinates, and the legend texts for each colour mode. Settings are
 * cleared through genoramaSettings() before every test.
 */
#include "bottomwidget.h"
#include "centralwidget.h"
#include "graphicsscene.h"
#include "mainwidget.h"
#include "neighborhood.h"
#include "settings.h"
#include "taxonomymodel.h"
#include "temporarysettings.h"
#include "topwidget.h"
#include "viewfixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

namespace {

// Every listed gene of the fixture, some twice, and one the database does not hold: enough
// rows to scroll.
const QStringList manyIdentifiers
    = {QStringLiteral("102"),  QStringLiteral("202"), QStringLiteral("303"),   QStringLiteral("403"),
       QStringLiteral("502"),  QStringLiteral("703"), QStringLiteral("99999"), QStringLiteral("803"),
       QStringLiteral("1001"), QStringLiteral("102"), QStringLiteral("202"),   QStringLiteral("303"),
       QStringLiteral("403"),  QStringLiteral("502"), QStringLiteral("703"),   QStringLiteral("803")};

// Picks the taxon table by its two columns and returns null when the pane holds none, as in a tree
// pane.
QTableWidget *taxonTableOf(const TopWidget &pane)
{
    const QList<QTableWidget *> tables = pane.findChildren<QTableWidget *>();
    for (QTableWidget *table : tables)
        if (table->columnCount() == 2)
            return table;
    return nullptr;
}

// The header strip is the one-column table; if several tables had one column, the first one found
// is returned.
QTableWidget *headerStrip(const TopWidget &pane)
{
    const QList<QTableWidget *> tables = pane.findChildren<QTableWidget *>();
    for (QTableWidget *table : tables)
        if (table->columnCount() == 1)
            return table;
    return nullptr;
}

// The side of the pane (tree or table) and its drawing.
QAbstractItemView *side(const TopWidget &pane)
{
    // A pane set up with setupTree holds no taxon table, so the table is looked for only when no
    // tree exists.
    if (auto *tree = pane.findChild<QTreeView *>())
        return tree;
    return taxonTableOf(pane);
}

QGraphicsView *drawing(const TopWidget &pane)
{
    return pane.findChild<QGraphicsView *>();
}

// Sets the pane up as the central widget does, lays it out for radius 4 and shows it.
void showPane(TopWidget &pane, Database *database, bool byTaxonomy, const QSize &size)
{
    // A failed QVERIFY in this void helper records the failure and returns from the helper only,
    // so the calling test goes on running.
    if (byTaxonomy)
        pane.setupTree(database);
    else
        pane.setupTable(database);
    pane.relayout(4);
    pane.resize(size);
    pane.show();
    // Waiting for exposure lets the views settle their geometry and scroll ranges before the
    // caller reads them.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
}

// Collects the legend's text items whose brush has the given colour, in reading order, so the
// tests can compare whole lines of keys or of counts and descriptions.
QStringList legendTexts(const BottomWidget &legend, const QColor &colour)
{
    QList<QGraphicsSimpleTextItem *> found;
    const QList<QGraphicsItem *> items = legend.legendScene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
        if (text && text->brush().color() == colour)
            found.append(text);
    }
    std::sort(found.begin(), found.end(),
              [](const QGraphicsSimpleTextItem *one, const QGraphicsSimpleTextItem *other) {
                  // Sorting compares y first and x only on equal y: items at (80, 10) and (0, 10)
                  // come out with the x 0 item first, and both come before anything at y 20.
                  return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
              });
    QStringList texts;
    for (const QGraphicsSimpleTextItem *text : std::as_const(found))
        texts.append(text->text());
    return texts;
}

} // namespace

// The neighbourhood pane with its tree or table, and the central widget that holds it above
// the legend.
class TestPane : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test so that no test starts with settings left by another.
    void init();
    void blankPane();
    void taxonTable();
    void tree();
    void scrollingIsLinked_data();
    void scrollingIsLinked();
    void rowsLevelWithTheSide_data();
    void rowsLevelWithTheSide();
    void legendDescriptions();

private:
    TemporarySettings settings;
    ViewFixture fixture;
};

void TestPane::init()
{
    genoramaSettings().clear();
}

// A pane that was never set up has no scene and a taxon table width of -1; every call below must
// do nothing to it.
void TestPane::blankPane()
{
    const auto database = fixture.load({QStringLiteral("102")});
    TopWidget pane;
    QVERIFY(!pane.scene());
    QCOMPARE(pane.taxonTableWidth(), -1);
    BottomWidget legend;
    pane.relayout(4);
    pane.markMembraneProteins(true);
    pane.showIntergenes(true, 4);
    pane.colorByDomains(33, 33, 50, 250, 4, &legend);
    pane.fillTaxonTable(database.get());
    // No children means none of the calls built a view, a table or a scene for the pane.
    QVERIFY(pane.children().isEmpty());
    QCOMPARE(legend.legendScene()->items().size(), 0);
}

void TestPane::taxonTable()
{
    // Four identifiers: 99999 is not in the database, and 102 appears twice to show that
    // duplicates keep their own rows.
    const auto database = fixture.load(
        {QStringLiteral("102"), QStringLiteral("303"), QStringLiteral("99999"), QStringLiteral("102")});
    TopWidget pane;
    pane.setupTable(database.get());
    QTableWidget *table = taxonTableOf(pane);
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Phylum"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Genus"));
    QCOMPARE(headerStrip(pane)->horizontalHeaderItem(0)->text(), QStringLiteral("Gene Neighborhoods"));

    // One row per listed identifier, twice for one listed twice; "Unknown" upright for what
    // the database cannot name, known genera in italics.
    QCOMPARE(table->rowCount(), 4);
    const QStringList phyla = {QStringLiteral("Proteobacteria"), QStringLiteral("WPS-1"),
                               QStringLiteral("Unknown"), QStringLiteral("Proteobacteria")};
    const QStringList genera = {QStringLiteral("Escherichia"), QStringLiteral("WPS-1"),
                                QStringLiteral("Unknown"), QStringLiteral("Escherichia")};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(table->item(row, 0)->text(), phyla.at(row));
        QCOMPARE(table->item(row, 1)->text(), genera.at(row));
        QVERIFY(!table->item(row, 0)->font().italic());
        // Row 2 is 99999, whose "Unknown" genus stays upright while named genera are italic.
        QCOMPARE(table->item(row, 1)->font().italic(), row != 2);
    }
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The expected width is the vertical header plus both columns plus the left and right contents
    // margins; the pane reports this sum and the table is capped at it.
    int width = table->verticalHeader()->width() + table->columnWidth(0) + table->columnWidth(1);
    width += table->contentsMargins().left() + table->contentsMargins().right();
    QCOMPARE(pane.taxonTableWidth(), width);
    QCOMPARE(table->maximumWidth(), width);

    QVERIFY(pane.scene());
    // The pane never grows taller than the scene's total height.
    QCOMPARE(pane.maximumHeight(), pane.scene()->totalHeight());
    pane.relayout(4);
    // Laying out again keeps the scene's top edge at 0.
    QCOMPARE(pane.scene()->sceneRect().top(), 0.0);
}

void TestPane::tree()
{
    const auto database
        = fixture.load({QStringLiteral("102"), QStringLiteral("202"), QStringLiteral("99999")});
    TopWidget pane;
    pane.setupTree(database.get());
    auto *tree = pane.findChild<QTreeView *>();
    QVERIFY(tree);
    QVERIFY(!taxonTableOf(pane));
    // A tree pane reports -1 for the taxon table width, the same as a blank pane.
    QCOMPARE(pane.taxonTableWidth(), -1);
    QCOMPARE(tree->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Taxonomy Tree"));
    // The tree's header matches the strip's header in height, so the rows below both start at the
    // same y.
    QCOMPARE(tree->header()->height(), headerStrip(pane)->horizontalHeader()->height());

    // Sorted once: Bacteria before unknown, Firmicutes before Proteobacteria.
    const QModelIndex bacteria = tree->model()->index(0, 0);
    QCOMPARE(bacteria.data().toString(), QStringLiteral("Bacteria"));
    QCOMPARE(tree->model()->index(1, 0).data().toString(), QStringLiteral("unknown"));
    QCOMPARE(tree->model()->index(0, 0, bacteria).data().toString(), QStringLiteral("Firmicutes"));

    // A node that is collapsed opens again at once.
    QVERIFY(tree->isExpanded(bacteria));
    // The tree keeps this node open: both collapse and collapseAll leave it expanded.
    tree->collapse(bacteria);
    QVERIFY(tree->isExpanded(bacteria));
    tree->collapseAll();
    QVERIFY(tree->isExpanded(bacteria));

    QCOMPARE(pane.maximumHeight(), pane.scene()->totalHeight());
}

void TestPane::scrollingIsLinked_data()
{
    QTest::addColumn<bool>("byTaxonomy");
    QTest::newRow("table") << false;
    QTest::newRow("tree") << true;
}

// Sixteen rows in a 160 pixel high pane overflow it; both maxima must exceed 60 so the values 50
// and 20 lie within range on each bar.
void TestPane::scrollingIsLinked()
{
    QFETCH(bool, byTaxonomy);
    const auto database = fixture.load(manyIdentifiers);
    TopWidget pane;
    showPane(pane, database.get(), byTaxonomy, QSize(700, 160));

    QScrollBar *left = side(pane)->verticalScrollBar();
    QScrollBar *right = drawing(pane)->verticalScrollBar();
    QVERIFY2(right->maximum() > 60 && left->maximum() > 60,
             qPrintable(QStringLiteral("%1, %2").arg(left->maximum()).arg(right->maximum())));
    // The side's scroll bar stays hidden, yet its value still follows the drawing's bar.
    QVERIFY(!left->isVisible());
    right->setValue(50);
    QCOMPARE(left->value(), 50);
    left->setValue(20);
    QCOMPARE(right->value(), 20);
}

// The genes of every row stand within their table row, or on the bottom edge of their leaf
// row in the tree, as the user sees them (a pixel or two apart where the view centres the
// drawing).
void TestPane::rowsLevelWithTheSide_data()
{
    scrollingIsLinked_data();
}

void TestPane::rowsLevelWithTheSide()
{
    QFETCH(bool, byTaxonomy);
    const auto database = fixture.load(manyIdentifiers);
    TopWidget pane;
    showPane(pane, database.get(), byTaxonomy, QSize(900, 400));
    QGraphicsView *view = drawing(pane);

    QList<Neighborhood *> rows;
    const QList<QGraphicsItem *> items = pane.scene()->items();
    for (QGraphicsItem *item : items)
        if (auto *row = qgraphicsitem_cast<Neighborhood *>(item))
            rows.append(row);
    std::sort(rows.begin(), rows.end(),
              [](Neighborhood *one, Neighborhood *other) { return one->y() < other->y(); });
    // Maps a row's scene y through the drawing view and its viewport into pane coordinates, the
    // same frame the side's row edges are mapped into.
    const auto baseline = [&](const Neighborhood *row) {
        return view->viewport()->mapTo(&pane, view->mapFromScene(QPointF(0, row->y()))).y();
    };

    if (auto *tree = pane.findChild<QTreeView *>()) {
        // The leaves in the tree's order, each the last row of its organism.
        QList<int> bottoms;
        // Walks the tree depth first with top-level nodes at level 1. Nodes at level 5 whose name
        // the database holds are the leaves that carry gene rows, collected in display order.
        std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int level) {
            for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
                const QModelIndex index = tree->model()->index(row, 0, parent);
                if (level == 5 && database->contains(index.data(TaxonomyModel::NameRole).toString()))
                    bottoms.append(tree->viewport()->mapTo(&pane, tree->visualRect(index).bottomLeft()).y()
                                   + 1);
                walk(index, level + 1);
            }
        };
        walk(QModelIndex(), 1);
        QCOMPARE(bottoms.size(), rows.size());
        // Only leaves whose bottom lies inside the pane are checked; the loop stops at the first
        // one below it.
        for (int row = 0; row < rows.size() && bottoms.at(row) < pane.height(); ++row)
            QVERIFY2(qAbs(bottoms.at(row) - baseline(rows.at(row))) <= 2,
                     qPrintable(QStringLiteral("leaf %1: %2, genes %3")
                                    .arg(row)
                                    .arg(bottoms.at(row))
                                    .arg(baseline(rows.at(row)))));
        return;
    }
    QTableWidget *table = taxonTableOf(pane);
    // A sixth of the row height; the genes are expected to reach five units above their baseline.
    // With 30 pixel rows the unit is 5, so genes spanning baseline minus 25 to baseline must fit
    // within the row, give or take 2 pixels.
    const int unit = table->rowHeight(0) / 6;
    int found = 0;
    for (int tableRow = 0; tableRow < table->rowCount() && found < rows.size(); ++tableRow) {
        // Identifiers the database does not hold, such as 99999, have a table row but no gene row,
        // so they are skipped to keep found in step with the sorted rows.
        if (!database->contains(database->requestedIds().at(tableRow)))
            continue;
        const int top = table->viewport()->mapTo(&pane, QPoint(0, table->rowViewportPosition(tableRow))).y();
        const int bottom = top + table->rowHeight(tableRow);
        // found advances before the off-screen check, so a row that breaks the loop still counts
        // toward the final total.
        const int genes = baseline(rows.at(found++));
        if (bottom > pane.height())
            break;
        QVERIFY2(genes - 5 * unit >= top - 2 && genes <= bottom + 2,
                 qPrintable(QStringLiteral("table row %1: %2..%3, genes %4..%5")
                                .arg(tableRow)
                                .arg(top)
                                .arg(bottom)
                                .arg(genes - 5 * unit)
                                .arg(genes)));
    }
    // More than five rows must have been compared, so the check is not met by a pane that shows
    // only a few rows.
    QVERIFY(found > 5);
}

void TestPane::legendDescriptions()
{
    const auto database = fixture.load({QStringLiteral("102")});
    QVERIFY(database->loadAnnotation(1));
    QVERIFY(database->loadAnnotation(2));
    // Two architecture lines, the first holding two COGs.
    database->setArchitecturesToColor(QStringLiteral("COG0002|COG0003\nCOG0001"));
    MainWidget widget(database.get(), nullptr);
    // A new widget colours by nothing until a colour mode is chosen.
    QCOMPARE(widget.colorMode(), int(ColorMode::None));
    setUpCentralWidget(widget);
    widget.showIntergenes(true);
    auto *legend = widget.findChild<BottomWidget *>();
    QVERIFY(legend);

    // By domains: one line per domain of 102's three, with its description or a mark that it
    // has none.
    widget.colorByDomains();
    QCOMPARE(widget.colorMode(), int(ColorMode::Domains));
    QCOMPARE(legendTexts(*legend, Qt::black),
             QStringList({QStringLiteral("PF00001"), QStringLiteral("PF00002"), QStringLiteral("PF00003")}));
    // In reading order each line's count comes first and its description second, and a domain
    // without a description shows "(no description)".
    QCOMPARE(legendTexts(*legend, Qt::darkGray),
             QStringList({QStringLiteral("  #1"), QStringLiteral("First family  "), QStringLiteral("  #1"),
                          QStringLiteral("(no description)"), QStringLiteral("  #1"),
                          QStringLiteral("Third family  ")}));

    // The descriptions start past the widest arrow (the 27 pixels of PF00002's segment).
    const double keyWidth
        = QFontMetricsF(QApplication::font()).boundingRect(QStringLiteral("PF00001")).width();
    QList<double> descriptionX;
    const QList<QGraphicsItem *> items = legend->legendScene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
        if (text && text->text() == QStringLiteral("First family  "))
            descriptionX.append(text->x());
    }
    QCOMPARE(descriptionX, QList<double> {double(int(keyWidth + 27 + 50))});

    // By architectures there is no description column.
    widget.colorByDomainArchitectures();
    QCOMPARE(widget.colorMode(), int(ColorMode::DomainArchitectures));
    QCOMPARE(legendTexts(*legend, Qt::black), QStringList {QStringLiteral("PF00001|PF00002|PF00003")});
    // Domain architectures show only a count per line, with no description beside it.
    QCOMPARE(legendTexts(*legend, Qt::darkGray), QStringList {QStringLiteral("  #1")});
    widget.colorByCOGArchitectures();
    QCOMPARE(legendTexts(*legend, Qt::black),
             QStringList({QStringLiteral("COG0001"), QStringLiteral("COG0002|COG0003")}));
    // Two lines, one per COG architecture, each with a single grey text.
    QCOMPARE(legendTexts(*legend, Qt::darkGray).size(), 2);

    // By COGs, 103's two COGs and 101's one, described from the COG file.
    widget.colorByCOGs();
    QCOMPARE(legendTexts(*legend, Qt::black),
             QStringList({QStringLiteral("COG0001"), QStringLiteral("COG0002"), QStringLiteral("COG0003")}));
    QVERIFY(legendTexts(*legend, Qt::darkGray).contains(QStringLiteral("First COG  ")));
    // One of the three COGs is described; the other two show the missing-description mark.
    QCOMPARE(legendTexts(*legend, Qt::darkGray).count(QStringLiteral("(no description)")), 2);
}

QTEST_MAIN(TestPane)
#include "tst_pane.moc"
