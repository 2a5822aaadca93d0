#pragma once

#include "database.h"
#include "genorama.h"
#include "mainwidget.h"
#include "settings.h"
#include "temporarysettings.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtTest>

#include <functional>
#include <memory>

// A real main window for end-to-end tests, driven as a user drives it, with its settings in
// a fresh temporary folder and every modal dialog and popup menu answered by the test:
//
//   MainWindowDriver driver(files.root());           // the database folder, as if stored
//   QVERIFY(driver.load(listPath));                  // File > "Load...", file dialog answered
//   driver.trigger(QStringLiteral("By Domains"));    // a command, as chosen from its menu
//   driver.answerMenu(QStringLiteral("Color"));      // for the next popup menu
//   driver.answerColorDialog(Qt::red);               // for the next colour dialog; invalid: Cancel
//   driver.answer<SearchGenesDialog>([](SearchGenesDialog *dialog) {      // any other dialog
//       ...; MainWindowDriver::clickButton(dialog, QStringLiteral("Search")); });
//   QCOMPARE(driver.takeWarnings(), QStringList({...}));
//   QCOMPARE(driver.problems(), QString());          // every answer used, nothing unexpected
//
// Answers are given before the command that opens the dialog or menu, and are used in that
// order. A message box that the next answer is not for is closed with its escape button (Ok
// for a warning) and its text kept for takeWarnings. Any other dialog or menu that the next
// answer is not for is rejected or closed and reported by problems(), so that no test hangs.
// The database's progress dialog is left alone. One driver at a time: it points the settings
// store at its own folder.
class MainWindowDriver
{
public:
    explicit MainWindowDriver(const QString &databaseRoot, const QVariantMap &storedSettings = {})
    {
        {
            QSettings store = genoramaSettings();
            store.clear();
            store.setValue(QStringLiteral("databasePath"), databaseRoot);
            for (auto value = storedSettings.cbegin(); value != storedSettings.cend(); ++value)
                store.setValue(value.key(), value.value());
        }
        mainWindow = std::make_unique<Genorama>();
        mainWindow->show();
        if (!QTest::qWaitForWindowExposed(mainWindow.get()))
            unexpected.append(QStringLiteral("the main window was never shown"));
        tick();
    }

    Genorama &window() const { return *mainWindow; }
    MainWidget *view() const { return qobject_cast<MainWidget *>(mainWindow->centralWidget()); }
    QString status() const { return mainWindow->statusBar()->currentMessage(); }

    // A command action of the window, found by its text.
    QAction *action(const QString &text) const
    {
        const QList<QAction *> actions = mainWindow->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
        for (QAction *found : actions)
            if (found->text() == text && !found->menu())
                return found;
        return nullptr;
    }

    bool trigger(const QString &text)
    {
        QAction *command = action(text);
        if (!command) {
            unexpected.append(QStringLiteral("no command \"%1\"").arg(text));
            return false;
        }
        command->trigger();
        return true;
    }

    // File > "Load..." with the list chosen in the file dialog; true when a view came up.
    bool load(const QString &listPath)
    {
        answerFileDialog(listPath);
        trigger(QStringLiteral("Load..."));
        return view() != nullptr;
    }

    // File > "Save" as path (a name with its suffix), answering Yes when the window asks
    // about replacing the drawing or its legend there.
    void saveReplacing(const QString &path)
    {
        answerFileDialog(path);
        if (QFileInfo::exists(path) || QFileInfo::exists(MainWidget::legendFileName(path)))
            answer<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        trigger(QStringLiteral("Save"));
    }

    // Chooses the file in the next file dialog; an empty path cancels the dialog.
    void answerFileDialog(const QString &path)
    {
        answer<QFileDialog>([this, path](QFileDialog *dialog) {
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            if (!chooseFile(dialog, path)) {
                unexpected.append(QStringLiteral("the file dialog did not take %1").arg(path));
                dialog->reject();
            }
        });
    }

    // Chooses the file (or, in a folder chooser, the folder) in an open file dialog; false
    // when the dialog stays open.
    static bool chooseFile(QFileDialog *dialog, const QString &path)
    {
        if (dialog->fileMode() == QFileDialog::Directory) {
            // A folder chooser takes the folder it shows.
            dialog->setDirectory(path);
        } else {
            // The dialog leaves a file name field that has the focus as it is.
            if (QWidget *focus = dialog->focusWidget())
                focus->clearFocus();
            dialog->selectFile(path);
        }
        // QFileDialog keeps its own accept protected.
        static_cast<QDialog *>(dialog)->accept();
        return !dialog->isVisible();
    }

