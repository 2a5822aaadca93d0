/*
 * Drives the application's dialogs with simulated mouse and key events and checks what they show
 * and hand back: ranges and suffixes, tab pages, focus order, default buttons and the accepted
 * text. Helpers in the anonymous namespace find buttons by text, list the focus chain, type
 * multi-line text and open either colour text dialog from a data column, so each colour text test
 * runs once per kind. Dialogs run with exec are driven by answerModal, which queues a callback
 * that runs inside the modal loop. Every dialog is parented to mainWindow, which init resizes
 * before each test.
 */
#include "colorarchitecturesdialog.h"
#include "colortextedit.h"
#include "loadcolorschemedialog.h"
#include "searchgenesdialog.h"
#include "setradiusdialog.h"
#include "setvaluesdialog.h"
#include "specifydatabasedialog.h"
#include "thresholdpage.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Returns the first push button, in findChildren order, whose text matches exactly, and null when
// none does; texts such as "Set a default percent" occur on two pages, so callers pass the page
// widget to pick one.
QPushButton *button(const QWidget &dialog, const QString &text)
{
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    for (QPushButton *found : buttons)
        if (found->text() == text)
            return found;
    return nullptr;
}

// The visible texts of a dialog's push buttons, in their keyboard focus order.
QStringList focusOrder(QWidget &dialog)
{
    // Walks nextInFocusChain from the dialog until the chain leads back to it, so each widget is
    // seen once.
    QStringList texts;
    QWidget *widget = &dialog;
    while ((widget = widget->nextInFocusChain()) != &dialog) {
        // A spin box's own line edit stands for it.
        if (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        // Tests the TabFocus bit, so widgets with StrongFocus count while those with NoFocus or
        // ClickFocus, such as the radius combo box, are left out.
        if (widget->focusPolicy() & Qt::TabFocus) {
            // Buttons are named by their text, any other widget by its class name, for example
            // "QSpinBox" or "QLineEdit".
            if (auto *push = qobject_cast<QPushButton *>(widget))
                texts << push->text();
            else
                texts << QString::fromLatin1(widget->metaObject()->className());
        }
    }
    return texts;
}

// Types a text of several lines, each line end as a press of Return.
void typeLines(QWidget *widget, const QString &text)
{
    // Splitting "a\n\nb" gives "a", "" and "b"; a Return goes before each part after the first, so
    // two Returns make the blank line, and a trailing newline ends with a Return and nothing
    // typed.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines.at(i));
    }
}

void showActive(QWidget &dialog)
{
    dialog.show();
    // Waits until the window is active, so later key clicks and focusWidget checks act on this
    // dialog.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The threshold pages in tab order, found on the dialog.
QList<QSpinBox *> spinBoxes(const SetValuesDialog &dialog)
{
    // Takes the first spin box of each tab page, giving the score, length, overlapping and
    // trustworthy boxes in that order; the dialog must have a QTabWidget.
    QList<QSpinBox *> boxes;
    const auto *tabs = dialog.findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i)
        boxes << tabs->widget(i)->findChild<QSpinBox *>();
    return boxes;
}

