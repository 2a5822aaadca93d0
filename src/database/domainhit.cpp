#include "domainhit.h"

#include "asciitext.h"
#include "saturated.h"

#include <QByteArray>

#include <array>
#include <limits>

namespace {

const int fieldCount = 7;

// The seven tab-separated fields of a hit line; fields the line lacks are empty, parts
// after the seventh are left out. Hit files hold millions of lines, so the line is cut
// into views of its UTF-8 bytes in one walk instead of being split into a list of strings.
std::array<QByteArrayView, fieldCount> fieldsOf(QByteArrayView line)
{
    std::array<QByteArrayView, fieldCount> fields;
    qsizetype start = 0;
    int field = 0;
    for (qsizetype i = 0; i < line.size() && field < fieldCount - 1; ++i) {
        if (line[i] == '\t') {
            fields[field++] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    if (field < fieldCount) {
        const qsizetype tab = line.indexOf('\t', start);
        fields[field] = line.sliced(start, (tab < 0 ? line.size() : tab) - start);
    }
    return fields;
}

// A base-10 int as QString::toInt reads one: ASCII white space around it, an optional
// sign, ASCII digits; anything else, or a value outside the int range, gives 0.
int toInt(QByteArrayView text)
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

// Only the integer part of a bit score counts; "1e3" is no integer and reads as 0.
int integerPart(QByteArrayView number)
{
    const qsizetype dot = number.indexOf('.');
    return toInt(dot < 0 ? number : number.first(dot));
}

} // namespace

DomainHit::DomainHit(const QString &line) : DomainHit(QByteArrayView(line.toUtf8()))
{
}

DomainHit::DomainHit(QByteArrayView line)
{
    const std::array<QByteArrayView, fieldCount> fields = fieldsOf(line);
    hitKey = QString::fromUtf8(fields[0]);
    hitAccession = QString::fromUtf8(fields[1]);
    hitEvalue = QString::fromUtf8(fields[2]);
    hitScore = integerPart(fields[3]);
    hitProfileLength = toInt(fields[4]);
    hitStart = toInt(fields[5]);
    hitEnd = toInt(fields[6]);
}

int DomainHit::length() const
{
    return saturatedInt(qint64(hitEnd) - hitStart + 1);
}

int DomainHit::coverage() const
{
    // A profile of length 0 has no coverage to speak of. 0 keeps such a hit below every
    // relative-length threshold the user can set (1 to 100 percent), so it is never kept.
    if (hitProfileLength == 0)
        return 0;
    const qint64 percent = qint64(length()) * 100 / hitProfileLength;
    return saturatedInt(qMin<qint64>(percent, 100));
}
