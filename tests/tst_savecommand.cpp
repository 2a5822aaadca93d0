#include "atomicfileset.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "viewfixture.h"

#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// A file of the user's own where a save would write.
bool writeUsersFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("mine") == 4;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in the folder, hidden files and temporary files included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file system of its own for as long as it lives, small enough to be filled: a tmpfs,
// which only root may mount.
class SmallFileSystem
{
public:
    SmallFileSystem()
    {
        if (::mount("tmpfs", qPrintable(folder.path()), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") == 0)
            mounted = true;
        else
            failure = QString::fromLocal8Bit(strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (mounted)
            ::umount2(qPrintable(folder.path()), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return mounted; }
    QString error() const { return failure; }
    QString path() const { return folder.path(); }
    QString filler() const { return QDir(folder.path()).filePath(QStringLiteral("filler")); }

    // Fills the file system to its last byte, then gives back the bytes asked for.
    bool fillLeaving(qint64 bytes)
    {
        QFile file(filler());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (file.write(block) > 0) {
        }
        return file.resize(std::max<qint64>(0, file.size() - bytes));
    }

private:
    QTemporaryDir folder;
    bool mounted = false;
    QString failure;
};

// The bytes a tmpfs takes for a file of the size: whole pages.
qint64 pagesFor(qint64 size)
{
    return (size + 4095) / 4096 * 4096;
}

// The first page of a PDF as a reader shows it, at 300 dots per inch; a null image when
// pdftoppm cannot draw it.
QImage renderedPage(const QString &pdf)
{
    const QString output = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, output});
    return QImage(output + QStringLiteral(".png"));
}

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 250 || qGreen(pixel) < 250 || qBlue(pixel) < 250;
}

// What a reader shows at the page's edge: empty when no ink touches it, else where it does.
QString inkAtEdge(const QImage &page)
{
    const int right = page.width() - 1;
    const int bottom = page.height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (isInk(page.pixel(x, 0)))
            return QStringLiteral("top edge at x %1").arg(x);
        if (isInk(page.pixel(x, bottom)))
            return QStringLiteral("bottom edge at x %1").arg(x);
    }
    for (int y = 0; y <= bottom; ++y) {
        if (isInk(page.pixel(0, y)))
            return QStringLiteral("left edge at y %1").arg(y);
        if (isInk(page.pixel(right, y)))
            return QStringLiteral("right edge at y %1").arg(y);
    }
    return QString();
}

// How far from the page's bottom edge the lowest ink ends, in pixels.
int marginBelowInk(const QImage &page)
{
    for (int y = page.height() - 1; y >= 0; --y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y)))
                return page.height() - 1 - y;
    return -1;
}

const QString notSaved = QStringLiteral("Could not save PDF '%1'.");

// A PDF as a reader needs it: from its header to the end-of-file mark its writer ends with.
bool isWholePdf(const QString &path)
{
    const QByteArray content = contentOf(path);
    return content.startsWith("%PDF-") && content.trimmed().endsWith("%%EOF");
}

// The size of a PDF's page, which tells a drawing from its legend.
QByteArray pageBoxOf(const QString &path)
{
    const QByteArray content = contentOf(path);
    const int box = content.indexOf("/MediaBox");
    return box < 0 ? QByteArray() : content.mid(box, content.indexOf(']', box) - box + 1);
}

// What the process of savechild did and printed.
struct ChildSave
{
    bool ended = false;
    bool crashed = false;
    int exitCode = -1;
    int killedBeforeStep = 0;
    int steps = -1;
    QStringList warnings;
    QStringList statuses;
};

// A main window in a process of its own saves as target, killed before the given step of
// the commit or under a file-size limit in bytes when they are not 0; its settings and
// temporary folders are its own.
ChildSave runSaveChild(const QString &target, int killBeforeStep, qint64 fileSizeLimit,
                       const QString &program = QStringLiteral(SAVE_CHILD))
{
    ChildSave run;
    // A killed child cannot remove its fixture: its temporary folders go with this one.
    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(scratch.path()).filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, {target, QString::number(killBeforeStep), QString::number(fileSizeLimit)});
    run.ended = child.waitForFinished(120000);
    run.crashed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("killed before step ")))
            run.killedBeforeStep = line.mid(19).toInt();
        else if (line.startsWith(QLatin1String("steps ")))
            run.steps = line.mid(6).toInt();
        else if (line.startsWith(QLatin1String("warning ")))
            run.warnings << line.mid(8).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        else if (line.startsWith(QLatin1String("status ")))
            run.statuses << line.mid(7);
    }
    return run;
}

} // namespace

