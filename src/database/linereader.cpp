#include "linereader.h"

#include <QIODevice>

#include <cstring>

namespace {

const qsizetype chunkSize = 64 * 1024;

QByteArrayView withoutCarriageReturn(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

LineReader::LineReader(QIODevice &device) : device(device)
{
    buffer.resize(chunkSize);
}

QByteArrayView LineReader::unread() const
{
    return QByteArrayView(buffer.constData() + position, filled - position);
}

// Moves what is unread to the front and reads more after it, growing the buffer when a
// line does not fit. False when nothing more can be read.
bool LineReader::fill()
{
    if (atEnd)
        return false;
    const qsizetype kept = filled - position;
    if (position > 0) {
        std::memmove(buffer.data(), buffer.constData() + position, size_t(kept));
        position = 0;
        filled = kept;
    }
    if (buffer.size() - filled < chunkSize)
        buffer.resize(buffer.size() * 2);
    const qint64 count = device.read(buffer.data() + filled, buffer.size() - filled);
    if (count <= 0) {
        atEnd = true;
        failed = count < 0;
        return false;
    }
    filled += count;
    if (!started) {
        started = true;
        if (unread().startsWith("\xEF\xBB\xBF"))
            position = 3;
    }
    return true;
}

// Keeps the head of a line too long to hold and skips the rest of it.
QByteArrayView LineReader::cutLongLine()
{
    longLine = unread().first(maximumLineLength).toByteArray();
    for (;;) {
        const QByteArrayView rest = unread();
        const qsizetype end = rest.indexOf('\n');
        if (end >= 0) {
            position += end + 1;
            break;
        }
        position = filled;
        if (!fill())
            break;
    }
    return longLine;
}

bool LineReader::readLine(QByteArrayView &line)
{
    qsizetype searched = 0;
    for (;;) {
        const QByteArrayView rest = unread();
        const void *end = std::memchr(rest.data() + searched, '\n', size_t(rest.size() - searched));
        if (end) {
            const qsizetype length = static_cast<const char *>(end) - rest.data();
            line = withoutCarriageReturn(rest.first(length));
            position += length + 1;
            return true;
        }
        if (rest.size() >= maximumLineLength) {
            line = cutLongLine();
            return true;
        }
        searched = rest.size();
        if (!fill()) {
            if (unread().isEmpty())
                return false;
            line = withoutCarriageReturn(unread());
            position = filled;
            return true;
        }
    }
}

bool LineReader::readBlock(QByteArrayView &block)
{
    for (;;) {
        const QByteArrayView rest = unread();
        const qsizetype last = rest.lastIndexOf('\n');
        if (last >= 0) {
            block = rest.first(last + 1);
            position += last + 1;
            return true;
        }
        if (rest.size() >= maximumLineLength) {
            block = cutLongLine();
            return true;
        }
        if (!fill()) {
            if (unread().isEmpty())
                return false;
            block = unread();
            position = filled;
            return true;
        }
    }
}
