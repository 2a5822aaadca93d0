#pragma once

#include "domainhit.h"

#include <QList>
#include <QString>
#include <QVector>

// The four thresholds through which every use of a protein's Pfam or COG hits passes: a
// minimum bit score, a minimum coverage of the profile, a largest overlap with a stronger
// hit (in percent of the weaker hit's length) and a trustworthy score that survives any
// overlap. The kept hits come ordered by their start on the protein.
class HitFilter
{
public:
    HitFilter(const int &minimumBitScore, const int &minimumRelativeLength,
              const int &maximumOverlapping, const int &trustworthyBitScore);

    QList<DomainHit> apply(const QVector<DomainHit> &hits) const;
    // Passes the score and coverage thresholds, whatever overlaps it.
    bool passesThresholds(const DomainHit &hit) const;

    // The accessions of kept hits joined by "|".
    static QString architecture(const QList<DomainHit> &kept);

private:
    bool isSuppressed(const DomainHit &hit, qsizetype position, const QVector<DomainHit> &hits) const;

    int minimumBitScore;
    int minimumRelativeLength;
    int maximumOverlapping;
    int trustworthyBitScore;
};
