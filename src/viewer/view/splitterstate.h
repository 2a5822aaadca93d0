#pragma once

class QByteArray;
class QSplitter;

// Positions of a splitter as QSplitter::saveState writes them. Qt hands a stored state to the
// layout as it finds it, and a damaged one breaks every view: a handle width near the int
// range makes the layout spin for ever, a wide one squeezes the panes (and a move stores it
// again), a count of sizes that runs past the end leaves the fields after it zero, which
// turns a splitter vertical and takes its handle away, panes that may collapse lose one of
// them, and sizes near the int range put one off the window.
namespace SplitterState {

// Restores the state when the splitter itself could have written it: its orientation, handle
// width and collapsible flag, a size for each of its widgets, none negative, and all of them
// together no longer than a splitter on any screen. Any other state, an empty one among them,
// leaves the splitter as it is. True when the state was restored.
bool restore(QSplitter *splitter, const QByteArray &state);

} // namespace SplitterState
