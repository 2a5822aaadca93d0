#include "hitfilter.h"

#include <QStringList>

#include <algorithm>
#include <array>

HitFilter::HitFilter(const int &minimumBitScore, const int &minimumRelativeLength,
                     const int &maximumOverlapping, const int &trustworthyBitScore)
    : minimumBitScore(minimumBitScore),
      minimumRelativeLength(minimumRelativeLength),
      maximumOverlapping(maximumOverlapping),
      trustworthyBitScore(trustworthyBitScore)
{
}

bool HitFilter::passesThresholds(const DomainHit &hit) const
{
    return hit.score() >= minimumBitScore && hit.coverage() >= minimumRelativeLength;
}

QList<DomainHit> HitFilter::apply(const QVector<DomainHit> &hits) const
{
    QList<DomainHit> kept;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const DomainHit &hit = hits.at(i);
        if (!passesThresholds(hit) || isSuppressed(hit, i, hits))
            continue;
        // Before the first kept hit that starts later: equal starts stay in file order.
        const auto place = std::find_if(kept.begin(), kept.end(), [&hit](const DomainHit &other) {
            return other.start() > hit.start();
        });
        kept.insert(place, hit);
    }
    return kept;
}

// Every other stored hit takes part, also one that is itself not kept: a stronger hit
// suppresses a weaker one whether or not it is shown.
bool HitFilter::isSuppressed(const DomainHit &hit, qsizetype position, const QVector<DomainHit> &hits) const
{
    if (hit.score() >= trustworthyBitScore)
        return false;
    for (qsizetype j = 0; j < hits.size(); ++j) {
        const DomainHit &other = hits.at(j);
        if (j == position || other.end() < hit.start() || hit.end() < other.start()
            || hit.score() >= other.score())
            continue;
        std::array<qint64, 4> ends = {hit.start(), hit.end(), other.start(), other.end()};
        std::sort(ends.begin(), ends.end());
        const qint64 overlap = ends[2] - ends[1] + 1;
        // A hit of length 0 lies wholly inside whatever touches it: 100 percent.
        const qint64 percent = hit.length() == 0 ? 100 : overlap * 100 / hit.length();
        if (percent > maximumOverlapping)
            return true;
    }
    return false;
}

QString HitFilter::architecture(const QList<DomainHit> &kept)
{
    QStringList accessions;
    for (const DomainHit &hit : kept)
        accessions.append(hit.accession());
    return accessions.join(QLatin1Char('|'));
}