void typeInto(QSpinBox *box, int value)
{
    // selectAll marks the number but not the suffix, so the typed digits replace the value instead
    // of joining it.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

QList<int> values(const SetValuesDialog &dialog)
{
    // Same order as spinBoxes and as the lists in the data rows.
    return {dialog.minimumBitScore(), dialog.minimumRelativeLength(), dialog.maximumOverlapping(),
            dialog.trustworthyBitScore()};
}

// The two colour text dialogs, told apart by the name of the test data row.
struct ColorText
{
    // Owns the dialog; deleting it also takes it off mainWindow's children.
    std::unique_ptr<QDialog> dialog;
    // Reads architectures() or colorScheme(), whichever dialog was opened.
    std::function<QString()> text;
    // Both point into the dialog's children and are valid only while the dialog lives.
    ColorTextEdit *edit = nullptr;
    QPushButton *acceptButton = nullptr;
};

// The exact text each edit must show, in grey, before anything is typed.
const QString architectureExample = QStringLiteral("PF04277\nPF00682|PF02436|PF00364\tSome comments...\n"
                                                   "PF03977\tSome comments...");
const QString colorSchemeExample = QStringLiteral("#c83737\tPF04277\n#c83737\tCOG3630\n"
                                                  "#008080\tPF00682|PF02436|PF00364\n"
                                                  "#008080\tCOG5016\tSome comments...\n"
                                                  "PF03977\t#ff9955\tSome comments...\n"
                                                  "COG1883\t#ff9955\tSome comments...");

ColorText openColorText(const QString &kind, QWidget *parent)
{
    ColorText opened;
    // Any kind other than "architectures" opens the colour scheme dialog, whose accept button
    // reads "Save" where the architectures dialog has "Color".
    if (kind == QStringLiteral("architectures")) {
        auto *dialog = new ColorArchitecturesDialog(parent);
        opened.dialog.reset(dialog);
        // The lambda holds the raw pointer, so text() may be called only while opened.dialog
        // exists.
        opened.text = [dialog]() { return dialog->architectures(); };
        opened.acceptButton = button(*dialog, QStringLiteral("Color"));
    } else {
        auto *dialog = new LoadColorSchemeDialog(parent);
        opened.dialog.reset(dialog);
        opened.text = [dialog]() { return dialog->colorScheme(); };
        opened.acceptButton = button(*dialog, QStringLiteral("Save"));
    }
    opened.edit = opened.dialog->findChild<ColorTextEdit *>();
    return opened;
}

void colorTextKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("architectures") << QStringLiteral("architectures");
    QTest::newRow("color scheme") << QStringLiteral("color scheme");
}

// Answers the next modal dialog once it shows; it is rejected afterwards if still open, so
// a test never hangs on it.
void answerModal(const std::function<void(QWidget *)> &answer)
{
    // A zero timer fires once control reaches an event loop, which here is the loop of exec or of
    // the modal dialog a click opens, so the answer must be queued before that call.
    QTimer::singleShot(0, [answer]() {
        QWidget *modal = nullptr;
        // Polls until a modal widget is active, up to QTRY_VERIFY's default timeout.
        QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
        answer(modal);
        // Rejects only if the same dialog is still the active modal one; when the answer accepted
        // it or opened another, nothing more is done.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()); dialog && dialog == modal)
            dialog->reject();
    });
}

// Picks a folder in Qt's own folder chooser, as typed into its file name field.
void chooseFolder(QWidget *modal, const QString &folder, QString *startFolder)
{
    // Works only with Qt's widget-based chooser: a native dialog is not a QFileDialog and has no
    // fileNameEdit, so these checks would not pass.
    auto *chooser = qobject_cast<QFileDialog *>(modal);
    QVERIFY(chooser);
    *startFolder = chooser->directory().absolutePath();
    // An empty folder stands for pressing Cancel.
    if (folder.isEmpty()) {
        chooser->reject();
        return;
    }
    auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(folder);
    // Called through the meta-object system; accept takes the name in the field as the chosen
    // folder.
    QMetaObject::invokeMethod(chooser, "accept");
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesShownWithinRanges_data();
    void valuesShownWithinRanges();
    void valuesTabsAndFocus();
    void restoreDefaultsKeepsDialogOpen();
    void pageDefaultResetsOnlyItsPage_data();
    void pageDefaultResetsOnlyItsPage();
    void valuesCancelledOrSavedByEnter();
    void radiusItemsAndChoice();
    void radiusDefaultAndEnter();

    void colorTextOpensWithExample_data();
    void colorTextOpensWithExample();
    void colorTextPressClearsExample_data();
    void colorTextPressClearsExample();
    void colorTextFirstKeyAfterTabClearsExample_data();
    void colorTextFirstKeyAfterTabClearsExample();
    void colorTextPasteKeepsTabs_data();
    void colorTextPasteKeepsTabs();
    void colorTextHandedOverTrimmedUpperCased_data();
    void colorTextHandedOverTrimmedUpperCased();
    void colorTextExampleReturnsOnDialogFocus_data();
    void colorTextExampleReturnsOnDialogFocus();
    void colorTextUndoIsOff_data();
    void colorTextUndoIsOff();
    void colorTextSize_data();
    void colorTextSize();

    void searchFocusAndButton();
    void searchAccession_data();
    void searchAccession();
    void databaseDialogStartsFromPath();
    void databaseBrowseSetsCanonicalPath();
    void databaseBrowseCancelledKeepsPath();

private:
    // Never shown; it only parents every dialog, and colorTextSize sizes the dialogs from its
    // height.
    QWidget mainWindow;
};

