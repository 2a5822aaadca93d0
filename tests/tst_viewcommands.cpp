/*
 * Drives the real main window through MainWindowDriver to check the view and colour commands.
 * These are the colour modes from the menu and from the combo box, hatching, intergenic spaces,
 * the neighbourhood radius, the thresholds, the colour scheme and architecture texts pasted into
 * their dialogs, the gene menu and the legend's colour dialog. Most tests load ViewFixture's
 * database with its mixed list. SmallDatabase builds a one-genome database whose annotation files
 * a test can delete so that a read fails. The store tests block the settings with a file in place
 * of their folder or with FullDisk, and check that a colour the store refused is neither reported
 * nor shown.
 */
#include "colorarchitecturesdialog.h"
#include "centralwidget.h"
#include "colortextedit.h"
#include "database.h"
#include "fixturedatabase.h"
#include "fulldisk.h"
#include "listfolder.h"
#include "loadcolorschemedialog.h"
#include "mainwindowdriver.h"
#include "rightwidget.h"
#include "setradiusdialog.h"
#include "setvaluesdialog.h"
#include "viewfixture.h"
#include "viewitems.h"

#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsView>
#include <QTextBrowser>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QtTest>

#include <optional>

namespace {

// The action texts in the combo box's order. The view's colorMode counts the other way, so combo
// index 0, COGs, is mode 3.
const QStringList modes = {QStringLiteral("By COGs"), QStringLiteral("By Domains"),
                           QStringLiteral("By COG Architectures"), QStringLiteral("By Domain Architectures")};

QComboBox *comboBox(const MainWindowDriver &driver, const QString &name)
{
    // Looks up by object name and gives nullptr when no combo box has the name.
    // commandsGiveFocusBack relies on this to tell combo box names from action texts.
    return driver.window().findChild<QComboBox *>(name);
}

// Pastes the text into a colour text dialog and presses its accept button.
void pasteAndAccept(QDialog *dialog, const QString &text, const QString &button)
{
    auto *edit = dialog->findChild<ColorTextEdit *>();
    QVERIFY(edit);
    // QClipboard takes ownership of the mime data, so it is not deleted here. The text goes
    // through the clipboard, so it reaches the edit by its own paste path.
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
    edit->paste();
    QVERIFY(MainWindowDriver::clickButton(dialog, button));
    QVERIFY(!dialog->isVisible());
}

// The store's folder is taken by a file, which keeps the store from being written by anyone,
// root included.
void blockSettingsStore()
{
    // The folder comes from the path of the settings file. Removing it also removes the store that
    // was there.
    const QString folder = QFileInfo(genoramaSettings().fileName()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    // The file stays on disk once blocker closes at the end of the function, so the folder path
    // keeps pointing at a file.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}

// The colour that the next start of the program reads for the key: the store's file as it
// lies on disk, read afresh (Qt answers every settings object of the file from its cache).
QColor colorOnDisk(const QString &key)
{
    // The temporary folder and its copy go when the function returns.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.conf"));
    if (!QFile::copy(genoramaSettings().fileName(), copy))
        return QColor();
    return QSettings(copy, QSettings::IniFormat).value(key).value<QColor>();
}

QStringList sorted(QStringList list)
{
    // For legends whose order is not checked.
    list.sort();
    return list;
}

// Every item of a scene in stacking order, one line each: its kind, place, stacking,
// visibility, size, text and every data slot the items use, absent ones as such.
QStringList itemLines(const QGraphicsScene *scene)
{
    QStringList lines;
    // viewLines passes a null scene when the view has no legend.
    if (!scene)
        return lines;
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    for (const QGraphicsItem *item : items) {
        QString line;
        QDebug out(&line);
        // A top-level item shows 0 as its parent's type.
        out << item->type() << (item->parentItem() ? item->parentItem()->type() : 0) << item->scenePos()
            << item->zValue() << item->isVisible() << item->boundingRect();
        if (const auto *text = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
            out << text->text() << text->brush().color();
        // Runs through every data slot from Drawing::GeneKey to Drawing::RowY. An unset slot is
        // written as absent, so a slot set in one view and not in another shows in the comparison.
        for (int slot = Drawing::GeneKey; slot <= Drawing::RowY; ++slot)
            out << (item->data(slot).isValid() ? item->data(slot) : QStringLiteral("absent"));
        lines.append(line);
    }
    return lines;
}

// The legend as a user reads it: each key and its colour, from the top.
QStringList legendColors(const MainWidget *view)
{
    QStringList lines;
    const QStringList keys = ViewItems::legendKeys(view);
    for (const QString &key : keys)
        lines.append(key + QLatin1Char(' ') + ViewItems::legendColor(view, key).name());
    return lines;
}

QStringList viewLines(const MainWidget *view)
{
    const auto *legend = view ? view->findChild<BottomWidget *>() : nullptr;
    // The scene's lines, then a legend: marker, then the legend scene's lines. This way an item
    // cannot pass from one part to the other unnoticed.
    return itemLines(ViewItems::scene(view)) + QStringList(QStringLiteral("legend:"))
         + itemLines(legend ? legend->legendScene() : nullptr);
}

// One genome of seven genes: 1003 with two Pfam domains and a COG, 1004 with a
// transmembrane helix.
struct SmallDatabase
{
    SmallDatabase()
    {
        FixtureDatabase::Genome genome;
        genome.folder = QStringLiteral("NC_000100");
        genome.accession = QStringLiteral("NC_000100");
        // Seven genes, gi 1000 to 1006, so genes[3] is 1003.
        genome.genes = FixtureDatabase::genes(7);
        // Gives 1003 a protein of 300 residues, which covers the hit ranges up to 250.
        genome.genes[3].sequence = QString(300, QLatin1Char('M'));
        genome.pfamLines = {ViewFixture::hit(QStringLiteral("1003"), QStringLiteral("PF00001"), 100, 10, 100),
                            ViewFixture::hit(QStringLiteral("1003"), QStringLiteral("PF00002"), 100, 150, 250)};
        genome.cogLines = {ViewFixture::hit(QStringLiteral("1003"), QStringLiteral("COG0001"), 100, 10, 250)};
        genome.membraneLines = {QStringLiteral("1004\t1")};
        // addGenome answers the genome's folder, from which file builds the annotation paths.
        folder = files.addGenome(genome);
        list = lists.write(QByteArray("1003\n1004\n"));
    }

    QString file(const QString &prefix) const
    {
        // Annotation files are named by a prefix and the accession. The tests remove c, d and m,
        // which the warnings name as the COG, domain and membrane files.
        return QDir(folder).filePath(prefix + QStringLiteral("_NC_000100.txt"));
    }

    FixtureDatabase files;
    ListFolder lists;
    QString folder;
    QString list;
};

} // namespace

// The view and colour commands through the real main window: hatching, intergenic spaces,
// the colour modes, the radius, the thresholds, the colour texts, the gene menu and the
// colour dialog.
class TestViewCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void colorModes_data();
    void colorModes();
    void unreadableAnnotationKeepsModeInEffect_data();
    void unreadableAnnotationKeepsModeInEffect();
    void unreadableAnnotationBeforeFirstColoring();
    void hatching();
    void unreadableMembraneAnnotation();
    void intergenicSpaces();
    void commandsGiveFocusBack_data();
    void commandsGiveFocusBack();
    void radiusByComboBox();
    void radiusByDialog_data();
    void radiusByDialog();
    void radiusAndValuesWithoutList();
    void thresholdsRecolor();
    void thresholdsTurnTableIntoNoMatchSentence();
    void colorArchitectures();
    void colorArchitecturesWithoutList();
    void colorScheme_data();
    void colorScheme();
    void colorTextPressesPlaceCursor();
    void geneMenu();
    void colorAndDecolor();
    void colorWithoutSignificantHits_data();
    void colorWithoutSignificantHits();
    void chooseColor_data();
    void chooseColor();
    void unwritableSettings_data();
    void unwritableSettings();
    void refusedColorNeverShown_data();
    void refusedColorNeverShown();
    void colorsKeptWhileStoreRefusesWrites_data();
    void colorsKeptWhileStoreRefusesWrites();
    void commandsLeaveRowsAsBuilt_data();
    void commandsLeaveRowsAsBuilt();

private:
    ViewFixture fixture;
    ListFolder lists;
};

void TestViewCommands::init()
{
    // Each test starts with an empty clipboard, so a paste takes only what that test put there.
    QGuiApplication::clipboard()->clear();
}

void TestViewCommands::colorModes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byComboBox");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("message");
    // Only the listed genes are coloured: 102 (three domains), 103 (two COGs), 703 (one
    // domain); 102 and 103 are drawn in each other's rows.
    const QStringList cogSegments = QStringList(4, QStringLiteral("103"));
    const QStringList domainSegments = QStringList(6, QStringLiteral("102"));
    const QStringList cogs = {QStringLiteral("COG0002"), QStringLiteral("COG0003")};
    const QStringList domains = {QStringLiteral("PF00001"), QStringLiteral("PF00002"), QStringLiteral("PF00003"),
                                 QStringLiteral("PF00010")};
    const QStringList cogArchitectures = {QStringLiteral("COG0002|COG0003")};
    const QStringList domainArchitectures = {QStringLiteral("PF00001|PF00002|PF00003"), QStringLiteral("PF00010")};
    for (const bool byComboBox : {false, true}) {
        const char *road = byComboBox ? "combo box" : "menu";
        // Index is the position in modes and in the combo box; the mode expected is 3 minus it.
        // The architecture modes draw no segments.
        QTest::addRow("COGs by %s", road) << 0 << byComboBox << 3 << cogs << cogSegments
                                          << QStringLiteral("Genes were colored by protein COGs");
        QTest::addRow("domains by %s", road) << 1 << byComboBox << 2 << domains << domainSegments
                                             << QStringLiteral("Genes were colored by protein domains");
        QTest::addRow("COG architectures by %s", road)
            << 2 << byComboBox << 1 << cogArchitectures << QStringList()
            << QStringLiteral("Genes were colored by protein COG architectures");
        QTest::addRow("domain architectures by %s", road)
            << 3 << byComboBox << 0 << domainArchitectures << QStringList()
            << QStringLiteral("Genes were colored by protein domain architectures");
    }
}

void TestViewCommands::colorModes()
{
    QFETCH(int, index);
    QFETCH(bool, byComboBox);
    QFETCH(int, mode);
    QFETCH(QStringList, legend);
    QFETCH(QStringList, segments);
    QFETCH(QString, message);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // From another mode, so that the choice changes it.
    const int other = index == 3 ? 2 : 3;
    comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(other);
    // Hatching is switched on before the choice, so the check below shows it re-applied by the new
    // colouring.
    driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"))->setChecked(true);
    // Both routes must trigger the menu action exactly once, so the combo box goes through the
    // action and not around it.
    QSignalSpy triggered(driver.action(modes.at(index)), &QAction::triggered);
    if (byComboBox)
        comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(index);
    else
        driver.trigger(modes.at(index));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(driver.view()->colorMode(), mode);
    QCOMPARE(sorted(ViewItems::legendKeys(driver.view())), legend);
    QCOMPARE(ViewItems::shownGenes(driver.view(), true), segments);
    QVERIFY(driver.action(modes.at(index))->isChecked());
    // The menu and the combo box end on the same mode whichever route chose it.
    QCOMPARE(comboBox(driver, QStringLiteral("colorGenesComboBox"))->currentIndex(), index);
    // The single-hit modes re-apply the hatching first; their own message stays.
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({QStringLiteral("103")}));
    QCOMPARE(driver.status(), message);
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::unreadableAnnotationKeepsModeInEffect_data()
{
    QTest::addColumn<bool>("byComboBox");
    QTest::newRow("menu") << false;
    QTest::newRow("combo box") << true;
}

// The domain file goes after the load: the choice of "By Domains" warns once, and the
// menu and the combo box go back to the COGs the rows are still coloured by. The next
// choice tries the read again.
void TestViewCommands::unreadableAnnotationKeepsModeInEffect()
{
    QFETCH(bool, byComboBox);
    SmallDatabase small;
    MainWindowDriver driver(small.files.root());
    QVERIFY(driver.load(small.list));
    // Removed after the load, which has already coloured by COGs from its own file.
    QVERIFY(QFile::remove(small.file(QStringLiteral("d"))));
    const QStringList legend = ViewItems::legendKeys(driver.view());
    const QString status = driver.status();
    QComboBox *box = comboBox(driver, QStringLiteral("colorGenesComboBox"));
    QSignalSpy comboChanged(box, &QComboBox::currentIndexChanged);
    // The second attempt shows that the failed read is not remembered: the file is looked for
    // again and the warning comes again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (byComboBox)
            box->setCurrentIndex(1);
        else
            driver.trigger(QStringLiteral("By Domains"));
        QCOMPARE(driver.takeWarnings(),
                 QStringList({QStringLiteral("Could not load a domain annotation.\n\nDatabase error in NC_000100/d_NC_000100.txt: "
                                             "No such file or directory.")}));
        QVERIFY(driver.action(QStringLiteral("By COGs"))->isChecked());
        QVERIFY(!driver.action(QStringLiteral("By Domains"))->isChecked());
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(driver.view()->colorMode(), int(ColorMode::Cogs));
        QCOMPARE(ViewItems::legendKeys(driver.view()), legend);
        QCOMPARE(driver.status(), status);
    }
    // Only the test's own changes to index 1 are counted. The box's way back to 0 emits no
    // currentIndexChanged, and the menu route never moves it.
    QCOMPARE(comboChanged.count(), byComboBox ? 2 : 0);
    QCOMPARE(driver.problems(), QString());
}

