#include "fixturedatabase.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "searchgenesdialog.h"
#include "viewitems.h"

#include <QLineEdit>
#include <QtTest>

#include <vector>

namespace {

using Genome = FixtureDatabase::Genome;

// Takes a file's or folder's permissions away while it lives (or sets the ones given), and
// gives them back, so that the temporary folder can be removed.
class ModeChange
{
public:
    explicit ModeChange(const QString &path, QFileDevice::Permissions permissions = {})
        : path(path), previous(QFile::permissions(path))
    {
        QFile::setPermissions(path, permissions);
    }
    ~ModeChange() { QFile::setPermissions(path, previous); }
    ModeChange(const ModeChange &) = delete;
    ModeChange &operator=(const ModeChange &) = delete;

private:
    QString path;
    QFileDevice::Permissions previous;
};

// Types the accession into the search dialog and presses "Search".
void search(MainWindowDriver &driver, const QString &accession)
{
    driver.answer<SearchGenesDialog>([accession](SearchGenesDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), accession);
        QVERIFY(MainWindowDriver::clickButton(dialog, QStringLiteral("Search")));
    });
    driver.trigger(QStringLiteral("Search Genes..."));
}

const QString oneFolder = QStringLiteral("Could not read a folder of the database, which was skipped:\n\n%1");

} // namespace

// Database folders and files that the user may not read, through the real main window. Root
// reads every file, so CTest starts this test as another user.
class TestFileModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreadableFoldersSkipped_data();
    void unreadableFoldersSkipped();
    void folderReachedThroughLinksNamedOnce_data();
    void folderReachedThroughLinksNamedOnce();
    void unreadableFileIsDatabaseError_data();
    void unreadableFileIsDatabaseError();
    void searchGoesOnWithoutUnreadableFolder();
    void annotationReadGoesOnWithoutUnreadableFolder();

private:
    // Genomes NC_1 to NC_7, genes 10 to 12, 20 to 22 and so on, and archaea/NC_8 below a
    // folder of its own. Every first gene has a hit of PF00001; 21 has one of PF00002. Every
    // second gene is a membrane protein.
    void writeDatabase(const FixtureDatabase &files) const;

    ListFolder lists;
};

void TestFileModes::initTestCase()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("probe"));
    QFile probe(path);
    QVERIFY(probe.open(QIODevice::WriteOnly));
    probe.close();
    const ModeChange unreadable(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("This user reads files whatever their mode (root does): CTest starts this test as another user.");
}

void TestFileModes::writeDatabase(const FixtureDatabase &files) const
{
    for (int i = 1; i <= 8; ++i) {
        Genome genome;
        genome.accession = QStringLiteral("NC_%1").arg(i);
        genome.folder = i == 8 ? QStringLiteral("archaea/NC_8") : genome.accession;
        genome.genes = FixtureDatabase::genes(3, 10 * i);
        const QString hit = QStringLiteral("%1\t%2\t1e-20\t100.0\t3\t1\t3");
        genome.pfamLines = {hit.arg(10 * i).arg(QStringLiteral("PF00001"))};
        if (i == 2)
            genome.pfamLines.append(hit.arg(21).arg(QStringLiteral("PF00002")));
        genome.membraneLines = {QStringLiteral("%1\t1").arg(10 * i + 1)};
        files.addGenome(genome);
    }
}

void TestFileModes::unreadableFoldersSkipped_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("warning");
    const int none = 0;
    QTest::newRow("a genome folder") << QStringList{"NC_2"} << none << QStringList{"20"} << oneFolder.arg("NC_2");
    QTest::newRow("a folder that can be entered but not listed")
        << QStringList{"NC_2"} << int(QFileDevice::ExeOwner) << QStringList{"20"} << oneFolder.arg("NC_2");
    QTest::newRow("a folder that can be listed but not entered")
        << QStringList{"NC_2"} << int(QFileDevice::ReadOwner) << QStringList{"20"} << oneFolder.arg("NC_2");
    QTest::newRow("a folder that holds a genome folder")
        << QStringList{"archaea"} << none << QStringList{"80"} << oneFolder.arg("archaea");
    QTest::newRow("a genome folder below another") << QStringList{"archaea/NC_8"} << none << QStringList{"80"}
                                                   << oneFolder.arg("archaea/NC_8");
    QTest::newRow("seven folders: five named")
        << QStringList{"NC_2", "NC_3", "NC_4", "NC_5", "NC_6", "NC_7", "archaea"} << none
        << QStringList{"20", "30", "40", "50", "60", "70", "80"}
        << QStringLiteral("Could not read 7 folders of the database, which were skipped:\n\n"
                          "NC_2\nNC_3\nNC_4\nNC_5\nNC_6\nand 2 more");
}