void TestDialogs::init()
{
    // Reset before each test because colorTextSize changes the height.
    mainWindow.resize(1000, 800);
    // Cleared so the paste test sees only the data it sets itself.
    QGuiApplication::clipboard()->clear();
}

void TestDialogs::valuesShownWithinRanges_data()
{
    // Each row gives the four stored values and the values the boxes must show, in spinBoxes
    // order.
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("defaults") << QList<int>{33, 33, 50, 250} << QList<int>{33, 33, 50, 250};
    QTest::newRow("lower bounds") << QList<int>{25, 1, 0, 25} << QList<int>{25, 1, 0, 25};
    // Values below range are raised to the lower bounds 25, 1, 0 and 25, the same as the previous
    // row.
    QTest::newRow("below the ranges") << QList<int>{10, 0, -5, 0} << QList<int>{25, 1, 0, 25};
    // Values above range are lowered to 100500 for the two scores and 100 for the two percentages.
    QTest::newRow("above the ranges") << QList<int>{200000, 101, 101, 200000}
                                      << QList<int>{100500, 100, 100, 100500};
    // A trustworthy score below the minimum score is shown as given; the dialog does not tie the
    // two.
    QTest::newRow("trustworthy below minimum") << QList<int>{300, 33, 50, 100} << QList<int>{300, 33, 50, 100};
}

void TestDialogs::valuesShownWithinRanges()
{
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, shown);
    // The dialog reads the four values through these pointers.
    SetValuesDialog dialog(&current[0], &current[1], &current[2], &current[3], &mainWindow);
    const QList<QSpinBox *> boxes = spinBoxes(dialog);
    QCOMPARE(boxes.size(), 4);
    QStringList suffixes;
    for (QSpinBox *box : boxes)
        suffixes << box->suffix();
    QCOMPARE(suffixes, QStringList({QStringLiteral(" bits"), QStringLiteral(" %"), QStringLiteral(" %"),
                                    QStringLiteral(" bits")}));
    QCOMPARE(values(dialog), shown);
    // text includes the suffix, for example "50 %" for the defaults.
    QCOMPARE(boxes.at(2)->text(), QString::number(shown.at(2)) + QStringLiteral(" %"));
}

