/*
 * Checks the Genorama window's menus, tool bars and actions as the user meets them: titles and
 * order, tips, icons, shortcuts, initial check states and the two tool-bar combo boxes. The
 * anonymous helpers find things as a user would: entries turns a menu or tool bar into visible
 * labels, menu looks up a menu-bar entry by title, command finds a direct-child action by its
 * text, and chooseInColorMenu clicks a mode in the popped-up colour submenu. Signal spies count
 * triggers, so each colour choice, whether made in the menu, in the combo box or by direct
 * invocation, must run its command exactly once.
 */
#include "genorama.h"
#include "temporarysettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("Tessaly"), QStringLiteral("Genorama"));
}

// The entries of a menu or tool bar as the user sees them: "-" for a separator, a widget's
// class for a widget, the submenu's title followed by ">" for a submenu.
QStringList entries(const QList<QAction *> &actions, const QWidget *host = nullptr)
{
    QStringList texts;
    for (QAction *action : actions) {
        // Checked in order: separator, then submenu, then a tool-bar widget that is not a tool
        // button, otherwise the action text. Without a tool-bar host the widget branch never
        // applies.
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (action->menu())
            texts << action->text() + QStringLiteral(" >");
        else if (auto *toolBar = qobject_cast<const QToolBar *>(host);
                 toolBar && !qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            texts << QString::fromLatin1(toolBar->widgetForAction(action)->metaObject()->className());
        else
            texts << action->text();
    }
    return texts;
}

QMenu *menu(const Genorama &window, const QString &title)
{
    // Only the bar's own actions are searched, so a submenu inside a menu is never returned by
    // title.
    const QList<QAction *> actions = window.menuBar()->actions();
    for (QAction *action : actions)
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// A command action of the window, told apart from the menus' and tool bars' own actions
// by its text.
QAction *command(const Genorama &window, const QString &text)
{
    QAction *found = nullptr;
    // Every direct-child action is scanned and the last match is kept; actions that carry a
    // submenu are skipped.
    const QList<QAction *> actions = window.findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    for (QAction *action : actions)
        if (action->text() == text && !action->menu())
            found = action;
    return found;
}

QComboBox *colorCombo(const Genorama &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("colorGenesComboBox"));
}

QComboBox *neighborhoodCombo(const Genorama &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("neighborhoodComboBox"));
}

// The order of the submenu, the combo box and the action group; index 0, By COGs, is the mode a
// fresh window starts in.
const QStringList colorModes = {QStringLiteral("By COGs"), QStringLiteral("By Domains"),
                                QStringLiteral("By COG Architectures"), QStringLiteral("By Domain Architectures")};

// Opens the "Color Genes" submenu on its own and clicks the entry with the given text, as
// the user does.
void chooseInColorMenu(const Genorama &window, const QString &text)
{
    QMenu *options = menu(window, QStringLiteral("Options"));
    QVERIFY(options);
    QMenu *colorGenes = nullptr;
    const QList<QAction *> actions = options->actions();
    // The last submenu in Options is taken; Options has exactly one, Color Genes.
    for (QAction *action : actions)
        if (action->menu())
            colorGenes = action->menu();
    QVERIFY(colorGenes);
    // Popped up on its own near the window's top-left, so the click reaches the submenu without
    // opening Options.
    colorGenes->popup(window.mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(colorGenes));
    QAction *choice = command(window, text);
    QVERIFY(choice);
    // actionGeometry is in the menu's own coordinates, so its centre is a point inside the chosen
    // entry.
    QTest::mouseClick(colorGenes, Qt::LeftButton, {}, colorGenes->actionGeometry(choice).center());
    // Clicking an entry closes the popup; QTRY waits for that, so later checks see the settled
    // state.
    QTRY_VERIFY(!colorGenes->isVisible());
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void menuBar();
    void menus_data();
    void menus();
    void toolBars();
    void actionTips_data();
    void actionTips();
    void startStates();
    void iconsFromResources_data();
    void iconsFromResources();
    void colorComboBoxItems();
    void neighborhoodItems_data();
    void neighborhoodItems();
    void comboBoxesAndLabelsTakeNoFocus();
    void sortingIsOneActionInMenuAndToolBar();
    void menuChoiceRunsColorCommandOnce_data();
    void menuChoiceRunsColorCommandOnce();
    void checkedMenuChoiceKeepsComboBox();
    void comboChoiceRunsColorCommandOnce();
    void reapplyingModeRunsColorCommandOnce();
    void exitClosesAndWritesSettings();

private:
    TemporarySettings settings;
};