// No mode is in effect before the first colouring of a list: the menu keeps the mode chosen,
// to be tried again. The COG file goes once the list is read: the folder has to hold it
// while the load looks for genome folders.
void TestViewCommands::unreadableAnnotationBeforeFirstColoring()
{
    SmallDatabase small;
    MainWindowDriver driver(small.files.root());
    // The connection ends with context at the end of the test, so no later status message removes
    // a file.
    QObject context;
    QObject::connect(driver.window().statusBar(), &QStatusBar::messageChanged, &context,
                     [&](const QString &message) {
                         if (message.startsWith(QStringLiteral("A text file")))
                             QFile::remove(small.file(QStringLiteral("c")));
                     });
    QVERIFY(driver.load(small.list));
    const QString missingCogs = QStringLiteral("Could not load a COG annotation.\n\nDatabase error in "
                                               "NC_000100/c_NC_000100.txt: No such file or directory.");
    // One warning, from the first colouring of the list.
    QCOMPARE(driver.takeWarnings(), QStringList({missingCogs}));
    QCOMPARE(driver.view()->colorMode(), int(ColorMode::None));
    // The menu still shows By COGs checked, though no mode is in effect.
    QVERIFY(driver.action(QStringLiteral("By COGs"))->isChecked());
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList());
    // No mode is in effect, so Color has no hits to speak of: only the colouring it runs again
    // warns.
    driver.answerMenu(QStringLiteral("Color"));
    driver.window().showGeneMenu(QPoint(100, 100));
    QCOMPARE(driver.takeWarnings(), QStringList({missingCogs}));
    // The domain file is still there, so this colouring works and sets the combo box as well.
    driver.trigger(QStringLiteral("By Domains"));
    QCOMPARE(driver.view()->colorMode(), int(ColorMode::Domains));
    QCOMPARE(comboBox(driver, QStringLiteral("colorGenesComboBox"))->currentIndex(), 1);
    QCOMPARE(driver.takeWarnings(), QStringList());
}

