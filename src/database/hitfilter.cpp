/*
 * Applies the score, coverage and overlap thresholds given at construction to one protein's hits.
 * apply copies the hits at the positions keptPositions returns, in that order. The helpers measure
 * the overlap of two hits and join kept accessions into one text.
 */
#include "hitfilter.h"

#include <QStringList>

HitFilter::HitFilter(const int &minimumBitScore, const int &minimumRelativeLength,
                     const int &maximumOverlapping, const int &trustworthyBitScore)
    : minimumBitScore(minimumBitScore),
      minimumRelativeLength(minimumRelativeLength),
      maximumOverlapping(maximumOverlapping),
      trustworthyBitScore(trustworthyBitScore)
{
}

QList<DomainHit> HitFilter::apply(const QVector<DomainHit> &hits) const
{
    QList<DomainHit> kept;
    for (const qsizetype position : keptPositions(hits))
        kept.append(hits.at(position));
    return kept;
}

qint64 HitFilter::overlapPercent(int start, int end, int length, int otherStart, int otherEnd)
{
    std::array<qint64, 4> ends = {start, end, otherStart, otherEnd};
    std::sort(ends.begin(), ends.end());
    // Hits 10..50 (length 41) and 40..80 sort to 10, 40, 50, 80, giving an overlap of 11 and 11 *
    // 100 / 41 = 26 percent.
    const qint64 overlap = ends[2] - ends[1] + 1;
    // A hit of length 0 lies wholly inside whatever touches it: 100 percent.
    return length == 0 ? 100 : overlap * 100 / length;
}

QString HitFilter::architecture(const QList<DomainHit> &kept)
{
    QStringList accessions;
    for (const DomainHit &hit : kept)
        accessions.append(hit.accession());
    // Accessions appear in kept order: two hits A and B give "A|B", and no hits give an empty
    // text.
    return accessions.join(QLatin1Char('|'));
}
