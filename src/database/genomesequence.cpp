/*
 * Opens a FASTA file and measures where its bases begin, after the header line, and where they
 * end, before trailing white space. bases() then answers a range by one seek and one read. An
 * unopened file gives length 0 and empty pieces.
 */
#include "genomesequence.h"

#include <cctype>

namespace {

const qint64 tailChunk = 4096;

} // namespace

GenomeSequence::GenomeSequence(const QString &path) : file(path)
{
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The header may be of any length: it is skipped a chunk at a time.
    char chunk[tailChunk];
    for (;;) {
        const qint64 count = file.readLine(chunk, sizeof chunk);
        // A header with no line end leaves no bases, since the start is put at the file's end.
        if (count <= 0) {
            sequenceStart = file.size();
            break;
        }
        // A chunk not ending in a line end is part of a longer header, so reading goes on.
        if (chunk[count - 1] == '\n') {
            sequenceStart = file.pos();
            break;
        }
    }
    baseCount = qMax<qint64>(0, sequenceEnd() - sequenceStart);
}

// The offset just past the last byte that is not white space.
qint64 GenomeSequence::sequenceEnd()
{
    qint64 end = file.size();
    while (end > sequenceStart) {
        const qint64 from = qMax(sequenceStart, end - tailChunk);
        if (!file.seek(from))
            return sequenceStart;
        const QByteArray tail = file.read(end - from);
        qint64 kept = tail.size();
        while (kept > 0 && std::isspace(static_cast<unsigned char>(tail.at(kept - 1))))
            --kept;
        // A tail of nothing but white space moves the scan back one chunk. A short read stops the
        // scan.
        if (kept > 0 || tail.size() < end - from)
            return from + kept;
        end = from;
    }
    return end;
}

QString GenomeSequence::bases(qint64 first, qint64 last)
{
    first = qMax<qint64>(first, 1);
    last = qMin(last, baseCount);
    // Base 1 is the byte at sequenceStart, so first 10 seeks to sequenceStart + 9.
    if (!isOpen() || first > last || !file.seek(sequenceStart + first - 1))
        return QString();
    return QString::fromLatin1(file.read(last - first + 1));
}