    // Chooses the entry with the text in the next popup menu; an empty text dismisses it.
    void answerMenu(const QString &text)
    {
        answer<QMenu>([this, text](QMenu *menu) {
            QAction *entry = nullptr;
            const QList<QAction *> entries = menu->actions();
            for (QAction *each : entries)
                if (each->text() == text)
                    entry = each;
            if (!entry) {
                if (!text.isEmpty())
                    unexpected.append(QStringLiteral("no entry \"%1\" in the menu").arg(text));
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Chooses the colour in the next colour dialog; an invalid colour cancels it. The dialog
    // is shown to inspect first, as it was opened.
    void answerColorDialog(const QColor &color, const std::function<void(QColorDialog *)> &inspect = {})
    {
        answer<QColorDialog>([color, inspect](QColorDialog *dialog) {
            if (inspect)
                inspect(dialog);
            if (!color.isValid()) {
                dialog->reject();
                return;
            }
            dialog->setCurrentColor(color);
            dialog->accept();
        });
    }

    // The window's database, which is also its progress dialog.
    Database *database() const { return dynamic_cast<Database *>(mainWindow->findChild<QProgressDialog *>()); }

    // Presses the push button with the text in a dialog; false when there is none.
    static bool clickButton(QWidget *dialog, const QString &text)
    {
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == text) {
                button->click();
                return true;
            }
        }
        return false;
    }

    // Whether an open popup stands where a user sees it opened at the point: its corner there
    // where the screen has room for it, else moved onto the screen but still beside the point.
    static bool openedAt(const QWidget *popup, const QPoint &global)
    {
        const QRect placed = popup->geometry();
        if (popup->screen()->availableGeometry().contains(QRect(global, placed.size())))
            return placed.topLeft() == global;
        return placed.adjusted(-1, -1, 1, 1).contains(global);
    }

    // Runs the function on the next modal dialog or popup menu if it is a Widget. The function
    // has to close what it was given.
    template <typename Widget>
    void answer(const std::function<void(Widget *)> &function)
    {
        answers.append({[](QWidget *widget) { return qobject_cast<Widget *>(widget) != nullptr; },
                        [function](QWidget *widget) { function(qobject_cast<Widget *>(widget)); }});
    }

    // The texts of the message boxes closed since the last call, in the order they came.
    QStringList takeWarnings()
    {
        const QStringList texts = warnings;
        warnings.clear();
        return texts;
    }

    // What went otherwise than the test said: dialogs and menus nobody answered, answers never
    // used, commands not found. Empty when all went as told.
    QString problems() const
    {
        QStringList all = unexpected;
        if (!answers.isEmpty())
            all.append(QStringLiteral("%1 answer(s) never used").arg(answers.size()));
        return all.join(QStringLiteral("; "));
    }

private:
    // Polls for the next dialog or menu. The next poll is armed first: an answer may open a
    // dialog of its own, whose event loop must see it.
    void tick()
    {
        QTimer::singleShot(10, &context, [this]() { tick(); });
        QWidget *widget = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!widget)
            widget = QApplication::activeModalWidget();
        if (!widget || !widget->isVisible() || qobject_cast<QProgressDialog *>(widget) || wasAnswered(widget))
            return;
        answered.append(widget);
        // Off the queue before it runs: a dialog it opens is for the next answer.
        if (!answers.isEmpty() && answers.constFirst().accepts(widget)) {
            answers.takeFirst().run(widget);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            warnings.append(box->text());
            if (QAbstractButton *escape = box->escapeButton())
                escape->click();
            else
                box->reject();
            return;
        }
        unexpected.append(QStringLiteral("%1 \"%2\" was not answered")
                              .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle()));
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
    }

    bool wasAnswered(QWidget *widget)
    {
        answered.removeAll(nullptr);
        for (const QPointer<QWidget> &each : std::as_const(answered))
            if (each == widget)
                return true;
        return false;
    }

    struct Answer
    {
        std::function<bool(QWidget *)> accepts;
        std::function<void(QWidget *)> run;
    };

    TemporarySettings settings;
    std::unique_ptr<Genorama> mainWindow;
    QList<Answer> answers;
    QList<QPointer<QWidget>> answered;
    QStringList warnings;
    QStringList unexpected;
    // The polls run while it lives; it goes first, before the window.
    QObject context;
};