void TestDialogs::valuesTabsAndFocus()
{
    const int value = 40;
    // One value serves all four pointers, since the dialog only reads them.
    SetValuesDialog dialog(&value, &value, &value, &value, &mainWindow);
    const auto *tabs = dialog.findChild<QTabWidget *>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({QStringLiteral("Minimum Score"), QStringLiteral("Minimum Length"),
                                  QStringLiteral("Maximum Overlapping"), QStringLiteral("Trustworthy Score")}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Advanced Settings"));
    showActive(dialog);
    // Focus starts on the dialog itself, not on the first spin box.
    QCOMPARE(QApplication::focusWidget(), &dialog);
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // Each page's spin box comes before its default button; the dialog's buttons follow.
    const QStringList order = focusOrder(dialog);
    QCOMPARE(order.mid(0, 2), QStringList({QStringLiteral("QSpinBox"), QStringLiteral("Set a default score")}));
    QCOMPARE(order.mid(order.size() - 3), QStringList({QStringLiteral("Restore default settings"),
                                                       QStringLiteral("Cancel"), QStringLiteral("Save")}));
}

void TestDialogs::restoreDefaultsKeepsDialogOpen()
{
    const int minimum = 40;
    const int length = 60;
    const int overlap = 10;
    const int trustworthy = 500;
    SetValuesDialog dialog(&minimum, &length, &overlap, &trustworthy, &mainWindow);
    showActive(dialog);
    const QList<QSpinBox *> boxes = spinBoxes(dialog);
    typeInto(boxes.at(0), 70);
    typeInto(boxes.at(1), 80);
    typeInto(boxes.at(2), 0);
    typeInto(boxes.at(3), 900);
    // All four typed values lie within their ranges, so they show unchanged.
    QCOMPARE(values(dialog), QList<int>({70, 80, 0, 900}));
    // Restoring sets the defaults 33, 33, 50 and 250 but leaves the dialog open.
    QTest::mouseClick(button(dialog, QStringLiteral("Restore default settings")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(values(dialog), QList<int>({33, 33, 50, 250}));
    QTest::mouseClick(button(dialog, QStringLiteral("Save")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // values reads the boxes after Save, so the restored defaults are what the dialog keeps.
    QCOMPARE(values(dialog), QList<int>({33, 33, 50, 250}));
}

void TestDialogs::pageDefaultResetsOnlyItsPage_data()
{
    // Button texts repeat between pages, so each row also gives the page index.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("defaultValue");
    QTest::newRow("minimum score") << 0 << QStringLiteral("Set a default score") << 33;
    QTest::newRow("minimum length") << 1 << QStringLiteral("Set a default percent") << 33;
    QTest::newRow("maximum overlapping") << 2 << QStringLiteral("Set a default percent") << 50;
    QTest::newRow("trustworthy score") << 3 << QStringLiteral("Set a default score") << 250;
}

void TestDialogs::pageDefaultResetsOnlyItsPage()
{
    QFETCH(int, page);
    QFETCH(QString, buttonText);
    QFETCH(int, defaultValue);
    const int value = 77;
    SetValuesDialog dialog(&value, &value, &value, &value, &mainWindow);
    auto *tabs = dialog.findChild<QTabWidget *>();
    // Set before showing, so the clicked button sits on the visible page.
    tabs->setCurrentIndex(page);
    showActive(dialog);
    // Searched within the page, not the whole dialog, because another page has a button with the
    // same text.
    QPushButton *reset = button(*tabs->widget(page), buttonText);
    QVERIFY(reset);
    QVERIFY(!reset->isDefault());
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QList<int> expected = {77, 77, 77, 77};
    // For page 2 the expected list becomes 77, 77, 50, 77.
    expected[page] = defaultValue;
    QCOMPARE(values(dialog), expected);
}

void TestDialogs::valuesCancelledOrSavedByEnter()
{
    const int value = 40;
    SetValuesDialog cancelled(&value, &value, &value, &value, &mainWindow);
    showActive(cancelled);
    QTest::mouseClick(button(cancelled, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));

    // With the focus on the dialog itself, Enter presses "Save".
    SetValuesDialog entered(&value, &value, &value, &value, &mainWindow);
    showActive(entered);
    QTest::keyClick(&entered, Qt::Key_Return);
    QVERIFY(!entered.isVisible());
    QCOMPARE(entered.result(), int(QDialog::Accepted));
    // Accepting by Enter keeps all four values at 40.
    QCOMPARE(values(entered), QList<int>({40, 40, 40, 40}));
}

void TestDialogs::radiusItemsAndChoice()
{
    const int radius = 10;
    const int maximum = 10;
    SetRadiusDialog dialog(&radius, &maximum, &mainWindow);
    auto *box = dialog.findChild<QComboBox *>();
    // With a maximum of 10 the box lists ten sizes.
    QCOMPARE(box->count(), 10);
    // Item i shows 2i+3 genes, so item 0 is 3 genes and item 9 is 21 genes, one-digit counts
    // padded with two leading spaces; radius r shows 2r+1 genes, so radius 10 selects "21 genes".
    QCOMPARE(box->itemText(0), QStringLiteral("  3 genes"));
    QCOMPARE(box->itemText(3), QStringLiteral("  9 genes"));
    QCOMPARE(box->itemText(4), QStringLiteral("11 genes"));
    QCOMPARE(box->currentText(), QStringLiteral("21 genes"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Neighborhood"));
    showActive(dialog);
    // NoFocus keeps the combo box out of the tab chain, so focusOrder lists only the three
    // buttons.
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), &dialog);
    QCOMPARE(focusOrder(dialog), QStringList({QStringLiteral("Set a default number"), QStringLiteral("Cancel"),
                                              QStringLiteral("Save")}));
    box->setCurrentIndex(box->findText(QStringLiteral("11 genes")));
    QTest::mouseClick(button(dialog, QStringLiteral("Save")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // "11 genes" is 2×5+1, so the radius handed back is 5.
    QCOMPARE(dialog.radius(), 5);
}

void TestDialogs::radiusDefaultAndEnter()
{
    const int radius = 2;
    const int maximum = 10;
    SetRadiusDialog dialog(&radius, &maximum, &mainWindow);
    showActive(dialog);
    // radius() reads the current choice even before accepting.
    QCOMPARE(dialog.radius(), 2);
    // The default is radius 4, that is 9 genes, and the dialog stays open.
    QTest::mouseClick(button(dialog, QStringLiteral("Set a default number")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.radius(), 4);
    // Focus goes back to the dialog so that Enter, the keypad key here, reaches its default
    // button.
    dialog.setFocus();
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.radius(), 4);
}

void TestDialogs::colorTextOpensWithExample_data()
{
    colorTextKinds();
}

void TestDialogs::colorTextOpensWithExample()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    QVERIFY(opened.edit);
    QVERIFY(opened.acceptButton);
    QCOMPARE(opened.dialog->windowTitle(),
             kind == QStringLiteral("architectures") ? QStringLiteral("Color Architectures")
                                                     : QStringLiteral("Load Color Scheme"));
    QCOMPARE(opened.edit->toPlainText(),
             kind == QStringLiteral("architectures") ? architectureExample : colorSchemeExample);
    QVERIFY(opened.edit->showsExample());
    // The example shows grey in Courier; typed text turns black in Courier New.
    QCOMPARE(opened.edit->textColor(), QColor(Qt::gray));
    QCOMPARE(opened.edit->currentFont().family(), QStringLiteral("Courier"));
    // Disabled while the example shows, though it is already the default button.
    QVERIFY(!opened.acceptButton->isEnabled());
    QVERIFY(opened.acceptButton->isDefault());
    showActive(*opened.dialog);
    // Focus stays on the dialog, so opening does not clear the example.
    QCOMPARE(QApplication::focusWidget(), opened.dialog.get());
    QCOMPARE(focusOrder(*opened.dialog), QStringList({QString::fromLatin1(opened.edit->metaObject()->className()),
                                                      QStringLiteral("Cancel"), opened.acceptButton->text()}));
    // The disabled default button: Enter does nothing.
    QTest::keyClick(opened.dialog.get(), Qt::Key_Return);
    QVERIFY(opened.dialog->isVisible());
    QVERIFY(opened.edit->showsExample());
}

void TestDialogs::colorTextPressClearsExample_data()
{
    colorTextKinds();
}

void TestDialogs::colorTextPressClearsExample()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    // The first press in the viewport moves focus into the edit and clears the example, leaving an
    // empty text that keeps the accept button off.
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(QApplication::focusWidget(), opened.edit);
    QVERIFY(opened.edit->toPlainText().isEmpty());
    QVERIFY(!opened.edit->showsExample());
    QVERIFY(!opened.acceptButton->isEnabled());
    // Typed in lower case; the dialog hands it back upper-cased.
    QTest::keyClicks(opened.edit, QStringLiteral("pf00001"));
    QCOMPARE(opened.edit->textColor(), QColor(Qt::black));
    QCOMPARE(opened.edit->currentFont().family(), QStringLiteral("Courier New"));
    QVERIFY(opened.acceptButton->isEnabled());
    // A later press clears nothing.
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(opened.edit->toPlainText(), QStringLiteral("pf00001"));
    QTest::mouseClick(opened.acceptButton, Qt::LeftButton);
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(opened.text(), QStringLiteral("PF00001"));
}

void TestDialogs::colorTextFirstKeyAfterTabClearsExample_data()
{
    colorTextKinds();
}

// Reaching the edit without the mouse must not leave the example in the accepted text.
void TestDialogs::colorTextFirstKeyAfterTabClearsExample()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    // Tab moves focus from the dialog to the edit, first in the chain; unlike a press, this keeps
    // the example until a key is typed.
    QTest::keyClick(opened.dialog.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), opened.edit);
    QVERIFY(opened.edit->showsExample());
    // The tab character goes into the text rather than moving focus, as the next check shows.
    QTest::keyClicks(opened.edit, QStringLiteral("cog0001\t#ff0000"));
    QCOMPARE(opened.edit->toPlainText(), QStringLiteral("cog0001\t#ff0000"));
    QVERIFY(opened.acceptButton->isEnabled());
    QTest::mouseClick(opened.acceptButton, Qt::LeftButton);
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    // Everything is upper-cased, the colour included: #ff0000 becomes #FF0000.
    QCOMPARE(opened.text(), QStringLiteral("COG0001\t#FF0000"));
}

void TestDialogs::colorTextPasteKeepsTabs_data()
{
    colorTextKinds();
}

// A table copied from a spreadsheet comes as HTML and as plain text; the plain text, with
// its tabs, replaces the example.
void TestDialogs::colorTextPasteKeepsTabs()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    // setMimeData hands ownership to the clipboard, so the data is not deleted here.
    auto *table = new QMimeData;
    table->setHtml(QStringLiteral("<table><tr><td>PF00001</td><td>#00ff00</td></tr>"
                                  "<tr><td>COG0002</td><td>blue</td></tr></table>"));
    table->setText(QStringLiteral("PF00001\t#00ff00\nCOG0002\tblue\n"));
    QGuiApplication::clipboard()->setMimeData(table);
    // Tab reaches the edit without clearing the example, so the paste itself has to replace it.
    QTest::keyClick(opened.dialog.get(), Qt::Key_Tab);
    QTest::keySequence(opened.edit, QKeySequence::Paste);
    QCOMPARE(opened.edit->toPlainText(), QStringLiteral("PF00001\t#00ff00\nCOG0002\tblue\n"));
    // No table from the HTML part reaches the edit.
    QVERIFY(!opened.edit->toHtml().contains(QStringLiteral("<table")));
    QTest::mouseClick(opened.acceptButton, Qt::LeftButton);
    // The trailing line end is dropped and all text upper-cased, so blue becomes BLUE.
    QCOMPARE(opened.text(), QStringLiteral("PF00001\t#00FF00\nCOG0002\tBLUE"));
}

void TestDialogs::colorTextHandedOverTrimmedUpperCased_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handedOver");
    for (const QString &kind : {QStringLiteral("architectures"), QStringLiteral("color scheme")}) {
        // Blank text still enables the button but hands back a null string.
        QTest::addRow("%s, blanks only", qPrintable(kind)) << kind << QStringLiteral("   \n  ") << QString();
        // The whole text is trimmed, so the outer blank lines and the spaces before pf00682 and
        // after cog1883 go; the inner blank line stays, and the comment is upper-cased like the
        // rest.
        QTest::addRow("%s, outer blank lines", qPrintable(kind))
            << kind << QStringLiteral("\n\n pf00682|pf02436\tmy comment\n\ncog1883 \n\n")
            << QStringLiteral("PF00682|PF02436\tMY COMMENT\n\nCOG1883");
    }
}

void TestDialogs::colorTextHandedOverTrimmedUpperCased()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, handedOver);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton);
    typeLines(opened.edit, typed);
    QVERIFY(opened.acceptButton->isEnabled());
    // Space on the button presses it from the keyboard.
    QTest::keyClick(opened.acceptButton, Qt::Key_Space);
    QCOMPARE(opened.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(opened.text(), handedOver);
}

