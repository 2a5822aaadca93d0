#include "domainhit.h"

#include "asciitext.h"
#include "saturated.h"

#include <QByteArray>

#include <array>

namespace {

const int fieldCount = 7;

// The seven tab-separated fields of a hit line; fields the line lacks are empty, parts
// after the seventh are left out. Hit files hold millions of lines, so the line is cut
// into views of its UTF-8 bytes in one walk instead of being split into a list of strings.
std::array<QByteArrayView, fieldCount> splitFields(QByteArrayView line)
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

// Only the integer part of a bit score counts; "1e3" is no integer and reads as 0.
int integerPart(QByteArrayView number)
{
    const qsizetype dot = number.indexOf('.');
    return asciiToInt(dot < 0 ? number : number.first(dot));
}

} // namespace

DomainHit::DomainHit(const QString &line) : DomainHit(QByteArrayView(line.toUtf8()))
{
}

DomainHit::DomainHit(QByteArrayView line)
{
    const Fields fields = fieldsOf(line);
    hitKey = QString::fromUtf8(fields.key);
    hitAccession = QString::fromUtf8(fields.accession);
    hitEvalue = QString::fromUtf8(fields.evalue);
    hitScore = fields.score;
    hitProfileLength = fields.profileLength;
    hitStart = fields.start;
    hitEnd = fields.end;
}

DomainHit::DomainHit(const QString &key, const QString &accession, const QString &evalue, int score,
                     int profileLength, int start, int end)
    : hitKey(key),
      hitAccession(accession),
      hitEvalue(evalue),
      hitScore(score),
      hitProfileLength(profileLength),
      hitStart(start),
      hitEnd(end)
{
}

DomainHit::Fields DomainHit::fieldsOf(QByteArrayView line)
{
    const std::array<QByteArrayView, fieldCount> parts = splitFields(line);
    Fields fields;
    fields.key = parts[0];
    fields.accession = parts[1];
    fields.evalue = parts[2];
    fields.score = integerPart(parts[3]);
    fields.profileLength = asciiToInt(parts[4]);
    fields.start = asciiToInt(parts[5]);
    fields.end = asciiToInt(parts[6]);
    return fields;
}

int DomainHit::length() const
{
    return lengthOf(hitStart, hitEnd);
}

int DomainHit::coverage() const
{
    return coverageOf(hitStart, hitEnd, hitProfileLength);
}

int DomainHit::lengthOf(int start, int end)
{
    return saturatedInt(qint64(end) - start + 1);
}

int DomainHit::coverageOf(int start, int end, int profileLength)
{
    // A profile of length 0 has no coverage to speak of. 0 keeps such a hit below every
    // relative-length threshold the user can set (1 to 100 percent), so it is never kept.
    if (profileLength == 0)
        return 0;
    const qint64 percent = qint64(lengthOf(start, end)) * 100 / profileLength;
    return saturatedInt(qMin<qint64>(percent, 100));
}
