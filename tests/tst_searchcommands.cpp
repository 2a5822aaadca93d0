/*
 * Drives the real main window through MainWindowDriver. Dialog answers are queued before a command
 * is triggered, and warnings, the status bar, the central view and stored settings are read back
 * afterwards. TemporaryFolder points TMPDIR at a folder of the test's own, so a search's result
 * file can be watched while it exists and checked to be gone after. WorkingFolder changes the
 * current folder, showing that neither an empty database path nor a failed result file falls back
 * to it. ViewFixture supplies the shared database and ListFolder writes the gene lists to load.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "searchgenesdialog.h"
#include "specifydatabasedialog.h"
#include "viewfixture.h"
#include "viewitems.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

namespace {

// Types the accession into the search dialog and presses "Search".
void search(MainWindowDriver &driver, const QString &typed)
{
    // The answer is queued before the trigger so it is ready when the search dialog opens.
    driver.answer<SearchGenesDialog>([typed](SearchGenesDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), typed);
        QVERIFY(MainWindowDriver::clickButton(dialog, QStringLiteral("Search")));
    });
    driver.trigger(QStringLiteral("Search Genes..."));
}

// The identifiers listed, once the view has a row for each of them; none otherwise.
QStringList rowGenes(const MainWindowDriver &driver)
{
    const auto *database = driver.database();
    // Returning an empty list when the row count differs makes a comparison with the expected list
    // also check that every identifier got a row.
    if (!database || ViewItems::rowCount(driver.view()) != database->requestedIds().size())
        return {};
    return database->requestedIds().toList();
}

// Points the system's temporary folder at a folder of the test's own while it lives.
class TemporaryFolder
{
public:
    // The member order matters: folder is declared first, so it already exists when folderPath
    // takes its path. It is created in the system's temporary folder before TMPDIR is changed.
    // When a path is given it is made but not used.
    explicit TemporaryFolder(const QString &path = QString())
        : previous(qgetenv("TMPDIR")), folderPath(path.isEmpty() ? folder.path() : path)
    {
        qputenv("TMPDIR", folderPath.toLocal8Bit());
    }
    ~TemporaryFolder() { qputenv("TMPDIR", previous); }
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    QString path() const { return folderPath; }
    // The files in it; the main window's settings make a folder of their own there.
    QStringList entries() const
    {
        // Only files, hidden ones included; folders such as the settings folder are left out.
        return QDir(folderPath).entryList(QDir::Files | QDir::Hidden);
    }

private:
    QTemporaryDir folder;
    QByteArray previous;
    QString folderPath;
};

// Makes a folder the working folder while it lives.
class WorkingFolder
{
public:
    // Stores the current folder before changing it, so the destructor can restore it even when the
    // new path is not valid.
    explicit WorkingFolder(const QString &path) : previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString previous;
};

} // namespace

// "Search Genes..." and "Specify Database..." through the real main window.
class TestSearchCommands : public QObject
{
    Q_OBJECT

private slots:
    void searchLoadsFoundGenes_data();
    void searchLoadsFoundGenes();
    void resultFileIsPrivateFreshAndRemoved();
    void nothingFoundKeepsView_data();
    void nothingFoundKeepsView();
    void foundKeysNotLoadable();
    void resultFileCannotBeCreated_data();
    void resultFileCannotBeCreated();
    void refusedWithoutDatabase_data();
    void refusedWithoutDatabase();
    void cancelledSearchChangesNothing();
    void statusTipGivesBackMessage_data();
    void statusTipGivesBackMessage();
    void specifyDatabaseKeepsView();
    void specifyMissingDatabase();

private:
    ViewFixture fixture;
    ListFolder lists;
};

void TestSearchCommands::searchLoadsFoundGenes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    // The genome folders are searched in the order of their paths.
    QTest::newRow("Pfam") << QStringLiteral("PF00001")
                          << QStringList({QStringLiteral("102"), QStringLiteral("202"), QStringLiteral("1001"),
                                          QStringLiteral("1002")});
    // The dialog trims the blanks and upper-cases the letters before searching.
    QTest::newRow("Pfam, small letters and blanks") << QStringLiteral("  pf00010 ")
                                                    << QStringList({QStringLiteral("700"), QStringLiteral("701"),
                                                                    QStringLiteral("702"), QStringLiteral("703"),
                                                                    QStringLiteral("704"), QStringLiteral("705"),
                                                                    QStringLiteral("706")});
    QTest::newRow("COG") << QStringLiteral("COG0003") << QStringList({QStringLiteral("103")});
    // Upper-cased by the dialog, a "cog" accession is searched in the COG files.
    QTest::newRow("COG in small letters") << QStringLiteral("cog0001") << QStringList({QStringLiteral("101")});
}

void TestSearchCommands::searchLoadsFoundGenes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    MainWindowDriver driver(fixture.root());
    QSignalSpy spy(driver.window().statusBar(), &QStatusBar::messageChanged);
    search(driver, typed);
    QVERIFY(driver.view());
    QCOMPARE(rowGenes(driver), rows);
    // The first status message is the search's own. The status bar then shows the coloring
    // message, so the spy is needed to see the earlier one.
    QCOMPARE(spy.constFirst().constFirst().toString(), QStringLiteral("Searched genes were loaded"));
    QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COGs"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// The file exists while the found keys are read, readable by the user alone, and is gone
// after; a second search makes a file of its own.
void TestSearchCommands::resultFileIsPrivateFreshAndRemoved()
{
    TemporaryFolder temporary;
    MainWindowDriver driver(fixture.root());
    QStringList seen;
    QList<QFile::Permissions> permissions;
    // context is destroyed before temporary and driver, so the lambda, which holds references to
    // them, is disconnected first.
    QObject context;
    QObject::connect(driver.window().statusBar(), &QStatusBar::messageChanged, &context,
                     [&](const QString &message) {
                         // The file is listed while the message announcing the loaded genes is
                         // shown, which is while the found keys are in use.
                         if (message != QStringLiteral("Searched genes were loaded"))
                             return;
                         for (const QString &entry : temporary.entries()) {
                             seen << entry;
                             permissions << QFileInfo(QDir(temporary.path()).filePath(entry)).permissions();
                         }
                     });
    search(driver, QStringLiteral("PF00001"));
    search(driver, QStringLiteral("PF00001"));
    // Two entries, one per search, with different names: each search makes its own file.
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(0) != seen.at(1));
    for (const QFile::Permissions &each : std::as_const(permissions))
        QCOMPARE(each & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    // Both files are removed once their searches end.
    QCOMPARE(temporary.entries(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestSearchCommands::nothingFoundKeepsView_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("unknown accession") << QStringLiteral("PF09999");
    // Blanks only are trimmed to nothing and reported like an unknown accession.
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void TestSearchCommands::nothingFoundKeepsView()
{
    QFETCH(QString, typed);
    TemporaryFolder temporary;
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(QByteArray("102\n"))));
    MainWidget *view = driver.view();
    const QString status = driver.status();
    search(driver, typed);
    QCOMPARE(driver.takeWarnings(), QStringList({QStringLiteral("Nothing found in the database.")}));
    // The same view object stays, with its single row and the status text it had.
    QCOMPARE(driver.view(), view);
    QCOMPARE(ViewItems::rowCount(view), 1);
    QCOMPARE(driver.status(), status);
    QCOMPARE(temporary.entries(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// A hit of a gene that its genome does not list is found, but no such gene can be loaded:
// the old view is gone, as after any failed load.
void TestSearchCommands::foundKeysNotLoadable()
{
    FixtureDatabase files;
    FixtureDatabase::Genome genome;
    genome.folder = QStringLiteral("NC_000100");
    genome.accession = genome.folder;
    genome.genes = FixtureDatabase::genes(3);
    genome.pfamLines = {ViewFixture::hit(QStringLiteral("1000"), QStringLiteral("PF00001"), 100, 1, 50),
                        ViewFixture::hit(QStringLiteral("5555"), QStringLiteral("PF00002"), 100, 1, 50)};
    files.addGenome(genome);
    TemporaryFolder temporary;
    MainWindowDriver driver(files.root());
    QVERIFY(driver.load(lists.write(QByteArray("1000\n"))));
    search(driver, QStringLiteral("PF00002"));
    // The search found 5555, so the warning is the load failure wrapping the database's message.
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not search genes.\n\nNothing found in the database.")}));
    // Unlike nothingFoundKeepsView, no central widget remains after this failed load.
    QVERIFY(!driver.window().centralWidget());
    QCOMPARE(temporary.entries(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestSearchCommands::resultFileCannotBeCreated_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no temporary folder") << false << QStringLiteral("There is no temporary folder.");
    QTest::newRow("a file for a folder") << true << QString();
}

// No search runs without its result file, and none is made in the working folder instead.
void TestSearchCommands::resultFileCannotBeCreated()
{
    QFETCH(bool, folderExists);
    QFETCH(QString, reason);
    QTemporaryDir workingFolder;
    const WorkingFolder working(workingFolder.path());
    const QString notAFolder = lists.write(QByteArray("a file\n"));
    // folderExists picks between a path that is an existing file and a path in lists.path() that
    // does not exist.
    TemporaryFolder temporary(folderExists ? notAFolder : QDir(lists.path()).filePath(QStringLiteral("gone")));
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(QByteArray("102\n"))));
    MainWidget *view = driver.view();
    search(driver, QStringLiteral("PF00001"));
    const QStringList warnings = driver.takeWarnings();
    QCOMPARE(warnings.size(), 1);
    const QString text = warnings.constFirst();
    QVERIFY2(text.startsWith(QStringLiteral("Could not search genes.\n\n")), qPrintable(text));
    // Only the missing folder has a fixed reason. For a file in its place, at least two characters
    // must follow the prefix.
    if (!reason.isEmpty())
        QCOMPARE(text.mid(int(qstrlen("Could not search genes.\n\n"))), reason);
    else
        QVERIFY2(text.size() > int(qstrlen("Could not search genes.\n\n.")), qPrintable(text));
    QCOMPARE(driver.view(), view);
    // The working folder stays empty, so no result file was made there in place of the temporary
    // folder.
    QCOMPARE(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestSearchCommands::refusedWithoutDatabase_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("emptyPath");
    QTest::addColumn<QString>("warning");
    const QString advice = QStringLiteral("\n\nPlease, specify a path to a database\nusing the Database menu.");
    // Each command is tried with an empty path and with a folder that holds no genome folders,
    // four rows in all.
    for (const bool emptyPath : {true, false}) {
        const char *database = emptyPath ? "no folder specified" : "folder without genome folders";
        QTest::addRow("load, %s", database) << QStringLiteral("Load...") << emptyPath
                                            << QStringLiteral("Could not load a text file.") + advice;
        QTest::addRow("search, %s", database) << QStringLiteral("Search Genes...") << emptyPath
                                              << QStringLiteral("Could not search genes.") + advice;
    }
}

// An empty path is no database, even when the working folder holds one; no dialog opens.
void TestSearchCommands::refusedWithoutDatabase()
{
    QFETCH(QString, command);
    QFETCH(bool, emptyPath);
    QFETCH(QString, warning);
    // The working folder is a usable database, so the refusal with an empty path shows the empty
    // path is not taken to mean it.
    const WorkingFolder working(fixture.root());
    MainWindowDriver driver(emptyPath ? QString() : lists.path());
    driver.trigger(command);
    QCOMPARE(driver.takeWarnings(), QStringList({warning}));
    QVERIFY(!driver.view());
    QCOMPARE(driver.problems(), QString());
}

void TestSearchCommands::cancelledSearchChangesNothing()
{
    TemporaryFolder temporary;
    MainWindowDriver driver(fixture.root());
    // Rejecting the dialog must leave no view and no result file.
    driver.answer<SearchGenesDialog>([](SearchGenesDialog *dialog) { dialog->reject(); });
    driver.trigger(QStringLiteral("Search Genes..."));
    QVERIFY(!driver.view());
    QCOMPARE(temporary.entries(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestSearchCommands::statusTipGivesBackMessage_data()
{
    QTest::addColumn<QString>("toolBar");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tip");
    QTest::newRow("a tool-bar button") << QStringLiteral("fileToolBar") << QStringLiteral("Save")
                                       << QStringLiteral("Save PDF");
    QTest::newRow("a tool-bar label") << QStringLiteral("optionsToolBar") << QStringLiteral("Neighborhood:")
                                      << QStringLiteral("Set a number of genes in a neighborhood");
}

// The pointer crossing the tool bar shows the status tips it passes, and the search's
// message comes back once it has left them.
void TestSearchCommands::statusTipGivesBackMessage()
{
    QFETCH(QString, toolBar);
    QFETCH(QString, action);
    QFETCH(QString, tip);
    MainWindowDriver driver(fixture.root());
    search(driver, QStringLiteral("COG0003"));
    const QString message = driver.status();
    QVERIFY(!message.isEmpty());

    QWidget *target = nullptr;
    const QList<QWidget *> widgets = driver.window().findChild<QToolBar *>(toolBar)->findChildren<QWidget *>();
    // The last visible child whose text property equals the action is used.
    for (QWidget *widget : widgets)
        if (widget->isVisible() && (widget->property("text").toString() == action))
            target = widget;
    QVERIFY(target);
    QWindow *window = driver.window().windowHandle();
    // Maps a widget's centre from global coordinates into the window's, the coordinates
    // QTest::mouseMove takes.
    const auto pointAt = [&](const QWidget *widget) {
        return window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    };
    // From a point where no earlier row left the pointer: a move to where it is goes unseen.
    QTest::mouseMove(window, pointAt(driver.view()) - QPoint(0, 10));
    QTest::mouseMove(window, pointAt(target));
    // QTRY_COMPARE retries for a while, since the status text changes only after the move is
    // handled.
    QTRY_COMPARE(driver.status(), tip);
    QTest::mouseMove(window, pointAt(driver.view()));
    QTRY_COMPARE(driver.status(), message);
    QCOMPARE(driver.problems(), QString());
}

// The dialog shows the folder in canonical form; a new folder chosen through "Browse..."
// serves the next load, and the view of the old one stays.
void TestSearchCommands::specifyDatabaseKeepsView()
{
    QTemporaryDir links;
    const QString link = QDir(links.path()).filePath(QStringLiteral("database"));
    // The database is opened through a link, so the dialog's text is compared with the fixture's
    // canonical path, not the link.
    QVERIFY(QFile::link(fixture.root(), link));
    MainWindowDriver driver(link);
    QVERIFY(driver.load(lists.write(QByteArray("102\n"))));
    MainWidget *view = driver.view();

    FixtureDatabase other;
    FixtureDatabase::Genome genome;
    genome.folder = QStringLiteral("NC_000200");
    genome.accession = genome.folder;
    genome.genes = FixtureDatabase::genes(3, 5000);
    other.addGenome(genome);
    QString shown;
    driver.answer<SpecifyDatabaseDialog>([&](SpecifyDatabaseDialog *dialog) {
        shown = dialog->findChild<QLineEdit *>()->text();
        QVERIFY(MainWindowDriver::clickButton(dialog, QStringLiteral("Browse...")));
        QVERIFY(MainWindowDriver::clickButton(dialog, QStringLiteral("Save")));
    });
    // Answers the file dialog that "Browse..." opens, choosing the other database's root.
    driver.answerFileDialog(other.root());
    driver.trigger(QStringLiteral("Specify Database..."));
    QCOMPARE(shown, QDir(fixture.root()).canonicalPath());
    const QString canonical = QDir(other.root()).canonicalPath();
    QCOMPARE(driver.status(), QStringLiteral("A database '%1' was specified").arg(canonical));
    QCOMPARE(driver.view(), view);
    QCOMPARE(ViewItems::rowCount(view), 1);

    QVERIFY(driver.load(lists.write(QByteArray("5001\n"))));
    // The new gene comes from the newly chosen database, while the old view kept its row above.
    QCOMPARE(rowGenes(driver), QStringList({QStringLiteral("5001")}));
    driver.window().close();
    // Closing the window stores the canonical path of the chosen database.
    QCOMPARE(genoramaSettings().value(QStringLiteral("databasePath")).toString(), canonical);
    QCOMPARE(driver.problems(), QString());
}

// A stored folder that is gone shows as no folder; cancelled, the database stays without one,
// even when the working folder is a database, while the stored text is kept.
void TestSearchCommands::specifyMissingDatabase()
{
    const QString gone = QDir(lists.path()).filePath(QStringLiteral("gone"));
    MainWindowDriver driver(gone);
    QString shown = QStringLiteral("unset");
    bool saveEnabled = true;
    driver.answer<SpecifyDatabaseDialog>([&](SpecifyDatabaseDialog *dialog) {
        shown = dialog->findChild<QLineEdit *>()->text();
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        // The Save button's state is read before rejecting, since Save must be disabled while the
        // field is empty.
        for (QPushButton *button : buttons)
            if (button->text() == QStringLiteral("Save"))
                saveEnabled = button->isEnabled();
        dialog->reject();
    });
    driver.trigger(QStringLiteral("Specify Database..."));
    QCOMPARE(shown, QString());
    QVERIFY(!saveEnabled);
    {
        // The working folder is a database only while Load... is triggered, and is restored before
        // the warning is checked.
        const WorkingFolder working(fixture.root());
        driver.trigger(QStringLiteral("Load..."));
    }
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral(
                 "Could not load a text file.\n\nPlease, specify a path to a database\nusing the Database menu.")}));
    driver.window().close();
    // The missing path is stored back unchanged, even though the dialog showed it as empty.
    QCOMPARE(genoramaSettings().value(QStringLiteral("databasePath")).toString(), gone);
    QCOMPARE(driver.problems(), QString());
}

QTEST_MAIN(TestSearchCommands)
#include "tst_searchcommands.moc"
