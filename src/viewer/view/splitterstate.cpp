#include "splitterstate.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QSplitter>

#include <algorithm>
#include <optional>

namespace {

// What QSplitter::saveState writes, in its order. Whether the panes may collapse and whether a
// move resizes them at once are read over: either value of theirs leaves a sound layout.
struct Fields
{
    QList<int> sizes;
    qint32 handleWidth = 0;
    qint32 orientation = 0;
};

std::optional<Fields> read(const QByteArray &state)
{
    const qint32 magic = 0xff;
    const qint32 version = 1;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 storedMagic = 0;
    qint32 storedVersion = 0;
    Fields fields;
    bool collapsible = false;
    bool opaqueResize = false;
    bool opaqueResizeSet = false;
    stream >> storedMagic >> storedVersion >> fields.sizes >> collapsible >> fields.handleWidth >> opaqueResize
        >> fields.orientation >> opaqueResizeSet;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || storedMagic != magic || storedVersion != version)
        return std::nullopt;
    return fields;
}

// The splitter's own state gives the handle width it writes: -1 while it takes the style's.
bool couldHaveWritten(const QSplitter &splitter, const Fields &fields)
{
    const std::optional<Fields> own = read(splitter.saveState());
    return own && fields.orientation == own->orientation && fields.handleWidth == own->handleWidth
        && fields.sizes.size() == splitter.count()
        && std::none_of(fields.sizes.cbegin(), fields.sizes.cend(), [](int size) { return size < 0; });
}

} // namespace

bool SplitterState::restore(QSplitter *splitter, const QByteArray &state)
{
    const std::optional<Fields> fields = read(state);
    return fields && couldHaveWritten(*splitter, *fields) && splitter->restoreState(state);
}
