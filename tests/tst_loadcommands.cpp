#include "bottomwidget.h"
#include "listfolder.h"
#include "rightwidget.h"
#include "topwidget.h"
#include "mainwindowdriver.h"
#include "namedpipe.h"
#include "splitterdrag.h"
#include "viewfixture.h"
#include "viewitems.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <unistd.h>

namespace {

QStringList statusMessages(const QSignalSpy &spy)
{
    QStringList messages;
    for (const QList<QVariant> &arguments : spy)
        if (!arguments.constFirst().toString().isEmpty())
            messages.append(arguments.constFirst().toString());
    return messages;
}

// The resident memory of the process, in kilobytes.
qint64 residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// A splitter state laid out as QSplitter::saveState writes it, with a count of sizes of its
// own: a count larger than the sizes written runs past the end.
QByteArray splitterState(Qt::Orientation orientation, const QList<int> &sizes, qint32 handleWidth,
                         quint32 count, bool collapsible = false)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_0);
    stream << qint32(0xff) << qint32(1) << count;
    for (const int size : sizes)
        stream << qint32(size);
    stream << collapsible << handleWidth << true << qint32(orientation) << false;
    return state;
}

// The two stored splitters, by their keys, and the way each runs.
struct StoredSplitter
{
    const char *key;
    const char *name;
    Qt::Orientation orientation;
};

const StoredSplitter storedSplitters[] = {{"mainSplitterPos", "beside the annotation pane", Qt::Horizontal},
                                          {"leftSplitterPos", "under the drawing", Qt::Vertical}};

// The splitter beside the annotation pane, and the one under the drawing.
QSplitter *mainSplitter(const MainWidget *view)
{
    return view->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
}

QSplitter *leftSplitter(const MainWidget *view)
{
    return mainSplitter(view)->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
}

// The panes of the view that a user cannot see whole: of no width or height, or not all of
// them in the window.
QStringList hiddenPanes(const MainWidget *view)
{
    const QList<std::pair<const char *, const QWidget *>> panes = {
        {"drawing", view->findChild<TopWidget *>()},
        {"legend", view->findChild<BottomWidget *>()},
        {"annotation pane", view->findChild<RightWidget *>()}};
    QStringList hidden;
    for (const auto &[name, pane] : panes) {
        const QRect shown(pane->mapTo(view, QPoint(0, 0)), pane->size());
        if (shown.isEmpty() || !view->rect().contains(shown)) {
            QString line;
            QDebug(&line) << name << shown;
            hidden.append(line);
        }
    }
    return hidden;
}

// What a user sees of the two splitters: which way each runs, its handle and its panes.
QString splitterLayout(const MainWidget *view)
{
    QString layout;
    QDebug out(&layout);
    for (const QSplitter *splitter : {mainSplitter(view), leftSplitter(view)})
        out << splitter->orientation() << splitter->handleWidth() << splitter->sizes();
    return layout;
}

} // namespace

// File > "Load..." and "Sort Genomes By Taxonomy" through the real main window.
class TestLoadCommands : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsRowsAndMissingIdentifiers();
    void loadPostsMessagesInOrder_data();
    void loadPostsMessagesInOrder();
    void loadDialog();
    void sampleListsShownAndLoaded_data();
    void sampleListsShownAndLoaded();
    void cancelledLoadKeepsView();
    void olsListIsUnavailable();
    void failedLoadLeavesNoView();
    void warningShowsFileNameAsWritten();
    void databaseErrorNamesTheFile();
    void identifierFileOutOfStep_data();
    void identifierFileOutOfStep();
    void listThroughLinkLoadsUnderItsOwnName();
    void pipesAreNotRead_data();
    void pipesAreNotRead();
    void longLineIsCut();
    void sortByTaxonomyAndBack();
    void firstViewSharesWidth_data();
    void firstViewSharesWidth();
    void storedSplitterUsedAsItIs();
    void damagedSplitterStateIgnored_data();
    void damagedSplitterStateIgnored();
    void storedSplitterShowsEveryPane_data();
    void storedSplitterShowsEveryPane();
    void placedSplittersComeBackNextRun();
    void memoryOfReplacedViewGoesBack();