void TestViewCommands::hatching()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QAction *hatching = driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"));
    // Switched off before the membrane annotation was read: nothing to take away.
    const QString status = driver.status();
    // The action is already unchecked, so setChecked(false) would emit nothing. The slot is called
    // directly to take the switching-off path with nothing read yet.
    QMetaObject::invokeMethod(&driver.window(), "markGenesOfMembraneProteins", Q_ARG(bool, false));
    QCOMPARE(driver.status(), status);

    hatching->setChecked(true);
    // In the mixed list only 103 is marked.
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({QStringLiteral("103")}));
    QCOMPARE(driver.status(), QStringLiteral("Genes of presumably membrane proteins were marked with hatching"));
    hatching->setChecked(false);
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList());
    QCOMPARE(driver.status(), QStringLiteral("Genes of presumably membrane proteins are not marked"));
    QCOMPARE(driver.problems(), QString());
}

// The action stays checked and nothing is hatched; switching it off then does nothing, and
// on again reads anew. A sorting, which hatches after its colouring by COGs has, tries once.
void TestViewCommands::unreadableMembraneAnnotation()
{
    SmallDatabase small;
    MainWindowDriver driver(small.files.root());
    QVERIFY(driver.load(small.list));
    const QString membrane = small.file(QStringLiteral("m"));
    // The file is kept in memory so that it can be put back for the last part of the test.
    QFile file(membrane);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    QVERIFY(QFile::remove(membrane));
    const QStringList notRead = {QStringLiteral("Could not load a membrane annotation.\n\nDatabase error in "
                                                "NC_000100/m_NC_000100.txt: No such file or directory.")};
    QAction *hatching = driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"));
    const QString status = driver.status();
    hatching->setChecked(true);
    QCOMPARE(driver.takeWarnings(), notRead);
    QVERIFY(hatching->isChecked());
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList());
    // Nothing was hatched, so switching off shows no status of its own.
    hatching->setChecked(false);
    QCOMPARE(driver.status(), status);
    hatching->setChecked(true);
    QCOMPARE(driver.takeWarnings(), notRead);
    // The sorting colours by COGs and then hatches, and the hatching tries the read once more.
    driver.trigger(QStringLiteral("Sort Genomes By Taxonomy"));
    QCOMPARE(driver.takeWarnings(), notRead);
    // The failed hatching leaves the colouring's status in place.
    QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COGs"));
    // Switched off before the file comes back, so that the next setChecked(true) toggles and reads
    // again.
    hatching->setChecked(false);

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    hatching->setChecked(true);
    // 1004 is the gene of the membrane line in SmallDatabase.
    QCOMPARE(ViewItems::hatchedGenes(driver.view()), QStringList({QStringLiteral("1004")}));
    QCOMPARE(driver.takeWarnings(), QStringList());
}

void TestViewCommands::intergenicSpaces()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QAction *show = driver.action(QStringLiteral("Show Intergenic Spaces"));
    // Spaces are shown right after a load.
    const int shown = ViewItems::shownIntergeneCount(driver.view());
    QVERIFY(shown > 0);
    show->setChecked(false);
    QCOMPARE(ViewItems::shownIntergeneCount(driver.view()), 0);
    QCOMPARE(driver.status(), QStringLiteral("Intergenic spaces are not shown"));
    show->setChecked(true);
    // Switching back on brings back exactly as many spaces as there were.
    QCOMPARE(ViewItems::shownIntergeneCount(driver.view()), shown);
    QCOMPARE(driver.status(), QStringLiteral("Intergenic spaces were shown as lines"));
}

