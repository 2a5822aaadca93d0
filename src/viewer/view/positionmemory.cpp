#include "positionmemory.h"

#include "settings.h"

namespace {

const QString leftSplitterKey = QStringLiteral("leftSplitterPos");
const QString mainSplitterKey = QStringLiteral("mainSplitterPos");
const QString horizontalScrollKey = QStringLiteral("horizontalScrollBarValue");
const QString verticalScrollKey = QStringLiteral("verticalScrollBarValue");

} // namespace

PositionMemory::PositionMemory()
{
    const QSettings settings = genoramaSettings();
    leftSplitter = settings.value(leftSplitterKey).toByteArray();
    mainSplitter = settings.value(mainSplitterKey).toByteArray();
    horizontalScroll = settings.value(horizontalScrollKey, 0).toInt();
    verticalScroll = settings.value(verticalScrollKey, 0).toInt();
}

PositionMemory::~PositionMemory()
{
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
}

void PositionMemory::setSplitterStates(const QByteArray &left, const QByteArray &main)
{
    leftSplitter = left;
    mainSplitter = main;
    splittersChanged = true;
}

void PositionMemory::setScrollPositions(int horizontal, int vertical)
{
    horizontalScroll = horizontal;
    verticalScroll = vertical;
    scrollChanged = true;
}
