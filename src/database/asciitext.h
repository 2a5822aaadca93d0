#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <limits>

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

inline bool isAscii(QByteArrayView text)
{
    for (const char character : text) {
        if (uchar(character) >= 0x80)
            return false;
    }
    return true;
}

// A base-10 int as QString::toInt reads one: ASCII white space around it, an optional
// sign, ASCII digits; anything else, or a value outside the int range, gives 0.
inline int asciiToInt(QByteArrayView text)
{
    text = trimmedAscii(text);
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    for (const char character : text) {
        if (character < '0' || character > '9')
            return 0;
        value = value * 10 + (character - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    return value > std::numeric_limits<int>::max() ? 0 : int(value);
}

// QString::toInt of the text the UTF-8 bytes decode to, without decoding them. A NUL ends
// QString::toInt's reading where it stands, so such a text takes the toolkit's own road.
inline int utf8ToInt(QByteArrayView text)
{
    return text.contains('\0') ? QString::fromUtf8(text).toInt() : asciiToInt(text);
}

// The UTF-8 bytes of a text; those of an ASCII text, as the files hold their keys, without
// an allocation. The view lasts as long as bytes.
inline QByteArrayView utf8Of(const QString &text, QVarLengthArray<char, 32> &bytes)
{
    bytes.clear();
    for (const QChar character : text) {
        if (character.unicode() >= 0x80) {
            const QByteArray encoded = text.toUtf8();
            bytes.clear();
            bytes.append(encoded.constData(), encoded.size());
            break;
        }
        bytes.append(char(character.unicode()));
    }
    return QByteArrayView(bytes.constData(), bytes.size());
}