// File > "Save" through the real main window: what it writes, what it asks before replacing
// the user's files, and that a save that cannot be whole leaves everything as it was.
class TestSaveCommand : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesDrawingAndLegend_data();
    void saveWritesDrawingAndLegend();
    void savedPagesHoldEveryItem_data();
    void savedPagesHoldEveryItem();
    void saveAsksOnceBeforeReplacing_data();
    void saveAsksOnceBeforeReplacing();
    void saveBareNameOverExistingFile_data();
    void saveBareNameOverExistingFile();
    void saveRefusesWhatIsNotAFile_data();
    void saveRefusesWhatIsNotAFile();
    void saveThroughLinkKeepsLink();
    void saveOntoFullFileSystem_data();
    void saveOntoFullFileSystem();
    void filesPutBackWhenOneCannotGoIn();
    void saveRefusesOneFileUnderTwoNames_data();
    void saveRefusesOneFileUnderTwoNames();
    void saveReplacesHardLinkedFiles();
    void killAtEachStepLeavesWholeFiles_data();
    void killAtEachStepLeavesWholeFiles();
    void saveUnderFileSizeLimit();
    void saveReplacesLongName();
    void failedSaveDoesNotSaySaved();
    void saveRefusesOtherSuffixes_data();
    void saveRefusesOtherSuffixes();
    void saveWithoutViewDoesNothing();

private:
    ViewFixture fixture;
    ListFolder lists;
};

void TestSaveCommand::savedPagesHoldEveryItem_data()
{
    QTest::addColumn<bool>("tree");
    QTest::newRow("table") << false;
    QTest::newRow("tree") << true;
}

// A reader shows every arrow, line and text of the drawing and of the legend whole, outlines
// included: no ink touches a page's edge. In the tree the drawing ends with the arrows of its
// last row, and its page ends just below them.
void TestSaveCommand::savedPagesHoldEveryItem()
{
    QFETCH(bool, tree);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is needed to draw the saved pages");
    MainWindowDriver driver(fixture.root());
    // Rows in two genomes, so the tree ends with a row of genes, and domains for the legend.
    QVERIFY(driver.load(lists.write(QByteArray("202\n102\n"))));
    QVERIFY(driver.trigger(QStringLiteral("By Domains")));
    if (tree)
        QVERIFY(driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QTemporaryDir folder;
    driver.answerFileDialog(QDir(folder.path()).filePath(QStringLiteral("map.pdf")));
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    for (const QString &name : {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")}) {
        const QImage page = renderedPage(QDir(folder.path()).filePath(name));
        QVERIFY2(!page.isNull(), qPrintable(name));
        QVERIFY2(marginBelowInk(page) >= 0, qPrintable(name + QStringLiteral(" shows nothing")));
        QCOMPARE(inkAtEdge(page), QString());
    }
    if (tree) {
        // A point is about four pixels at 300 dots per inch.
        const int margin = marginBelowInk(renderedPage(QDir(folder.path()).filePath(QStringLiteral("map.pdf"))));
        QVERIFY2(margin <= 8, qPrintable(QStringLiteral("%1 pixels below the last row").arg(margin)));
    }
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("refused");
    // What stands at each name: "file" (the user's), "folder", "dangling link", or nothing. The
    // file dialog opens a folder chosen by its name: a bare name is saved under map.pdf.
    QTest::newRow("folder as the drawing") << QStringLiteral("map") << QStringLiteral("folder") << QString()
                                           << QStringLiteral("map.pdf");
    QTest::newRow("folder as the legend") << QStringLiteral("map.pdf") << QStringLiteral("file")
                                          << QStringLiteral("folder") << QStringLiteral("map_CS.pdf");
    QTest::newRow("dangling link as the legend") << QStringLiteral("map.pdf") << QString()
                                                 << QStringLiteral("dangling link") << QStringLiteral("map_CS.pdf");
}

// A name taken by something that is not a file is refused before anything is written or
// asked: the question would name only files, and the user's drawing beside a folder named
// like its legend stays as it was.
void TestSaveCommand::saveRefusesWhatIsNotAFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, drawing);
    QFETCH(QString, legend);
    QFETCH(QString, refused);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QDir saved(folder.path());
    const auto place = [&](const QString &what, const QString &name) {
        const QString path = saved.filePath(name);
        if (what == QLatin1String("file"))
            return writeUsersFile(path);
        if (what == QLatin1String("folder"))
            return saved.mkdir(name);
        if (what == QLatin1String("dangling link"))
            return QFile::link(saved.filePath(QStringLiteral("nowhere")), path);
        return true;
    };
    QVERIFY(place(drawing, QStringLiteral("map.pdf")));
    QVERIFY(place(legend, QStringLiteral("map_CS.pdf")));
    const QStringList before = entriesOf(folder.path());
    const QString status = driver.status();
    driver.answerFileDialog(saved.filePath(typed));
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.takeWarnings(), QStringList({notSaved.arg(refused) + QStringLiteral("\n\nNot a regular file.")}));
    QCOMPARE(entriesOf(folder.path()), before);
    if (drawing == QLatin1String("file"))
        QCOMPARE(contentOf(saved.filePath(QStringLiteral("map.pdf"))), QByteArray("mine"));
    QCOMPARE(driver.status(), status);
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("savePath")).toString(), QDir::homePath());
    QCOMPARE(driver.problems(), QString());
}