void TestDialogs::colorTextExampleReturnsOnDialogFocus_data()
{
    colorTextKinds();
}

void TestDialogs::colorTextExampleReturnsOnDialogFocus()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    const QString example = opened.edit->toPlainText();
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton);
    QTest::keyClick(opened.edit, Qt::Key_A);
    QVERIFY(opened.acceptButton->isEnabled());
    // Deleting the only character leaves an empty text and turns the button off again.
    QTest::keyClick(opened.edit, Qt::Key_Backspace);
    QVERIFY(!opened.acceptButton->isEnabled());
    QVERIFY(opened.edit->toPlainText().isEmpty());

    // A press near the bottom-left corner lands on the dialog, away from the edit and buttons, and
    // takes the focus; the empty edit then shows the example again.
    QTest::mouseClick(opened.dialog.get(), Qt::LeftButton, {}, QPoint(2, opened.dialog->height() - 2));
    QCOMPARE(QApplication::focusWidget(), opened.dialog.get());
    QCOMPARE(opened.edit->toPlainText(), example);
    QVERIFY(opened.edit->showsExample());
    QCOMPARE(opened.edit->textColor(), QColor(Qt::gray));
    QVERIFY(!opened.acceptButton->isEnabled());

    // The returned example clears on the next press just as it did the first time.
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton);
    QVERIFY(opened.edit->toPlainText().isEmpty());
}

