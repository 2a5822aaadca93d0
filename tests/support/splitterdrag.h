#pragma once

#include <QSplitter>
#include <QSplitterHandle>
#include <QtTest>

// Drags the handle before the splitter's widget at index by the offset, as the user does.
inline void dragHandle(QSplitter *splitter, int index, const QPoint &offset)
{
    QSplitterHandle *handle = splitter->handle(index);
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(handle, start + offset);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, start + offset);
}
