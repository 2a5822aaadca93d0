#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

class QIODevice;

// Reads the lines of a database file as views into one reusable buffer, without decoding
// and without an allocation per line: the scans of the identifier and hit files look at
// millions of lines and keep a handful.
//
// A line ends at "\n"; a "\r" before it is dropped too, so LF and CRLF files read alike. A
// UTF-8 byte order mark at the start of the file is skipped. A line longer than
// maximumLineLength bytes is cut to that length (the rest of it is skipped), which bounds
// the memory a file without line ends can take.
class LineReader
{
public:
    static constexpr qsizetype maximumLineLength = 64 * 1024 * 1024;

    explicit LineReader(QIODevice &device);

    // The next line; false at the end of the input or after a read error. The view stays
    // valid until the next call.
    bool readLine(QByteArrayView &line);
    // The next run of whole lines, ending with a "\n" or at the end of the input. Lines
    // and blocks may be read in turn.
    bool readBlock(QByteArrayView &block);
    // Visits every line from here to the end of the input, without its line end, as readLine
    // gives them; the lines are cut from whole blocks, which costs less per line for the
    // scans that look at every line of a file.
    template <typename Visit>
    void forEachLine(Visit visit)
    {
        QByteArrayView block;
        while (readBlock(block)) {
            const char *start = block.data();
            const char *const end = start + block.size();
            while (start < end) {
                const void *lineEnd = std::memchr(start, '\n', size_t(end - start));
                const char *stop = lineEnd ? static_cast<const char *>(lineEnd) : end;
                const QByteArrayView line(start, stop - start);
                visit(withoutCarriageReturn(line));
                start = stop + 1;
            }
        }
    }
    // Whether a read failed; what was read before the failure stays valid.
    bool hasError() const { return failed; }
    // Starts again at the first line: from the buffer when the whole input is in it (a
    // second pass over a small file reads nothing again), else by seeking the device.
    bool rewind();

private:
    static QByteArrayView withoutCarriageReturn(QByteArrayView line)
    {
        return line.endsWith('\r') ? line.chopped(1) : line;
    }

    bool fill();
    bool readMore();
    void skipByteOrderMark();
    QByteArrayView cutLongLine();
    QByteArrayView unread() const;
    qint64 sizeLeft() const;

    QIODevice &device;
    QByteArray buffer;
    QByteArray longLine;
    qsizetype position = 0;
    qsizetype filled = 0;
    bool atEnd = false;
    bool failed = false;
    bool started = false;
    bool wholeInput = true;
    qsizetype firstLine = 0;
    qint64 remaining = -1;
};