private:
    ViewFixture fixture;
    ListFolder lists;
};

void TestLoadCommands::loadShowsRowsAndMissingIdentifiers()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QCOMPARE(ViewItems::rowCount(driver.view()), 3);
    QCOMPARE(ViewItems::missingTexts(driver.view()), QStringList({QStringLiteral("999")}));
    // The default view: the genome table, intergenic spaces shown, coloured by COGs.
    QVERIFY(ViewItems::shownIntergeneCount(driver.view()) > 0);
    QCOMPARE(driver.view()->colorMode(), int(ColorMode::Cogs));
    // 103 has two COGs, in its own row and in 102's.
    QCOMPARE(ViewItems::shownGenes(driver.view(), true), QStringList(4, QStringLiteral("103")));
    QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COGs"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
    // The list's folder is remembered for the next load and the next start.
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("loadPath")).toString(), QDir(lists.path()).canonicalPath());
}

void TestLoadCommands::loadPostsMessagesInOrder_data()
{
    QTest::addColumn<bool>("hatching");
    QTest::addColumn<QStringList>("messages");
    const QString loaded = QStringLiteral("A text file '%1' was loaded");
    const QString hatched = QStringLiteral("Genes of presumably membrane proteins were marked with hatching");
    QTest::newRow("hatching off") << false
                                  << QStringList({loaded, QStringLiteral("Genomes were sorted by default"),
                                                  QStringLiteral("Intergenic spaces were shown as lines"),
                                                  QStringLiteral("Genes were colored by protein COGs")});
    QTest::newRow("hatching on") << true
                                 << QStringList({loaded, QStringLiteral("Genomes were sorted by default"),
                                                 QStringLiteral("Intergenic spaces were shown as lines"), hatched,
                                                 QStringLiteral("Genes were colored by protein COGs"), hatched});
}

// Every load re-applies the view options in one order, each with its message.
void TestLoadCommands::loadPostsMessagesInOrder()
{
    QFETCH(bool, hatching);
    QFETCH(QStringList, messages);
    MainWindowDriver driver(fixture.root());
    driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"))->setChecked(hatching);
    QSignalSpy spy(driver.window().statusBar(), &QStatusBar::messageChanged);
    const QString list = lists.write(ViewFixture::mixedList);
    QVERIFY(driver.load(list));
    messages.first() = messages.first().arg(QFileInfo(list).fileName());
    QCOMPARE(statusMessages(spy), messages);
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), hatching ? QStringList({QStringLiteral("103")}) : QStringList());
    QCOMPARE(driver.problems(), QString());
}

