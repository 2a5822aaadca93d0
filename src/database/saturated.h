#pragma once

#include <QtGlobal>

#include <limits>

// Numbers read from database files are ints, and sums and products of two of them can
// leave the int range; such arithmetic is done in 64 bits and brought back here.
inline int saturatedInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
