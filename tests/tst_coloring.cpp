/*
 * Tests how a Database keeps the architectures it colours: a typed list parsed from text,
 * architectures tied to gene keys, one decoloured architecture, and per-gene colour flags. All
 * tests share one fixture genome built in initTestCase, and each test makes its own Database on
 * that folder, so no colouring state passes between tests. The update tests add coloured genes,
 * read annotations, then call updateColoredGenes, whose last argument picks the annotation type; a
 * gene with no qualifying hit keeps its previous architecture. The last test checks what a new or
 * failed list load clears.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QtTest>

// The colouring choices the database keeps between colourings.
class TestColoring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void architectureList_data();
    void architectureList();
    void coloredGenes();
    void removal();
    void colourFlags();
    void updateKeepsOldArchitectures();
    void updateByCogs();
    void whatSurvivesANewLoad();

private:
    // Writes the list text to a file in the temporary list folder and returns whether loadList
    // accepted it.
    bool load(Database &database, const QString &list) { return database.loadList(lists.write(list)); }

    // Built once in initTestCase and only read afterwards; every test opens its own Database on
    // its root, with 10 as the maximum radius.
    FixtureDatabase fixture;
    ListFolder lists;
};

void TestColoring::initTestCase()
{
    // One genome, NC_1. Gene 1 has two Pfam hits, scored 60 at 1-80 and 40 at 100-180, and two COG
    // hits listed out of position order; gene 2 has one Pfam hit scored 40; gene 3 has one COG hit
    // scored 20, below the 33 most updates use.
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_1");
    genome.genes = FixtureDatabase::genes(5, 1);
    genome.pfamLines = QStringList{"1\tPF00001\t1e-9\t60\t80\t1\t80", "1\tPF00002\t1e-9\t40\t80\t100\t180",
                                   "2\tPF00002\t1e-9\t40\t80\t1\t80"};
    genome.cogLines = QStringList{"1\tCOG0002\t1e-9\t60\t80\t100\t180", "1\tCOG0001\t1e-9\t60\t80\t1\t80",
                                  "3\tCOG0003\t1e-9\t20\t80\t1\t80"};
    fixture.addGenome(genome);
}

void TestColoring::architectureList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QString>>("architectures");

    // Each line up to its first tab becomes one entry, trimmed at its ends; the comment after the
    // tab is dropped.
    QTest::newRow("example with comments")
        << "PF04277\nPF00682|PF02436|PF00364\tSome comments...\nPF03977\tSome comments..."
        << QList<QString>{"PF04277", "PF00682|PF02436|PF00364", "PF03977"};
    QTest::newRow("empty text") << "" << QList<QString>();
    // "\tcomment" is empty before its tab, so, like the blank lines, it gives no entry.
    QTest::newRow("blank and comment-only lines")
        << "  \n\tcomment\n\nPF00001" << QList<QString>{"PF00001"};
    // Only the ends are trimmed: the spaces around the bar stay, giving "PF00001 | PF00002".
    QTest::newRow("white space around kept inside") << " PF00001 | PF00002 \t" << QList<QString>{"PF00001 | PF00002"};
    QTest::newRow("duplicates kept") << "PF00001\nPF00001" << QList<QString>{"PF00001", "PF00001"};
}

void TestColoring::architectureList()
{
    QFETCH(QString, text);
    Database database(fixture.root(), 10, nullptr);
    // Set first so that each row shows a second call replacing the list rather than adding to it;
    // the "empty text" row must end with nothing.
    database.setArchitecturesToColor(QStringLiteral("COG0001"));
    database.setArchitecturesToColor(text);
    QTEST(database.architecturesToColor(), "architectures");
}

void TestColoring::coloredGenes()
{
    Database database(fixture.root(), 10, nullptr);
    database.setArchitecturesToColor(QStringLiteral("PF00009"));
    // Gene 20 is set twice and ends with only PF00003, so one key holds one architecture.
    database.addColoredGene(QStringLiteral("20"), QStringLiteral("PF00002"));
    database.addColoredGene(QStringLiteral("10"), QStringLiteral("PF00001|PF00002"));
    database.addColoredGene(QStringLiteral("20"), QStringLiteral("PF00003"));
    // An empty key or an empty architecture adds nothing: neither PF00004 nor a blank entry
    // appears.
    database.addColoredGene(QString(), QStringLiteral("PF00004"));
    database.addColoredGene(QStringLiteral("30"), QString());
    // Coloured genes by key first, then the typed list.
    QCOMPARE(database.architecturesToColor(),
             (QList<QString>{"PF00001|PF00002", "PF00003", "PF00009"}));
}

void TestColoring::removal()
{
    Database database(fixture.root(), 10, nullptr);
    // The typed list holds PF00001 twice.
    database.setArchitecturesToColor(QStringLiteral("PF00001\nPF00002\nPF00001"));
    database.addColoredGene(QStringLiteral("7"), QStringLiteral("PF00001"));
    database.addColoredGene(QStringLiteral("8"), QStringLiteral("PF00003"));
    // Removing PF00001 drops gene 7's entry and both typed copies, which leaves gene 8's PF00003
    // ahead of the typed PF00002, and records PF00001 as decoloured.
    database.removeColoredArchitecture(QStringLiteral("PF00001"));
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"PF00003", "PF00002"}));
    QCOMPARE(database.decoloredArchitecture(), QStringLiteral("PF00001"));

    // An architecture found in neither list is still recorded as decoloured.
    database.removeColoredArchitecture(QStringLiteral("PF00099"));
    QCOMPARE(database.decoloredArchitecture(), QStringLiteral("PF00099"));
    // An empty string clears the record and changes no list.
    database.removeColoredArchitecture(QString());
    QVERIFY(database.decoloredArchitecture().isEmpty());
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"PF00003", "PF00002"}));
}

void TestColoring::colourFlags()
{
    Database database(fixture.root(), 10, nullptr);
    // Gene 1, named in the loaded list, starts coloured; gene 2 does not.
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.isColored(QStringLiteral("1")));
    QVERIFY(!database.isColored(QStringLiteral("2")));
    // The flags can be switched either way on any gene the database holds.
    database.setColored(QStringLiteral("2"), true);
    database.setColored(QStringLiteral("1"), false);
    QVERIFY(database.isColored(QStringLiteral("2")));
    QVERIFY(!database.isColored(QStringLiteral("1")));
    // A key the database does not hold gains no entry from setColored.
    database.setColored(QStringLiteral("999"), true);
    QVERIFY(!database.contains(QStringLiteral("999")));
}

void TestColoring::updateKeepsOldArchitectures()
{
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.loadAnnotation(1));
    database.addColoredGene(QStringLiteral("1"), QStringLiteral("COG0001"));
    database.addColoredGene(QStringLiteral("2"), QStringLiteral("COG0002"));
    database.addColoredGene(QStringLiteral("3"), QStringLiteral("COG0003"));
    // Key 404 is not in the fixture, yet its architecture stays listed through every update.
    database.addColoredGene(QStringLiteral("404"), QStringLiteral("COG0004"));

    // The same four numbers the settings dialog restores as defaults; type 0 has not been read
    // here, and no architecture changes.
    database.updateColoredGenes(33, 33, 50, 250, 0);
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"COG0001", "COG0002", "COG0003", "COG0004"}));

    // With type 1, gene 1 takes both its hits, scored 60 and 40, joined by a bar; gene 2 takes
    // PF00002; genes 3 and 404 have no such hit and keep their COG architectures.
    database.updateColoredGenes(33, 33, 50, 250, 1);
    QCOMPARE(database.architecturesToColor(),
             (QList<QString>{"PF00001|PF00002", "PF00002", "COG0003", "COG0004"}));

    // Under a stricter score gene 2 has no architecture and keeps the one it had.
    database.updateColoredGenes(50, 33, 50, 250, 1);
    // At a minimum of 50, gene 1 drops its hit scored 40 and keeps only PF00001.
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"PF00001", "PF00002", "COG0003", "COG0004"}));
}

// Type 2 takes the COG architectures, also while the Pfam hits are read too.
void TestColoring::updateByCogs()
{
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(database.loadAnnotation(2));
    database.addColoredGene(QStringLiteral("1"), QStringLiteral("PF00001|PF00002"));
    database.addColoredGene(QStringLiteral("2"), QStringLiteral("PF00002"));
    database.addColoredGene(QStringLiteral("3"), QStringLiteral("PF00003"));

    // Gene 1's COG lines list COG0002 first, yet the result is COG0001|COG0002, following their
    // starts at 1 and 100.
    database.updateColoredGenes(33, 33, 50, 250, 2);
    // Gene 2 has no COG and gene 3 none above the score: both keep what they had.
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"COG0001|COG0002", "PF00002", "PF00003"}));

    // With the values relaxed to 0, 0, 100 and 0, gene 3's hit scored 20 passes and it takes
    // COG0003.
    database.updateColoredGenes(0, 0, 100, 0, 2);
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"COG0001|COG0002", "PF00002", "COG0003"}));
    // Back on type 1, genes 1 and 2 take their Pfam architectures again, while gene 3, with no
    // Pfam hit, keeps COG0003.
    database.updateColoredGenes(33, 33, 50, 250, 1);
    QCOMPARE(database.architecturesToColor(), (QList<QString>{"PF00001|PF00002", "PF00002", "COG0003"}));
}

void TestColoring::whatSurvivesANewLoad()
{
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    database.setArchitecturesToColor(QStringLiteral("PF00002"));
    database.addColoredGene(QStringLiteral("1"), QStringLiteral("PF00001"));
    database.removeColoredArchitecture(QStringLiteral("PF00005"));
    database.setColored(QStringLiteral("2"), true);

    // Reloading keeps the typed list and the decoloured architecture but drops gene 1's PF00001
    // and the flag set by hand on gene 2.
    QVERIFY(load(database, QStringLiteral("1\n")));
    QCOMPARE(database.architecturesToColor(), QList<QString>{"PF00002"});
    QCOMPARE(database.decoloredArchitecture(), QStringLiteral("PF00005"));
    QVERIFY(!database.isColored(QStringLiteral("2")));

    // A failed load leaves no coloured genes either.
    database.addColoredGene(QStringLiteral("1"), QStringLiteral("PF00001"));
    QVERIFY(!load(database, QStringLiteral("not a list\n")));
    QCOMPARE(database.architecturesToColor(), QList<QString>{"PF00002"});
}

QTEST_MAIN(TestColoring)
#include "tst_coloring.moc"