// The load goes on with what it can read and then names what it could not; the genes of
// those folders show as not in the database. Each load tells it again, and once the folders
// are readable again the next load reads them without a word.
void TestFileModes::unreadableFoldersSkipped()
{
    QFETCH(QStringList, folders);
    QFETCH(int, permissions);
    QFETCH(QStringList, missing);
    QFETCH(QString, warning);
    const FixtureDatabase files;
    writeDatabase(files);
    const QString list = lists.write(QByteArray("10\n20\n30\n40\n50\n60\n70\n80\n"));
    MainWindowDriver driver(files.root());
    {
        std::vector<std::unique_ptr<ModeChange>> changes;
        for (const QString &folder : std::as_const(folders))
            changes.push_back(std::make_unique<ModeChange>(QDir(files.root()).filePath(folder),
                                                           QFileDevice::Permissions(permissions)));
        for (int load = 0; load < 2; ++load) {
            QVERIFY(driver.load(list));
            QCOMPARE(driver.takeWarnings(), QStringList{warning});
            QCOMPARE(ViewItems::missingTexts(driver.view()), missing);
            QCOMPARE(ViewItems::rowCount(driver.view()), 8 - missing.size());
            QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COGs"));
        }
    }
    QVERIFY(driver.load(list));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(ViewItems::rowCount(driver.view()), 8);
    QCOMPARE(driver.problems(), QString());
}

void TestFileModes::folderReachedThroughLinksNamedOnce_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("named");
    // NC_2 moves to another name in the database folder, or out of it, and links lead to it.
    QTest::newRow("a link and the folder it leads to") << "real" << QStringList{"NC_2"} << "real";
    QTest::newRow("a folder and a link that sorts before it") << QString() << QStringList{"A/NC_2"} << "NC_2";
    QTest::newRow("two links to a folder elsewhere") << "elsewhere" << QStringList{"b/NC_2", "a/NC_2"}
                                                     << "a/NC_2";
}

// A folder that cannot be read is one folder, however many paths lead to it: the warnings of
// the load and of an annotation read name it once, by its own path in the database folder, or
// by the first link to it when it lies elsewhere. Readable, it is loaded once.
void TestFileModes::folderReachedThroughLinksNamedOnce()
{
    QFETCH(QString, moved);
    QFETCH(QStringList, links);
    QFETCH(QString, named);
    const FixtureDatabase files;
    writeDatabase(files);
    const QDir root(files.root());
    const QTemporaryDir elsewhere;
    QString target = root.filePath(QStringLiteral("NC_2"));
    if (moved == QLatin1String("elsewhere"))
        target = QDir(elsewhere.path()).filePath(QStringLiteral("NC_2"));
    else if (!moved.isEmpty())
        target = root.filePath(moved);
    QVERIFY(moved.isEmpty() || QDir().rename(root.filePath(QStringLiteral("NC_2")), target));
    for (const QString &link : std::as_const(links)) {
        QVERIFY(root.mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(target, root.filePath(link)));
    }
    const QString list = lists.write(QByteArray("10\n20\n30\n"));
    MainWindowDriver driver(files.root());
    {
        const ModeChange unreadable(target);
        QVERIFY(driver.load(list));
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg(named)});
        QCOMPARE(ViewItems::missingTexts(driver.view()), QStringList{"20"});
    }
    QVERIFY(driver.load(list));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(ViewItems::missingTexts(driver.view()), QStringList());
    QCOMPARE(ViewItems::rowCount(driver.view()), 3);

    const ModeChange unreadable(target);
    driver.trigger(QStringLiteral("By Domains"));
    QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg(named)});
    QCOMPARE(driver.problems(), QString());
}

void TestFileModes::unreadableFileIsDatabaseError_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("viewShown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("an identifier file") << "NC_1/a_NC_1.gis" << false
                                        << "Could not load a text file '%1'.\n\n"
                                           "Database error in NC_1/a_NC_1.gis: Permission denied.";
    QTest::newRow("a protein file") << "NC_1/p_NC_1.fasta" << false
                                    << "Could not load a text file '%1'.\n\n"
                                       "Database error in NC_1/p_NC_1.fasta: Permission denied.";
    QTest::newRow("a genome file below another folder")
        << "archaea/NC_8/g_NC_8.fasta" << false
        << "Could not load a text file '%1'.\n\nDatabase error in archaea/NC_8/g_NC_8.fasta: Permission denied.";
    // The view stays, without its colouring.
    QTest::newRow("a COG file") << "NC_1/c_NC_1.txt" << true
                                << "Could not load a COG annotation.\n\n"
                                   "Database error in NC_1/c_NC_1.txt: Permission denied.";
}