// The dialog starts in the home folder the first time, then in the last list's folder, and
// offers every file, also one whose name has no dot.
void TestLoadCommands::loadDialog()
{
    MainWindowDriver driver(fixture.root());
    QStringList titles;
    QStringList folders;
    QStringList filters;
    for (int i = 0; i < 3; ++i) {
        driver.answer<QFileDialog>([&](QFileDialog *dialog) {
            titles << dialog->windowTitle();
            folders << dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            QVERIFY(MainWindowDriver::chooseFile(dialog, lists.write(ViewFixture::mixedList)));
        });
        driver.trigger(QStringLiteral("Load..."));
    }
    QCOMPARE(titles, QStringList(3, QStringLiteral("Load")));
    QCOMPARE(folders.at(0), QDir::homePath());
    QCOMPARE(folders.at(1), QDir(lists.path()).canonicalPath());
    QCOMPARE(filters, QStringList({QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")}));
    // The last filter offers files whose names have no dot.
    const QString allFiles = filters.value(1).section(QLatin1Char('('), 1).chopped(1);
    QVERIFY(QDir::match(allFiles, QStringLiteral("genes")));
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::sampleListsShownAndLoaded_data()
{
    QTest::addColumn<QString>("list");
    const QDir lists(QStringLiteral(EXAMPLES_DIR "/lists"));
    const QStringList names = lists.entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << lists.filePath(name);
}

// Every sample list shows under the Load dialog's first filter and draws rows from the
// sample database.
void TestLoadCommands::sampleListsShownAndLoaded()
{
    QFETCH(QString, list);
    MainWindowDriver driver(QStringLiteral(EXAMPLES_DIR "/database"));
    QStringList patterns;
    driver.answer<QFileDialog>([&](QFileDialog *dialog) {
        patterns = dialog->selectedNameFilter().section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
        QVERIFY(MainWindowDriver::chooseFile(dialog, list));
    });
    driver.trigger(QStringLiteral("Load..."));
    const QString name = QFileInfo(list).fileName();
    QVERIFY2(std::any_of(patterns.cbegin(), patterns.cend(),
                         [&name](const QString &pattern) { return QDir::match(pattern, name); }),
             qPrintable(patterns.join(QLatin1Char(' '))));
    QVERIFY(driver.view());
    QVERIFY(ViewItems::rowCount(driver.view()) > 0);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::cancelledLoadKeepsView()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    MainWidget *view = driver.view();
    const QString status = driver.status();
    driver.answerFileDialog(QString());
    driver.trigger(QStringLiteral("Load..."));
    QCOMPARE(driver.view(), view);
    QCOMPARE(driver.status(), status);
    QCOMPARE(driver.problems(), QString());
}

// The suffix is told in any case; the folder is remembered all the same.
void TestLoadCommands::olsListIsUnavailable()
{
    MainWindowDriver driver(fixture.root());
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("genes.OlS"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ViewFixture::mixedList);
    file.close();
    QVERIFY(!driver.load(path));
    QCOMPARE(driver.takeWarnings(), QStringList({QStringLiteral("Sorry, this option is currently unavailable.")}));
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("loadPath")).toString(), QDir(folder.path()).canonicalPath());
    QCOMPARE(driver.problems(), QString());
}

// A failed load takes the old view with it; the view commands then have nothing to act on.
void TestLoadCommands::failedLoadLeavesNoView()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const QString bad = lists.write(QByteArray("<b>not</b> an identifier\n"));
    QVERIFY(!driver.load(bad));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not load a text file '%1'.\n\nWrong file format.")
                              .arg(QFileInfo(bad).fileName())}));
    QVERIFY(!driver.window().centralWidget());
    const QString status = driver.status();
    driver.trigger(QStringLiteral("Sort Genomes By Taxonomy"));
    driver.trigger(QStringLiteral("By Domains"));
    driver.trigger(QStringLiteral("Save"));
    QVERIFY(!driver.view());
    QCOMPARE(driver.status(), status);

    const QString unknown = lists.write(QByteArray("999999\n"));
    QVERIFY(!driver.load(unknown));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not load a text file '%1'.\n\nNothing found in the database.")
                              .arg(QFileInfo(unknown).fileName())}));
    QCOMPARE(driver.problems(), QString());
}

// A file name is shown as written: no markup, and a "%2" in it is no placeholder.
void TestLoadCommands::warningShowsFileNameAsWritten()
{
    MainWindowDriver driver(fixture.root());
    QTemporaryDir folder;
    const QString name = QStringLiteral("<b>%2 &amp; <img src=x.png>.txt");
    QFile file(QDir(folder.path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an identifier\n");
    file.close();
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    driver.answerFileDialog(file.fileName());
    driver.answer<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        format = box->textFormat();
        box->accept();
    });
    driver.trigger(QStringLiteral("Load..."));
    QCOMPARE(text, QStringLiteral("Could not load a text file '%1'.\n\nWrong file format.").arg(name));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(driver.problems(), QString());
}

