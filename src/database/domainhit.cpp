#include "domainhit.h"

#include "saturated.h"

#include <QStringList>

DomainHit::DomainHit(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    hitKey = fields.value(0);
    hitAccession = fields.value(1);
    hitEvalue = fields.value(2);
    // Only the integer part of the bit score counts; "1e3" is no integer and reads as 0.
    hitScore = fields.value(3).section(QLatin1Char('.'), 0, 0).toInt();
    hitProfileLength = fields.value(4).toInt();
    hitStart = fields.value(5).toInt();
    hitEnd = fields.value(6).toInt();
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