// A drawing saved over a link to the user's file replaces that file, and the link stays.
void TestSaveCommand::saveThroughLinkKeepsLink()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QDir saved(folder.path());
    QVERIFY(saved.mkdir(QStringLiteral("figures")));
    const QString file = saved.filePath(QStringLiteral("figures/map.pdf"));
    QVERIFY(writeUsersFile(file));
    QVERIFY(QFile::link(file, saved.filePath(QStringLiteral("map.pdf"))));
    driver.saveReplacing(saved.filePath(QStringLiteral("map.pdf")));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QVERIFY(QFileInfo(saved.filePath(QStringLiteral("map.pdf"))).isSymLink());
    QVERIFY(isPdf(file));
    QVERIFY(isPdf(saved.filePath(QStringLiteral("map_CS.pdf"))));
    QCOMPARE(entriesOf(folder.path()), QStringList({QStringLiteral("figures"), QStringLiteral("map.pdf"),
                                                    QStringLiteral("map_CS.pdf")}));
    QCOMPARE(entriesOf(saved.filePath(QStringLiteral("figures"))), QStringList({QStringLiteral("map.pdf")}));
    QCOMPARE(driver.status(), QStringLiteral("PDF 'map.pdf' was saved"));
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveOntoFullFileSystem_data()
{
    QTest::addColumn<bool>("usersFiles");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("failed");
    // The room left: a page, more than the legend takes but less than the drawing, or enough
    // for the drawing alone.
    QTest::newRow("a page left") << false << QStringLiteral("page") << QStringLiteral("map.pdf");
    QTest::newRow("a page left, the user's files replaced") << true << QStringLiteral("page") << QStringLiteral("map.pdf");
    QTest::newRow("room for the legend") << false << QStringLiteral("legend") << QStringLiteral("map.pdf");
    QTest::newRow("room for the legend, the user's files replaced")
        << true << QStringLiteral("legend") << QStringLiteral("map.pdf");
    QTest::newRow("room for the drawing") << false << QStringLiteral("drawing") << QStringLiteral("map_CS.pdf");
    QTest::newRow("room for the drawing, the user's files replaced")
        << true << QStringLiteral("drawing") << QStringLiteral("map_CS.pdf");
}