// The user finds the file that could not be opened, and why: a file of the system that even
// root may not read stands in for a protein file.
void TestLoadCommands::databaseErrorNamesTheFile()
{
    const ViewFixture files;
    const QString proteins = QDir(files.root()).filePath(QStringLiteral("NC_000001/p_NC_000001.fasta"));
    QVERIFY(QFile::remove(proteins));
    QVERIFY(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), proteins));
    MainWindowDriver driver(files.root());
    const QString list = lists.write(ViewFixture::mixedList);
    QVERIFY(!driver.load(list));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not load a text file '%1'.\n\nDatabase error in "
                                         "NC_000001/p_NC_000001.fasta: Permission denied.")
                              .arg(QFileInfo(list).fileName())}));
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::identifierFileOutOfStep_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("line");
    // 703 is gene 4 of NC_000007: its header is line 10 of the protein file, its sequence line 11.
    QTest::newRow("two lines too many at the top of a_X.gis, 703 beside the header of 705")
        << "a_NC_000007.gis" << "add" << 16;
    QTest::newRow("the protein file ends after the header of 703") << "p_NC_000007.fasta" << "end" << 11;
    QTest::newRow("the next header where the sequence of 703 was") << "p_NC_000007.fasta" << "drop" << 11;
}

// The load says where the files part instead of showing 703 as missing or as a row without
// its protein, and loads again once the file is mended.
void TestLoadCommands::identifierFileOutOfStep()
{
    QFETCH(QString, file);
    QFETCH(QString, edit);
    QFETCH(int, line);
    const ViewFixture files;
    QFile damaged(QDir(files.root()).filePath(QStringLiteral("NC_000007/") + file));
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    const QByteArray sound = damaged.readAll();
    damaged.close();
    QList<QByteArray> lines = sound.split('\n');
    if (edit == QLatin1String("add"))
        lines = QList<QByteArray>{"1", "2"} + lines;
    else if (edit == QLatin1String("end"))
        lines = lines.first(10) + QList<QByteArray>{""};
    else
        lines.remove(10, 2);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(lines.join('\n'));
    damaged.close();
    MainWindowDriver driver(files.root());
    const QString list = lists.write(QByteArray("703\n"));
    QVERIFY(!driver.load(list));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not load a text file '%1'.\n\nDatabase error in "
                                         "NC_000007/p_NC_000007.fasta: Line %2 is out of step with a_NC_000007.gis.")
                              .arg(QFileInfo(list).fileName(), QString::number(line))}));
    QVERIFY(!driver.view());

    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(sound);
    damaged.close();
    QVERIFY(driver.load(list));
    QCOMPARE(ViewItems::wholeGenes(driver.view(), QStringLiteral("703")).size(), 1);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::listThroughLinkLoadsUnderItsOwnName()
{
    MainWindowDriver driver(fixture.root());
    QTemporaryDir folder;
    const QString target = lists.write(ViewFixture::mixedList);
    const QString link = QDir(folder.path()).filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(target, link));
    QSignalSpy spy(driver.window().statusBar(), &QStatusBar::messageChanged);
    QVERIFY(driver.load(link));
    QCOMPARE(statusMessages(spy).constFirst(),
             QStringLiteral("A text file '%1' was loaded").arg(QFileInfo(target).fileName()));
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("loadPath")).toString(), QDir(lists.path()).canonicalPath());
}

void TestLoadCommands::pipesAreNotRead_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("viewShown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("the list") << QString() << false << false
                              << QStringLiteral("Could not load a text file 'pipe.txt'.\n\nNot a regular file.");
    // Taken as missing: the load and its colouring go on without descriptions.
    QTest::newRow("a description file") << QStringLiteral("description_COG.txt") << false << true << QString();
    // A link to a pipe passes for one of the genome folder's seven files.
    QTest::newRow("a genome file through a link")
        << QStringLiteral("NC_000001/c_NC_000001.txt") << true << true
        << QStringLiteral("Could not load a COG annotation.\n\nDatabase error in NC_000001/c_NC_000001.txt: "
                          "Not a regular file.");
}

