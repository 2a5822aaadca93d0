#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <bitset>
#include <cstring>

// A set of gene keys as UTF-8 bytes, for the scans that test every line of a file against
// the keys of a list. One bit per hash value turns almost every other key away before the
// set itself is searched: the bit costs a nanosecond or two, the set's lookup many times
// that, and most lines of a file are of genes the list does not name. Each key keeps the
// number of its first insertion, 0, 1, 2 and so on.
class KeySet
{
public:
    // The key's number, a new one for a key not yet in the set.
    int insert(QByteArrayView key);
    void clear();
    bool isEmpty() const { return keys.isEmpty(); }

    // The key's number, or -1 for a key not in the set.
    int indexOf(QByteArrayView key) const
    {
        return bits.test(bitOf(key)) ? keys.value(QByteArray::fromRawData(key.data(), key.size()), -1) : -1;
    }
    bool contains(QByteArrayView key) const { return indexOf(key) >= 0; }

private:
    // The key taken eight bytes at a time, each word mixed in by a multiplication; the top
    // bits of the last product depend on every byte. Keys of one genome differ in their last
    // digits, which a hash of a few bytes alone would spread too little.
    static size_t bitOf(QByteArrayView key)
    {
        const qsizetype size = key.size();
        quint64 hash = quint64(size) * 0x9E3779B97F4A7C15ull;
        qsizetype at = 0;
        for (; at + 8 <= size; at += 8) {
            quint64 word;
            std::memcpy(&word, key.data() + at, 8);
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        }
        if (at < size) {
            quint64 word = 0;
            std::memcpy(&word, key.data() + at, size_t(size - at));
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        }
        return size_t(hash >> 48);
    }

    QHash<QByteArray, int> keys;
    std::bitset<65536> bits;
};
