#pragma once

#include <QByteArray>
#include <QTimer>

// The positions of the central widget's two splitters and of the annotation pane's scroll
// bars, kept for the life of the view. The panes read and write them here rather than in the
// store: the store also holds every colour ever assigned, and with 20,000 of them one write of
// it takes some 100 ms, and one read, unless the main window holds the store open, some 40 ms:
// far too long for every wheel turn, splitter move or click. A change reaches the store once
// the positions have rested for a moment, and at the latest when the view goes, so that they
// outlive the program run even when it does not end normally.
class PositionMemory
{
public:
    // Reads the four positions from the store; a missing splitter key gives an empty state,
    // which restores nothing, and a missing scroll key 0.
    PositionMemory();
    // Writes the positions that changed since the last write.
    ~PositionMemory();
    PositionMemory(const PositionMemory &) = delete;
    PositionMemory &operator=(const PositionMemory &) = delete;

    QByteArray leftSplitterState() const { return leftSplitter; }
    QByteArray mainSplitterState() const { return mainSplitter; }
    void setSplitterStates(const QByteArray &left, const QByteArray &main);
    int horizontalScrollPosition() const { return horizontalScroll; }
    int verticalScrollPosition() const { return verticalScroll; }
    void setScrollPositions(int horizontal, int vertical);

private:
    void write();

    QByteArray leftSplitter;
    QByteArray mainSplitter;
    int horizontalScroll = 0;
    int verticalScroll = 0;
    bool splittersChanged = false;
    bool scrollChanged = false;
    // Started anew by every change.
    QTimer writeTimer;
};
