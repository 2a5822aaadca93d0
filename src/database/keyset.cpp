#include "keyset.h"


namespace {

// 65536 bits at the least: a filter of a few keys costs no more than 8 KB.
const int smallestBitCountLog2 = 16;
const int bitsPerKey = 16;

} // namespace

void KeyBits::resize(qsizetype keyCount)
{
    int log2 = smallestBitCountLog2;
    while ((qint64(1) << log2) < qint64(keyCount) * bitsPerKey && log2 < 40)
        ++log2;
    shift = 64 - log2;
    capacity = qsizetype((qint64(1) << log2) / bitsPerKey);
    words.fill(0, qsizetype(qint64(1) << (log2 - 6)));
}

int KeySet::insert(QByteArrayView key)
{
    const int known = indexOf(key);
    if (known >= 0)
        return known;
    const int index = int(keys.size());
    keys.insert(key.toByteArray(), index);
    if (keys.size() <= bits.keyCapacity()) {
        bits.insert(key);
        return index;
    }
    // Grown past its filter: a filter of twice the room takes every key anew.
    bits.resize(keys.size() * 2);
    for (auto known = keys.cbegin(); known != keys.cend(); ++known)
        bits.insert(known.key());
    return index;
}

void KeySet::clear()
{
    keys.clear();
    bits.resize(0);
}
