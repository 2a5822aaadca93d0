/*
 * Checks the taxonomy tree model built from a loaded database. Qt's model tester runs on the model
 * and on a sorting proxy. Further tests cover the display, name, font, size-hint and root roles,
 * the empty tree, the rule that shortens candidate names, the rule that decides which requested
 * gene gets a leaf, and the row heights TreeDelegate gives. initTestCase writes seven genomes once
 * into one fixture. load writes a new numbered list file per call and returns a fresh database, so
 * no two tests share a list. outline turns a whole tree into indented text, so one comparison
 * checks both its shape and its names.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "taxonomymodel.h"
#include "treedelegate.h"
#include "viewfixture.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

namespace {

// Used only by passesTheModelChecks, where it stands between the model and the testers.
class WithoutSizeHints : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::SizeHintRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
};

using Genome = FixtureDatabase::Genome;

Genome genome(const QString &accession, int geneCount, int firstGi, const QString &organism,
              const QString &lineage, bool circular)
{
    // The genes are numbered from firstGi. NC_000010, for example, gets gi 2001 to 2012, which the
    // leaf rules below rely on.
    Genome result = ViewFixture::genome(accession, organism, lineage, circular);
    result.genes = FixtureDatabase::genes(geneCount, firstGi);
    return result;
}

// The tree as text, one line per node, indented by level; a leaf shows its key in brackets.
QString outline(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    QString text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString display = index.data().toString();
        // A leaf has no display text, so its line shows the key from NameRole instead.
        const QString line = display.isEmpty()
            ? QStringLiteral("[%1]").arg(index.data(TaxonomyModel::NameRole).toString())
            : display;
        // Two spaces per level. The recursion that follows puts each node's children straight
        // after it, depth first.
        text += QString(depth * 2, QLatin1Char(' ')) + line + QLatin1Char('\n');
        text += outline(model, index, depth + 1);
    }
    return text;
}

} // namespace

// The taxonomy tree: its model under Qt's model checks, the roles the tree view and the
// scene read, and the rule by which a requested gene gets a leaf.
class TestTaxonomy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passesTheModelChecks();
    void roles();
    void emptyTree();
    void candidateRule_data();
    void candidateRule();
    void leafRule_data();
    void leafRule();
    void rowHeights();

private:
    std::unique_ptr<Database> load(const QStringList &identifiers);

    FixtureDatabase files;
    // Counts the lists written, so each load gets a file name of its own.
    int listCount = 0;
};

void TestTaxonomy::initTestCase()
{
    // Four genomes share this lineage of superkingdom, phylum and class, so they meet in one
    // branch.
    const QString firmicutes = QStringLiteral("Bacteria; Firmicutes; Bacilli");
    files.addGenome(
        genome(QStringLiteral("NC_000010"), 12, 2001, QStringLiteral("Testus linearis"), firmicutes, false));
    files.addGenome(
        genome(QStringLiteral("NC_000011"), 30, 3001, QStringLiteral("Testus circularis"), firmicutes, true));
    // Two genomes of one organism name.
    files.addGenome(
        genome(QStringLiteral("NC_000012"), 5, 4001, QStringLiteral("Testus duplex"), firmicutes, true));
    files.addGenome(
        genome(QStringLiteral("NC_000013"), 5, 4101, QStringLiteral("Testus duplex"), firmicutes, true));
    files.addGenome(
        genome(QStringLiteral("NC_000014"), 3, 5001, QStringLiteral("Candidatus Saccharimonas aalborgensis"),
               QStringLiteral("Bacteria; Candidatus Saccharibacteria; candidate division TM7"), true));
    files.addGenome(genome(QStringLiteral("NC_000015"), 3, 6001, QStringLiteral("Methanococcus maripaludis"),
                           QStringLiteral("Archaea; Euryarchaeota; Methanococci"), true));
    // No organism name and a lineage of only a superkingdom, for the row of leafRule that fills
    // missing levels with unknown.
    files.addGenome(
        genome(QStringLiteral("NC_000016"), 3, 7001, QString(), QStringLiteral("Bacteria"), true));
}

std::unique_ptr<Database> TestTaxonomy::load(const QStringList &identifiers)
{
    // The counter is raised before use, so the first list is lists/1.txt.
    const QString list = files.writeFile(QStringLiteral("lists/%1.txt").arg(++listCount),
                                         FixtureDatabase::lines(identifiers));
    auto database = std::make_unique<Database>(files.root(), 10, nullptr);
    // A failed load is only reported. The database is returned either way, so the test goes on to
    // the build.
    if (!database->loadList(list))
        qWarning("%s", qPrintable(database->errorString()));
    return database;
}

void TestTaxonomy::passesTheModelChecks()
{
    // 99999 is in no genome, so the model also gets a branch for an unloaded key.
    const auto database = load({QStringLiteral("2001"), QStringLiteral("2012"), QStringLiteral("3015"),
                                QStringLiteral("5002"), QStringLiteral("6002"), QStringLiteral("7002"),
                                QStringLiteral("99999")});
    TaxonomyModel model;
    model.build(database.get());
    // The tester takes the size-hint role for a size; this model keeps its tall-row flag
    // there for its own delegate, so the tester looks through a proxy that hides it.
    WithoutSizeHints checked;
    checked.setSourceModel(&model);
    // With the QtTest reporting mode, every failed check of the tester fails this test.
    QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&checked);
    // Sorting makes the proxy map rows, so the second tester also checks the model under a
    // reordering.
    proxy.sort(0);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.rowCount() > 0);
}

void TestTaxonomy::roles()
{
    const auto database = load({QStringLiteral("5002"), QStringLiteral("99999")});
    TaxonomyModel model;
    model.build(database.get());

    // The phylum and class lose their Candidatus and candidate division prefixes, but the organism
    // keeps its full name. The unloaded key fills all four levels with unknown.
    QCOMPARE(outline(model),
             QStringLiteral("Bacteria\n"
                            "  Saccharibacteria\n"
                            "    TM7\n"
                            "      Candidatus Saccharimonas aalborgensis\n"
                            "        [5002]\n"
                            "unknown\n"
                            "  unknown\n"
                            "    unknown\n"
                            "      unknown\n"
                            "        [99999]\n"));

    // Walks down the first child of each level, from superkingdom to the leaf.
    const QModelIndex superkingdom = model.index(0, 0);
    const QModelIndex phylum = model.index(0, 0, superkingdom);
    const QModelIndex taxonomicClass = model.index(0, 0, phylum);
    const QModelIndex organism = model.index(0, 0, taxonomicClass);
    const QModelIndex leaf = model.index(0, 0, organism);
    QCOMPARE(leaf.data(Qt::DisplayRole), QVariant(QString()));
    QCOMPARE(leaf.data(TaxonomyModel::NameRole), QVariant(QStringLiteral("5002")));
    QCOMPARE(organism.data(TaxonomyModel::NameRole),
             QVariant(QStringLiteral("Candidatus Saccharimonas aalborgensis")));

    // Superkingdom and phylum are bold, the class has the plain default font, the organism is
    // italic but not bold, and the leaf is plain.
    QVERIFY(superkingdom.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(phylum.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(taxonomicClass.data(Qt::FontRole).value<QFont>(), QFont());
    QVERIFY(organism.data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(!organism.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(leaf.data(Qt::FontRole).value<QFont>(), QFont());
    // Nodes nobody could name get no font, so "unknown" is never bold.
    const QModelIndex unknown = model.index(1, 0);
    QVERIFY(!unknown.data(Qt::FontRole).isValid());
    QVERIFY(!model.index(0, 0, unknown).data(Qt::FontRole).isValid());

    const QList<QModelIndex> levels = {superkingdom, phylum, taxonomicClass, organism, leaf};
    // Only the superkingdom and the leaf carry the tall-row flag. rowHeights shows what the
    // delegate makes of it.
    const QList<bool> tall = {true, false, false, false, true};
    for (int level = 0; level < levels.size(); ++level) {
        QCOMPARE(levels.at(level).data(Qt::SizeHintRole), QVariant(tall.at(level)));
        // No node of this tree is marked as root, and none has a decoration.
        QCOMPARE(levels.at(level).data(TaxonomyModel::RootRole), QVariant(false));
        QVERIFY(!levels.at(level).data(Qt::DecorationRole).isValid());
    }
    QCOMPARE(model.parent(leaf), organism);
    QCOMPARE(model.parent(superkingdom), QModelIndex());
    // Row 5 lies past the organism's single leaf.
    QVERIFY(!model.index(5, 0, organism).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void TestTaxonomy::emptyTree()
{
    TaxonomyModel model;
    // This database never loaded a list, so build has nothing to add.
    Database nothing(files.root(), 10, nullptr);
    model.build(&nothing);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Taxonomy Tree")));
    // The header does not check its section: section 3 gets the same title, though there is one
    // column.
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Taxonomy Tree")));
    // Only horizontal display text is answered; a vertical header and other roles give nothing.
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
}

void TestTaxonomy::candidateRule_data()
{
    QTest::addColumn<QString>("taxon");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Candidatus") << QStringLiteral("Candidatus Saccharibacteria")
                                << QStringLiteral("Saccharibacteria");
    // The prefix is dropped together with its space: only the name after it stays.
    QTest::newRow("candidate division")
        << QStringLiteral("candidate division WPS-1") << QStringLiteral("WPS-1");
    // A prefix with nothing after it leaves an empty name.
    QTest::newRow("Candidatus alone") << QStringLiteral("Candidatus") << QString();
    // The prefix is matched with its case, so a lower-case candidatus stays as it is.
    QTest::newRow("lower-case candidatus")
        << QStringLiteral("candidatus Saccharibacteria") << QStringLiteral("candidatus Saccharibacteria");
    // Only the one word after the prefix is kept: bacterium goes.
    QTest::newRow("only the word after the prefix")
        << QStringLiteral("Candidatus Poribacteria bacterium") << QStringLiteral("Poribacteria");
    QTest::newRow("any other name") << QStringLiteral("Proteobacteria") << QStringLiteral("Proteobacteria");
}

void TestTaxonomy::candidateRule()
{
    QFETCH(QString, taxon);
    QFETCH(QString, shown);
    QCOMPARE(TaxonomyModel::withoutCandidatePrefix(taxon), shown);
}

void TestTaxonomy::leafRule_data()
{
    QTest::addColumn<QStringList>("identifiers");
    QTest::addColumn<QString>("tree");

    const QString linear = QStringLiteral("Bacteria\n  Firmicutes\n    Bacilli\n      Testus linearis\n");
    // 2006 falls near 2001 in the same genome, so it shares 2001's leaf and gets none of its own.
    QTest::newRow("five genes apart: one leaf")
        << QStringList {QStringLiteral("2001"), QStringLiteral("2006")}
        << linear + QStringLiteral("        [2001]\n");
    // In a linear genome of twelve genes, 2001 and 2012 are eleven apart, far enough for a second
    // leaf.
    QTest::newRow("eleven genes apart in a linear genome: two leaves")
        << QStringList {QStringLiteral("2001"), QStringLiteral("2012")}
        << linear + QStringLiteral("        [2001]\n        [2012]\n");
    // Which of two near genes keeps the leaf depends on the order of the list, not on the gi.
    QTest::newRow("the first listed keeps the leaf")
        << QStringList {QStringLiteral("2006"), QStringLiteral("2001")}
        << linear + QStringLiteral("        [2006]\n");
    // A key listed twice gets one leaf.
    QTest::newRow("listed twice: one leaf") << QStringList {QStringLiteral("2003"), QStringLiteral("2003")}
                                            << linear + QStringLiteral("        [2003]\n");
    // 3020 lies in the window of the second leaf, not of the first.
    QTest::newRow("near a later leaf of the organism: no leaf")
        << QStringList {QStringLiteral("3001"), QStringLiteral("3015"), QStringLiteral("3020")}
        << QStringLiteral("Bacteria\n  Firmicutes\n    Bacilli\n      Testus circularis\n        [3001]\n"
                          "        [3015]\n");
    // NC_000011 has thirty genes, 3001 to 3030, and is circular, so 3030 lies one gene from 3001
    // across the ends.
    QTest::newRow("a circular genome wraps round its ends")
        << QStringList {QStringLiteral("3001"), QStringLiteral("3030")}
        << QStringLiteral("Bacteria\n  Firmicutes\n    Bacilli\n      Testus circularis\n        [3001]\n");
    // The window is kept per genome, not per organism name: both genomes are named Testus duplex.
    QTest::newRow("two genomes of one organism: a leaf each")
        << QStringList {QStringLiteral("4003"), QStringLiteral("4103")}
        << QStringLiteral(
               "Bacteria\n  Firmicutes\n    Bacilli\n      Testus duplex\n        [4003]\n        [4103]\n");
    // Unloaded keys get no window: each has a leaf of its own. In this row, where 99991 is listed
    // before 2001, the unknown branch comes before Bacteria.
    QTest::newRow("keys not loaded: a leaf each under unknown")
        << QStringList {QStringLiteral("99991"), QStringLiteral("2001"), QStringLiteral("99992")}
        << QStringLiteral(
               "unknown\n  unknown\n    unknown\n      unknown\n        [99991]\n        [99992]\n")
            + QStringLiteral("Bacteria\n  Firmicutes\n    Bacilli\n      Testus linearis\n        [2001]\n");
    // A lineage of only a superkingdom, with no organism name, has its missing levels filled with
    // unknown.
    QTest::newRow("a lineage without phylum, class and organism")
        << QStringList {QStringLiteral("7001")}
        << QStringLiteral("Bacteria\n  unknown\n    unknown\n      unknown\n        [7001]\n");
}

void TestTaxonomy::leafRule()
{
    QFETCH(QStringList, identifiers);
    QFETCH(QString, tree);
    const auto database = load(identifiers);
    TaxonomyModel model;
    model.build(database.get());
    QCOMPARE(outline(model), tree);
}

void TestTaxonomy::rowHeights()
{
    const auto database = load({QStringLiteral("2001")});
    TaxonomyModel model;
    model.build(database.get());
    // 25 is the row height of a tall row; every other row gets a part of it.
    const TreeDelegate delegate(0, 25);
    QModelIndex index;
    QList<int> heights;
    for (int level = 0; level < 5; ++level) {
        // Each step goes to the first child of the last index, from superkingdom to leaf.
        index = model.index(0, 0, index);
        heights.append(delegate.sizeHint(QStyleOptionViewItem(), index).height());
        // The delegate gives height only: the width is 0 at every level.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), index).width(), 0);
    }
    // 25 * 0.55 = 13.75, cut to 13.
    QCOMPARE(heights, QList<int>({25, 13, 13, 13, 25}));
}

QTEST_MAIN(TestTaxonomy)
#include "tst_taxonomy.moc"