void TestViewCommands::commandsGiveFocusBack_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("intergenic spaces") << QStringLiteral("Show Intergenic Spaces");
    QTest::newRow("hatching") << QStringLiteral("Mark Genes Of Membrane Proteins");
    QTest::newRow("colour mode") << QStringLiteral("By Domains");
    QTest::newRow("radius") << QStringLiteral("neighborhoodComboBox");
}

// The commands of the view hand the keyboard back to the window, away from the drawing.
void TestViewCommands::commandsGiveFocusBack()
{
    QFETCH(QString, command);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // The offscreen platform leaves the focus with the progress dialog that the load hid.
    driver.window().windowHandle()->requestActivate();
    QTRY_VERIFY(driver.window().isActiveWindow());
    QWidget *inView = nullptr;
    const QList<QWidget *> widgets = driver.view()->findChildren<QWidget *>();
    // Takes the first visible widget of the view that takes focus on a click.
    for (QWidget *widget : widgets)
        if (!inView && widget->isVisible() && (widget->focusPolicy() & Qt::ClickFocus))
            inView = widget;
    QVERIFY(inView);
    inView->setFocus(Qt::OtherFocusReason);
    QVERIFY(inView->hasFocus());
    // Only the radius row names a combo box; the other rows name actions.
    if (QComboBox *box = comboBox(driver, command))
        box->setCurrentIndex(1);
    else
        driver.trigger(command);
    // The annotation read activates its progress dialog, which the offscreen platform does not
    // hand back: the focus is looked for within the window.
    QCOMPARE(driver.window().focusWidget(), &driver.window());
}

// Radius 1 shows the listed gene with one neighbour on each side, and the colouring and the
// intergenic spaces follow.
void TestViewCommands::radiusByComboBox()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(QByteArray("703\n"))));
    // The default radius shows 7 genes around 703.
    QCOMPARE(ViewItems::shownGenes(driver.view(), false).size(), 7);
    const int spaces = ViewItems::shownIntergeneCount(driver.view());
    // Combo index 0 is radius 1: 3 genes, and 2 spaces between them.
    comboBox(driver, QStringLiteral("neighborhoodComboBox"))->setCurrentIndex(0);
    QCOMPARE(ViewItems::shownGenes(driver.view(), false),
             QStringList({QStringLiteral("702"), QStringLiteral("703"), QStringLiteral("704")}));
    QCOMPARE(ViewItems::shownIntergeneCount(driver.view()), 2);
    QVERIFY(spaces > 2);
    // The status counts the genes of a neighbourhood: 2 × radius + 1.
    QCOMPARE(driver.status(), QStringLiteral("A number of genes in a neighborhood was tuned to 3 genes"));
    // The radius reaches the store only once the window closes, before the check reads it.
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("neighborhoodRadius")).toInt(), 1);
}

void TestViewCommands::radiusByDialog_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("comboChanges");
    QTest::newRow("2 to 1") << 2 << 1 << 1;
    QTest::newRow("same radius") << 2 << 2 << 0;
}