void TestMenus::init()
{
    // Every slot starts from an empty store.
    store().clear();
}

void TestMenus::menuBar()
{
    Genorama window;
    // A separator sits between Options and Help.
    QCOMPARE(entries(window.menuBar()->actions()),
             QStringList({QStringLiteral("File >"), QStringLiteral("Database >"), QStringLiteral("Options >"),
                          QStringLiteral("-"), QStringLiteral("Help >")}));
}

void TestMenus::menus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("File") << QStringLiteral("File")
                          << QStringList({QStringLiteral("Load..."), QStringLiteral("Save"), QStringLiteral("-"),
                                          QStringLiteral("Exit")});
    QTest::newRow("Database") << QStringLiteral("Database")
                              << QStringList({QStringLiteral("Search Genes..."), QStringLiteral("-"),
                                              QStringLiteral("Specify Database...")});
    QTest::newRow("Options") << QStringLiteral("Options")
                             << QStringList({QStringLiteral("Sort Genomes By Taxonomy"),
                                             QStringLiteral("Mark Genes Of Membrane Proteins"),
                                             QStringLiteral("Show Intergenic Spaces"), QStringLiteral("Color Genes >"),
                                             QStringLiteral("-"), QStringLiteral("Load Color Scheme..."),
                                             QStringLiteral("Color Architectures..."), QStringLiteral("-"),
                                             QStringLiteral("Set Neighborhood..."),
                                             QStringLiteral("Advanced Settings...")});
    QTest::newRow("Help") << QStringLiteral("Help") << QStringList({QStringLiteral("About")});
}

void TestMenus::menus()
{
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    Genorama window;
    QMenu *found = menu(window, title);
    QVERIFY(found);
    QCOMPARE(entries(found->actions()), expected);
    if (title == QStringLiteral("Options")) {
        // Entry 3 of Options is 'Color Genes >', whose submenu must list the modes in colorModes
        // order.
        QMenu *colorGenes = found->actions().at(3)->menu();
        QCOMPARE(entries(colorGenes->actions()), colorModes);
    }
}

void TestMenus::toolBars()
{
    Genorama window;
    // The titles and the index-based checks below take the tool bars in the order findChildren
    // returns them.
    const QList<QToolBar *> toolBars = window.findChildren<QToolBar *>();
    QStringList titles;
    for (QToolBar *toolBar : toolBars) {
        titles << toolBar->windowTitle();
        QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
        QVERIFY(!toolBar->isMovable());
    }
    QCOMPARE(titles, QStringList({QStringLiteral("File"), QStringLiteral("Database"), QStringLiteral("Options")}));
    // Each tool bar ends with a separator. In Options, the labels and combo boxes appear by class
    // name because they are widgets, not tool buttons.
    QCOMPARE(entries(toolBars.at(0)->actions(), toolBars.at(0)),
             QStringList({QStringLiteral("Save"), QStringLiteral("-")}));
    QCOMPARE(entries(toolBars.at(1)->actions(), toolBars.at(1)),
             QStringList({QStringLiteral("Search Genes..."), QStringLiteral("-")}));
    QCOMPARE(entries(toolBars.at(2)->actions(), toolBars.at(2)),
             QStringList({QStringLiteral("Sort Genomes By Taxonomy"), QStringLiteral("Mark Genes Of Membrane Proteins"),
                          QStringLiteral("Show Intergenic Spaces"), QStringLiteral("-"), QStringLiteral("QLabel"),
                          QStringLiteral("QComboBox"), QStringLiteral("-"), QStringLiteral("QLabel"),
                          QStringLiteral("QComboBox")}));
    const QList<QLabel *> labels = toolBars.at(2)->findChildren<QLabel *>();
    QStringList labelTexts;
    for (QLabel *label : labels)
        labelTexts << label->text();
    QCOMPARE(labelTexts, QStringList({QStringLiteral("Color Genes:"), QStringLiteral("Neighborhood:")}));
    // The second label, Neighborhood, carries the same status and tool tip as the Set Neighborhood
    // action.
    QCOMPARE(labels.at(1)->statusTip(), QStringLiteral("Set a number of genes in a neighborhood"));
    QCOMPARE(labels.at(1)->toolTip(), QStringLiteral("Set a number of genes in a neighborhood"));
}

