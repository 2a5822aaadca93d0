#include "linereader.h"

#include <QIODevice>

#include <cstring>

namespace {

// A file up to the first buffer's size is read whole in one go, and a second pass over it
// reads nothing again.
const qsizetype initialSize = 512 * 1024;
const qsizetype minimumRead = 64 * 1024;

} // namespace

// A file gets a buffer of its size and the room of one more read, up to the full size: the
// readers open many files of a few kilobytes, and a full buffer for each of them is memory
// taken and given back for nothing. An empty file, or one of the system that gives its size
// as 0, starts as small; the buffer grows when a file holds more.
LineReader::LineReader(QIODevice &device) : device(device)
{
    remaining = sizeLeft();
    const qint64 wanted = device.isSequential() ? initialSize : qMax<qint64>(0, remaining) + minimumRead;
    // Reserved first and then filled to the capacity, so that the buffer uses the whole of
    // what was allocated and no growth margin is added on top; fill() grows it itself.
    buffer.reserve(qsizetype(qMin<qint64>(wanted, initialSize)));
    buffer.resize(buffer.capacity());
}

// What a file holds from here on, so that reading stops at its end without asking the
// device once more; -1 where the device cannot say (a pipe, or a file of the system that
// gives its size as 0).
qint64 LineReader::sizeLeft() const
{
    const qint64 size = device.isSequential() ? 0 : device.size();
    return size > 0 ? qMax<qint64>(0, size - device.pos()) : -1;
}

QByteArrayView LineReader::unread() const
{
    return QByteArrayView(buffer.constData() + position, filled - position);
}

// Reads more after what is buffered. When little room is left, what is unread first moves
// to the front of the buffer, which grows when a line does not fit. False when nothing
// more can be read.
bool LineReader::fill()
{
    if (atEnd)
        return false;
    if (buffer.size() - filled < minimumRead) {
        if (position > 0) {
            const qsizetype kept = filled - position;
            std::memmove(buffer.data(), buffer.constData() + position, size_t(kept));
            position = 0;
            filled = kept;
            wholeInput = false;
        }
        if (buffer.size() - filled < minimumRead)
            buffer.resize(buffer.size() * 2);
    }
    if (!readMore())
        return false;
    if (!started)
        skipByteOrderMark();
    return true;
}

// One read of the device into the free end of the buffer, no further than the file's known
// end; false at the end or on an error.
bool LineReader::readMore()
{
    qint64 wanted = buffer.size() - filled;
    if (remaining >= 0)
        wanted = qMin(wanted, remaining);
    const qint64 count = wanted > 0 ? device.read(buffer.data() + filled, wanted) : 0;
    if (count <= 0) {
        atEnd = true;
        failed = count < 0;
        return false;
    }
    filled += count;
    if (remaining >= 0)
        remaining -= count;
    return true;
}

// A device may hand out fewer bytes than asked for (a pipe, a network file system), so the
// first three bytes are read whole before the mark is looked for and any line is taken.
void LineReader::skipByteOrderMark()
{
    started = true;
    while (filled < 3 && readMore()) {
    }
    if (unread().startsWith("\xEF\xBB\xBF"))
        position = firstLine = 3;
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

bool LineReader::rewind()
{
    if (wholeInput && atEnd && !failed) {
        position = firstLine;
        return true;
    }
    if (!device.seek(0))
        return false;
    remaining = sizeLeft();
    position = filled = firstLine = 0;
    atEnd = failed = started = false;
    wholeInput = true;
    return true;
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

// Only what each read adds is looked at for a line end: a line much longer than the reads
// of a slow device would otherwise be searched again after every one of them.
bool LineReader::readBlock(QByteArrayView &block)
{
    qsizetype searched = 0;
    for (;;) {
        const QByteArrayView rest = unread();
        const qsizetype last = rest.sliced(searched).lastIndexOf('\n');
        if (last >= 0) {
            block = rest.first(searched + last + 1);
            position += searched + last + 1;
            return true;
        }
        if (rest.size() >= maximumLineLength) {
            block = cutLongLine();
            return true;
        }
        searched = rest.size();
        if (!fill()) {
            if (unread().isEmpty())
                return false;
            block = unread();
            position = filled;
            return true;
        }
    }
}