void TestViewCommands::radiusByDialog()
{
    QFETCH(int, from);
    QFETCH(int, chosen);
    QFETCH(int, comboChanges);
    // The driver starts with the radius in its settings, so the dialog has it to offer.
    MainWindowDriver driver(fixture.root(), {{QStringLiteral("neighborhoodRadius"), from}});
    QVERIFY(driver.load(lists.write(QByteArray("703\n"))));
    QComboBox *box = comboBox(driver, QStringLiteral("neighborhoodComboBox"));
    QSignalSpy changed(box, &QComboBox::currentIndexChanged);
    int offered = -1;
    // The handler runs when the dialog opens. It records the size the dialog offers and picks the
    // row's radius; index is radius − 1.
    driver.answer<SetRadiusDialog>([&](SetRadiusDialog *dialog) {
        auto *sizes = dialog->findChild<QComboBox *>();
        offered = sizes->currentIndex();
        sizes->setCurrentIndex(chosen - 1);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Set Neighborhood..."));
    QCOMPARE(offered, from - 1);
    // Choosing the radius already in effect leaves the combo box alone.
    QCOMPARE(changed.count(), comboChanges);
    QCOMPARE(box->currentIndex(), chosen - 1);
    QCOMPARE(ViewItems::shownGenes(driver.view(), false).size(), 2 * chosen + 1);
    QCOMPARE(driver.status(), QStringLiteral("A number of genes in a neighborhood was tuned to %1 genes").arg(2 * chosen + 1));
    QCOMPARE(driver.problems(), QString());
}

// Without a list the radius and the thresholds are still set, reported and stored.
void TestViewCommands::radiusAndValuesWithoutList()
{
    MainWindowDriver driver(fixture.root());
    driver.answer<SetRadiusDialog>([](SetRadiusDialog *dialog) {
        // Index 6 is radius 7: 15 genes.
        dialog->findChild<QComboBox *>()->setCurrentIndex(6);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Set Neighborhood..."));
    QCOMPARE(driver.status(), QStringLiteral("A number of genes in a neighborhood was tuned to 15 genes"));
    driver.answer<SetValuesDialog>([](SetValuesDialog *dialog) {
        const auto *tabs = dialog->findChild<QTabWidget *>();
        // Tab 2 sets maximumOverlapping to 0 and tab 3 sets trustworthyBitScore to 30.
        // minimumBitScore keeps its 33, as checked below.
        tabs->widget(2)->findChild<QSpinBox *>()->setValue(0);
        tabs->widget(3)->findChild<QSpinBox *>()->setValue(30);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Advanced Settings..."));
    QCOMPARE(driver.status(), QStringLiteral("Tuned values were saved"));
    // Neither dialog made a view, since no list was loaded.
    QVERIFY(!driver.view());
    driver.window().close();
    QCOMPARE(genoramaSettings().value(QStringLiteral("neighborhoodRadius")).toInt(), 7);
    QCOMPARE(genoramaSettings().value(QStringLiteral("minimumBitScore")).toInt(), 33);
    QCOMPARE(genoramaSettings().value(QStringLiteral("maximumOverlapping")).toInt(), 0);
    QCOMPARE(genoramaSettings().value(QStringLiteral("trustworthyBitScore")).toInt(), 30);
    QCOMPARE(driver.problems(), QString());
}

// A minimum score above 100 leaves 103 only the COG scoring 120: one hit, no segments.
void TestViewCommands::thresholdsRecolor()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QCOMPARE(sorted(ViewItems::legendKeys(driver.view())),
             QStringList({QStringLiteral("COG0002"), QStringLiteral("COG0003")}));
    // The pane shows 103 before the thresholds change, so the reset afterwards can be seen.
    showGene(*driver.view(), QStringLiteral("103"), driver.database());
    int offered = 0;
    driver.answer<SetValuesDialog>([&](SetValuesDialog *dialog) {
        auto *score = dialog->findChild<QTabWidget *>()->widget(0)->findChild<QSpinBox *>();
        offered = score->value();
        score->setValue(110);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Advanced Settings..."));
    // 33 is the minimum score in effect before the change.
    QCOMPARE(offered, 33);
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList({QStringLiteral("COG0003")}));
    QCOMPARE(ViewItems::shownGenes(driver.view(), true), QStringList());
    // The new thresholds clear the gene shown.
    QVERIFY(driver.view()->currentGeneId().isEmpty());
    QCOMPARE(driver.status(), QStringLiteral("Tuned values were saved"));
    // A new load keeps the new threshold.
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList({QStringLiteral("COG0003")}));
    QCOMPARE(driver.problems(), QString());
}

// New thresholds reset the pane; the next click on the gene shows them: its three domains,
// scoring 100, no longer pass a minimum of 101.
void TestViewCommands::thresholdsTurnTableIntoNoMatchSentence()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(QByteArray("102\n"))));
    driver.trigger(QStringLiteral("By Domains"));
    // Clicks the centre of gene 102's first drawing. ensureVisible scrolls it inside the viewport
    // first, so that the mapped point lands on it.
    const auto clickGene = [&driver]() {
        const QList<Gene *> genes = ViewItems::wholeGenes(driver.view(), QStringLiteral("102"));
        QVERIFY(!genes.isEmpty());
        QGraphicsView *view = ViewItems::scene(driver.view())->views().constFirst();
        const QPointF centre = genes.constFirst()->sceneBoundingRect().center();
        view->ensureVisible(QRectF(centre, QSizeF(1, 1)), 20, 20);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(centre));
    };
    clickGene();
    // Before the change the pane lists the gene's domains, among them PF00003.
    QVERIFY2(shownText(*driver.view()).contains(QStringLiteral("PF00003")), qPrintable(shownText(*driver.view())));
    QVERIFY(!shownText(*driver.view()).contains(QStringLiteral("No significant Pfam-A matches.")));
    driver.answer<SetValuesDialog>([](SetValuesDialog *dialog) {
        dialog->findChild<QTabWidget *>()->widget(0)->findChild<QSpinBox *>()->setValue(101);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Advanced Settings..."));
    // The pane is reset by the new thresholds, before any click.
    QVERIFY(!shownText(*driver.view()).contains(QStringLiteral("PF00003")));
    clickGene();
    QVERIFY2(shownText(*driver.view()).contains(QStringLiteral("No significant Pfam-A matches.")), qPrintable(shownText(*driver.view())));
    QVERIFY(!shownText(*driver.view()).contains(QStringLiteral("PF00003")));
    QCOMPARE(driver.problems(), QString());
}

// 101 is no listed gene: only the architecture typed colours it.
void TestViewCommands::colorArchitectures()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // Combo index 2 colours by COG architectures.
    comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(2);
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList({QStringLiteral("COG0002|COG0003")}));
    driver.answer<ColorArchitecturesDialog>(
        [](ColorArchitecturesDialog *dialog) { pasteAndAccept(dialog, QStringLiteral("cog0001\tthe first\n"), QStringLiteral("Color")); });
    driver.trigger(QStringLiteral("Color Architectures..."));
    QCOMPARE(sorted(ViewItems::legendKeys(driver.view())),
             QStringList({QStringLiteral("COG0001"), QStringLiteral("COG0002|COG0003")}));
    QCOMPARE(driver.status(), QStringLiteral("Loaded protein architectures were colored"));
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::colorArchitecturesWithoutList()
{
    MainWindowDriver driver(fixture.root());
    // No list is loaded, so the text reaches no view.
    driver.answer<ColorArchitecturesDialog>(
        [](ColorArchitecturesDialog *dialog) { pasteAndAccept(dialog, QStringLiteral("COG0001"), QStringLiteral("Color")); });
    driver.trigger(QStringLiteral("Color Architectures..."));
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not load protein architectures.\n\nThere is nothing to color.")}));
    // The refused text leaves nothing behind for a later load.
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(2);
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList({QStringLiteral("COG0002|COG0003")}));
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::colorScheme_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("warnings");
    // Colour and key may come in either order. A third column is a comment, a blank line is
    // skipped, and lower-case pf00001 is stored as PF00001.
    QTest::newRow("both orders and a comment")
        << QStringLiteral("red\tpf00001\n#00ff00\tPF00002|PF00003\n\n#008080\tCOG5016\tSome comments...\n"
                          "COG0002\t#0000ff\n")
        << QVariantMap({{QStringLiteral("PF00001"), QColor(Qt::red)},
                        {QStringLiteral("PF00002|PF00003"), QColor(Qt::green)},
                        {QStringLiteral("COG5016"), QColor(0, 128, 128)},
                        {QStringLiteral("COG0002"), QColor(Qt::blue)}})
        << QStringList();
    // When both columns name a colour, the first is taken as the key and stored upper-cased.
    QTest::newRow("two colour names") << QStringLiteral("red\tblue")
                                      << QVariantMap({{QStringLiteral("RED"), QColor(Qt::blue)}}) << QStringList();
    // A "/" or "\" in a key would make settings groups beside the program's own keys.
    QTest::newRow("keys that are no accessions")
        << QStringLiteral("red\tdatabase/Path\n#ff0000\tPF1\\evil\nblue\tPF 2\nred\tPF3|\n#00ff00\tone\tPF00001\n"
                          "justone\n")
        << QVariantMap({{QStringLiteral("ONE"), QColor(Qt::green)}}) << QStringList();
    // #12 is no colour, so nothing is stored. That gives one warning, and the status keeps the
    // colouring's message.
    QTest::newRow("nothing to store") << QStringLiteral("justone\nred\tPF/1\n\n#12\tPF00001") << QVariantMap()
                                      << QStringList({QStringLiteral("Could not load a color scheme.")});
}

// The colours go to the store under the accessions, upper-cased by the dialog, and the
// rows take them at once.
void TestViewCommands::colorScheme()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, warnings);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // Keys stored before, so that only the keys the scheme added are checked.
    const QStringList keysBefore = genoramaSettings().allKeys();
    driver.answer<LoadColorSchemeDialog>(
        [&](LoadColorSchemeDialog *dialog) { pasteAndAccept(dialog, text, QStringLiteral("Save")); });
    driver.trigger(QStringLiteral("Load Color Scheme..."));
    QCOMPARE(driver.takeWarnings(), warnings);
    QStringList added = genoramaSettings().allKeys();
    for (const QString &key : keysBefore)
        added.removeOne(key);
    for (const QString &key : std::as_const(added))
        QVERIFY2(stored.contains(key), qPrintable(key));
    // No key made a settings group.
    QCOMPARE(genoramaSettings().childGroups(), QStringList());
    for (auto colour = stored.cbegin(); colour != stored.cend(); ++colour)
        QCOMPARE(genoramaSettings().value(colour.key()).value<QColor>(), colour.value().value<QColor>());
    // COG0002 is in the mixed list's legend, so its new colour shows there at once.
    if (stored.contains(QStringLiteral("COG0002")))
        QCOMPARE(ViewItems::legendColor(driver.view(), QStringLiteral("COG0002")), QColor(Qt::blue));
    QCOMPARE(driver.status(), warnings.isEmpty() ? QStringLiteral("A color scheme was loaded")
                                                 : QStringLiteral("Genes were colored by protein COGs"));
    QCOMPARE(driver.problems(), QString());
}