void TestMenus::actionTips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    // onToolBar marks the actions shown on a tool bar: exactly those have an icon and a tool tip
    // equal to their status tip.
    QTest::addColumn<bool>("onToolBar");
    QTest::newRow("load") << QStringLiteral("Load...")
                          << QStringLiteral("Load a text file of protein GIs or IDs written under each other") << false;
    QTest::newRow("save") << QStringLiteral("Save") << QStringLiteral("Save PDF") << true;
    QTest::newRow("exit") << QStringLiteral("Exit") << QStringLiteral("Exit the application") << false;
    QTest::newRow("search") << QStringLiteral("Search Genes...")
                            << QStringLiteral("Search genes of proteins containing a given domain or COG") << true;
    QTest::newRow("database") << QStringLiteral("Specify Database...") << QStringLiteral("Specify a path to a database")
                              << false;
    QTest::newRow("sort") << QStringLiteral("Sort Genomes By Taxonomy") << QStringLiteral("Sort genomes by taxonomy")
                          << true;
    QTest::newRow("mark") << QStringLiteral("Mark Genes Of Membrane Proteins")
                          << QStringLiteral("Mark genes of presumably membrane proteins with hatching") << true;
    QTest::newRow("show") << QStringLiteral("Show Intergenic Spaces") << QStringLiteral("Show intergenic spaces")
                          << true;
    QTest::newRow("domain architectures")
        << QStringLiteral("By Domain Architectures")
        << QStringLiteral("Each domain architecture is assigned to a specific color") << false;
    QTest::newRow("COG architectures") << QStringLiteral("By COG Architectures")
                                       << QStringLiteral("Each COG architecture is assigned to a specific color") << false;
    QTest::newRow("domains") << QStringLiteral("By Domains") << QStringLiteral("Each domain is assigned to a specific color")
                             << false;
    QTest::newRow("COGs") << QStringLiteral("By COGs") << QStringLiteral("Each COG is assigned to a specific color")
                          << false;
    QTest::newRow("color scheme") << QStringLiteral("Load Color Scheme...")
                                  << QStringLiteral("Load a color scheme in a simple text format") << false;
    QTest::newRow("color architectures")
        << QStringLiteral("Color Architectures...")
        << QStringLiteral("Load protein architectures in a simple text format to be colored") << false;
    QTest::newRow("neighborhood") << QStringLiteral("Set Neighborhood...")
                                  << QStringLiteral("Set a number of genes in a neighborhood") << false;
    QTest::newRow("advanced") << QStringLiteral("Advanced Settings...") << QStringLiteral("Advanced settings") << false;
    QTest::newRow("about") << QStringLiteral("About") << QStringLiteral("Show the application's About box") << false;
    // Color and Decolor are found by text and have an empty status tip.
    QTest::newRow("color") << QStringLiteral("Color") << QString() << false;
    QTest::newRow("decolor") << QStringLiteral("Decolor") << QString() << false;
}

