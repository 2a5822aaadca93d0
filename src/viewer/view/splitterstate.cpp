#include "splitterstate.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QSplitter>

#include <optional>

namespace {

// What QSplitter::saveState writes, in its order. Whether a move resizes the panes at once is
// read over: either value leaves a sound layout.
struct Fields
{
    QList<int> sizes;
    bool collapsible = false;
    qint32 handleWidth = 0;
    qint32 orientation = 0;
};

// The sizes of a splitter add up to its length, and no screen gives a splitter this long, nor
// does a row of them: the widest displays have some 16,000 pixels. Qt's layout adds the sizes
// up in an int, which sizes near the int range wrap round: sizes of 500 and 2,147,483,647 put
// the annotation pane two billion pixels to the left of the window.
const qint64 longestSplitter = 100000;

std::optional<Fields> read(const QByteArray &state)
{
    const qint32 magic = 0xff;
    const qint32 version = 1;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 storedMagic = 0;
    qint32 storedVersion = 0;
    Fields fields;
    bool opaqueResize = false;
    bool opaqueResizeSet = false;
    stream >> storedMagic >> storedVersion >> fields.sizes >> fields.collapsible >> fields.handleWidth
        >> opaqueResize >> fields.orientation >> opaqueResizeSet;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || storedMagic != magic || storedVersion != version)
        return std::nullopt;
    return fields;
}

// A size of 0 may stay: Qt gives a pane that may not collapse no less than its least size.
bool couldComeFromScreen(const QList<int> &sizes)
{
    qint64 length = 0;
    for (const int size : sizes) {
        if (size < 0)
            return false;
        length += size;
    }
    return length <= longestSplitter;
}

// The splitter's own state gives the handle width it writes: -1 while it takes the style's.
// It also gives whether its panes may collapse: a state of panes that may takes one down to
// nothing.
bool couldHaveWritten(const QSplitter &splitter, const Fields &fields)
{
    const std::optional<Fields> own = read(splitter.saveState());
    return own && fields.orientation == own->orientation && fields.handleWidth == own->handleWidth
        && fields.collapsible == own->collapsible && fields.sizes.size() == splitter.count()
        && couldComeFromScreen(fields.sizes);
}

} // namespace

bool SplitterState::restore(QSplitter *splitter, const QByteArray &state)
{
    const std::optional<Fields> fields = read(state);
    return fields && couldHaveWritten(*splitter, *fields) && splitter->restoreState(state);
}