// Once the example is gone, a click in the user's text places the cursor and a drag selects,
// so that a colour scheme can be mended where it is wrong.
void TestViewCommands::colorTextPressesPlaceCursor()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const auto mend = [](LoadColorSchemeDialog *dialog) {
        auto *edit = dialog->findChild<ColorTextEdit *>();
        QVERIFY(edit);
        QWidget *page = edit->viewport();
        // The viewport point of a document position, inside its character cell.
        const auto pointAt = [edit](int position) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(position);
            const QRect cell = edit->cursorRect(cursor);
            return QPoint(cell.x() + 1, cell.center().y());
        };
        // The first click takes the example away and leaves an empty text to type into.
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!edit->showsExample());
        QTest::keyClicks(edit, QStringLiteral("PF00001"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("PF00002\tblue"));

        // A block's length counts its block separator, so length − 1 is the position just after
        // the first line's last character.
        const int firstLineEnd = edit->document()->firstBlock().length() - 1;
        QTest::mouseClick(page, Qt::LeftButton, {}, pointAt(firstLineEnd));
        QCOMPARE(edit->textCursor().position(), firstLineEnd);
        QTest::keyClicks(edit, QStringLiteral("\tred"));

        const QTextBlock secondLine = edit->document()->lastBlock();
        // 20 pixels past the last character, so the drag covers the whole second line.
        const QPoint pastSecondLine = pointAt(secondLine.position() + secondLine.length() - 1) + QPoint(20, 0);
        QTest::mousePress(page, Qt::LeftButton, {}, pointAt(secondLine.position()));
        QTest::mouseMove(page, pastSecondLine);
        QTest::mouseRelease(page, Qt::LeftButton, {}, pastSecondLine);
        // Typing next replaces the selection.
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("PF00002\tblue"));
        QTest::keyClicks(edit, QStringLiteral("COG0001\t#00ff00"));
        // The line typed without a colour became PF00001 red, and the selected line was replaced.
        QCOMPARE(edit->toPlainText(), QStringLiteral("PF00001\tred\nCOG0001\t#00ff00"));
        QVERIFY(MainWindowDriver::clickButton(dialog, QStringLiteral("Save")));
    };
    driver.answer<LoadColorSchemeDialog>([&mend](LoadColorSchemeDialog *dialog) {
        mend(dialog);
        // Still open when a check failed.
        if (dialog->isVisible())
            dialog->reject();
    });
    driver.trigger(QStringLiteral("Load Color Scheme..."));
    // A failed check inside the handler returns only from the lambda; the failure is caught here.
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(genoramaSettings().value(QStringLiteral("PF00001")).value<QColor>(), QColor(Qt::red));
    QCOMPARE(genoramaSettings().value(QStringLiteral("COG0001")).value<QColor>(), QColor(Qt::green));
    // PF00002 was replaced before Save, so it never reached the store.
    QVERIFY(!genoramaSettings().contains(QStringLiteral("PF00002")));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::geneMenu()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QStringList entries;
    bool openedThere = false;
    // The handler records the entries and where the menu opened. It then closes the menu so that
    // showGeneMenu can return.
    driver.answer<QMenu>([&](QMenu *menu) {
        for (const QAction *action : menu->actions())
            entries << action->text();
        openedThere = MainWindowDriver::openedAt(menu, QPoint(300, 200));
        menu->close();
    });
    driver.window().showGeneMenu(QPoint(300, 200));
    QCOMPARE(entries, QStringList({QStringLiteral("Color"), QStringLiteral("Decolor")}));
    QVERIFY(openedThere);
    QCOMPARE(driver.problems(), QString());
}

// Color takes the architecture of the gene shown; Decolor takes it away, also from the
// listed genes that were coloured from the start.
void TestViewCommands::colorAndDecolor()
{
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // Combo index 2: COG architectures.
    comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(2);
    // 101 is not listed; showing it makes its architecture the one Color takes.
    showGene(*driver.view(), QStringLiteral("101"), driver.database());
    driver.answerMenu(QStringLiteral("Color"));
    driver.window().showGeneMenu(QPoint(100, 100));
    QCOMPARE(sorted(ViewItems::legendKeys(driver.view())),
             QStringList({QStringLiteral("COG0001"), QStringLiteral("COG0002|COG0003")}));
    QCOMPARE(driver.status(), QStringLiteral("Genes were colored by protein COG architectures"));

    // 103 is a listed gene with architecture COG0002|COG0003.
    showGene(*driver.view(), QStringLiteral("103"), driver.database());
    driver.answerMenu(QStringLiteral("Decolor"));
    driver.window().showGeneMenu(QPoint(100, 100));
    QCOMPARE(ViewItems::legendKeys(driver.view()), QStringList({QStringLiteral("COG0001")}));
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::colorWithoutSignificantHits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("gene");
    QTest::addColumn<QString>("warning");
    const QString pfam = QStringLiteral("Could not color a selected gene.\n\nNo significant Pfam-A matches.");
    const QString cogs = QStringLiteral("Could not color a selected gene.\n\nNo significant COGs matches.");
    // 102 has no COG hits, and 101 no Pfam hits. With no gene shown, Color warns as for a gene
    // without COGs.
    QTest::newRow("COGs") << 0 << QStringLiteral("102") << cogs;
    QTest::newRow("domains") << 1 << QStringLiteral("101") << pfam;
    QTest::newRow("COG architectures") << 2 << QStringLiteral("102") << cogs;
    QTest::newRow("domain architectures") << 3 << QStringLiteral("101") << pfam;
    QTest::newRow("no gene shown") << 0 << QString() << cogs;
}