void TestMenus::actionTips()
{
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(bool, onToolBar);
    Genorama window;
    QAction *action = command(window, text);
    QVERIFY(action);
    QCOMPARE(action->statusTip(), statusTip);
    if (onToolBar)
        QCOMPARE(action->toolTip(), statusTip);
    // Icons go exactly on the tool-bar actions: an icon on any other action fails just as a
    // missing one does.
    QCOMPARE(action->icon().isNull(), !onToolBar);
    // Only Save has a shortcut, the platform's standard Save sequence.
    QCOMPARE(action->shortcut(), text == QStringLiteral("Save") ? QKeySequence(QKeySequence::Save) : QKeySequence());
}

void TestMenus::startStates()
{
    Genorama window;
    QStringList checkable;
    QStringList checked;
    // All the window's own actions, so modes, toggles and commands are compared together.
    const QList<QAction *> actions = window.findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    for (QAction *action : actions) {
        if (action->isCheckable())
            checkable << action->text();
        if (action->isChecked())
            checked << action->text();
    }
    // Both lists are sorted, so the comparison ignores creation order.
    checkable.sort();
    QStringList expected = colorModes
                           + QStringList({QStringLiteral("Sort Genomes By Taxonomy"),
                                          QStringLiteral("Mark Genes Of Membrane Proteins"),
                                          QStringLiteral("Show Intergenic Spaces")});
    expected.sort();
    QCOMPARE(checkable, expected);
    checked.sort();
    // A fresh window starts with By COGs and Show Intergenic Spaces checked, and nothing else.
    QCOMPARE(checked, QStringList({QStringLiteral("By COGs"), QStringLiteral("Show Intergenic Spaces")}));

    QActionGroup *group = command(window, QStringLiteral("By COGs"))->actionGroup();
    QVERIFY(group);
    // Exclusive: checking one mode unchecks the rest, so choosing another mode leaves By COGs
    // unchecked.
    QVERIFY(group->isExclusive());
    QStringList grouped;
    const QList<QAction *> modes = group->actions();
    for (QAction *mode : modes)
        grouped << mode->text();
    // The group lists the modes in the same order as the combo box and the submenu.
    QCOMPARE(grouped, colorModes);
    QCOMPARE(colorCombo(window)->currentText(), QStringLiteral("By COGs"));
}

void TestMenus::iconsFromResources_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // The expected pixel sizes of each image; every image must also carry an alpha channel.
    QTest::newRow("save") << QStringLiteral(":/images/save.png") << QSize(100, 100);
    QTest::newRow("search") << QStringLiteral(":/images/search.png") << QSize(99, 96);
    QTest::newRow("sort") << QStringLiteral(":/images/sort.png") << QSize(101, 101);
    QTest::newRow("mark") << QStringLiteral(":/images/mark.png") << QSize(100, 100);
    QTest::newRow("show") << QStringLiteral(":/images/show.png") << QSize(101, 91);
}

// The icons live in the static viewer library: a window must bring them into the program.
void TestMenus::iconsFromResources()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    Genorama window;
    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

void TestMenus::colorComboBoxItems()
{
    Genorama window;
    QComboBox *box = colorCombo(window);
    QVERIFY(box);
    QCOMPARE(box->count(), colorModes.size());
    // Item i matches mode i in text, and its status and tool tips copy that mode action's status
    // tip.
    for (int i = 0; i < box->count(); ++i) {
        QCOMPARE(box->itemText(i), colorModes.at(i));
        const QString tip = command(window, colorModes.at(i))->statusTip();
        QCOMPARE(box->itemData(i, Qt::StatusTipRole).toString(), tip);
        QCOMPARE(box->itemData(i, Qt::ToolTipRole).toString(), tip);
    }
}

