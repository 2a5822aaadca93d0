/*
 * Checks Database::searchAccession against fixture genomes whose hit files are built from
 * tab-separated lines. It covers which genes a Pfam or COG accession finds, the order of the keys
 * written to the result file, and the error text when nothing is found or a hit file cannot be
 * read. It also checks that a search leaves the progress display, the cursor and already loaded
 * lists and annotations as they were. initTestCase builds the shared fixture once, and every
 * search writes to the same result file.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>

namespace {

// Builds one hit line: key, accession, a fixed e-value, the score with ".5" appended, the profile
// length, then start and end. Without a profile length the hit spans the whole profile, so
// hit("99", "PF00001", 10, 100, 50) gives a length of 91. hit("102", ..., 1, 32, 50, 100) covers
// only 32 of 100.
QString hit(const QString &key, const QString &accession, int start, int end, int score,
            int profileLength = 0)
{
    return QStringLiteral("%1\t%2\t1e-10\t%3.5\t%4\t%5\t%6")
        .arg(key, accession)
        .arg(score)
        .arg(profileLength ? profileLength : end - start + 1)
        .arg(start)
        .arg(end);
}

// Returns the result file's lines without empty ones. A file that cannot be opened gives an empty
// list, so a missing result compares equal to "found nothing".
QStringList keysIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void search_data();
    void search();
    void foldersInPathOrder();
    void nothingFound();
    void secondSearchStartsEmpty();
    void unreadableHitFile();
    void loadedStateUntouched();

private:
    bool search(Database &database, const QString &accession);

    FixtureDatabase fixture;
    QTemporaryDir results;
    QString resultPath;
};

// Two genomes: NC_1 at the top level and NC_2 one folder deeper. The search must therefore descend
// into subfolders.
void TestSearch::initTestCase()
{
    FixtureDatabase::Genome first;
    first.folder = first.accession = QStringLiteral("NC_1");
    first.genes = FixtureDatabase::genes(3, 99);
    first.pfamLines = QStringList{
        hit("100", "PF00001", 10, 100, 50),    // found
        hit("99", "PF00001", 10, 100, 50),     // found, after 100
        hit("101", "PF00001", 10, 100, 32),    // below the score threshold
        hit("102", "PF00001", 1, 32, 50, 100), // below the coverage threshold
        hit("103", "PF00001", 10, 100, 50),    // covered by a stronger hit
        hit("103", "PF00777", 20, 90, 60),
        hit("104", "PF00001", 10, 100, 50),    // two kept hits, one line written
        hit("104", "PF00001", 200, 300, 50),
        hit("105", "PF00001", 10, 100, 260),   // trustworthy despite the overlap
        hit("105", "PF00777", 20, 90, 300),
        hit("106", "COG0001", 10, 100, 50),    // a COG in a Pfam file is not searched
        hit("107", "pf00001", 10, 100, 50),    // another accession
    };
    first.cogLines = QStringList{hit("200", "COG0001", 1, 290, 120), hit("201", "COG0002", 1, 290, 120)};
    fixture.addGenome(first);

    FixtureDatabase::Genome second;
    second.folder = QStringLiteral("deep/NC_2");
    second.accession = QStringLiteral("NC_2");
    second.genes = FixtureDatabase::genes(3, 500);
    second.pfamLines = QStringList{hit("500", "PF00002", 1, 80, 40), hit("501", "PF00001", 5, 80, 40)};
    // The trailing carriage return must not stop the line from matching, since the COG row expects
    // 600.
    second.cogLines = QStringList{hit("600", "COG0001", 1, 290, 120) + QStringLiteral("\r")};
    fixture.addGenome(second);
    resultPath = QDir(results.path()).filePath(QStringLiteral("result.txt"));
}

// Fixes the four numeric arguments for every search here. With them, a score of 32 and a coverage
// of 32 of 100 fall below the thresholds named in initTestCase's comments.
bool TestSearch::search(Database &database, const QString &accession)
{
    return database.searchAccession(accession, 33, 33, 50, 250, resultPath);
}

void TestSearch::search_data()
{
    QTest::addColumn<QString>("accession");
    QTest::addColumn<QStringList>("firstFolder");
    QTest::addColumn<QStringList>("secondFolder");

    // "99" comes after "104" and "105" because keys sort as text, not as numbers.
    QTest::newRow("Pfam") << "PF00001" << QStringList{"100", "104", "105", "99"} << QStringList{"501"};
    QTest::newRow("COG, from the COG files only") << "COG0001" << QStringList{"200"} << QStringList{"600"};
    // A lower-case accession matches only the line spelled the same way, 107, and is looked up in
    // the Pfam files.
    QTest::newRow("lower case searches the Pfam files") << "pf00001" << QStringList{"107"} << QStringList();
}

void TestSearch::search()
{
    QFETCH(QString, accession);
    QFETCH(QStringList, firstFolder);
    QFETCH(QStringList, secondFolder);
    Database database(fixture.root(), 10, nullptr);
    QVERIFY2(search(database, accession), qPrintable(database.errorString()));
    // Within a folder the keys come in text order; the folders in the order of their paths.
    QCOMPARE(keysIn(resultPath), firstFolder + secondFolder);
    QCOMPARE(database.labelText(), QStringLiteral("Searching..."));
    // The maximum equals the number of genome folders, here two.
    QCOMPARE(database.maximum(), 2);
    // The progress display is hidden again and no override cursor remains once the search returns.
    QVERIFY(!database.isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

// The same search gives the same rows: the folders are searched in the order of their paths,
// whatever order the file system lists them in, and a folder reached also through a link
// is searched once.
void TestSearch::foldersInPathOrder()
{
    FixtureDatabase many;
    QStringList expected;
    const QStringList folders = {"z/NC_09", "NC_03", "b/NC_07", "a/NC_05", "NC_01",
                                 "y/x/NC_02", "NC_08", "c/NC_04", "NC_06", "NC_10"};
    QStringList sorted = folders;
    std::sort(sorted.begin(), sorted.end());
    for (const QString &folder : folders) {
        FixtureDatabase::Genome genome;
        genome.folder = folder;
        genome.accession = QDir(folder).dirName();
        // Each folder gets a key from its place in the list, 100 for the first and 1000 for the
        // tenth. The result's order then shows the order the folders were searched in.
        const int first = 100 * (folders.indexOf(folder) + 1);
        genome.genes = FixtureDatabase::genes(2, first);
        genome.pfamLines = QStringList{hit(QString::number(first), "PF00001", 10, 100, 50)};
        many.addGenome(genome);
    }
    // Sorting is by character code, so upper-case "NC_01" (key 500) comes before "a/NC_05" and
    // every folder inside a subfolder.
    for (const QString &folder : std::as_const(sorted))
        expected << QString::number(100 * (folders.indexOf(folder) + 1));
    // z/NC_03 is a link to NC_03. The maximum of 10 and the absence of a second 200 show the
    // linked folder is searched once.
    QVERIFY(QFile::link(QDir(many.root()).filePath(QStringLiteral("NC_03")),
                        QDir(many.root()).filePath(QStringLiteral("z/NC_03"))));

    Database database(many.root(), 10, nullptr);
    QVERIFY2(search(database, QStringLiteral("PF00001")), qPrintable(database.errorString()));
    QCOMPARE(keysIn(resultPath), expected);
    QCOMPARE(database.maximum(), 10);
}

// Runs after search(), so the result file already exists. A failed search must remove it rather
// than leave the earlier rows.
void TestSearch::nothingFound()
{
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(!search(database, QStringLiteral("PF99999")));
    QCOMPARE(database.errorString(), QStringLiteral("Nothing found in the database"));
    QVERIFY(!QFile::exists(resultPath));

    // A database with no genome folders at all fails with the same message.
    FixtureDatabase empty;
    Database nowhere(empty.root(), 10, nullptr);
    QVERIFY(!nowhere.searchAccession(QStringLiteral("PF00001"), 33, 33, 50, 250, resultPath));
    QCOMPARE(nowhere.errorString(), QStringLiteral("Nothing found in the database"));
    QVERIFY(!QFile::exists(resultPath));
    QVERIFY(!QApplication::overrideCursor());
}

void TestSearch::secondSearchStartsEmpty()
{
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(search(database, QStringLiteral("PF00001")));
    // The second search's rows replace the first's; nothing from PF00001 is appended.
    QVERIFY(search(database, QStringLiteral("PF00002")));
    QCOMPARE(keysIn(resultPath), QStringList{"500"});
}

void TestSearch::unreadableHitFile()
{
    FixtureDatabase broken;
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_4");
    genome.genes = FixtureDatabase::genes(2, 1);
    const QString folder = broken.addGenome(genome);
    const QString hits = QDir(folder).filePath(QStringLiteral("d_NC_4.txt"));
    QVERIFY(QFile::remove(hits));
    // The Pfam hit file is replaced by a link to a kernel file that an ordinary user cannot read.
    // Opening it fails with "Permission denied".
    QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), hits));
    Database database(broken.root(), 10, nullptr);
    QVERIFY(!database.searchAccession(QStringLiteral("PF00001"), 33, 33, 50, 250, resultPath));
    // The path in the message is relative to the database root.
    QCOMPARE(database.errorString(), QStringLiteral("Database error in NC_4/d_NC_4.txt: Permission denied"));
    QVERIFY(!database.isVisible());
    QVERIFY(!QApplication::overrideCursor());
    // The COG files are still readable.
    QVERIFY(!database.searchAccession(QStringLiteral("COG0001"), 33, 33, 50, 250, resultPath));
    QCOMPARE(database.errorString(), QStringLiteral("Nothing found in the database"));
}

// A search must not replace the loaded list, the loaded annotation, or the domain architecture
// computed from them.
void TestSearch::loadedStateUntouched()
{
    ListFolder lists;
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(lists.write(QStringLiteral("100\n"))));
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(search(database, QStringLiteral("PF00002")));
    QVERIFY(database.isLoaded());
    QVERIFY(database.isAnnotationLoaded(1));
    QCOMPARE(database.requestedIds(), QVector<QString>{"100"});
    QCOMPARE(database.domainArchitecture(QStringLiteral("100"), 33, 33, 50, 250), QStringLiteral("PF00001"));
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