// A named pipe blocks whoever opens it until a writer comes: the program opens none,
// whatever it is named, and says so when it is the list.
void TestLoadCommands::pipesAreNotRead()
{
    QFETCH(QString, place);
    QFETCH(bool, throughLink);
    QFETCH(bool, viewShown);
    QFETCH(QString, warning);
    const ViewFixture files;
    QTemporaryDir folder;
    QString pipePath = QDir(folder.path()).filePath(QStringLiteral("pipe.txt"));
    QString list = pipePath;
    if (!place.isEmpty()) {
        list = lists.write(ViewFixture::mixedList);
        const QString replaced = QDir(files.root()).filePath(place);
        QVERIFY(QFile::remove(replaced));
        if (throughLink)
            QVERIFY(QFile::link(pipePath, replaced));
        else
            pipePath = replaced;
    }
    const NamedPipe pipe(pipePath, ViewFixture::mixedList);
    QVERIFY(pipe.isMade());
    MainWindowDriver driver(files.root());
    QCOMPARE(driver.load(list), viewShown);
    QCOMPARE(driver.takeWarnings(), warning.isEmpty() ? QStringList() : QStringList({warning}));
    QVERIFY(!pipe.wasOpened());
    QCOMPARE(driver.problems(), QString());
}

// No identifier is that long: the line is cut, and its grey label with it, instead of
// taking seconds and a label of millions of characters. Blanks before an identifier are
// stripped first, however many.
void TestLoadCommands::longLineIsCut()
{
    MainWindowDriver driver(fixture.root());
    const QByteArray line(4 * 1024 * 1024, 'x');
    QVERIFY(driver.load(lists.write("102\n" + line + "\n" + QByteArray(1100, ' ') + "703\n999\n")));
    QCOMPARE(ViewItems::missingTexts(driver.view()),
             QStringList({QStringLiteral("999"), QString::fromLatin1(line.first(1024))}));
    QCOMPARE(ViewItems::rowCount(driver.view()), 2);
    QCOMPARE(ViewItems::wholeGenes(driver.view(), QStringLiteral("703")).size(), 1);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// The tree gives 103 no row of its own: it lies next to 102 in the same genome.
void TestLoadCommands::sortByTaxonomyAndBack()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QAction *sort = driver.action(QStringLiteral("Sort Genomes By Taxonomy"));
    QAction *hatching = driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"));
    hatching->setChecked(true);
    driver.trigger(QStringLiteral("By Domains"));

    QSignalSpy spy(driver.window().statusBar(), &QStatusBar::messageChanged);
    sort->setChecked(true);
    QVERIFY(driver.view()->findChild<QTreeView *>());
    QCOMPARE(ViewItems::rowCount(driver.view()), 2);
    QCOMPARE(ViewItems::missingTexts(driver.view()), QStringList({QStringLiteral("999")}));
    QCOMPARE(driver.view()->colorMode(), int(ColorMode::Domains));
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({QStringLiteral("103")}));
    QCOMPARE(statusMessages(spy).constFirst(), QStringLiteral("Genomes were sorted by taxonomy"));
    QCOMPARE(driver.status(), QStringLiteral("Genes of presumably membrane proteins were marked with hatching"));

    spy.clear();
    hatching->setChecked(false);
    sort->setChecked(false);
    QVERIFY(!driver.view()->findChild<QTreeView *>());
    QCOMPARE(ViewItems::rowCount(driver.view()), 3);
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList());
    const QString unmarked = QStringLiteral("Genes of presumably membrane proteins are not marked");
    QCOMPARE(statusMessages(spy),
             QStringList({unmarked, QStringLiteral("Genomes were sorted by default"),
                          QStringLiteral("Intergenic spaces were shown as lines"), unmarked,
                          QStringLiteral("Genes were colored by protein domains"), unmarked}));
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::firstViewSharesWidth_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("table, narrow window") << false << 816;
    QTest::newRow("tree, narrow window") << true << 816;
    QTest::newRow("table, wide window") << false << 1800;
}

