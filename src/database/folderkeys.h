#pragma once

#include "proteinrecord.h"

#include <QByteArrayView>
#include <QVector>

// The records read from one genome folder, found by the bytes of their keys. A folder's hit
// files are mostly about its own genes: a table of its thousand keys answers from the cache
// where the table of all loaded keys, millions of them, costs a trip to memory for every
// line. Keys beyond ASCII are left to that table.
class FolderKeys
{
public:
    FolderKeys(const QVector<ProteinRecord> &records, const QVector<qsizetype> &positions);

    // The position in records of the record whose key is the ASCII text of the bytes, or -1.
    qsizetype positionOf(QByteArrayView key) const;

private:
    struct Slot
    {
        size_t hash;
        qsizetype position;
    };

    const QVector<ProteinRecord> &records;
    QVector<Slot> table;
    size_t mask = 0;
};
