#include "keyset.h"

void KeySet::insert(QByteArrayView key)
{
    keys.insert(key.toByteArray());
    bits.set(bitOf(key));
}

void KeySet::clear()
{
    keys.clear();
    bits.reset();
}