// Without stored splitter positions the drawing keeps two fifths of the central widget's
// width; the annotation pane takes the rest, up to the width of its wrapped text. Sorting,
// clicks and a wider window keep it so.
void TestLoadCommands::firstViewSharesWidth()
{
    QFETCH(bool, tree);
    QFETCH(int, windowWidth);
    MainWindowDriver driver(fixture.root());
    driver.window().resize(windowWidth, 600);
    driver.action(QStringLiteral("Sort Genomes By Taxonomy"))->setChecked(tree);
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const MainWidget *view = driver.view();
    const auto drawingWidth = [view]() { return ViewItems::scene(view)->views().constFirst()->width(); };
    const RightWidget *pane = view->findChild<RightWidget *>();
    QTRY_COMPARE(view->width(), windowWidth);
    QVERIFY2(drawingWidth() >= 2 * view->width() / 5,
             qPrintable(QStringLiteral("drawing %1 of %2").arg(drawingWidth()).arg(view->width())));
    QVERIFY(pane->width() <= pane->maximumWidth());
    if (windowWidth > 1600)
        QCOMPARE(pane->width(), pane->maximumWidth());

    QVERIFY(driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    view->findChild<TopWidget *>()->geneClicked(QStringLiteral("102"), 0);
    QVERIFY(drawingWidth() >= 2 * view->width() / 5);
    driver.window().resize(windowWidth + 200, 600);
    QTRY_COMPARE(view->width(), windowWidth + 200);
    QVERIFY(drawingWidth() >= 2 * view->width() / 5);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// A stored position of the splitter beside the annotation pane is kept as it is, also when
// it leaves the pane less than the drawing's share would.
void TestLoadCommands::storedSplitterUsedAsItIs()
{
    QSplitter placed;
    placed.addWidget(new QWidget);
    placed.addWidget(new QWidget);
    placed.setChildrenCollapsible(false);
    placed.setSizes({700, 100});
    MainWindowDriver driver(fixture.root(), {{QStringLiteral("mainSplitterPos"), placed.saveState()}});
    driver.window().resize(816, 600);
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const RightWidget *pane = driver.view()->findChild<RightWidget *>();
    QTRY_COMPARE(driver.view()->width(), 816);
    const int paneWidth = pane->width();
    QVERIFY2(paneWidth <= 100, qPrintable(QString::number(paneWidth)));
    driver.window().resize(1000, 600);
    QTRY_COMPARE(driver.view()->width(), 1000);
    QCOMPARE(pane->width(), paneWidth);
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::damagedSplitterStateIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("state");
    for (const StoredSplitter &splitter : storedSplitters) {
        const QString key = QLatin1String(splitter.key);
        const Qt::Orientation orientation = splitter.orientation;
        // Qt's layout spins for ever on it.
        QTest::addRow("handle width 2147483647 %s", splitter.name)
            << key << splitterState(orientation, {500, 300}, 2147483647, 2);
        // The drawing squeezed to a sliver.
        QTest::addRow("handle width 100000 %s", splitter.name)
            << key << splitterState(orientation, {500, 300}, 100000, 2);
        // What follows the sizes reads as zero: a vertical splitter of no handle.
        QTest::addRow("1000 sizes %s", splitter.name) << key << splitterState(orientation, {500, 300}, -1, 1000);
        QTest::addRow("a negative size %s", splitter.name) << key << splitterState(orientation, {500, -300}, -1, 2);
        const Qt::Orientation turned = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
        QTest::addRow("turned %s", splitter.name) << key << splitterState(turned, {500, 300}, -1, 2);
        // The first pane, or the second, collapsed to nothing.
        QTest::addRow("collapsible, sizes 0 and 5000 %s", splitter.name)
            << key << splitterState(orientation, {0, 5000}, -1, 2, true);
        QTest::addRow("collapsible, sizes 5000 and 0 %s", splitter.name)
            << key << splitterState(orientation, {5000, 0}, -1, 2, true);
        // The annotation pane off the window.
        QTest::addRow("sizes 500 and 2147483647 %s", splitter.name)
            << key << splitterState(orientation, {500, 2147483647}, -1, 2);
        QTest::addRow("sizes 2147483647 and 2147483647 %s", splitter.name)
            << key << splitterState(orientation, {2147483647, 2147483647}, -1, 2);
        QTest::addRow("sizes of 100001 in all %s", splitter.name)
            << key << splitterState(orientation, {50000, 50001}, -1, 2);
    }
}

// A stored splitter state that the splitter could not have written is ignored: the load ends
// with the layout of a first view, and the next move of that splitter stores a sound state,
// which the next load restores.
void TestLoadCommands::damagedSplitterStateIgnored()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, state);
    const QString list = lists.write(ViewFixture::mixedList);
    QString firstView;
    {
        MainWindowDriver driver(fixture.root());
        driver.window().resize(1000, 600);
        QVERIFY(driver.load(list));
        QTRY_COMPARE(driver.view()->width(), 1000);
        firstView = splitterLayout(driver.view());
    }
    MainWindowDriver driver(fixture.root(), {{key, state}});
    driver.window().resize(1000, 600);
    QVERIFY(driver.load(list));
    QTRY_COMPARE(driver.view()->width(), 1000);
    QCOMPARE(splitterLayout(driver.view()), firstView);

    QSplitter *moved =
        key == QLatin1String("mainSplitterPos") ? mainSplitter(driver.view()) : leftSplitter(driver.view());
    const QPoint offset = moved->orientation() == Qt::Horizontal ? QPoint(-60, 0) : QPoint(0, -40);
    dragHandle(moved, 1, offset);
    QTRY_COMPARE(genoramaSettings().value(key).toByteArray(), moved->saveState());
    const QString placed = splitterLayout(driver.view());
    QVERIFY(placed != firstView);
    QVERIFY(driver.load(list));
    QTRY_COMPARE(splitterLayout(driver.view()), placed);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestLoadCommands::storedSplitterShowsEveryPane_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("state");
    const struct
    {
        const char *name;
        QList<int> sizes;
        bool collapsible;
    } states[] = {{"collapsible, sizes 0 and 5000", {0, 5000}, true},
                  {"collapsible, sizes 5000 and 0", {5000, 0}, true},
                  {"sizes 500 and 2147483647", {500, 2147483647}, false},
                  // Pass every check: a pane that may not collapse keeps its least size.
                  {"sizes 0 and 5000", {0, 5000}, false},
                  {"sizes 5000 and 0", {5000, 0}, false},
                  {"sizes 0 and 0", {0, 0}, false},
                  {"sizes 100000 and 0", {100000, 0}, false},
                  {"sizes 0 and 100000", {0, 100000}, false}};
    for (const StoredSplitter &splitter : storedSplitters)
        for (const auto &state : states)
            QTest::addRow("%s %s", state.name, splitter.name)
                << QString::fromLatin1(splitter.key)
                << splitterState(splitter.orientation, state.sizes, -1, 2, state.collapsible);
}

