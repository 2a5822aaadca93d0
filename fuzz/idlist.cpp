// An identifier list as the user loads it: the bytes written to a file and read by
// Database::readIdList. Any list reads without error, and every identifier it gives is a
// stripped, non-empty line standing in the requested set. The same bytes go through the
// LineReader under its three ways of reading, line by line, in blocks and visiting each line,
// over a device that hands them out in short reads: all must give the lines of the file.
#include "fuzzsupport.h"

#include "database.h"
#include "linereader.h"
#include "trickledevice.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A GI number, or an accession without its version as the list gives it.
bool isIdentifier(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("\\A(?:[0-9]+|[A-Z]{2}_[0-9]+)\\z"));
    return pattern.match(id).hasMatch();
}

QList<QByteArray> expectedLines(QByteArrayView input)
{
    if (input.startsWith("\xEF\xBB\xBF"))
        input = input.sliced(3);
    QList<QByteArray> lines;
    if (input.isEmpty())
        return lines;
    // A line end closes the line before it; only text after the last one is another line.
    for (QByteArrayView line : fuzz::linesOf(input.endsWith('\n') ? input.chopped(1) : input))
        lines.append((line.endsWith('\r') ? line.chopped(1) : line).toByteArray());
    return lines;
}

void checkLineReader(QByteArrayView input)
{
    const QList<QByteArray> expected = expectedLines(input);
    const qint64 step = 1 + qint64(input.size() % 7);

    const QByteArray content = input.toByteArray();
    TrickleDevice byLine(content, step);
    LineReader lineReader(byLine);
    QList<QByteArray> lines;
    QByteArrayView line;
    while (lineReader.readLine(line))
        lines.append(line.toByteArray());
    fuzz::require(lines == expected, "readLine gives the lines of the file");

    TrickleDevice byBlock(content, step);
    LineReader blockReader(byBlock);
    QList<QByteArray> blockLines;
    QByteArrayView block;
    while (blockReader.readBlock(block)) {
        fuzz::require(block.endsWith('\n') || byBlock.atEnd(), "a block ends with a line end");
        const QByteArrayView whole = block.endsWith('\n') ? block.chopped(1) : block;
        for (QByteArrayView part : fuzz::linesOf(whole))
            blockLines.append((part.endsWith('\r') ? part.chopped(1) : part).toByteArray());
    }
    fuzz::require(blockLines == expected, "readBlock gives the lines of the file");

    TrickleDevice visited(content, step);
    LineReader visitingReader(visited);
    QList<QByteArray> visitedLines;
    visitingReader.forEachLine([&visitedLines](QByteArrayView line) { visitedLines.append(line.toByteArray()); });
    fuzz::require(visitedLines == expected, "forEachLine gives the lines of the file");
}

} // namespace

// The list is read by a load, readIdList's one caller, into one Database that serves every
// input: each load empties what the one before left. The root holds no genome folder, so the
// load ends after the list, with the message that tells whether any line was an identifier.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir folder;
    static Database database(folder.path(), 10, nullptr);
    const QByteArrayView input = fuzz::bytesOf(data, size);
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    fuzz::writeFile(path, input);

    fuzz::require(!database.loadList(path), "a root without genome folders loads nothing");
    const QVector<QString> ids = database.requestedIds();
    const QSet<QString> keys = database.requestedKeys();
    fuzz::require(keys.size() <= ids.size(), "each identifier stands once in the set");
    bool anyIdentifier = false;
    for (const QString &id : ids) {
        fuzz::require(!id.isEmpty() && id == id.trimmed(), "an identifier is a stripped line");
        fuzz::require(keys.contains(id), "every listed identifier is requested");
        anyIdentifier = anyIdentifier || isIdentifier(id);
    }
    const QString expected = anyIdentifier ? QStringLiteral("Nothing found in the database")
                                           : QStringLiteral("Wrong file format");
    fuzz::require(database.errorString() == expected, "the load tells whether the list held identifiers");
    checkLineReader(input);
    return 0;
}