// On a full file system nothing is saved and nothing is lost: the warning names the file that
// did not fit, with the system's reason, the user's files stay as they were, no temporary file
// is left, and the next save starts where the last successful one was. Once there is room,
// the same save gives both files.
void TestSaveCommand::saveOntoFullFileSystem()
{
    QFETCH(bool, usersFiles);
    QFETCH(QString, room);
    QFETCH(QString, failed);
    MainWindowDriver driver(fixture.root());
    // Rows enough for a drawing many times the size of its legend.
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList.repeated(100))));
    QVERIFY(driver.trigger(QStringLiteral("By Domains")));
    const QTemporaryDir roomy;
    driver.answerFileDialog(QDir(roomy.path()).filePath(QStringLiteral("map.pdf")));
    driver.trigger(QStringLiteral("Save"));
    const qint64 drawingSize = QFileInfo(QDir(roomy.path()).filePath(QStringLiteral("map.pdf"))).size();
    const qint64 legendSize = QFileInfo(QDir(roomy.path()).filePath(QStringLiteral("map_CS.pdf"))).size();
    QVERIFY(drawingSize > pagesFor(legendSize) + 2 * 4096);
    const QString roomyFolder = QDir(roomy.path()).canonicalPath();
    const qint64 left = room == QLatin1String("page")     ? 4096
                        : room == QLatin1String("legend") ? pagesFor(legendSize) + 4096
                                                          : pagesFor(drawingSize);

    SmallFileSystem small;
    if (!small.isMounted())
        QSKIP(qPrintable(QStringLiteral("No small file system to fill: mounting a tmpfs needs root (%1)").arg(small.error())));
    const QDir full(small.path());
    if (usersFiles) {
        QVERIFY(writeUsersFile(full.filePath(QStringLiteral("map.pdf"))));
        QVERIFY(writeUsersFile(full.filePath(QStringLiteral("map_CS.pdf"))));
    }
    QVERIFY(small.fillLeaving(left));
    const QStringList before = entriesOf(small.path());
    const auto save = [&]() {
        driver.answer<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->directory().absolutePath(), roomyFolder);
            QVERIFY(MainWindowDriver::chooseFile(dialog, full.filePath(QStringLiteral("map.pdf"))));
        });
        if (usersFiles)
            driver.answer<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        driver.trigger(QStringLiteral("Save"));
    };
    save();
    const QStringList warnings = driver.takeWarnings();
    QCOMPARE(warnings.size(), 1);
    // The system's reason, in the user's language: not the word of a file that never failed.
    const QString prefix = notSaved.arg(failed) + QStringLiteral("\n\n");
    QVERIFY2(warnings.first().startsWith(prefix), qPrintable(warnings.first()));
    const QString reason = warnings.first().mid(prefix.size()).chopped(1);
    QVERIFY2(!reason.isEmpty() && reason != QFile().errorString(), qPrintable(warnings.first()));
    QCOMPARE(entriesOf(small.path()), before);
    if (usersFiles) {
        QCOMPARE(contentOf(full.filePath(QStringLiteral("map.pdf"))), QByteArray("mine"));
        QCOMPARE(contentOf(full.filePath(QStringLiteral("map_CS.pdf"))), QByteArray("mine"));
    }
    // The status no longer tells of the save before.
    QCOMPARE(driver.status(), QString());

    QVERIFY(QFile::remove(small.filler()));
    save();
    QCOMPARE(driver.takeWarnings(), QStringList());
    QVERIFY(isPdf(full.filePath(QStringLiteral("map.pdf"))));
    QVERIFY(isPdf(full.filePath(QStringLiteral("map_CS.pdf"))));
    QCOMPARE(entriesOf(small.path()), QStringList({QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")}));
    QCOMPARE(driver.status(), QStringLiteral("PDF 'map.pdf' was saved"));
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("savePath")).toString(), full.canonicalPath());
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveWritesDrawingAndLegend_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("legend");
    QTest::newRow("pdf") << QStringLiteral("map.pdf") << QStringLiteral("map.pdf") << QStringLiteral("map_CS.pdf");
    QTest::newRow("capitals") << QStringLiteral("map.PDF") << QStringLiteral("map.PDF") << QStringLiteral("map_CS.pdf");
    QTest::newRow("no suffix") << QStringLiteral("map") << QStringLiteral("map.pdf") << QStringLiteral("map_CS.pdf");
    QTest::newRow("a final dot") << QStringLiteral("map.") << QStringLiteral("map.pdf") << QStringLiteral("map_CS.pdf");
}