// Whatever a stored splitter state holds, the drawing, the legend and the annotation pane all
// show in the window, after the load and after a click; a move of the other splitter, which
// stores both, stores a state that shows them all again at the next load.
void TestLoadCommands::storedSplitterShowsEveryPane()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, state);
    const QString list = lists.write(ViewFixture::mixedList);
    MainWindowDriver driver(fixture.root(), {{key, state}});
    driver.window().resize(1000, 600);
    QVERIFY(driver.load(list));
    QTRY_COMPARE(driver.view()->width(), 1000);
    QCOMPARE(hiddenPanes(driver.view()), QStringList());
    driver.view()->findChild<TopWidget *>()->geneClicked(QStringLiteral("102"), 0);
    QCOMPARE(hiddenPanes(driver.view()), QStringList());

    const bool main = key == QLatin1String("mainSplitterPos");
    QSplitter *restored = main ? mainSplitter(driver.view()) : leftSplitter(driver.view());
    QSplitter *moved = main ? leftSplitter(driver.view()) : mainSplitter(driver.view());
    const QString movedKey = main ? QStringLiteral("leftSplitterPos") : QStringLiteral("mainSplitterPos");
    dragHandle(moved, 1, main ? QPoint(0, -40) : QPoint(-60, 0));
    QTRY_COMPARE(genoramaSettings().value(movedKey).toByteArray(), moved->saveState());
    QCOMPARE(genoramaSettings().value(key).toByteArray(), restored->saveState());
    QVERIFY(driver.load(list));
    QTRY_COMPARE(driver.view()->width(), 1000);
    QCOMPARE(hiddenPanes(driver.view()), QStringList());
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// Splitters the user placed come back as they were at the next start of the program.
void TestLoadCommands::placedSplittersComeBackNextRun()
{
    const QString list = lists.write(ViewFixture::mixedList);
    QVariantMap stored;
    QString placed;
    {
        MainWindowDriver driver(fixture.root());
        driver.window().resize(1000, 600);
        QVERIFY(driver.load(list));
        QTRY_COMPARE(driver.view()->width(), 1000);
        dragHandle(mainSplitter(driver.view()), 1, QPoint(-60, 0));
        dragHandle(leftSplitter(driver.view()), 1, QPoint(0, -40));
        placed = splitterLayout(driver.view());
        QVERIFY(driver.window().close());
        const QByteArray left = leftSplitter(driver.view())->saveState();
        QTRY_COMPARE(genoramaSettings().value(QStringLiteral("leftSplitterPos")).toByteArray(), left);
        QCOMPARE(genoramaSettings().value(QStringLiteral("mainSplitterPos")).toByteArray(),
                 mainSplitter(driver.view())->saveState());
        for (const StoredSplitter &splitter : storedSplitters)
            stored.insert(QLatin1String(splitter.key), genoramaSettings().value(QLatin1String(splitter.key)));
    }
    MainWindowDriver driver(fixture.root(), stored);
    driver.window().resize(1000, 600);
    QVERIFY(driver.load(list));
    QTRY_COMPARE(driver.view()->width(), 1000);
    QCOMPARE(splitterLayout(driver.view()), placed);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

// A view of thousands of rows frees millions of small blocks when it goes: a view of one row
// put in its place leaves the process with little more than it had before the large one.
void TestLoadCommands::memoryOfReplacedViewGoesBack()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator keeps freed memory for itself");
#endif
    FixtureDatabase files;
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_000100");
    genome.genes = FixtureDatabase::genes(4000);
    QByteArray all;
    for (const FixtureDatabase::Gene &gene : std::as_const(genome.genes)) {
        genome.cogLines << ViewFixture::hit(gene.gi, QStringLiteral("COG%1").arg(gene.gi.toInt() % 50, 4, 10, QLatin1Char('0')),
                                            100, 1, 3);
        all += gene.gi.toLatin1() + '\n';
    }
    files.addGenome(genome);
    MainWindowDriver driver(files.root());
    QVERIFY(driver.load(lists.write(genome.genes.constFirst().gi)));
    const qint64 small = residentKilobytes();
    QVERIFY(driver.load(lists.write(all)));
    const qint64 large = residentKilobytes();
    QVERIFY(driver.load(lists.write(genome.genes.constFirst().gi)));
    const qint64 replaced = residentKilobytes();
    QVERIFY2(replaced - small < (large - small) / 4,
             qPrintable(QStringLiteral("%1 kB, %2 kB with 4,000 rows, then %3 kB").arg(small).arg(large).arg(replaced)));
    QCOMPARE(driver.problems(), QString());
}

QTEST_MAIN(TestLoadCommands)
#include "tst_loadcommands.moc"
