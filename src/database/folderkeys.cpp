/*
 * Builds a hash table over one folder's records and answers lookups by a key's UTF-8 bytes. The
 * constructor hashes each ASCII key and probes forward from its slot to a free one. positionOf
 * walks the same probe path, comparing stored hashes before key text. The table holds only a
 * reference to records, so that vector must outlive it unchanged.
 */
#include "folderkeys.h"

#include "asciitext.h"

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QVarLengthArray>

// Open addressing in a table at most half full; an empty slot has position -1.
FolderKeys::FolderKeys(const QVector<ProteinRecord> &records, const QVector<qsizetype> &positions)
    : records(records)
{
    size_t size = 16;
    // The size is a power of two at least twice the count: 20 positions grow it 16, 32, 64.
    while (size < size_t(positions.size()) * 2)
        size *= 2;
    table.fill(Slot{0, -1}, qsizetype(size));
    mask = size - 1;
    QVarLengthArray<char, 32> bytes;
    for (const qsizetype position : positions) {
        const QByteArrayView key = utf8Of(records.at(position).key(), bytes);
        if (!isAscii(key))
            continue;
        const size_t hash = qHash(key);
        size_t slot = hash & mask;
        // Among records sharing a key, the one listed first in positions sits earlier on the probe
        // path and is the one found.
        while (table.at(qsizetype(slot)).position >= 0 && table.at(qsizetype(slot)).position != position)
            slot = (slot + 1) & mask;
        table[qsizetype(slot)] = Slot{hash, position};
    }
}

qsizetype FolderKeys::positionOf(QByteArrayView key) const
{
    const size_t hash = qHash(key);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot &candidate = table.at(qsizetype(slot));
        // An empty slot ends the search, and the half-empty table guarantees one is reached.
        if (candidate.position < 0)
            return -1;
        if (candidate.hash == hash && records.at(candidate.position).key() == QLatin1StringView(key))
            return candidate.position;
    }
}