void TestDialogs::colorTextUndoIsOff_data()
{
    colorTextKinds();
}

void TestDialogs::colorTextUndoIsOff()
{
    QFETCH(QString, kind);
    ColorText opened = openColorText(kind, &mainWindow);
    showActive(*opened.dialog);
    QTest::mouseClick(opened.edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(opened.edit, QStringLiteral("PF1"));
    // Undo changes nothing because undo and redo are off in the edit's document.
    QTest::keySequence(opened.edit, QKeySequence::Undo);
    QCOMPARE(opened.edit->toPlainText(), QStringLiteral("PF1"));
    QVERIFY(!opened.edit->document()->isUndoRedoEnabled());
}

void TestDialogs::colorTextSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("parentHeight");
    for (const QString &kind : {QStringLiteral("architectures"), QStringLiteral("color scheme")}) {
        // 801 gives 3 × 801 / 4 = 600 in integer arithmetic, above the size hint; 40 gives 30,
        // below it, so the hint height is kept.
        QTest::addRow("%s, tall window", qPrintable(kind)) << kind << 801;
        QTest::addRow("%s, very low window", qPrintable(kind)) << kind << 40;
    }
}

void TestDialogs::colorTextSize()
{
    QFETCH(QString, kind);
    QFETCH(int, parentHeight);
    mainWindow.resize(1000, parentHeight);
    ColorText opened = openColorText(kind, &mainWindow);
    const QSize hint = opened.dialog->sizeHint();
    // The size hint is also the smallest size allowed.
    QCOMPARE(opened.dialog->minimumSize(), hint);
    QCOMPARE(opened.dialog->width(), 2 * hint.width());
    QCOMPARE(opened.dialog->height(), qMax(3 * parentHeight / 4, hint.height()));
}

