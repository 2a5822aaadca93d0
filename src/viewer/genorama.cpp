#include "genorama.h"

#include "database.h"
#include "freedmemory.h"
#include "mainwidget.h"
#include "settings.h"
#include "valuerange.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <csignal>

namespace {

// A stored number is the user's only when a dialog could have produced it; anything else
// (missing, not a number, out of range) reads back as the default.
int storedValue(const QSettings &settings, const QString &key, const ValueRange &range)
{
    bool isNumber = false;
    const int value = settings.value(key).toInt(&isNumber);
    return isNumber && range.contains(value) ? value : range.defaultValue;
}

} // namespace

Genorama::Genorama() : sessionStore(genoramaSettings())
{
    // Past a file-size limit a write fails, as on a full disk, and the save, the settings and
    // the search say so; the limit's signal would end the program and the user's view.
    std::signal(SIGXFSZ, SIG_IGN);
    readSettings();
    createActions();
    createMenus();
    createToolBars();
    statusBar();
    placeWindow();
    setFocus(Qt::OtherFocusReason);
    setFocusPolicy(Qt::StrongFocus);
    database = new Database(databasePath, Limits::maximumRadius, this);
}

// The view goes first, so that its memory goes back to the system with the window.
Genorama::~Genorama()
{
    delete mainWidget;
    giveBackFreedMemory();
}

void Genorama::readSettings()
{
    const QSettings settings = genoramaSettings();
    databasePath = settings.value(QStringLiteral("databasePath")).toString();
    loadPath = settings.value(QStringLiteral("loadPath")).toString();
    savePath = settings.value(QStringLiteral("savePath")).toString();
    neighborhoodRadius = storedValue(settings, QStringLiteral("neighborhoodRadius"), Limits::radius);
    minimumBitScore = storedValue(settings, QStringLiteral("minimumBitScore"), Limits::minimumBitScore);
    minimumRelativeLength =
        storedValue(settings, QStringLiteral("minimumRelativeLength"), Limits::minimumRelativeLength);
    maximumOverlapping =
        storedValue(settings, QStringLiteral("maximumOverlapping"), Limits::maximumOverlapping);
    trustworthyBitScore =
        storedValue(settings, QStringLiteral("trustworthyBitScore"), Limits::trustworthyBitScore);
}

void Genorama::writeSettings()
{
    QSettings settings = genoramaSettings();
    settings.setValue(QStringLiteral("databasePath"), databasePath);
    settings.setValue(QStringLiteral("loadPath"), loadPath);
    settings.setValue(QStringLiteral("savePath"), savePath);
    settings.setValue(QStringLiteral("neighborhoodRadius"), neighborhoodRadius);
    settings.setValue(QStringLiteral("minimumBitScore"), minimumBitScore);
    settings.setValue(QStringLiteral("minimumRelativeLength"), minimumRelativeLength);
    settings.setValue(QStringLiteral("maximumOverlapping"), maximumOverlapping);
    settings.setValue(QStringLiteral("trustworthyBitScore"), trustworthyBitScore);
    saveSettings(settings);
}

// Qt tells of a store it could not write only through the settings object that wrote it, and
// only once it has written: a write that matters is made to reach the store here, and a
// failure is told, naming the file. A damaged file that Qt could not read in full is still
// written over, with a format error; an access error alone means the write was lost.
bool Genorama::saveSettings(QSettings &settings)
{
    settings.sync();
    if (settings.status() != QSettings::AccessError)
        return true;
    warn(tr("Could not save the settings.\n\nThe file '%1' cannot be written.")
             .arg(QDir::toNativeSeparators(settings.fileName())));
    return false;
}

void Genorama::placeWindow()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int dx = available.width() / 10;
    const int dy = available.height() / 10;
    move(dx, dy);
    resize(8 * dx, 8 * dy);
    const int minimumWidth = sizeHint().width();
    setMinimumSize(minimumWidth, minimumWidth / 2);
}

void Genorama::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void Genorama::about()
{
    QMessageBox::about(this, tr("About Genorama"),
                       tr("<h2>Genorama</h2>"
                          "<p>Compares the gene neighborhoods of prokaryotic proteins: one row per "
                          "listed protein, aligned on the listed gene and colored by Pfam domains, "
                          "COGs or their architectures.</p>"));
}

void Genorama::showStatus(const QString &message)
{
    commandMessage = message;
    statusBar()->showMessage(message, 0);
}

// The status tip of a menu entry, tool-bar button or combo box item shows while the pointer
// is on it; an empty tip, sent when it leaves, brings the last command's message back, where
// the main window would leave the bar empty.
bool Genorama::event(QEvent *event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
    statusBar()->showMessage(tip.isEmpty() ? commandMessage : tip, 0);
    return true;
}

// Messages carry file names and the database's texts: they are shown as written, never
// taken for markup.
void Genorama::warn(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The load, search or annotation read went on without the folders; the first few are named,
// with how many there were in all.
void Genorama::warnUnreadableFolders(const QStringList &folders)
{
    const int named = 5;
    if (folders.isEmpty())
        return;
    QStringList lines = folders.mid(0, named);
    if (folders.size() > named)
        lines.append(tr("and %1 more").arg(folders.size() - named));
    if (folders.size() == 1)
        warn(tr("Could not read a folder of the database, which was skipped:\n\n%1").arg(lines.join(QLatin1Char('\n'))));
    else
        warn(tr("Could not read %1 folders of the database, which were skipped:\n\n%2")
                 .arg(QString::number(folders.size()), lines.join(QLatin1Char('\n'))));
}

bool Genorama::confirm(const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