void TestSaveCommand::saveWritesDrawingAndLegend()
{
    QFETCH(QString, typed);
    QFETCH(QString, drawing);
    QFETCH(QString, legend);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    QStringList startFolders;
    driver.answer<QFileDialog>([&](QFileDialog *dialog) {
        startFolders << dialog->directory().absolutePath() << dialog->windowTitle();
        startFolders += dialog->nameFilters();
        QVERIFY(MainWindowDriver::chooseFile(dialog, QDir(folder.path()).filePath(typed)));
    });
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(startFolders, QStringList({QDir::homePath(), QStringLiteral("Save"), QStringLiteral("PDF (*.pdf)"),
                                        QStringLiteral("All files (*)")}));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), QStringList({drawing, legend}));
    QVERIFY(isPdf(QDir(folder.path()).filePath(drawing)));
    QVERIFY(isPdf(QDir(folder.path()).filePath(legend)));
    QCOMPARE(driver.status(), QStringLiteral("PDF '%1' was saved").arg(drawing));
    QCOMPARE(driver.takeWarnings(), QStringList());
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("savePath")).toString(), QDir(folder.path()).canonicalPath());
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveAsksOnceBeforeReplacing_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("question");
    const QString legend = QStringLiteral("A file 'map_CS.pdf' already exists.\nDo you want to replace it?");
    const QString both = QStringLiteral("Files 'map.pdf' and 'map_CS.pdf' already exist.\nDo you want to replace them?");
    const QStringList bothFiles = {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")};
    QTest::newRow("legend replaced") << QStringList({QStringLiteral("map_CS.pdf")}) << true << legend;
    QTest::newRow("legend kept") << QStringList({QStringLiteral("map_CS.pdf")}) << false << legend;
    QTest::newRow("both replaced") << bothFiles << true << both;
    QTest::newRow("both kept") << bothFiles << false << both;
    QTest::newRow("drawing kept") << QStringList({QStringLiteral("map.pdf")}) << false
                                  << QStringLiteral("A file 'map.pdf' already exists.\nDo you want to replace it?");
}

// Saving map.pdf writes map_CS.pdf too: one question names every file that would be
// replaced, before either is written, and the file dialog asks nothing of its own.
void TestSaveCommand::saveAsksOnceBeforeReplacing()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QDir saved(folder.path());
    for (const QString &name : std::as_const(existing))
        QVERIFY(writeUsersFile(saved.filePath(name)));
    const QString status = driver.status();
    QStringList questions;
    driver.answerFileDialog(saved.filePath(QStringLiteral("map.pdf")));
    driver.answer<QMessageBox>([&](QMessageBox *box) {
        questions << box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(questions, QStringList({question}));
    QCOMPARE(driver.takeWarnings(), QStringList());
    for (const QString &name : {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")}) {
        QFile file(saved.filePath(name));
        if (replace)
            QVERIFY2(isPdf(file.fileName()), qPrintable(name));
        else
            QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                     existing.contains(name) ? QByteArray("mine") : QByteArray());
    }
    QCOMPARE(driver.status(), replace ? QStringLiteral("PDF 'map.pdf' was saved") : status);
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveBareNameOverExistingFile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("file replaced") << true;
    QTest::newRow("file kept") << false;
}

// The dialog asks about nothing; "map.pdf", the name a bare "map" is saved under, is asked
// about before it is replaced.
void TestSaveCommand::saveBareNameOverExistingFile()
{
    QFETCH(bool, replace);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("map.pdf"));
    QVERIFY(writeUsersFile(existing));
    QString question;
    driver.answerFileDialog(QDir(folder.path()).filePath(QStringLiteral("map")));
    driver.answer<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(question, QStringLiteral("A file 'map.pdf' already exists.\nDo you want to replace it?"));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(isPdf(existing), replace);
    QCOMPARE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("map_CS.pdf"))), replace);
    QCOMPARE(driver.problems(), QString());
}

