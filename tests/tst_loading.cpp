/*
 * Exercises Database's loading of gene lists against fixture databases built on disk. Each test
 * builds one or more FixtureDatabase roots of genome folders, writes an identifier list through
 * the shared ListFolder and constructs a Database on the root. It then checks validity, loaded and
 * requested keys, per-gene records, neighbourhood windows and error messages. Fixtures are damaged
 * by renaming files, editing their lines or replacing them with symbolic links to Linux /proc
 * files that refuse opening or reading. Several tests call setPath between loads to check what
 * survives a change of root, and each _data slot feeds the test of the same name through QTest
 * columns.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace {

using Genome = FixtureDatabase::Genome;

// Fills a fixture genome with geneCount genes whose GIs run up from firstGi, as the tests read
// them: genes[i] has GI firstGi + i, so genome(..., 4, 70) gives GIs 70 to 73. The folder is a
// path under the fixture root and may nest, as in a/NC_1.
Genome genome(const QString &folder, const QString &accession, int geneCount, int firstGi = 1000)
{
    Genome result;
    result.folder = folder;
    result.accession = accession;
    result.genes = FixtureDatabase::genes(geneCount, firstGi);
    return result;
}

// Makes a folder the working directory for as long as it lives.
class WorkingDirectory
{
public:
    // The old path is captured in the initializer, before setCurrent runs, so the destructor
    // returns to the directory that was current at construction.
    explicit WorkingDirectory(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(previous); }
    // Copying is deleted so that only one object ever restores the previous directory.
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    QString previous;
};

// The lines of a file, changed by edit and written back.
bool editLines(const QString &path, const std::function<void(QStringList &)> &edit)
{
    // Reads the whole file as UTF-8 and splits on '\n' only, so a file ending in a line end yields
    // a last empty element and any CR characters stay inside the lines. The file is closed and
    // reopened with Truncate, so the edited text replaces the old one. Returns false when either
    // open fails or the write reports an error.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    edit(lines);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join(QLatin1Char('\n')).toUtf8()) >= 0;
}

// Lists the GIs first to last inclusive as decimal strings, empty when first > last; range(1093,
// 1100) gives eight keys, 1093 to 1100.
QStringList range(int first, int last)
{
    QStringList keys;
    for (int gi = first; gi <= last; ++gi)
        keys << QString::number(gi);
    return keys;
}

} // namespace

// Each slot builds its own fixtures and Database; only the list folder is shared across tests,
// through writeList.
class TestLoading : public QObject
{
    Q_OBJECT

private slots:
    void genomeFolderTest_data();
    void genomeFolderTest();
    void walkFindsNestedFolders();
    void emptyRootPathIsNoDatabase();
    void linkUnderAnotherNameThanItsTarget();
    void foldersScannedInPathOrder();
    void identifierList_data();
    void identifierList();
    void listThatCannotBeOpened();
    void marksAcrossTheEnds_data();
    void marksAcrossTheEnds();
    void shortGenomeIsReadWhole();
    void recordsAndQueries();
    void loadedKeyWithoutGenomeRecord();
    void giInTwoFolders();
    void accessionInTwoFolders();
    void genomeHeaderOfAnotherAccession();
    void failures_data();
    void failures();
    void identifierFileOutOfStep_data();
    void identifierFileOutOfStep();
    void failedLoadThenAnotherRoot();
    void nextLoadForgetsTheLastRecords();
    void progressRange();

private:
    // Returns the path of a new list file holding content; the tests hand that path straight to
    // loadList.
    QString writeList(const QString &content) { return lists.write(content); }
    void verifyOperationEnded(const Database &database);

    // Holds the list files of all tests; its path is also where searchAccession writes result.txt.
    ListFolder lists;
};

// Checks that a load or search left none of its busy state behind: the database's window is hidden
// and no override cursor remains. Tests call it after failing calls as well as after successful
// ones.
void TestLoading::verifyOperationEnded(const Database &database)
{
    QVERIFY(!database.isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

void TestLoading::genomeFolderTest_data()
{
    QTest::addColumn<QString>("extraFile");
    QTest::addColumn<QString>("renamedFrom");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<bool>("valid");

    // The base case is a fixture genome exactly as addGenome writes it; each other row adds one
    // file or renames one.
    QTest::newRow("the seven files") << "" << "" << "" << true;
    // A visible extra file makes the folder no genome folder, while a hidden file or a subfolder
    // beside the seven files leaves it one.
    QTest::newRow("one more visible file") << "NC_1/readme.txt" << "" << "" << false;
    QTest::newRow("a hidden file besides") << "NC_1/.notes" << "" << "" << true;
    QTest::newRow("a subfolder besides") << "NC_1/old/x.txt" << "" << "" << true;
    // File names are matched with their case. Renaming to elsewhere.txt moves the file out of the
    // genome folder into the root, so the folder loses one of its seven files.
    QTest::newRow("a name in another case") << "" << "NC_1/d_NC_1.txt" << "NC_1/D_NC_1.txt" << false;
    QTest::newRow("a file missing") << "" << "NC_1/m_NC_1.txt" << "elsewhere.txt" << false;
}

void TestLoading::genomeFolderTest()
{
    QFETCH(QString, extraFile);
    QFETCH(QString, renamedFrom);
    QFETCH(QString, renamedTo);

    FixtureDatabase fixture;
    fixture.addGenome(genome(QStringLiteral("NC_1"), QStringLiteral("NC_1"), 3));
    // Extra files and renames are applied before the Database is built on the root.
    if (!extraFile.isEmpty())
        fixture.writeFile(extraFile, QStringLiteral("x"));
    if (!renamedFrom.isEmpty())
        QVERIFY(QDir(fixture.root()).rename(renamedFrom, renamedTo));

    const Database database(fixture.root(), 10, nullptr);
    QTEST(database.isValid(), "valid");
}

void TestLoading::walkFindsNestedFolders()
{
    FixtureDatabase empty;
    // An empty root and a root path that does not exist are both invalid.
    QVERIFY(!Database(empty.root(), 10, nullptr).isValid());
    QVERIFY(!Database(QDir(empty.root()).filePath(QStringLiteral("absent")), 10, nullptr).isValid());

    // The seven files of a genome folder in the root itself do not make it one.
    FixtureDatabase flat;
    const QString rootName = QDir(flat.root()).dirName();
    // The seven names follow the pattern prefix_<folder name>.ext. Here the folder name is the
    // root's own name, so the files would match if the root itself counted.
    for (const char *format : {"a_%1.gis", "a_%1.ids", "c_%1.txt", "d_%1.txt", "g_%1.fasta",
                               "m_%1.txt", "p_%1.fasta"})
        flat.writeFile(QString::fromLatin1(format).arg(rootName), QStringLiteral("1\n"));
    QVERIFY(!Database(flat.root(), 10, nullptr).isValid());

    FixtureDatabase nested;
    nested.addGenome(genome(QStringLiteral("bacteria/firmicutes/strains/NC_2"), QStringLiteral("NC_2"), 3));
    // A link back up must not make the walk endless.
    QVERIFY(QFile::link(nested.root(), QDir(nested.root()).filePath(QStringLiteral("bacteria/loop"))));
    // QFile::link makes a symbolic link, so bacteria/loop points back at the root; the walk must
    // still end and find NC_2 four levels down.
    QVERIFY(Database(nested.root(), 10, nullptr).isValid());

    // Hidden folders are gone through, but a hidden folder is no genome folder itself.
    FixtureDatabase hidden;
    // .NC_3 is hidden, so even with its files named after it the root stays invalid. Adding
    // .cache/NC_4, a plain folder inside a hidden one, makes the root valid.
    hidden.addGenome(genome(QStringLiteral(".NC_3"), QStringLiteral(".NC_3"), 3));
    QVERIFY(!Database(hidden.root(), 10, nullptr).isValid());
    hidden.addGenome(genome(QStringLiteral(".cache/NC_4"), QStringLiteral("NC_4"), 3));
    QVERIFY(Database(hidden.root(), 10, nullptr).isValid());

    // A link to a genome folder elsewhere counts, under its own canonical path.
    FixtureDatabase linked;
    // NC_2 in this root is a link to the nested fixture's folder. GI 1001 is its second gene,
    // since firstGi defaults to 1000.
    QVERIFY(QFile::link(QDir(nested.root()).filePath(QStringLiteral("bacteria/firmicutes/strains/NC_2")),
                        QDir(linked.root()).filePath(QStringLiteral("NC_2"))));
    Database database(linked.root(), 10, nullptr);
    QVERIFY(database.isValid());
    QVERIFY2(database.loadList(writeList(QStringLiteral("1001\n"))), qPrintable(database.errorString()));
    QCOMPARE(database.genomeAccession(QStringLiteral("1001")), QStringLiteral("NC_2"));
}

// The program starts with an empty database path when none is stored: that is no database,
// never the folder the program was started from.
void TestLoading::emptyRootPathIsNoDatabase()
{
    // A genome and a Pfam description file in the working directory, which an empty database path
    // must not reach.
    FixtureDatabase workingDirectory;
    workingDirectory.addGenome(genome(QStringLiteral("NC_1"), QStringLiteral("NC_1"), 3, 1));
    workingDirectory.writeFile(QStringLiteral("description_Pfam.txt"), QStringLiteral("PF00001\tnot ours\n"));
    // The previous directory comes back when inside goes out of scope at the end of the test.
    const WorkingDirectory inside(workingDirectory.root());
    const QString noDatabase = QStringLiteral("No database folder is specified");

    // An empty root: neither load nor search may fall back to the current directory, and both
    // report the same message.
    Database database(QString(), 10, nullptr);
    QVERIFY(!database.isValid());
    QVERIFY(database.path().isEmpty());
    QVERIFY(!database.loadList(writeList(QStringLiteral("1\n"))));
    QCOMPARE(database.errorString(), noDatabase);
    verifyOperationEnded(database);
    const QString result = QDir(lists.path()).filePath(QStringLiteral("result.txt"));
    // searchAccession fails with the same message and also ends its busy state.
    QVERIFY(!database.searchAccession(QStringLiteral("PF00001"), 33, 33, 50, 250, result));
    QCOMPARE(database.errorString(), noDatabase);
    verifyOperationEnded(database);

    // A root emptied after a load: the loaded list stays, but no file of the working
    // directory is read for it.
    FixtureDatabase other;
    other.addGenome(genome(QStringLiteral("NC_2"), QStringLiteral("NC_2"), 3, 11));
    // setPath on the same object switches the root, so the list holding GI 11 loads from NC_2.
    database.setPath(other.root());
    QVERIFY(database.loadList(writeList(QStringLiteral("11\n"))));
    database.setPath(QString());
    QVERIFY(!database.isValid());
    // loadAnnotation still succeeds for the kept list, but hasDescriptions stays false: the
    // description_Pfam.txt in the working directory is not used.
    QVERIFY(database.loadAnnotation(1));
    QVERIFY(!database.hasDescriptions(1));
}

// A link to a genome folder is read under its own name, which names the files; the target
// may be named otherwise.
void TestLoading::linkUnderAnotherNameThanItsTarget()
{
    FixtureDatabase elsewhere;
    // The Pfam line and the 3000 nucleotides give the folder annotation and a genome sequence, so
    // the checks below read every file kind through the link.
    Genome linked = genome(QStringLiteral("kept/NC_2"), QStringLiteral("NC_2"), 3, 1);
    linked.pfamLines = QStringList{QStringLiteral("2\tPF00001\t1e-10\t50\t90\t1\t90")};
    linked.nucleotides = QString(3000, QLatin1Char('a'));
    elsewhere.addGenome(linked);
    // After the rename the target folder is NC_2-old, but its files are still named with NC_2,
    // matching only the link's name.
    QVERIFY(QDir(elsewhere.root()).rename(QStringLiteral("kept/NC_2"), QStringLiteral("kept/NC_2-old")));
    FixtureDatabase fixture;
    QVERIFY(QFile::link(QDir(elsewhere.root()).filePath(QStringLiteral("kept/NC_2-old")),
                        QDir(fixture.root()).filePath(QStringLiteral("NC_2"))));

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.isValid());
    QVERIFY2(database.loadList(writeList(QStringLiteral("2\n"))), qPrintable(database.errorString()));
    QCOMPARE(database.genomeAccession(QStringLiteral("2")), QStringLiteral("NC_2"));
    QCOMPARE(database.organism(QStringLiteral("2")), QStringLiteral("Testus example"));
    // The 900 bases are cut from the 3000-base genome sequence, which shows the genome file was
    // read through the link.
    QCOMPARE(database.geneSequence(QStringLiteral("2")).size(), 900);
    QVERIFY2(database.loadAnnotation(1), qPrintable(database.errorString()));
    QCOMPARE(database.domainArchitecture(QStringLiteral("2"), 33, 33, 50, 250), QStringLiteral("PF00001"));
    const QString result = QDir(lists.path()).filePath(QStringLiteral("result.txt"));
    QVERIFY2(database.searchAccession(QStringLiteral("PF00001"), 33, 33, 50, 250, result),
             qPrintable(database.errorString()));
}

// Which of several damaged folders reports its failure depends on the order of the walk:
// the folder whose path sorts first, whatever order the file system lists them in.
void TestLoading::foldersScannedInPathOrder()
{
    FixtureDatabase fixture;
    // Replaces a folder's a_<name>.gis with a symbolic link to target; returns false if either the
    // removal or the link fails.
    const auto damage = [](const QString &folder, const QString &target) {
        const QString gis = QDir(folder).filePath(QStringLiteral("a_%1.gis").arg(QDir(folder).dirName()));
        return QFile::remove(gis) && QFile::link(target, gis);
    };
    // Folders are made from NC_20 down to NC_01, so creation order is the reverse of path order.
    // arg(i, 2, 10, '0') pads to two digits, giving NC_07 for i = 7. Each .gis links to
    // /proc/self/mem, the target the failures rows use for a file that fails while read.
    for (int i = 20; i >= 1; --i) {
        const QString name = QStringLiteral("NC_%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString folder = fixture.addGenome(genome(name, name, 3, 10 * i));
        QVERIFY(damage(folder, QStringLiteral("/proc/self/mem")));
    }
    // NC_00 is made last but sorts first. Its .gis links to a file whose opening gives Permission
    // denied, so the expected message names NC_00 alone.
    const QString first = fixture.addGenome(genome(QStringLiteral("NC_00"), QStringLiteral("NC_00"), 3, 1));
    QVERIFY(damage(first, QStringLiteral("/proc/sys/vm/drop_caches")));

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(!database.loadList(writeList(QStringLiteral("1\n"))));
    QCOMPARE(database.errorString(), QStringLiteral("Database error in NC_00/a_NC_00.gis: Permission denied"));
}

void TestLoading::identifierList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QString>("error");

    // Every row's load fails. The fixture genome holds only GIs 1000 to 1002, so parsed
    // identifiers find nothing, and a list with no GI or accession is of the wrong format.
    const QString nothing = QStringLiteral("Nothing found in the database");
    QTest::newRow("GI with blanks") << " 123 \n" << QStringList{"123"} << 1 << nothing;
    // A version of one digit, or a bare dot, is dropped: NP_012345.1 and NP_012345. both become
    // NP_012345.
    QTest::newRow("accession loses its version") << "NP_012345.1\n" << QStringList{"NP_012345"} << 1 << nothing;
    QTest::newRow("accession with a bare dot") << "NP_012345.\n" << QStringList{"NP_012345"} << 1 << nothing;
    // A two-digit version or lower case keeps the line whole as a non-identifier, leaving the list
    // with no identifier at all.
    QTest::newRow("two-digit version is no accession")
        << "NP_012345.12\n" << QStringList{"NP_012345.12"} << 1 << "Wrong file format";
    QTest::newRow("lower case is no accession")
        << "np_012345.1\n" << QStringList{"np_012345.1"} << 1 << "Wrong file format";
    // Lines that are no identifier stay in requestedIds and count among the keys, yet on their own
    // they do not make a valid list.
    QTest::newRow("other lines are kept but flag nothing")
        << "gene X\n12\n" << QStringList{"gene X", "12"} << 2 << nothing;
    QTest::newRow("blank lines ignored") << "\n  \n7\n\t\n" << QStringList{"7"} << 1 << nothing;
    // requestedIds keeps order and repeats, while the key count takes each distinct key once: 5,
    // 6, 5 gives three ids and two keys.
    QTest::newRow("duplicates kept in order") << "5\n6\n5\n" << QStringList{"5", "6", "5"} << 2 << nothing;
    // CR is stripped and the accession's version dropped, so NP_1.2 becomes NP_1.
    QTest::newRow("CRLF lines") << "5\r\nNP_1.2\r\n" << QStringList{"5", "NP_1"} << 2 << nothing;
    QTest::newRow("no final line end") << "5\n6" << QStringList{"5", "6"} << 2 << nothing;
    // fromLatin1 keeps each byte as one character, so the toLatin1 in identifierList writes the
    // three BOM bytes back unchanged.
    QTest::newRow("UTF-8 byte order mark") << QString::fromLatin1("\xEF\xBB\xBF" "5\n") << QStringList{"5"} << 1 << nothing;
    QTest::newRow("empty list") << "" << QStringList() << 0 << "Wrong file format";
    // No identifier is that long: the line is cut, its rest skipped.
    QTest::newRow("a line past the bound")
        << QString(5000, QLatin1Char('7')) + "\n8\n" << QStringList{QString(1024, QLatin1Char('7')), "8"} << 2
        << nothing;
    // Exactly 1024 characters are kept whole, so 1024 is the longest line that is not cut.
    QTest::newRow("a line of the bound")
        << QString(1024, QLatin1Char('x')) + "\n9\n" << QStringList{QString(1024, QLatin1Char('x')), "9"} << 2
        << nothing;
    // White space is stripped first, however much of it stands before the identifier.
    QTest::newRow("blanks past the bound before a GI")
        << QString(1100, QLatin1Char(' ')) + "123\n" << QStringList{"123"} << 1 << nothing;
    // The 70000 blanks and the tab are stripped first, then the 2000 sevens are cut to 1024.
    QTest::newRow("white space past a piece before a line past the bound")
        << QString(70000, QLatin1Char(' ')) + "\t" + QString(2000, QLatin1Char('7')) + "\n8\n"
        << QStringList{QString(1024, QLatin1Char('7')), "8"} << 2 << nothing;
    QTest::newRow("a line of blanks past the bound") << QString(70000, QLatin1Char(' ')) + "\n8\n"
                                                     << QStringList{"8"} << 1 << nothing;
    // Without a line end the cut line is still kept, but it is no identifier, so the list is of
    // the wrong format.
    QTest::newRow("a line past the bound without a line end")
        << QString(70000, QLatin1Char('x')) << QStringList{QString(1024, QLatin1Char('x'))} << 1
        << "Wrong file format";
    // Eighteen bytes of UTF-16 little endian with a BOM holding 5, CRLF, NP_1 and LF. The explicit
    // length keeps the zero bytes inside the literal.
    QTest::newRow("UTF-16 with a byte order mark")
        << QString::fromLatin1(QByteArray("\xFF\xFE" "5\0\r\0\n\0N\0P\0_\0" "1\0\n\0", 18))
        << QStringList{"5", "NP_1"} << 2 << nothing;
}

void TestLoading::identifierList()
{
    QFETCH(QString, list);
    FixtureDatabase fixture;
    fixture.addGenome(genome(QStringLiteral("NC_1"), QStringLiteral("NC_1"), 3));
    Database database(fixture.root(), 10, nullptr);
    // Rows that begin with a byte order mark give their bytes as they stand.
    const bool raw = list.startsWith(QChar(0xFF)) || list.startsWith(QChar(0xEF));
    // The load is expected to fail on every row, and the ids, keys and message stay readable after
    // the failure.
    QVERIFY(!database.loadList(raw ? lists.write(list.toLatin1()) : writeList(list)));
    QTEST(QStringList(database.requestedIds().cbegin(), database.requestedIds().cend()), "ids");
    QTEST(int(database.requestedKeys().size()), "keyCount");
    QTEST(database.errorString(), "error");
    verifyOperationEnded(database);
}

void TestLoading::listThatCannotBeOpened()
{

    FixtureDatabase fixture;
    Database database(fixture.root(), 10, nullptr);
    // missing.txt is never written, so loadList fails when opening the list.
    const QString missing = QDir(lists.path()).filePath(QStringLiteral("missing.txt"));
    QVERIFY(!database.loadList(missing));
    // Opening the same path with QFile gives the reference message, so the database must report
    // QFile's own errorString.
    QFile probe(missing);
    QVERIFY(!probe.open(QIODevice::ReadOnly));
    QCOMPARE(database.errorString(), probe.errorString());
    verifyOperationEnded(database);
}

void TestLoading::marksAcrossTheEnds_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("loaded");

    // A genome of 100 genes, GIs 1001 to 1100: gene n has GI 1000 + n.
    QTest::newRow("gene 3") << "1003" << range(1093, 1100) + range(1001, 1013);
    QTest::newRow("gene 1") << "1001" << range(1091, 1100) + range(1001, 1011);
    // Gene 100 wraps forward: 1090 to 1099 stand before it and 1001 to 1010 after it.
    QTest::newRow("gene 100") << "1100" << range(1090, 1100) + range(1001, 1010);
    QTest::newRow("gene 50") << "1050" << range(1040, 1060);
    // The windows of 1050 (1040 to 1060) and 1055 (1045 to 1065) overlap and join into 1040 to
    // 1065.
    QTest::newRow("two genes, marks merged") << "1050\n1055" << range(1040, 1065);
    // NP_1003.7 drops its version to NP_1003, the accession of GI 1003, so its window equals that
    // of gene 3.
    QTest::newRow("by accession") << "NP_1003.7" << range(1093, 1100) + range(1001, 1013);
    QTest::newRow("GI and accession") << "1003\nNP_1050.1" << range(1093, 1100) + range(1001, 1013) + range(1040, 1060);
}

void TestLoading::marksAcrossTheEnds()
{
    QFETCH(QString, listed);
    QFETCH(QStringList, loaded);

    FixtureDatabase fixture;
    Genome linear = genome(QStringLiteral("NC_100"), QStringLiteral("NC_100"), 100, 1001);
    linear.definition = QStringLiteral("contig 1");
    fixture.addGenome(linear);
    Database database(fixture.root(), 10, nullptr);
    QVERIFY2(database.loadList(writeList(listed)), qPrintable(database.errorString()));
    QVERIFY(database.isLoaded());
    verifyOperationEnded(database);

    const QSet<QString> expected(loaded.cbegin(), loaded.cend());
    // Every GI of the genome is checked both ways: genes inside a listed window must be loaded,
    // and all the others absent.
    for (int gi = 1001; gi <= 1100; ++gi) {
        const QString key = QString::number(gi);
        QVERIFY2(database.contains(key) == expected.contains(key), qPrintable(key));
    }
    // The genome's keys are in file order: a neighbour read around the end of the gene list
    // stands at the other end, and the linear window does not wrap to it.
    const QString first = database.requestedIds().first();
    const QVector<QString> window = database.neighborhood(first);
    QVERIFY(!window.isEmpty());
    QCOMPARE(window.first() < window.last(), true);
}

void TestLoading::shortGenomeIsReadWhole()
{
    FixtureDatabase fixture;
    // Five genes are fewer than the ten on either side, so one listed gene loads the whole genome.
    fixture.addGenome(genome(QStringLiteral("NC_5"), QStringLiteral("NC_5"), 5, 1));
    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("2\n"))));
    for (int gi = 1; gi <= 5; ++gi)
        QVERIFY(database.contains(QString::number(gi)));
    // The window of 2 holds each gene once: 5 and 1 stand before it, wrapping at the start, and 3
    // and 4 after it.
    QCOMPARE(database.neighborhood(QStringLiteral("2")),
             (QVector<QString>{"5", "1", "2", "3", "4"}));
}

void TestLoading::recordsAndQueries()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_7"), QStringLiteral("NC_7"), 4, 70);
    g.organism = QStringLiteral("Candidatus Testus example");
    g.lineage = QStringLiteral("Bacteria; Proteobacteria; Gammaproteobacteria; Order; Family");
    // genes[1] is GI 71, the listed gene. genes[2] is GI 72, whose strand text is no number and
    // reads back as 0 below.
    g.genes[1].strand = QStringLiteral("-1");
    g.genes[1].location = QStringLiteral("complement(1001..1900)");
    g.genes[1].sequence = QStringLiteral("MSTNPKPQRKTKRNTNRRPQDVKFPGG");
    g.genes[2].strand = QStringLiteral("x");
    fixture.addGenome(g);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("71\n"))));
    const QString key = QStringLiteral("71");
    // Only the listed gene is coloured; its neighbour 70 is loaded but not coloured.
    QVERIFY(database.isColored(key));
    QVERIFY(!database.isColored(QStringLiteral("70")));
    QVERIFY(!database.isMembrane(key));
    QCOMPARE(database.strand(key), -1);
    QCOMPARE(database.strand(QStringLiteral("72")), 0);
    // Start and end come from the location complement(1001..1900). The gene length counts both
    // ends: 1900 - 1001 + 1 = 900.
    QCOMPARE(database.start(key), 1001);
    QCOMPARE(database.end(key), 1900);
    QCOMPARE(database.geneLength(key), 900);
    // 27 is the number of letters in the sequence set above.
    QCOMPARE(database.proteinLength(key), 27);
    QCOMPARE(database.transmembraneCount(key), 0);
    // The lineage splits on semicolons into domain, phylum, class, order and family, in that
    // order.
    QCOMPARE(database.lineageDomain(key), QStringLiteral("Bacteria"));
    QCOMPARE(database.phylum(key), QStringLiteral("Proteobacteria"));
    QCOMPARE(database.taxonomicClass(key), QStringLiteral("Gammaproteobacteria"));
    QCOMPARE(database.taxonomicOrder(key), QStringLiteral("Order"));
    QCOMPARE(database.family(key), QStringLiteral("Family"));
    // The genus is the word after the leading Candidatus of the organism name: Testus.
    QCOMPARE(database.genus(key), QStringLiteral("Testus"));
    QCOMPARE(database.organism(key), g.organism);
    QCOMPARE(database.definition(key), g.definition);
    QCOMPARE(database.genomeAccession(key), QStringLiteral("NC_7"));
    QCOMPARE(database.proteinAccession(key), QStringLiteral("NP_71.1"));
    QCOMPARE(database.location(key), QStringLiteral("complement(1001..1900)"));
    QCOMPARE(database.locus(key), QStringLiteral("locus_71"));
    QCOMPARE(database.frame(key), QStringLiteral("0"));
    QCOMPARE(database.proteinDescription(key), QStringLiteral("protein 71"));
    QCOMPARE(database.sequence(key), g.genes[1].sequence);
    // A complete bacterial genome is circular: the window runs around the ends.
    QCOMPARE(database.neighborhood(key, 1), (QVector<QString>{"70", "71", "72"}));
    // With a window of one, the left neighbour of GI 70 is 73, the last of the four genes.
    QCOMPARE(database.neighborhood(QStringLiteral("70"), 1), (QVector<QString>{"73", "70", "71"}));
    QCOMPARE(database.requestedIds(), QVector<QString>{key});
}

void TestLoading::loadedKeyWithoutGenomeRecord()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_8"), QStringLiteral("NC_8"), 3, 80);
    fixture.addGenome(g);
    // The second protein names a genome that no folder holds.
    QFile proteins(QDir(fixture.root()).filePath(QStringLiteral("NC_8/p_NC_8.fasta")));
    QVERIFY(proteins.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(proteins.readAll());
    proteins.close();
    // Only the header of protein 81 changes, so its record names NC_999 while genes 80 and 82 keep
    // NC_8.
    text.replace(QStringLiteral("protein 81|NC_8"), QStringLiteral("protein 81|NC_999"));
    fixture.writeFile(QStringLiteral("NC_8/p_NC_8.fasta"), text);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("81\n"))));
    const QString key = QStringLiteral("81");
    QVERIFY(database.contains(key));
    // The gene's own fields still load; only what comes from the genome record is empty, and
    // without that record there is no neighbourhood.
    QCOMPARE(database.genomeAccession(key), QStringLiteral("NC_999"));
    QCOMPARE(database.start(key), 1001);
    for (const QString &text : {database.lineageDomain(key), database.phylum(key),
                                database.taxonomicClass(key), database.taxonomicOrder(key),
                                database.family(key), database.genus(key), database.organism(key),
                                database.definition(key)})
        QVERIFY(text.isEmpty());
    QVERIFY(database.neighborhood(key).isEmpty());
    QCOMPARE(database.organism(QStringLiteral("80")), QStringLiteral("Testus example"));
}

void TestLoading::giInTwoFolders()
{
    FixtureDatabase fixture;
    Genome early = genome(QStringLiteral("a/NC_1"), QStringLiteral("NC_1"), 3, 10);
    Genome late = genome(QStringLiteral("b/NC_2"), QStringLiteral("NC_2"), 3, 20);
    // late's second gene takes GI 11, the GI of early's second gene, so GI 11 stands in both
    // a/NC_1 and b/NC_2.
    late.genes[1].gi = QStringLiteral("11");
    late.genes[1].description = QStringLiteral("the later one");
    early.definition = late.definition = QStringLiteral("contig");
    fixture.addGenome(early);
    fixture.addGenome(late);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("11\n"))));
    // The record kept for GI 11 is the one from b/NC_2, whose path sorts after a/NC_1.
    QCOMPARE(database.proteinDescription(QStringLiteral("11")), QStringLiteral("the later one"));
    QCOMPARE(database.genomeAccession(QStringLiteral("11")), QStringLiteral("NC_2"));
    // Both genomes list the gene among their loaded keys.
    QCOMPARE(database.neighborhood(QStringLiteral("10")), (QVector<QString>{"10", "11", "12"}));
    QCOMPARE(database.neighborhood(QStringLiteral("20")), (QVector<QString>{"20", "11", "22"}));
}

void TestLoading::accessionInTwoFolders()
{
    FixtureDatabase fixture;
    Genome early = genome(QStringLiteral("a/NC_1"), QStringLiteral("NC_1"), 3, 10);
    Genome late = genome(QStringLiteral("b/NC_2"), QStringLiteral("NC_2"), 3, 20);
    // late's second gene, GI 21, gets the accession NP_11.3, which shares NP_11 with early's GI 11
    // once versions are dropped.
    late.genes[1].accession = QStringLiteral("NP_11.3");
    // late is added first, yet its folder b/NC_2 sorts after a/NC_1.
    fixture.addGenome(late);
    fixture.addGenome(early);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("NP_11.1\nNP_11\n"))));
    // Both list lines resolve to GI 11, so requestedIds repeats it while requestedKeys holds it
    // once.
    QCOMPARE(database.requestedIds(), (QVector<QString>{"11", "11"}));
    QCOMPARE(database.requestedKeys(), QSet<QString>{"11"});
    QVERIFY(database.isColored(QStringLiteral("11")));
    // GI 21 is loaded yet not coloured: being in the loaded set and being requested are kept
    // apart.
    QVERIFY(database.contains(QStringLiteral("21")));
    QVERIFY(!database.isColored(QStringLiteral("21")));
}

void TestLoading::genomeHeaderOfAnotherAccession()
{
    FixtureDatabase fixture;
    Genome g = genome(QStringLiteral("NC_3"), QStringLiteral("NC_3"), 30, 1);
    // The genome header names NC_OTHER instead of the folder's accession NC_3, so no taxonomy is
    // found for its genes.
    g.headerAccession = QStringLiteral("NC_OTHER");
    fixture.addGenome(g);

    Database database(fixture.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("1\n"))));
    QVERIFY(database.organism(QStringLiteral("1")).isEmpty());
    QVERIFY(database.phylum(QStringLiteral("1")).isEmpty());
    // Without its taxonomy the genome is linear: no neighbours from the far end.
    QCOMPARE(database.neighborhood(QStringLiteral("1"), 2), (QVector<QString>{"1", "2", "3"}));
}

void TestLoading::failures_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("replacedFile");
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<QString>("error");

    // Rows with a replaced file link it to a /proc file: drop_caches fails on open with Permission
    // denied, and mem fails while read with the generic message. Open failures name the folder,
    // relative to the root, and the file.
    QTest::newRow("wrong file format") << "gene X\nanother\n" << "" << "" << "Wrong file format";
    QTest::newRow("nothing found") << "424242\nNP_424242.1\n" << "" << "" << "Nothing found in the database";
    QTest::newRow("identifier file cannot be opened")
        << "2\nNP_2.1\n" << "a_NC_4.gis" << "/proc/sys/vm/drop_caches"
        << "Database error in NC_4/a_NC_4.gis: Permission denied";
    QTest::newRow("protein file cannot be opened")
        << "2\nNP_2.1\n" << "p_NC_4.fasta" << "/proc/sys/vm/drop_caches"
        << "Database error in NC_4/p_NC_4.fasta: Permission denied";
    QTest::newRow("genome file cannot be opened")
        << "2\nNP_2.1\n" << "g_NC_4.fasta" << "/proc/sys/vm/drop_caches"
        << "Database error in NC_4/g_NC_4.fasta: Permission denied";
    // The list holds an accession, so a_NC_4.ids is read, and its read failure gives only the
    // generic message.
    QTest::newRow("identifier file fails while read")
        << "2\nNP_2.1\n" << "a_NC_4.ids" << "/proc/self/mem" << "Something bad happened";
    QTest::newRow("protein file fails while read")
        << "2\nNP_2.1\n" << "p_NC_4.fasta" << "/proc/self/mem" << "Something bad happened";
}

void TestLoading::failures()
{
    QFETCH(QString, list);
    QFETCH(QString, replacedFile);
    QFETCH(QString, linkTarget);

    FixtureDatabase fixture;
    const QString folder = fixture.addGenome(genome(QStringLiteral("NC_4"), QStringLiteral("NC_4"), 3, 1));
    // The fixture's own file is removed first, because QFile::link does not replace an existing
    // file.
    if (!replacedFile.isEmpty()) {
        const QString path = QDir(folder).filePath(replacedFile);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(linkTarget, path));
    }
    Database database(fixture.root(), 10, nullptr);
    // The root stays valid, because the link keeps the file name; the failure comes only from
    // using the file.
    QVERIFY(database.isValid());
    // A list of GIs and accessions reads a_X.ids as well as a_X.gis.
    QVERIFY(!database.loadList(writeList(list)));
    // A failed load leaves nothing loaded.
    QVERIFY(!database.isLoaded());
    QTEST(database.errorString(), "error");
    verifyOperationEnded(database);
}

void TestLoading::identifierFileOutOfStep_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("error");

    // The message names the protein file line where the listed gene's record should begin, and the
    // identifier file the gene was looked up in.
    const QString gis = QStringLiteral("Database error in NC_7/p_NC_7.fasta: Line %1 is out of step with a_NC_7.gis");
    // GI 5 moves from line 5 to line 25 of a_NC_7.gis, whose gene 25 has its header on line 73.
    QTest::newRow("lines added at the top of a_X.gis") << "5\n" << "a_NC_7.gis" << "add 20" << gis.arg(73);
    QTest::newRow("a_X.gis longer than the protein file") << "25\n" << "a_NC_7.gis" << "add 20" << gis.arg(133);
    QTest::newRow("the protein file in another order") << "5\n" << "p_NC_7.fasta" << "reverse" << gis.arg(13);
    QTest::newRow("lines added at the top of a_X.ids")
        << "NP_5.1\n" << "a_NC_7.ids" << "add 20"
        << QStringLiteral("Database error in NC_7/p_NC_7.fasta: Line 73 is out of step with a_NC_7.ids");
    QTest::newRow("a GI of a mixed list out of step") << "NP_5.1\n6\n" << "a_NC_7.gis" << "add 20" << gis.arg(76);
    // Gene 5 has its header on line 13 and its sequence on line 14.
    QTest::newRow("the protein file ends after a listed header")
        << "5\n" << "p_NC_7.fasta" << "keep 13" << gis.arg(14);
    QTest::newRow("the next header where a listed sequence was")
        << "NP_5.1\n" << "p_NC_7.fasta" << "drop 14"
        << QStringLiteral("Database error in NC_7/p_NC_7.fasta: Line 14 is out of step with a_NC_7.ids");
    // Sound files in step, written otherwise.
    QTest::newRow("blanks around a GI") << "5\n" << "a_NC_7.gis" << "pad" << QString();
    // version turns .1 into .3 on every line, so versions in a_X.ids do not break the step check.
    QTest::newRow("other versions in a_X.ids") << "NP_5\n" << "a_NC_7.ids" << "version" << QString();
    // empty 14 clears gene 5's sequence line; the gene still loads, with protein length 0.
    QTest::newRow("a listed protein of no amino acids") << "5\n" << "p_NC_7.fasta" << "empty 14" << QString();
    QTest::newRow("a listed sequence without a line end, last in the file")
        << "5\n" << "p_NC_7.fasta" << "cut 14" << QString();
}

// A protein file out of step with the identifier file that named a listed gene would show the
// gene as missing, another one in its place, or the gene without its protein: the load fails
// and says where.
void TestLoading::identifierFileOutOfStep()
{
    QFETCH(QString, list);
    QFETCH(QString, edited);
    QFETCH(QString, edit);
    QFETCH(QString, error);
    FixtureDatabase fixture;
    const QString folder = fixture.addGenome(genome(QStringLiteral("NC_7"), QStringLiteral("NC_7"), 30, 1));
    // The last element is the empty piece after the file's final line end. It is removed before
    // editing and added back after, except for cut, which leaves the file ending without a line
    // end.
    QVERIFY(editLines(QDir(folder).filePath(edited), [&edit](QStringList &lines) {
        lines.removeLast();
        // Line numbers of the protein file, from 1.
        const int line = edit.section(QLatin1Char(' '), 1).toInt();
        if (edit.startsWith(QLatin1String("keep ")) || edit.startsWith(QLatin1String("cut "))) {
            lines = lines.first(line);
        } else if (edit.startsWith(QLatin1String("drop "))) {
            // Index line - 1 is the protein file's line numbered line, and two lines are removed
            // from there.
            lines.remove(line - 1, 2);
        } else if (edit.startsWith(QLatin1String("empty "))) {
            lines[line - 1].clear();
        } else if (edit == QLatin1String("add 20")) {
            for (int i = 0; i < 20; ++i)
                lines.prepend(QString::number(9000 + i));
        } else if (edit == QLatin1String("reverse")) {
            QStringList reversed;
            // Genes are taken as groups of three lines, from the last group back to the first.
            for (qsizetype gene = lines.size() / 3 - 1; gene >= 0; --gene)
                reversed += lines.mid(3 * gene, 3);
            lines = reversed;
        } else {
            for (QString &line : lines)
                line = edit == QLatin1String("pad") ? QStringLiteral(" %1\t").arg(line) : line.replace(".1", ".3");
        }
        if (!edit.startsWith(QLatin1String("cut ")))
            lines.append(QString());
    }));
    Database database(fixture.root(), 10, nullptr);
    // The load must succeed exactly when the row expects no error.
    QCOMPARE(database.loadList(writeList(list)), error.isEmpty());
    if (error.isEmpty()) {
        QVERIFY(database.contains(QStringLiteral("5")));
        QCOMPARE(database.requestedIds(), QVector<QString>{QStringLiteral("5")});
        // The test expects three amino acids for a fixture protein, and none for the emptied one.
        QCOMPARE(database.proteinLength(QStringLiteral("5")), edit.startsWith(QLatin1String("empty ")) ? 0 : 3);
    } else {
        QCOMPARE(database.errorString(), error);
    }
    verifyOperationEnded(database);
}

void TestLoading::failedLoadThenAnotherRoot()
{
    FixtureDatabase broken;
    const QString folder = broken.addGenome(genome(QStringLiteral("NC_4"), QStringLiteral("NC_4"), 3, 1));
    // The protein file becomes a link whose opening fails, so loading from this root fails with
    // Permission denied.
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("p_NC_4.fasta"))));
    QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"),
                        QDir(folder).filePath(QStringLiteral("p_NC_4.fasta"))));
    FixtureDatabase good;
    good.addGenome(genome(QStringLiteral("NC_5"), QStringLiteral("NC_5"), 3, 1));

    Database database(broken.root(), 10, nullptr);
    const QString list = writeList(QStringLiteral("2\n"));
    QVERIFY(!database.loadList(list));
    const QString error = QStringLiteral("Database error in NC_4/p_NC_4.fasta: Permission denied");
    QCOMPARE(database.errorString(), error);

    database.setPath(good.root());
    // The same list file, read again under the good root, loads GI 2 from NC_5.
    QVERIFY(database.loadList(list));
    QCOMPARE(database.genomeAccession(QStringLiteral("2")), QStringLiteral("NC_5"));
    // A success leaves the last failure's message.
    QCOMPARE(database.errorString(), error);
}

// The queries about one gene come in runs; the record found last must not outlive its load.
void TestLoading::nextLoadForgetsTheLastRecords()
{
    FixtureDatabase first;
    first.addGenome(genome(QStringLiteral("NC_5"), QStringLiteral("NC_5"), 3, 1));
    FixtureDatabase second;
    second.addGenome(genome(QStringLiteral("NC_6"), QStringLiteral("NC_6"), 3, 11));

    Database database(first.root(), 10, nullptr);
    QVERIFY(database.loadList(writeList(QStringLiteral("2\n"))));
    QCOMPARE(database.genomeAccession(QStringLiteral("2")), QStringLiteral("NC_5"));
    database.setPath(second.root());
    QVERIFY(database.loadList(writeList(QStringLiteral("12\n"))));
    // GI 2 exists only under the first root. After the second load, queries for it give empty text
    // and 0 instead of the record found before.
    QCOMPARE(database.genomeAccession(QStringLiteral("2")), QString());
    QCOMPARE(database.geneLength(QStringLiteral("2")), 0);
    QCOMPARE(database.genomeAccession(QStringLiteral("12")), QStringLiteral("NC_6"));
}

void TestLoading::progressRange()
{
    FixtureDatabase fixture;
    fixture.addGenome(genome(QStringLiteral("NC_1"), QStringLiteral("NC_1"), 3, 1));
    fixture.addGenome(genome(QStringLiteral("NC_2"), QStringLiteral("NC_2"), 3, 11));
    fixture.addGenome(genome(QStringLiteral("NC_3"), QStringLiteral("NC_3"), 3, 21));
    Database database(fixture.root(), 10, nullptr);
    // 999 matches no gene; the list still loads because GIs 1 and 2 are found.
    QVERIFY(database.loadList(writeList(QStringLiteral("1\n2\n999\n"))));
    // The progress maximum and label text set by the load stay readable after the operation has
    // ended.
    QCOMPARE(database.maximum(), 3 + 3);
    QCOMPARE(database.labelText(), QStringLiteral("Loading..."));
    verifyOperationEnded(database);
}

// QTEST_MAIN supplies main and runs each private slot, feeding each test from its _data slot.
QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