void TestMenus::neighborhoodItems_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("index");
    // The items are 3, 5 up to 21 genes, and the rows fit twice the radius plus one: radius r
    // selects index r - 1, so 7 gives index 6 (15 genes). A value that is missing, 0 or 11 gives
    // index 3 (9 genes).
    QTest::newRow("none stored") << QVariant() << 3;
    QTest::newRow("radius 1") << QVariant(1) << 0;
    QTest::newRow("radius 7") << QVariant(7) << 6;
    QTest::newRow("radius 10") << QVariant(10) << 9;
    QTest::newRow("radius 11, out of range") << QVariant(11) << 3;
    QTest::newRow("radius 0") << QVariant(0) << 3;
}

void TestMenus::neighborhoodItems()
{
    QFETCH(QVariant, stored);
    QFETCH(int, index);
    // An invalid QVariant stands for nothing stored, which leaves the key absent after init.
    if (stored.isValid())
        store().setValue(QStringLiteral("neighborhoodRadius"), stored);
    Genorama window;
    QComboBox *box = neighborhoodCombo(window);
    QVERIFY(box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    // One-digit counts carry two leading spaces.
    QCOMPARE(items, QStringList({QStringLiteral("  3 genes"), QStringLiteral("  5 genes"), QStringLiteral("  7 genes"),
                                 QStringLiteral("  9 genes"), QStringLiteral("11 genes"), QStringLiteral("13 genes"),
                                 QStringLiteral("15 genes"), QStringLiteral("17 genes"), QStringLiteral("19 genes"),
                                 QStringLiteral("21 genes")}));
    QCOMPARE(box->currentIndex(), index);
}

void TestMenus::comboBoxesAndLabelsTakeNoFocus()
{
    Genorama window;
    window.show();
    // Waits until the window is active, so focus taken by a click would show.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QToolBar *options = window.findChild<QToolBar *>(QStringLiteral("optionsToolBar"));
    QVERIFY(options);
    // Only direct children of the Options tool bar; both labels and both combo boxes must be among
    // them, hence the count of 4.
    const QList<QWidget *> widgets = options->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int checkedWidgets = 0;
    for (QWidget *widget : widgets) {
        if (!qobject_cast<QComboBox *>(widget) && !qobject_cast<QLabel *>(widget))
            continue;
        ++checkedWidgets;
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(widget, Qt::LeftButton);
        QVERIFY(!widget->hasFocus());
        // A click opens the combo box's popup, which is closed again before the next widget.
        if (auto *box = qobject_cast<QComboBox *>(widget))
            box->hidePopup();
    }
    QCOMPARE(checkedWidgets, 4);
}

void TestMenus::sortingIsOneActionInMenuAndToolBar()
{
    Genorama window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *sort = command(window, QStringLiteral("Sort Genomes By Taxonomy"));
    // The same QAction sits in the Options menu and behind the tool-bar button, so toggling either
    // one shows in both.
    QVERIFY(menu(window, QStringLiteral("Options"))->actions().contains(sort));
    QToolBar *options = window.findChild<QToolBar *>(QStringLiteral("optionsToolBar"));
    auto *button = qobject_cast<QToolButton *>(options->widgetForAction(sort));
    QVERIFY(button);
    QSignalSpy toggled(sort, &QAction::toggled);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(sort->isChecked());
    QVERIFY(button->isChecked());
    sort->toggle();
    QVERIFY(!button->isChecked());
    // Two toggles: one from the click, one from toggle().
    QCOMPARE(toggled.count(), 2);
}

void TestMenus::menuChoiceRunsColorCommandOnce_data()
{
    QTest::addColumn<int>("index");
    // Starts at 1 because By COGs at index 0 is already checked; checkedMenuChoiceKeepsComboBox
    // covers that case.
    for (int i = 1; i < colorModes.size(); ++i)
        QTest::newRow(qPrintable(colorModes.at(i))) << i;
}

// The menu triggers the mode's action, the combo box follows without triggering it again.
void TestMenus::menuChoiceRunsColorCommandOnce()
{
    QFETCH(int, index);
    Genorama window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *mode = command(window, colorModes.at(index));
    QSignalSpy triggered(mode, &QAction::triggered);
    QSignalSpy comboChanged(colorCombo(window), &QComboBox::currentIndexChanged);
    chooseInColorMenu(window, colorModes.at(index));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(mode->isChecked());
    QCOMPARE(colorCombo(window)->currentIndex(), index);
    // The combo box reaches the chosen index without emitting currentIndexChanged.
    QCOMPARE(comboChanged.count(), 0);
    // The exclusive group unchecks the starting mode.
    QVERIFY(!command(window, QStringLiteral("By COGs"))->isChecked());
}

void TestMenus::checkedMenuChoiceKeepsComboBox()
{
    Genorama window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *cogs = command(window, QStringLiteral("By COGs"));
    QSignalSpy triggered(cogs, &QAction::triggered);
    chooseInColorMenu(window, QStringLiteral("By COGs"));
    // Choosing the mode that is already checked still triggers it once, leaves it checked and
    // keeps the combo box at 0.
    QCOMPARE(triggered.count(), 1);
    QVERIFY(cogs->isChecked());
    QCOMPARE(colorCombo(window)->currentIndex(), 0);
}

void TestMenus::comboChoiceRunsColorCommandOnce()
{
    Genorama window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *box = colorCombo(window);
    QAction *cogArchitectures = command(window, QStringLiteral("By COG Architectures"));
    QSignalSpy triggered(cogArchitectures, &QAction::triggered);
    QSignalSpy groupTriggered(cogArchitectures->actionGroup(), &QActionGroup::triggered);
    // Opened and driven by keyboard as a user would: two Down keys from index 0 reach index 2, By
    // COG Architectures.
    box->showPopup();
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->window()->isVisible());
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(triggered.count(), 1);
    // The group's triggered signal fires once too, so the combo choice goes through exactly one
    // trigger of the action.
    QCOMPARE(groupTriggered.count(), 1);
    QVERIFY(cogArchitectures->isChecked());
    QVERIFY(!command(window, QStringLiteral("By COGs"))->isChecked());
}

