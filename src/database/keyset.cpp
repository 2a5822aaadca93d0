#include "keyset.h"

int KeySet::insert(QByteArrayView key)
{
    const int known = indexOf(key);
    if (known >= 0)
        return known;
    const int index = int(keys.size());
    keys.insert(key.toByteArray(), index);
    bits.set(bitOf(key));
    return index;
}

void KeySet::clear()
{
    keys.clear();
    bits.reset();
}
