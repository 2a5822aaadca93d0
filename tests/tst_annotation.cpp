/*
 * Tests how Database reads the annotation files of loaded genomes: helix counts, Pfam and COG hit
 * tables, and their description files, chosen by the type number given to loadAnnotation (0 for
 * helices, 1 for Pfam, 2 for COGs, as the checks show). Each test builds genome folders with
 * FixtureDatabase, writes a gene list with ListFolder, calls loadList and then loadAnnotation, and
 * checks architectures, counts and descriptions. The cases cover which lines count and in what
 * order, which folder wins, failures partway through, line endings, and a new list load forgetting
 * all that was read before.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QApplication>
#include <QtTest>

namespace {

using Genome = FixtureDatabase::Genome;

// The accession is the last part of the folder path, so "a/NC_1" gives "NC_1"; the genes are
// numbered from firstGi, so 40 genes from 100 run to 139.
Genome genome(const QString &folder, int geneCount, int firstGi)
{
    Genome result;
    result.folder = folder;
    result.accession = QDir(folder).dirName();
    result.genes = FixtureDatabase::genes(geneCount, firstGi);
    return result;
}

QString hit(const QString &key, const QString &accession, int start, int end, int score = 50)
{
    // Fields are key, accession, a fixed E-value, the score with ".4" appended, length, start and
    // end: hit("100", "PF00003", 5, 60) gives 100, PF00003, 1e-10, 50.4, 56, 5 and 60 separated by
    // tabs.
    return QStringLiteral("%1\t%2\t1e-10\t%3.4\t%4\t%5\t%6")
        .arg(key, accession)
        .arg(score)
        .arg(end - start + 1)
        .arg(start)
        .arg(end);
}

QString architecture(const Database &database, const QString &key)
{
    // Every call passes the same arguments, so results differ only by what was loaded.
    return database.domainArchitecture(key, 33, 33, 100, 250);
}

} // namespace

class TestAnnotation : public QObject
{
    Q_OBJECT

private slots:
    void hitsOfLoadedGenes();
    void laterFolderWins();
    void linesAboutAnotherFoldersGene();
    void unreadableFileInTheMiddle();
    void membraneCounts();
    void crlfFiles();
    void descriptions_data();
    void descriptions();
    void nothingLoaded();
    void newLoadForgetsAnnotations();

private:
    // Writes the list into the ListFolder's directory and returns whether loadList succeeded on
    // it.
    bool load(Database &database, const QString &list) { return database.loadList(lists.write(list)); }
    ListFolder lists;
};

void TestAnnotation::hitsOfLoadedGenes()
{
    FixtureDatabase fixture;
    // Forty genes with gis 100 to 139, though the list names only 100.
    Genome g = genome(QStringLiteral("NC_1"), 40, 100);
    // Lines of one key scattered through the file keep their file order (equal starts
    // show it); lines of genes the load did not read are skipped.
    g.pfamLines = QStringList{hit("100", "PF00003", 5, 60), hit("139", "PF00009", 1, 50),
                              hit("101", "PF00001", 1, 80), hit("100", "PF00002", 5, 40),
                              hit("120", "PF00005", 1, 80), hit("100", "PF00001", 100, 200)};
    g.cogLines = QStringList{hit("100", "COG0001", 1, 290)};
    fixture.addGenome(g);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("100\n")));
    // Loading a list reads no annotation, so architectures stay empty until loadAnnotation.
    QVERIFY(!database.isAnnotationLoaded(1));
    QVERIFY(architecture(database, QStringLiteral("100")).isEmpty());

    QVERIFY(database.loadAnnotation(1));
    QVERIFY(database.isAnnotationLoaded(1));
    QVERIFY(!database.isAnnotationLoaded(2));
    QCOMPARE(database.labelText(), QStringLiteral("Coloring..."));
    // Hits of 100 sort by start, and the two starting at 5 keep their file order, PF00003 written
    // before PF00002; PF00001 at 100 comes last.
    QCOMPARE(architecture(database, QStringLiteral("100")), QStringLiteral("PF00003|PF00002|PF00001"));
    QCOMPARE(architecture(database, QStringLiteral("101")), QStringLiteral("PF00001"));
    QCOMPARE(architecture(database, QStringLiteral("139")), QStringLiteral("PF00009"));
    // 120 is a gene of the fixture but not one the list load took in, so its hit is dropped while
    // 101 and 139 keep theirs.
    QVERIFY(!database.contains(QStringLiteral("120")));
    QVERIFY(architecture(database, QStringLiteral("102")).isEmpty());
    // The Pfam load does not read the COG file.
    QVERIFY(database.cogArchitecture(QStringLiteral("100"), 33, 33, 50, 250).isEmpty());

    QVERIFY(database.loadAnnotation(2));
    QCOMPARE(database.cogArchitecture(QStringLiteral("100"), 33, 33, 50, 250), QStringLiteral("COG0001"));
    // After a load the database is hidden again and no override cursor is left set.
    QVERIFY(!database.isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

void TestAnnotation::laterFolderWins()
{
    FixtureDatabase fixture;
    Genome early = genome(QStringLiteral("a/NC_1"), 3, 10);
    Genome late = genome(QStringLiteral("b/NC_2"), 3, 10);
    early.pfamLines = QStringList{hit("11", "PF00001", 1, 80)};
    late.pfamLines = QStringList{hit("11", "PF00002", 1, 80)};
    fixture.addGenome(early);
    fixture.addGenome(late);
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("11\n")));
    QVERIFY(database.loadAnnotation(1));
    // Both folders hold gene 11; the hit of the folder added second replaces the first one's
    // rather than joining it.
    QCOMPARE(architecture(database, QStringLiteral("11")), QStringLiteral("PF00002"));
}

// A folder's hit file may name a gene that another folder's list gave: its lines count too.
void TestAnnotation::linesAboutAnotherFoldersGene()
{
    FixtureDatabase fixture;
    Genome first = genome(QStringLiteral("a/NC_1"), 3, 10);
    Genome second = genome(QStringLiteral("b/NC_2"), 3, 20);
    second.pfamLines = QStringList{hit("11", "PF00004", 1, 80), hit("21", "PF00002", 1, 80)};
    second.membraneLines = QStringList{QStringLiteral("11\t3")};
    fixture.addGenome(first);
    fixture.addGenome(second);
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("11\n21\n")));
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(database.loadAnnotation(0));
    // 11 comes from the first folder's list, yet its Pfam hit and helix count are read from the
    // second folder's files.
    QCOMPARE(architecture(database, QStringLiteral("11")), QStringLiteral("PF00004"));
    QCOMPARE(architecture(database, QStringLiteral("21")), QStringLiteral("PF00002"));
    QCOMPARE(database.transmembraneCount(QStringLiteral("11")), 3);
}

void TestAnnotation::unreadableFileInTheMiddle()
{
    FixtureDatabase fixture;
    // The third folder's domain hit file, kept so it can be swapped and put back.
    QString third;
    for (int i = 1; i <= 5; ++i) {
        Genome g = genome(QStringLiteral("NC_%1").arg(i), 2, 10 * i);
        g.pfamLines = QStringList{hit(QString::number(10 * i), QStringLiteral("PF0000%1").arg(i), 1, 80)};
        const QString folder = fixture.addGenome(g);
        if (i == 3)
            third = QDir(folder).filePath(QStringLiteral("d_NC_3.txt"));
    }
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("10\n20\n30\n40\n50\n")));

    // The real file is parked in the list folder, outside the genome folders, so it can be
    // restored.
    const QString kept = QDir(lists.path()).filePath(QStringLiteral("d_NC_3.txt"));
    QVERIFY(QFile::rename(third, kept));
    // A link to a file that refuses to open for reading makes the third hit file unreadable.
    QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), third));
    QVERIFY(!database.loadAnnotation(1));
    // The error names the file relative to the database root, followed by the system's message.
    QCOMPARE(database.errorString(), QStringLiteral("Database error in NC_3/d_NC_3.txt: Permission denied"));
    QVERIFY(!database.isAnnotationLoaded(1));
    QVERIFY(!database.isVisible());
    QVERIFY(!QApplication::overrideCursor());
    // Folders before the failing one keep their hits, the folder after it gets none, and the type
    // stays unloaded: the load stops at the failure without undoing earlier folders.
    QCOMPARE(architecture(database, QStringLiteral("10")), QStringLiteral("PF00001"));
    QCOMPARE(architecture(database, QStringLiteral("20")), QStringLiteral("PF00002"));
    QVERIFY(architecture(database, QStringLiteral("40")).isEmpty());

    // A hit file that fails while read changes nothing of its own folder.
    QVERIFY(QFile::remove(third));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), third));
    QVERIFY(!database.loadAnnotation(1));
    // A file that opens but fails while read gives this fixed message instead of the system's.
    QCOMPARE(database.errorString(), QStringLiteral("Something bad happened"));
    QVERIFY(architecture(database, QStringLiteral("30")).isEmpty());

    QVERIFY(QFile::remove(third));
    // With the file restored, the same load succeeds and every folder's hit is present.
    QVERIFY(QFile::rename(kept, third));
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(database.isAnnotationLoaded(1));
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(architecture(database, QString::number(10 * i)), QStringLiteral("PF0000%1").arg(i));
}

void TestAnnotation::membraneCounts()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_1"), 6, 1);
    // From the expected counts: gene 2's later "0" line leaves its 3, gene 3's later "00" line
    // sets 0, a third field is ignored (5 gives 7), and "2.5", a lone key, an empty line, a line
    // with no key and the unknown 99 leave their genes at 0.
    g.membraneLines = QStringList{"1\t0",   "2\t3",  "2\t0",      "3\t3", "3\t00", "4\t2.5",
                                  "5\t7\tx", "6",    "99\t4",     "",     "\t5"};
    fixture.addGenome(g);
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("3\n")));
    // The list names only 3, yet all six genes get their counts, so the membrane file is read for
    // every gene the load took in.
    QVERIFY(database.loadAnnotation(0));
    QVERIFY(database.isAnnotationLoaded(0));
    QCOMPARE(database.labelText(), QStringLiteral("Hatching..."));
    const QList<int> expected = {0, 3, 0, 0, 7, 0};
    for (int gi = 1; gi <= 6; ++gi)
        QCOMPARE(database.transmembraneCount(QString::number(gi)), expected.at(gi - 1));
    // 2 with three helices is a membrane gene; 3 with none is not.
    QVERIFY(database.isMembrane(QStringLiteral("2")));
    QVERIFY(!database.isMembrane(QStringLiteral("3")));
    // The membrane load reads no descriptions of either hit type.
    QVERIFY(!database.hasDescriptions(1) && !database.hasDescriptions(2));
}

void TestAnnotation::crlfFiles()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_1"), 3, 1);
    fixture.addGenome(g);
    // Written directly so that every line ends in CR LF.
    fixture.writeFile(QStringLiteral("NC_1/m_NC_1.txt"), QStringLiteral("1\t4\r\n2\t0\r\n"));
    fixture.writeFile(QStringLiteral("NC_1/d_NC_1.txt"), hit("1", "PF00001", 1, 80) + QStringLiteral("\r\n"));
    fixture.writeFile(QStringLiteral("description_Pfam.txt"), QStringLiteral("PF00001\tKinase\r\n"));
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.loadAnnotation(0));
    QVERIFY(database.loadAnnotation(1));
    // The CR is dropped before parsing: the count reads 4, the hit ends at 80 and the description
    // carries no trailing CR.
    QCOMPARE(database.transmembraneCount(QStringLiteral("1")), 4);
    const QList<DomainHit> hits = database.domains(QStringLiteral("1"), 33, 33, 50, 250);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().end(), 80);
    QCOMPARE(database.description(QStringLiteral("PF00001"), 1), QStringLiteral("Kinase"));
}

void TestAnnotation::descriptions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("description");

    // An empty file name writes nothing, and "link" makes the Pfam description file a link to an
    // unreadable file instead of writing content.
    QTest::newRow("missing file") << "" << "" << false << "";
    QTest::newRow("only lines without a tab") << "description_Pfam.txt" << "PF00001 Kinase\n" << false << "";
    QTest::newRow("third field ignored")
        << "description_Pfam.txt" << "PF00001\tKinase\tT\n" << true << "Kinase";
    QTest::newRow("later line wins")
        << "description_Pfam.txt" << "PF00001\tOld\nPF00001\tNew\n" << true << "New";
    // PF00002's line gives the type descriptions, but PF00001's empty text is not stored, so it
    // reads as empty.
    QTest::newRow("empty second field stores nothing")
        << "description_Pfam.txt" << "PF00001\t\tx\nPF00002\tOther\n" << true << "";
    // The Pfam load reads only description_Pfam.txt.
    QTest::newRow("the other type's file is not read") << "description_COG.txt" << "PF00001\tKinase\n" << false << "";
    QTest::newRow("unreadable file reads as empty") << "link" << "" << false << "";
}

void TestAnnotation::descriptions()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_1"), 2, 1);
    g.pfamLines = QStringList{hit("1", "PF00001", 1, 80)};
    fixture.addGenome(g);
    // Only the root's description file differs between rows; the genome and its hit file are the
    // same in each.
    if (file == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"),
                            QDir(fixture.root()).filePath(QStringLiteral("description_Pfam.txt"))));
    else if (!file.isEmpty())
        fixture.writeFile(file, content);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.loadAnnotation(1));
    QTEST(database.hasDescriptions(1), "described");
    // The COG type was never loaded, so it has no descriptions whatever the file holds.
    QVERIFY(!database.hasDescriptions(2));
    QTEST(database.description(QStringLiteral("PF00001"), 1), "description");
    QVERIFY(database.description(QStringLiteral("PF00001"), 2).isEmpty());
}

void TestAnnotation::nothingLoaded()
{
    FixtureDatabase fixture;
    fixture.writeFile(QStringLiteral("description_COG.txt"), QStringLiteral("COG0001\tAminotransferase\tH\n"));
    Database database(fixture.root(), 10, nullptr);
    // With no list loaded there is no genome to read, yet the COG load succeeds, reads its
    // description file and reports a maximum of 0.
    QVERIFY(database.loadAnnotation(2));
    QVERIFY(database.isAnnotationLoaded(2));
    QVERIFY(database.hasDescriptions(2));
    QCOMPARE(database.description(QStringLiteral("COG0001"), 2), QStringLiteral("Aminotransferase"));
    QCOMPARE(database.maximum(), 0);
    QVERIFY(!database.isVisible());
}

void TestAnnotation::newLoadForgetsAnnotations()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_1"), 3, 1);
    g.pfamLines = QStringList{hit("1", "PF00001", 1, 80)};
    g.membraneLines = QStringList{"1\t2"};
    fixture.addGenome(g);
    fixture.writeFile(QStringLiteral("description_Pfam.txt"), QStringLiteral("PF00001\tKinase\n"));
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(load(database, QStringLiteral("1\n")));
    QVERIFY(database.loadAnnotation(0));
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(database.hasDescriptions(1));

    // Loading a list again, even the same one, clears all three types, the descriptions, the
    // counts and the hits.
    QVERIFY(load(database, QStringLiteral("1\n")));
    for (int type = 0; type <= 2; ++type)
        QVERIFY(!database.isAnnotationLoaded(type));
    QVERIFY(!database.hasDescriptions(1));
    QVERIFY(database.description(QStringLiteral("PF00001"), 1).isEmpty());
    QCOMPARE(database.transmembraneCount(QStringLiteral("1")), 0);
    QVERIFY(architecture(database, QStringLiteral("1")).isEmpty());
}

// QTEST_MAIN creates a QApplication, which the override cursor checks need.
QTEST_MAIN(TestAnnotation)
#include "tst_annotation.moc"