void TestMenus::reapplyingModeRunsColorCommandOnce()
{
    Genorama window;
    QAction *cogs = command(window, QStringLiteral("By COGs"));
    QSignalSpy triggered(cogs, &QAction::triggered);
    // Invoked by name through the meta-object, which returns false if no such invokable member
    // exists; the current index 0 re-applies By COGs.
    QVERIFY(QMetaObject::invokeMethod(&window, "setColorGenesGroup", Q_ARG(int, colorCombo(window)->currentIndex())));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(cogs->isChecked());
    QCOMPARE(colorCombo(window)->currentIndex(), 0);
    // An index no item has runs nothing.
    QVERIFY(QMetaObject::invokeMethod(&window, "setColorGenesGroup", Q_ARG(int, -1)));
    // 4 is one past the last of the four modes, and -1 lies before the first.
    QVERIFY(QMetaObject::invokeMethod(&window, "setColorGenesGroup", Q_ARG(int, 4)));
    // Still one trigger: neither out-of-range call ran the command.
    QCOMPARE(triggered.count(), 1);
}

void TestMenus::exitClosesAndWritesSettings()
{
    Genorama window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // After init nothing is stored, so the value checked below can only have been written on exit.
    QVERIFY(!store().contains(QStringLiteral("neighborhoodRadius")));
    command(window, QStringLiteral("Exit"))->trigger();
    QVERIFY(!window.isVisible());
    // 4 is the default radius.
    QCOMPARE(store().value(QStringLiteral("neighborhoodRadius")).toInt(), 4);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