void TestViewCommands::colorWithoutSignificantHits()
{
    QFETCH(int, index);
    QFETCH(QString, gene);
    QFETCH(QString, warning);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    // The mode decides which annotation the warning names.
    comboBox(driver, QStringLiteral("colorGenesComboBox"))->setCurrentIndex(index);
    const QStringList legend = ViewItems::legendKeys(driver.view());
    if (!gene.isEmpty())
        showGene(*driver.view(), gene, driver.database());
    driver.answerMenu(QStringLiteral("Color"));
    driver.window().showGeneMenu(QPoint(100, 100));
    QCOMPARE(driver.takeWarnings(), QStringList({warning}));
    // Coloured again all the same.
    QVERIFY(driver.view()->currentGeneId().isEmpty());
    QCOMPARE(ViewItems::legendKeys(driver.view()), legend);
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::chooseColor_data()
{
    QTest::addColumn<QColor>("chosen");
    QTest::newRow("chosen") << QColor(Qt::red);
    QTest::newRow("cancelled") << QColor();
}

// The legend's colour dialog: Qt's own, titled "Set Color", starting at the entry's colour.
void TestViewCommands::chooseColor()
{
    QFETCH(QColor, chosen);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const QColor before = ViewItems::legendColor(driver.view(), QStringLiteral("COG0002"));
    QVERIFY(before.isValid());
    QColor offered;
    QString title;
    bool native = true;
    // The handler records what the dialog offers; the driver then answers with chosen. The
    // cancelled row passes an invalid colour.
    driver.answerColorDialog(chosen, [&](QColorDialog *dialog) {
        offered = dialog->currentColor();
        title = dialog->windowTitle();
        // Qt's own dialog is the one with DontUseNativeDialog set.
        native = !dialog->testOption(QColorDialog::DontUseNativeDialog);
    });
    driver.window().chooseColor(QStringLiteral("COG0002"), before);
    QCOMPARE(offered, before);
    QCOMPARE(title, QStringLiteral("Set Color"));
    QVERIFY(!native);
    // A cancelled dialog leaves both the store and the legend at the old colour.
    const QColor after = chosen.isValid() ? chosen : before;
    QCOMPARE(genoramaSettings().value(QStringLiteral("COG0002")).value<QColor>(), after);
    QCOMPARE(ViewItems::legendColor(driver.view(), QStringLiteral("COG0002")), after);
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::unwritableSettings_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("a color scheme") << QStringLiteral("Load Color Scheme...");
    QTest::newRow("a legend color") << QStringLiteral("Set Color");
    QTest::newRow("closing") << QStringLiteral("Close");
}

// What does not reach the store is not reported as done, nor is it shown: one warning names
// the settings file.
void TestViewCommands::unwritableSettings()
{
    QFETCH(QString, command);
    MainWindowDriver driver(fixture.root());
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    const QString status = driver.status();
    const QColor before = ViewItems::legendColor(driver.view(), QStringLiteral("COG0002"));
    const QString file = genoramaSettings().fileName();
    // Blocked after the load, so the load itself still reads and writes.
    blockSettingsStore();
    if (command == QLatin1String("Load Color Scheme...")) {
        driver.answer<LoadColorSchemeDialog>([](LoadColorSchemeDialog *dialog) {
            pasteAndAccept(dialog, QStringLiteral("COG0002\t#0000ff"), QStringLiteral("Save"));
        });
        driver.trigger(command);
    } else if (command == QLatin1String("Set Color")) {
        // Always a colour that differs from the one the key has.
        driver.answerColorDialog(before == Qt::blue ? Qt::red : Qt::blue);
        driver.window().chooseColor(QStringLiteral("COG0002"), before);
    } else {
        // The window still closes; the warning is the only sign of the failed save.
        QVERIFY(driver.window().close());
    }
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not save the settings.\n\nThe file '%1' cannot be written.").arg(file)}));
    QCOMPARE(driver.status(), status);
    // The legend keeps the colour from before the command.
    QCOMPARE(ViewItems::legendColor(driver.view(), QStringLiteral("COG0002")), before);
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::refusedColorNeverShown_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mode");
    QTest::newRow("a color scheme") << QStringLiteral("Load Color Scheme...") << QStringLiteral("COG0002")
                                    << QStringLiteral("By COGs");
    QTest::newRow("a legend color") << QStringLiteral("Set Color") << QStringLiteral("COG0002")
                                    << QStringLiteral("By COGs");
    // PF00001 has no colour until the list is coloured by domains.
    QTest::newRow("a color scheme for a key without color")
        << QStringLiteral("Load Color Scheme...") << QStringLiteral("PF00001") << QStringLiteral("By Domains");
}

// A colour refused by a store that can be read but not written is never shown: not by the
// colourings that follow, nor once the store takes writes again, nor at the next start. The
// key keeps its colour, or gets a random one (which never has a channel of 255) when it had
// none.
void TestViewCommands::refusedColorNeverShown()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QString, mode);
    const QColor refused = Qt::blue;
    MainWindowDriver driver(fixture.root());
    const QString list = lists.write(ViewFixture::mixedList);
    QVERIFY(driver.load(list));
    // The key's colour in the store; invalid for a key with none, such as PF00001.
    const QColor before = genoramaSettings().value(key).value<QColor>();
    {
        // Writes are refused while full lives and allowed again once it goes at the end of the
        // block.
        const FullDisk full;
        QVERIFY(full.isFull());
        if (command == QLatin1String("Set Color")) {
            driver.answerColorDialog(refused);
            driver.window().chooseColor(key, before);
        } else {
            driver.answer<LoadColorSchemeDialog>([&key](LoadColorSchemeDialog *dialog) {
                pasteAndAccept(dialog, key + QStringLiteral("\t#0000ff"), QStringLiteral("Save"));
            });
            driver.trigger(command);
        }
        QCOMPARE(driver.takeWarnings(),
                 QStringList({QStringLiteral("Could not save the settings.\n\nThe file '%1' cannot be written.")
                                  .arg(genoramaSettings().fileName())}));
        // Switching to the other mode and back recolours the list from what the program holds.
        driver.trigger(mode == QLatin1String("By COGs") ? QStringLiteral("By Domains") : QStringLiteral("By COGs"));
        driver.trigger(mode);
        const QColor shown = ViewItems::legendColor(driver.view(), key);
        QVERIFY(shown.isValid());
        QVERIFY2(shown != refused, qPrintable(shown.name()));
        if (before.isValid())
            QCOMPARE(shown, before);
    }
    // The disk takes writes again, and a new load colours anew.
    QVERIFY(driver.load(list));
    const QColor next = ViewItems::legendColor(driver.view(), key);
    QVERIFY2(next.isValid() && next != refused, qPrintable(next.name()));
    if (before.isValid())
        QCOMPARE(next, before);
    // The store's file on disk holds the colour the view shows, as a next start would read it.
    QCOMPARE(colorOnDisk(key), next);
    QCOMPARE(driver.takeWarnings(), QStringList());
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::colorsKeptWhileStoreRefusesWrites_data()
{
    QTest::addColumn<bool>("folderTaken");
    QTest::addColumn<int>("entries");
    QTest::newRow("a full disk, a store of 10 entries") << false << 10;
    QTest::newRow("a full disk, a store of 400 entries") << false << 400;
    QTest::newRow("the store's folder taken by a file") << true << 10;
}

