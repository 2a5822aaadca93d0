#pragma once

#include "domainhit.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <array>

// The four thresholds through which every use of a protein's Pfam or COG hits passes: a
// minimum bit score, a minimum coverage of the profile, a largest overlap with a stronger
// hit (in percent of the weaker hit's length) and a trustworthy score that survives any
// overlap. The kept hits come ordered by their start on the protein.
class HitFilter
{
public:
    using Positions = QVarLengthArray<qsizetype, 8>;

    HitFilter(const int &minimumBitScore, const int &minimumRelativeLength,
              const int &maximumOverlapping, const int &trustworthyBitScore);

    QList<DomainHit> apply(const QVector<DomainHit> &hits) const;
    // Passes the score and coverage thresholds, whatever overlaps it.
    template <typename Hit>
    bool passesThresholds(const Hit &hit) const
    {
        return hit.score() >= minimumBitScore && hit.coverage() >= minimumRelativeLength;
    }

    // The positions in hits of the kept hits, in the order of their starts on the protein
    // (equal starts in list order). Hits is any list whose elements tell their score, start,
    // end, length and coverage, so stored hits are filtered without being made DomainHits.
    template <typename Hits>
    Positions keptPositions(const Hits &hits) const
    {
        Positions kept;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            const auto &hit = hits.at(i);
            if (!passesThresholds(hit) || isSuppressed(hits, i))
                continue;
            // Before the first kept hit that starts later: equal starts stay in file order.
            const auto place = std::find_if(kept.begin(), kept.end(), [&](qsizetype other) {
                return hits.at(other).start() > hit.start();
            });
            kept.insert(place, i);
        }
        return kept;
    }

    // The accessions of kept hits joined by "|".
    static QString architecture(const QList<DomainHit> &kept);

private:
    // Every other stored hit takes part, also one that is itself not kept: a stronger hit
    // suppresses a weaker one whether or not it is shown.
    template <typename Hits>
    bool isSuppressed(const Hits &hits, qsizetype position) const
    {
        const auto &hit = hits.at(position);
        if (hit.score() >= trustworthyBitScore)
            return false;
        for (qsizetype j = 0; j < hits.size(); ++j) {
            const auto &other = hits.at(j);
            if (j == position || other.end() < hit.start() || hit.end() < other.start()
                || hit.score() >= other.score())
                continue;
            if (overlapPercent(hit.start(), hit.end(), hit.length(), other.start(), other.end())
                > maximumOverlapping)
                return true;
        }
        return false;
    }

    static qint64 overlapPercent(int start, int end, int length, int otherStart, int otherEnd);

    int minimumBitScore;
    int minimumRelativeLength;
    int maximumOverlapping;
    int trustworthyBitScore;
};