// The last step of a save, should it fail: the first file is in place when the second cannot
// go in, here because its folder went in the meantime. The first target is put back as it
// was, and nothing else is left beside it.
void TestSaveCommand::filesPutBackWhenOneCannotGoIn()
{
    const QTemporaryDir folder;
    const QDir root(folder.path());
    QVERIFY(root.mkdir(QStringLiteral("kept")) && root.mkdir(QStringLiteral("gone")));
    const QString first = root.filePath(QStringLiteral("kept/map.pdf"));
    QVERIFY(writeUsersFile(first));
    AtomicFileSet files;
    QIODevice *drawing = files.add(first);
    QIODevice *legend = files.add(root.filePath(QStringLiteral("gone/map_CS.pdf")));
    QVERIFY(drawing && legend);
    QVERIFY(drawing->write("new drawing") > 0 && legend->write("new legend") > 0);
    QVERIFY(QDir(root.filePath(QStringLiteral("gone"))).removeRecursively());
    QVERIFY(!files.commit());
    QCOMPARE(files.failedTarget(), root.filePath(QStringLiteral("gone/map_CS.pdf")));
    QVERIFY(!files.errorString().isEmpty());
    QCOMPARE(contentOf(first), QByteArray("mine"));
    QCOMPARE(entriesOf(root.filePath(QStringLiteral("kept"))), QStringList({QStringLiteral("map.pdf")}));
}

void TestSaveCommand::saveRefusesOneFileUnderTwoNames_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("legend");
    // How the names lead to one file: a link from one name to the other, the same file
    // under both (hard links), or a link through a link to the folder.
    QTest::newRow("drawing a link to the legend") << QStringLiteral("link") << QStringLiteral("file");
    QTest::newRow("legend a link to the drawing") << QStringLiteral("file") << QStringLiteral("link");
    QTest::newRow("hard links of one file") << QStringLiteral("file") << QStringLiteral("hard link");
    QTest::newRow("through a link to the folder") << QStringLiteral("link through folder") << QStringLiteral("file");
}

// Both names leading to one file would leave the legend under both and the drawing nowhere:
// that is refused before anything is asked or written, and the file stays as it was.
void TestSaveCommand::saveRefusesOneFileUnderTwoNames()
{
    QFETCH(QString, drawing);
    QFETCH(QString, legend);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QDir saved(folder.path());
    const QString drawingPath = saved.filePath(QStringLiteral("map.pdf"));
    const QString legendPath = saved.filePath(QStringLiteral("map_CS.pdf"));
    const auto place = [&](const QString &what, const QString &path, const QString &other) {
        if (what == QLatin1String("file"))
            return writeUsersFile(path);
        if (what == QLatin1String("link"))
            return QFile::link(QFileInfo(other).fileName(), path);
        if (what == QLatin1String("hard link"))
            return ::link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0;
        return QFile::link(QStringLiteral("."), saved.filePath(QStringLiteral("here"))) &&
               QFile::link(QStringLiteral("here/") + QFileInfo(other).fileName(), path);
    };
    // The file first, then what leads to it.
    if (drawing == QLatin1String("file")) {
        QVERIFY(place(drawing, drawingPath, legendPath));
        QVERIFY(place(legend, legendPath, drawingPath));
    } else {
        QVERIFY(place(legend, legendPath, drawingPath));
        QVERIFY(place(drawing, drawingPath, legendPath));
    }
    const QStringList before = entriesOf(folder.path());
    const QString status = driver.status();
    driver.answerFileDialog(drawingPath);
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.takeWarnings(),
             QStringList({notSaved.arg(QStringLiteral("map.pdf")) +
                          QStringLiteral("\n\nThe drawing and its legend would be the same file.")}));
    QCOMPARE(entriesOf(folder.path()), before);
    QCOMPARE(contentOf(drawingPath), QByteArray("mine"));
    QCOMPARE(driver.status(), status);
    QCOMPARE(driver.problems(), QString());
}