void TestDialogs::searchFocusAndButton()
{
    // Not shown yet: exec shows it, and the answer queued beforehand runs inside exec's loop.
    SearchGenesDialog dialog(&mainWindow);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search Genes"));
    auto *edit = dialog.findChild<QLineEdit *>();
    QPushButton *search = button(dialog, QStringLiteral("Search"));
    QVERIFY(search->isDefault());
    QVERIFY(!search->isEnabled());
    bool focusInEdit = false;
    answerModal([&](QWidget *modal) {
        QCOMPARE(modal, &dialog);
        // Polled because focus may reach the edit only after the dialog is activated.
        QTRY_VERIFY(QApplication::focusWidget() == edit);
        focusInEdit = true;
        // With an empty field the disabled default button ignores Return and the dialog stays
        // open.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(edit, QStringLiteral("p"));
        QVERIFY(search->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!search->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("pf00001"));
        // Return with text in the field accepts and ends exec.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(focusInEdit);
    // The typed accession comes back upper-cased.
    QCOMPARE(dialog.accession(), QStringLiteral("PF00001"));
    // Checked after exec has hidden the dialog; its focus chain is still in place.
    QCOMPARE(focusOrder(dialog), QStringList({QStringLiteral("QLineEdit"), QStringLiteral("Cancel"),
                                              QStringLiteral("Search")}));
}

void TestDialogs::searchAccession_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accession");
    QTest::newRow("lower case with blanks") << QStringLiteral("  cog0001 ") << QStringLiteral("COG0001");
    // Spaces enable the button, yet the accession handed back is empty after trimming.
    QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
}

void TestDialogs::searchAccession()
{
    QFETCH(QString, typed);
    QFETCH(QString, accession);
    SearchGenesDialog dialog(&mainWindow);
    showActive(dialog);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(), typed);
    QPushButton *search = button(dialog, QStringLiteral("Search"));
    QVERIFY(search->isEnabled());
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.accession(), accession);
}

