#pragma once

#include "domainhit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One gene and its protein, from a header and sequence line of p_X.fasta. The hit lists
// are kept as read; they leave the record only through the hit filter.
class ProteinRecord
{
public:
    explicit ProteinRecord(const QStringList &fields = QStringList(),
                           const QString &sequence = QString());

    QString key() const { return geneKey; }
    QString accession() const { return proteinAccession; }
    QString strand() const { return strandText; }
    QString location() const { return locationText; }
    QString locus() const { return locusText; }
    QString frame() const { return frameText; }
    QString description() const { return descriptionText; }
    QString genomeAccession() const { return genomeAccessionText; }
    QString sequence() const { return aminoAcids; }

    int start() const { return firstCoordinate; }
    int end() const { return lastCoordinate; }
    int geneLength() const { return nucleotideLength; }
    int transmembraneCount() const { return helixCount; }
    int proteinLength() const { return aminoAcids.size(); }
    bool isColored() const { return colored; }
    bool isMembrane() const { return helixCount > 0; }

    void setColored(bool on) { colored = on; }
    void setTransmembraneCount(const QString &count) { helixCount = count.toInt(); }
    void setDomainHits(const QVector<DomainHit> &hits) { domainHits = hits; }
    void setCogHits(const QVector<DomainHit> &hits) { cogHits = hits; }

    // The hits that pass the four thresholds, by start on the protein; computed anew on
    // every call, so new thresholds take effect at once.
    QList<DomainHit> domains(const int &minimumBitScore, const int &minimumRelativeLength,
                             const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QList<DomainHit> cogs(const int &minimumBitScore, const int &minimumRelativeLength,
                          const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QString domainArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                               const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QString cogArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                            const int &maximumOverlapping, const int &trustworthyBitScore) const;

private:
    void parseLocation();

    QString geneKey;
    QString proteinAccession;
    QString strandText;
    QString locationText;
    QString locusText;
    QString frameText;
    QString descriptionText;
    QString genomeAccessionText;
    QString aminoAcids;
    QVector<DomainHit> domainHits;
    QVector<DomainHit> cogHits;
    int firstCoordinate = 0;
    int lastCoordinate = 0;
    int nucleotideLength = 1;
    int helixCount = 0;
    bool colored = false;
};
