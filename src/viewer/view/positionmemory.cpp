/*
 * Keeps the splitter states and scroll positions in memory, read once from the settings store when
 * constructed. Each setter updates one pair, flags it as changed and restarts a single-shot timer,
 * so the store is written only after the positions rest for writeDelay. write() stores only the
 * flagged pairs and clears the flags; the destructor calls it so a pending change is not lost.
 */
#include "positionmemory.h"

#include "settings.h"

namespace {

const QString leftSplitterKey = QStringLiteral("leftSplitterPos");
const QString mainSplitterKey = QStringLiteral("mainSplitterPos");
const QString horizontalScrollKey = QStringLiteral("horizontalScrollBarValue");
const QString verticalScrollKey = QStringLiteral("verticalScrollBarValue");
// How long, in milliseconds, the positions rest before they are written: the user has let go
// of the splitter or the wheel.
const int writeDelay = 1000;

} // namespace

PositionMemory::PositionMemory()
{
    const QSettings settings = genoramaSettings();
    leftSplitter = settings.value(leftSplitterKey).toByteArray();
    mainSplitter = settings.value(mainSplitterKey).toByteArray();
    horizontalScroll = settings.value(horizontalScrollKey, 0).toInt();
    verticalScroll = settings.value(verticalScrollKey, 0).toInt();
    writeTimer.setSingleShot(true);
    writeTimer.setInterval(writeDelay);
    QObject::connect(&writeTimer, &QTimer::timeout, [this]() { write(); });
}

PositionMemory::~PositionMemory()
{
    write();
}

void PositionMemory::setSplitterStates(const QByteArray &left, const QByteArray &main)
{
    leftSplitter = left;
    mainSplitter = main;
    splittersChanged = true;
    // Restarting a running timer pushes the write back: moves at 0, 0.5 and 0.9 s give one write
    // at about 1.9 s.
    writeTimer.start();
}

void PositionMemory::setScrollPositions(int horizontal, int vertical)
{
    horizontalScroll = horizontal;
    verticalScroll = vertical;
    scrollChanged = true;
    writeTimer.start();
}

void PositionMemory::write()
{
    // A write made directly, as from the destructor, cancels any pending timeout.
    writeTimer.stop();
    // Nothing changed: the store is not opened at all.
    if (!splittersChanged && !scrollChanged)
        return;
    QSettings settings = genoramaSettings();
    if (splittersChanged) {
        settings.setValue(leftSplitterKey, leftSplitter);
        settings.setValue(mainSplitterKey, mainSplitter);
    }
    if (scrollChanged) {
        settings.setValue(horizontalScrollKey, horizontalScroll);
        settings.setValue(verticalScrollKey, verticalScroll);
    }
    splittersChanged = false;
    scrollChanged = false;
}
