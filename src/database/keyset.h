#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QVector>

#include <cstring>

// A filter of gene keys as UTF-8 bytes: one bit per hash value, set for every key put in.
// A clear bit turns a key away for sure and costs a nanosecond or two; the scans that test
// every line of a file against the keys of a list (most lines are of genes the list does
// not name) ask it before any set of the keys is searched. It holds at least sixteen bits a
// key, so that few keys that were never put in find their bit set, and grows with the keys
// it is made for: a fixed size would let a list of a hundred thousand keys set nearly all.
class KeyBits
{
public:
    KeyBits() { resize(0); }

    // Room for keyCount keys; the bits set so far are cleared.
    void resize(qsizetype keyCount);
    qsizetype keyCapacity() const { return capacity; }
    void insert(QByteArrayView key)
    {
        const quint64 bit = bitOf(key);
        words[qsizetype(bit >> 6)] |= quint64(1) << (bit & 63);
    }
    bool mayContain(QByteArrayView key) const
    {
        const quint64 bit = bitOf(key);
        return words[qsizetype(bit >> 6)] & (quint64(1) << (bit & 63));
    }

private:
    // The key taken eight bytes at a time, each word mixed in by a multiplication; the top
    // bits of the last product depend on every byte. Keys of one genome differ in their last
    // digits, which a hash of a few bytes alone would spread too little.
    quint64 bitOf(QByteArrayView key) const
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
        return hash >> shift;
    }

    QVector<quint64> words;
    int shift = 0;
    qsizetype capacity = 0;
};

// A set of gene keys as UTF-8 bytes, behind a KeyBits filter. Each key keeps the number of
// its first insertion, 0, 1, 2 and so on.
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
        return bits.mayContain(key) ? keys.value(QByteArray::fromRawData(key.data(), key.size()), -1) : -1;
    }
    bool contains(QByteArrayView key) const { return indexOf(key) >= 0; }

private:
    QHash<QByteArray, int> keys;
    KeyBits bits;
};