// Names that are hard links of other files are two files all the same: the drawing and the
// legend replace them, and the files they were linked with keep the user's content.
void TestSaveCommand::saveReplacesHardLinkedFiles()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir reference;
    driver.answerFileDialog(QDir(reference.path()).filePath(QStringLiteral("map.pdf")));
    driver.trigger(QStringLiteral("Save"));
    QTemporaryDir folder;
    const QDir saved(folder.path());
    for (const QString &name : {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")}) {
        QVERIFY(writeUsersFile(saved.filePath(QStringLiteral("kept_") + name)));
        QCOMPARE(::link(QFile::encodeName(saved.filePath(QStringLiteral("kept_") + name)).constData(),
                        QFile::encodeName(saved.filePath(name)).constData()),
                 0);
    }
    driver.saveReplacing(saved.filePath(QStringLiteral("map.pdf")));
    QCOMPARE(driver.takeWarnings(), QStringList());
    for (const QString &name : {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")}) {
        QVERIFY2(isWholePdf(saved.filePath(name)), qPrintable(name));
        QCOMPARE(pageBoxOf(saved.filePath(name)), pageBoxOf(QDir(reference.path()).filePath(name)));
        QCOMPARE(contentOf(saved.filePath(QStringLiteral("kept_") + name)), QByteArray("mine"));
    }
    QVERIFY(pageBoxOf(saved.filePath(QStringLiteral("map.pdf"))) != pageBoxOf(saved.filePath(QStringLiteral("map_CS.pdf"))));
    QCOMPARE(driver.status(), QStringLiteral("PDF 'map.pdf' was saved"));
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::killAtEachStepLeavesWholeFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("usersFiles");
    QTest::addColumn<int>("steps");
    // New files go in by two renames; replacing the user's keeps the old drawing by a link
    // first, or, where the link fails, by a copy, and removes it last.
    QTest::newRow("new files") << QStringLiteral(SAVE_CHILD) << false << 2;
    QTest::newRow("the user's files replaced") << QStringLiteral(SAVE_CHILD) << true << 4;
    QTest::newRow("the user's files replaced, no hard links")
        << QStringLiteral(SAVE_CHILD_WITHOUT_HARD_LINKS) << true << 5;
}

// A save killed before any step of its commit leaves under each name a whole file, the old
// one or the new one, and beside them only hidden files of its own, which the next save to
// the same name removes: afterwards the folder holds just the drawing and its legend.
void TestSaveCommand::killAtEachStepLeavesWholeFiles()
{
    QFETCH(QString, program);
    QFETCH(bool, usersFiles);
    QFETCH(int, steps);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const QStringList names = {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")};
    const QFileDevice::Permissions usersMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    // Qt's permissions of the user running the test, besides the file's own.
    const QFileDevice::Permissions userPermissions = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (int step = 1; step <= steps + 1; ++step) {
        const QString at = QStringLiteral("killed before step %1: ").arg(step);
        QTemporaryDir folder;
        const QDir saved(folder.path());
        if (usersFiles)
            for (const QString &name : names)
                QVERIFY(writeUsersFile(saved.filePath(name)) && QFile::setPermissions(saved.filePath(name), usersMode));
        const ChildSave run = runSaveChild(saved.filePath(QStringLiteral("map.pdf")), step, 0, program);
        QVERIFY2(run.ended, qPrintable(at + QStringLiteral("the save did not end")));
        if (step > steps) {
            QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(at + QStringLiteral("a whole save failed")));
            QCOMPARE(run.steps, steps);
            QCOMPARE(run.warnings, QStringList());
            QCOMPARE(entriesOf(folder.path()), names);
            // A replaced file's successor has its permissions.
            for (const QString &name : names)
                if (usersFiles)
                    QCOMPARE(QFileInfo(saved.filePath(name)).permissions() & ~userPermissions, usersMode);
            continue;
        }
        QCOMPARE(run.killedBeforeStep, step);
        for (const QString &name : names) {
            const QString path = saved.filePath(name);
            const bool whole = isWholePdf(path) || (usersFiles ? contentOf(path) == "mine" : !QFileInfo::exists(path));
            QVERIFY2(whole, qPrintable(at + name + QStringLiteral(" is not a whole file")));
        }
        const QStringList entries = entriesOf(folder.path());
        for (const QString &entry : entries)
            QVERIFY2(names.contains(entry) || entry.startsWith(QLatin1String(".genorama-")),
                     qPrintable(at + entry + QStringLiteral(" left")));

        driver.saveReplacing(saved.filePath(QStringLiteral("map.pdf")));
        QCOMPARE(driver.takeWarnings(), QStringList());
        QCOMPARE(entriesOf(folder.path()), names);
        for (const QString &name : names)
            QVERIFY2(isWholePdf(saved.filePath(name)), qPrintable(at + name));
    }
    QCOMPARE(driver.problems(), QString());
}

// A file-size limit below the drawing's size is a save that cannot be done, as a full disk
// is: the window warns with the system's reason and goes on, the user's files as they were.
void TestSaveCommand::saveUnderFileSizeLimit()
{
    QTemporaryDir folder;
    const QDir saved(folder.path());
    for (const QString &name : {QStringLiteral("map.pdf"), QStringLiteral("map_CS.pdf")})
        QVERIFY(writeUsersFile(saved.filePath(name)));
    const QStringList before = entriesOf(folder.path());
    const ChildSave run = runSaveChild(saved.filePath(QStringLiteral("map.pdf")), 0, 4096);
    QVERIFY2(run.ended && !run.crashed, "the window ended with the save");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.warnings, QStringList({notSaved.arg(QStringLiteral("map.pdf")) + QStringLiteral("\n\n") +
                                        qt_error_string(EFBIG) + QLatin1Char('.')}));
    QCOMPARE(run.statuses, QStringList({QStringLiteral("Genes were colored by protein COGs"),
                                        QStringLiteral("Genes were colored by protein domains")}));
    QCOMPARE(entriesOf(folder.path()), before);
    QCOMPARE(contentOf(saved.filePath(QStringLiteral("map.pdf"))), QByteArray("mine"));
    QCOMPARE(contentOf(saved.filePath(QStringLiteral("map_CS.pdf"))), QByteArray("mine"));
}

