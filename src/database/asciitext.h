#pragma once

#include <QByteArrayView>

// White space as the toolkit's number conversion and the readers of database files take
// it: the ASCII blanks, tabs and line ends, no other.
inline bool isAsciiSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

inline QByteArrayView trimmedAscii(QByteArrayView text)
{
    while (!text.isEmpty() && isAsciiSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isAsciiSpace(text.back()))
        text.chop(1);
    return text;
}