// A file that cannot be opened in a folder that can: the warning names it, from the
// database folder, with the system's reason.
void TestFileModes::unreadableFileIsDatabaseError()
{
    QFETCH(QString, file);
    QFETCH(bool, viewShown);
    QFETCH(QString, warning);
    const FixtureDatabase files;
    writeDatabase(files);
    const QString list = lists.write(QByteArray("10\n80\n"));
    const ModeChange unreadable(QDir(files.root()).filePath(file));
    MainWindowDriver driver(files.root());
    QCOMPARE(driver.load(list), viewShown);
    QCOMPARE(driver.takeWarnings(), QStringList{warning.replace(QStringLiteral("%1"), QFileInfo(list).fileName())});
    QCOMPARE(driver.problems(), QString());
}

// The search goes on with the folders it can read and loads what it found there; where that
// is nothing, it says so first.
void TestFileModes::searchGoesOnWithoutUnreadableFolder()
{
    const FixtureDatabase files;
    writeDatabase(files);
    MainWindowDriver driver(files.root());
    const ModeChange unreadable(QDir(files.root()).filePath(QStringLiteral("NC_2")));
    search(driver, QStringLiteral("PF00001"));
    QVERIFY(driver.view());
    QCOMPARE(driver.database()->requestedIds(),
             QVector<QString>({"10", "30", "40", "50", "60", "70", "80"}));
    QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
    QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COGs"));

    MainWidget *view = driver.view();
    search(driver, QStringLiteral("PF00002"));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Nothing found in the database."), oneFolder.arg("NC_2")}));
    QCOMPARE(driver.view(), view);
    QCOMPARE(driver.problems(), QString());
}

// A folder that went unreadable after the load: the domain read colours the genes of the
// others and names it. The domains are read again at every command that needs them, as the
// helices are: while the folder stays unreadable, each such command names it once, also one
// that reads both; once it is readable again, the next colouring shows its genes' domains
// and the hatching its membrane proteins, without a word.
void TestFileModes::annotationReadGoesOnWithoutUnreadableFolder()
{
    const FixtureDatabase files;
    writeDatabase(files);
    MainWindowDriver driver(files.root());
    QVERIFY(driver.load(lists.write(QByteArray("10\n20\n30\n"))));
    const auto fill = [&driver](const QString &key) {
        const QList<Gene *> genes = ViewItems::wholeGenes(driver.view(), key);
        return genes.isEmpty() ? QColor() : genes.constFirst()->data(Drawing::FillColor).value<QColor>();
    };
    {
        const ModeChange unreadable(QDir(files.root()).filePath(QStringLiteral("NC_2")));
        driver.trigger(QStringLiteral("By Domains"));
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
        QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein domains"));
        QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList{"PF00001"});
        const QColor pfam = ViewItems::legendColor(driver.view(), QStringLiteral("PF00001"));
        QCOMPARE(fill(QStringLiteral("10")), pfam);
        QCOMPARE(fill(QStringLiteral("30")), pfam);
        QVERIFY(fill(QStringLiteral("20")) != pfam);

        driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"))->setChecked(true);
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
        QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({"11", "31"}));
        // The sorting colours by domains, which hatches, and then hatches again.
        driver.trigger(QStringLiteral("Sort Genomes By Taxonomy"));
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
        QCOMPARE(driver.status(), QStringLiteral("Genes of presumably membrane proteins were marked with hatching"));
        driver.trigger(QStringLiteral("By Domains"));
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
        driver.trigger(QStringLiteral("By Domain Architectures"));
        QCOMPARE(driver.takeWarnings(), QStringList{oneFolder.arg("NC_2")});
        QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein domain architectures"));
        QVERIFY(fill(QStringLiteral("20")) != pfam);
    }
    driver.trigger(QStringLiteral("By Domains"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(fill(QStringLiteral("20")), ViewItems::legendColor(driver.view(), QStringLiteral("PF00001")));
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({"11", "21", "31"}));
    driver.trigger(QStringLiteral("By Domain Architectures"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

QTEST_MAIN(TestFileModes)
#include "tst_filemodes.moc"