// A name as long as a file system takes, its legend's three characters longer, is saved and
// then replaced: the files the save writes on the way have short names of their own.
void TestSaveCommand::saveReplacesLongName()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    const QString stem(247, QLatin1Char('g'));
    const QString drawing = QDir(folder.path()).filePath(stem + QStringLiteral(".pdf"));
    for (int time = 0; time < 2; ++time) {
        driver.saveReplacing(drawing);
        QCOMPARE(driver.takeWarnings(), QStringList());
        QCOMPARE(entriesOf(folder.path()), QStringList({stem + QStringLiteral(".pdf"), stem + QStringLiteral("_CS.pdf")}));
        QCOMPARE(driver.status(), QStringLiteral("PDF '%1.pdf' was saved").arg(stem));
    }
    QCOMPARE(driver.problems(), QString());
}

// After a save that failed, the status bar no longer tells of the one before.
void TestSaveCommand::failedSaveDoesNotSaySaved()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    driver.answerFileDialog(QDir(folder.path()).filePath(QStringLiteral("map.pdf")));
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.status(), QStringLiteral("PDF 'map.pdf' was saved"));
    driver.answerFileDialog(QDir(folder.path()).filePath(QStringLiteral("gone/map.pdf")));
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.takeWarnings(), QStringList({notSaved.arg(QStringLiteral("map.pdf")) + QStringLiteral("\n\n") +
                                                 qt_error_string(ENOENT) + QLatin1Char('.')}));
    QCOMPARE(driver.status(), QString());
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveRefusesOtherSuffixes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::newRow("png") << QStringLiteral("map.png")
                         << QStringLiteral("Could not save PDF 'map.png'.\n\nPlease, give the file the suffix .pdf.");
    QTest::newRow("ols") << QStringLiteral("map.OLS") << QStringLiteral("Sorry, this option is currently unavailable.");
}

void TestSaveCommand::saveRefusesOtherSuffixes()
{
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QTemporaryDir folder;
    driver.answerFileDialog(QDir(folder.path()).filePath(typed));
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.takeWarnings(), QStringList({warning}));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("savePath")).toString(), QDir::homePath());
    QCOMPARE(driver.problems(), QString());
}

void TestSaveCommand::saveWithoutViewDoesNothing()
{
    MainWindowDriver driver(fixture.root());
    driver.trigger(QStringLiteral("Save"));
    QCOMPARE(driver.problems(), QString());
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("savePath")).toString(), QString());
}

QTEST_MAIN(TestSaveCommand)
#include "tst_savecommand.moc"
