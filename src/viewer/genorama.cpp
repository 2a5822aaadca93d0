#include "genorama.h"

#include "database.h"
#include "settings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

namespace {

const int defaultRadius = 4;
const int defaultMinimumBitScore = 33;
const int defaultMinimumRelativeLength = 33;
const int defaultMaximumOverlapping = 50;
const int defaultTrustworthyBitScore = 250;
// Genes read on each side of every listed gene, and the largest radius the view offers.
const int maximumRadius = 10;

// A stored 0 is no choice the user made: it reads back as the default.
void replaceZero(int &value, int defaultValue)
{
    if (value == 0)
        value = defaultValue;
}

} // namespace

Genorama::Genorama()
{
    readSettings();
    statusBar();
    placeWindow();
    setFocus(Qt::OtherFocusReason);
    setFocusPolicy(Qt::StrongFocus);
    database = new Database(databasePath, maximumRadius, this);
}

Genorama::~Genorama() = default;

void Genorama::readSettings()
{
    const QSettings settings = genoramaSettings();
    databasePath = settings.value(QStringLiteral("databasePath")).toString();
    loadPath = settings.value(QStringLiteral("loadPath")).toString();
    savePath = settings.value(QStringLiteral("savePath")).toString();
    neighborhoodRadius = settings.value(QStringLiteral("neighborhoodRadius"), defaultRadius).toInt();
    minimumBitScore = settings.value(QStringLiteral("minimumBitScore"), defaultMinimumBitScore).toInt();
    minimumRelativeLength =
        settings.value(QStringLiteral("minimumRelativeLength"), defaultMinimumRelativeLength).toInt();
    maximumOverlapping =
        settings.value(QStringLiteral("maximumOverlapping"), defaultMaximumOverlapping).toInt();
    trustworthyBitScore =
        settings.value(QStringLiteral("trustworthyBitScore"), defaultTrustworthyBitScore).toInt();

    replaceZero(neighborhoodRadius, defaultRadius);
    replaceZero(minimumBitScore, defaultMinimumBitScore);
    replaceZero(minimumRelativeLength, defaultMinimumRelativeLength);
    replaceZero(maximumOverlapping, defaultMaximumOverlapping);
    replaceZero(trustworthyBitScore, defaultTrustworthyBitScore);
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
    statusBar()->showMessage(message, 0);
}

void Genorama::warn(const QString &message)
{
    QMessageBox::warning(this, tr("Warning"), message, QMessageBox::Ok, QMessageBox::NoButton);
}