// While the store refuses every write, each colouring of the sample list paints every key in
// the colour the key was given first, whatever the store holds, and closing warns once that
// the settings could not be saved.
void TestViewCommands::colorsKeptWhileStoreRefusesWrites()
{
    QFETCH(bool, folderTaken);
    QFETCH(int, entries);
    QVariantMap stored;
    // Keys COG9000, COG9001 and on, each padded to three digits, with the entry number modulo 255
    // as red.
    for (int entry = 0; entry < entries; ++entry)
        stored.insert(QStringLiteral("COG9%1").arg(entry, 3, 10, QLatin1Char('0')), QColor(entry % 255, 10, 20));
    // The example database starts with those entries already in the store.
    MainWindowDriver driver(QStringLiteral(EXAMPLES_DIR "/database"), stored);
    const QString file = genoramaSettings().fileName();
    // Only the full-disk rows make a FullDisk; it lives to the end of the test, past the close.
    std::optional<FullDisk> full;
    if (folderTaken) {
        blockSettingsStore();
    } else {
        full.emplace();
        QVERIFY(full->isFull());
    }
    // The blocking comes before this load, so every write from the first colouring on is refused.
    QVERIFY(driver.load(QStringLiteral(EXAMPLES_DIR "/lists/rna-polymerase.txt")));
    QVERIFY(driver.trigger(QStringLiteral("By COGs")));
    const QStringList cogs = legendColors(driver.view());
    const QStringList byCogs = viewLines(driver.view());
    // COG0085 must be in the legend, so the colouring is known to have coloured something.
    QVERIFY(ViewItems::legendKeys(driver.view()).contains(QStringLiteral("COG0085")));
    QVERIFY(driver.trigger(QStringLiteral("By Domains")));
    QVERIFY(driver.trigger(QStringLiteral("By COGs")));
    // Domains and back leave every colour and every drawn item as they were.
    QCOMPARE(legendColors(driver.view()), cogs);
    QCOMPARE(viewLines(driver.view()), byCogs);
    // The colourings warn about nothing; only closing names the file that could not be written.
    QCOMPARE(driver.takeWarnings(), QStringList());
    QVERIFY(driver.window().close());
    QCOMPARE(driver.takeWarnings(),
             QStringList({QStringLiteral("Could not save the settings.\n\nThe file '%1' cannot be written.").arg(file)}));
    QCOMPARE(driver.problems(), QString());
}

void TestViewCommands::commandsLeaveRowsAsBuilt_data()
{
    QTest::addColumn<bool>("tree");
    QTest::newRow("table") << false;
    QTest::newRow("tree") << true;
}

// A view that went through colour modes, radii, spaces, hatching and new thresholds shows
// every item and slot as a view built at once with the options it ended with.
void TestViewCommands::commandsLeaveRowsAsBuilt()
{
    QFETCH(bool, tree);
    MainWindowDriver driver(fixture.root());
    const QString list = lists.write(ViewFixture::mixedList);
    QVERIFY(driver.load(list));
    if (tree)
        driver.trigger(QStringLiteral("Sort Genomes By Taxonomy"));
    QComboBox *colours = comboBox(driver, QStringLiteral("colorGenesComboBox"));
    QComboBox *radius = comboBox(driver, QStringLiteral("neighborhoodComboBox"));
    QAction *spaces = driver.action(QStringLiteral("Show Intergenic Spaces"));
    // The combo box lists the colour modes from the last: 0 COGs, 1 domains, 3 domain
    // architectures.
    colours->setCurrentIndex(1);
    driver.action(QStringLiteral("Mark Genes Of Membrane Proteins"))->setChecked(true);
    radius->setCurrentIndex(0);
    // Spaces are toggled three times in all, so they end the opposite of how they started.
    spaces->setChecked(!spaces->isChecked());
    // Radius is set three times and ends at index 1.
    radius->setCurrentIndex(4);
    colours->setCurrentIndex(0);
    radius->setCurrentIndex(1);
    spaces->setChecked(!spaces->isChecked());
    spaces->setChecked(!spaces->isChecked());
    driver.answer<SetValuesDialog>([](SetValuesDialog *dialog) {
        dialog->findChild<QTabWidget *>()->widget(0)->findChild<QSpinBox *>()->setValue(110);
        dialog->accept();
    });
    driver.trigger(QStringLiteral("Advanced Settings..."));
    colours->setCurrentIndex(3);
    colours->setCurrentIndex(1);
    // The view as left by the commands: domains, hatching on, radius index 1, spaces toggled,
    // minimum score 110.
    const QStringList used = viewLines(driver.view());
    // More than 25 lines, so the comparison covers a real view and not a near-empty one.
    QVERIFY(used.size() > 25);
    // What shows is found where it shows, as clicks and painting look for it.
    const QList<QGraphicsItem *> items = ViewItems::scene(driver.view())->items();
    for (QGraphicsItem *item : items)
        if (item->isVisible() && !item->boundingRect().isEmpty())
            QVERIFY(ViewItems::scene(driver.view())->items(item->sceneBoundingRect().center()).contains(item));

    // The same list loaded again is built at once with the options the commands left, and must
    // draw the same lines.
    QVERIFY(driver.load(list));
    QCOMPARE(used, viewLines(driver.view()));
    QCOMPARE(driver.problems(), QString());
}

QTEST_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