void TestDialogs::databaseDialogStartsFromPath()
{
    // With no path, Save starts disabled.
    SpecifyDatabaseDialog empty(QString(), &mainWindow);
    QCOMPARE(empty.windowTitle(), QStringLiteral("Specify Database"));
    QVERIFY(!button(empty, QStringLiteral("Save"))->isEnabled());
    QVERIFY(empty.path().isEmpty());

    // The seven files of a genome folder, in two columns for two example folders, as plain text.
    auto *help = empty.findChild<QLabel *>();
    QCOMPARE(help->textFormat(), Qt::PlainText);
    const QStringList lines = help->text().split(QLatin1Char('\n'));
    // Two opening lines, one blank line and seven file lines.
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines.first().startsWith(QStringLiteral("Specify a folder containing child folders named")));
    QCOMPARE(lines.at(2), QString());
    QStringList firstFolder;
    for (const QString &line : lines.mid(3)) {
        // Two tabs separate the columns; each second column is its first with Accession1 replaced
        // by Accession2.
        const QStringList columns = line.split(QStringLiteral("\t\t"));
        QCOMPARE(columns.size(), 2);
        firstFolder << columns.first();
        QCOMPARE(columns.last(), QString(columns.first()).replace(QStringLiteral("Accession1"),
                                                                 QStringLiteral("Accession2")));
    }
    QCOMPARE(firstFolder, QStringList({QStringLiteral("a_Accession1.gis"), QStringLiteral("a_Accession1.ids"),
                                       QStringLiteral("c_Accession1.txt"), QStringLiteral("d_Accession1.txt"),
                                       QStringLiteral("g_Accession1.fasta"), QStringLiteral("m_Accession1.txt"),
                                       QStringLiteral("p_Accession1.fasta")}));

    SpecifyDatabaseDialog given(QStringLiteral("/data/genomes"), &mainWindow);
    showActive(given);
    QCOMPARE(QApplication::focusWidget(), &given);
    auto *edit = given.findChild<QLineEdit *>();
    // Read-only: typing x and then Backspace leaves the path as given.
    QVERIFY(edit->isReadOnly());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(given.path(), QStringLiteral("/data/genomes"));
    // A given path enables Save at once.
    QVERIFY(button(given, QStringLiteral("Save"))->isEnabled());
    QCOMPARE(focusOrder(given), QStringList({QStringLiteral("QLineEdit"), QStringLiteral("Browse..."),
                                             QStringLiteral("Cancel"), QStringLiteral("Save")}));
    QTest::mouseClick(button(given, QStringLiteral("Save")), Qt::LeftButton);
    QCOMPARE(given.result(), int(QDialog::Accepted));
}

// A folder reached through a symbolic link is returned as the folder it leads to, and the
// chooser starts in the home folder, not in the folder shown.
void TestDialogs::databaseBrowseSetsCanonicalPath()
{
    QTemporaryDir temporary;
    QVERIFY(QDir(temporary.path()).mkpath(QStringLiteral("real/genomes")));
    const QString link = temporary.filePath(QStringLiteral("link"));
    // link leads to real/genomes.
    QVERIFY(QFile::link(temporary.filePath(QStringLiteral("real/genomes")), link));

    SpecifyDatabaseDialog dialog(QString(), &mainWindow);
    QPushButton *save = button(dialog, QStringLiteral("Save"));
    QString startFolder;
    // The outer answer drives the database dialog under exec; the inner one is queued before
    // Browse is clicked so it answers the chooser that click opens.
    answerModal([&](QWidget *) {
        answerModal([&](QWidget *chooser) { chooseFolder(chooser, link + QStringLiteral("/."), &startFolder); });
        QTest::mouseClick(button(dialog, QStringLiteral("Browse...")), Qt::LeftButton);
        // By the time the click returns, the path is already set, resolved through the link.
        QCOMPARE(dialog.path(), QDir(temporary.filePath(QStringLiteral("real/genomes"))).canonicalPath());
        QVERIFY(save->isEnabled());
        // Save accepts and ends the outer exec.
        QTest::mouseClick(save, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(startFolder, QDir::homePath());
    QVERIFY(!dialog.path().contains(QStringLiteral("link")));
    QCOMPARE(dialog.path(), QDir(temporary.filePath(QStringLiteral("real/genomes"))).canonicalPath());
}

void TestDialogs::databaseBrowseCancelledKeepsPath()
{
    SpecifyDatabaseDialog dialog(QStringLiteral("/data/genomes"), &mainWindow);
    showActive(dialog);
    QString startFolder;
    // An empty folder makes chooseFolder cancel the chooser.
    answerModal([&](QWidget *chooser) { chooseFolder(chooser, QString(), &startFolder); });
    QTest::mouseClick(button(dialog, QStringLiteral("Browse...")), Qt::LeftButton);
    QCOMPARE(startFolder, QDir::homePath());
    // Cancelling leaves the path and the Save button as they were, and the dialog stays open.
    QCOMPARE(dialog.path(), QStringLiteral("/data/genomes"));
    QVERIFY(button(dialog, QStringLiteral("Save"))->isEnabled());
    QVERIFY(dialog.isVisible());
    // Polled because the dialog becomes active again only after the chooser closes.
    QTRY_VERIFY(dialog.isActiveWindow());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
