#include "proteinrecord.h"

#include "hitfilter.h"
#include "saturated.h"

namespace {

// The location cut at every run of characters that are not ASCII digits, empty pieces
// kept: "<1..206" gives "", "1", "206"; "complement(3300..4100)" gives "", "3300", "4100", "".
QStringList digitRuns(const QString &location)
{
    QStringList pieces = {QString()};
    bool inSeparator = false;
    for (const QChar character : location) {
        const bool digit = character >= QLatin1Char('0') && character <= QLatin1Char('9');
        if (digit) {
            pieces.last().append(character);
        } else if (!inSeparator) {
            pieces.append(QString());
        }
        inSeparator = !digit;
    }
    return pieces;
}

} // namespace

ProteinRecord::ProteinRecord(const QStringList &fields, const QString &sequence)
    : geneKey(fields.value(1)),
      proteinAccession(fields.value(3)),
      strandText(fields.value(4)),
      locationText(fields.value(5)),
      locusText(fields.value(6)),
      frameText(fields.value(7)),
      descriptionText(fields.value(8)),
      genomeAccessionText(fields.value(9)),
      aminoAcids(sequence)
{
    parseLocation();
}

void ProteinRecord::parseLocation()
{
    const QStringList pieces = digitRuns(locationText);
    const int last = pieces.size() - 1;
    firstCoordinate = (pieces.first().isEmpty() ? pieces.value(1) : pieces.first()).toInt();
    lastCoordinate = (pieces.last().isEmpty() ? pieces.value(last - 1) : pieces.last()).toInt();

    qint64 span = qint64(lastCoordinate) - firstCoordinate + 1;
    if (firstCoordinate > lastCoordinate) {
        // Across the origin ("4500..4999,1..200"): the piece before the first "1" is taken
        // as the last base of the genome.
        const int origin = pieces.indexOf(QStringLiteral("1"));
        if (origin > 0)
            span += pieces.at(origin - 1).toInt();
    }
    nucleotideLength = saturatedInt(span);
}

QList<DomainHit> ProteinRecord::domains(const int &minimumBitScore, const int &minimumRelativeLength,
                                        const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return HitFilter(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore)
        .apply(domainHits);
}

QList<DomainHit> ProteinRecord::cogs(const int &minimumBitScore, const int &minimumRelativeLength,
                                     const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return HitFilter(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore)
        .apply(cogHits);
}

QString ProteinRecord::domainArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                                          const int &maximumOverlapping,
                                          const int &trustworthyBitScore) const
{
    return HitFilter::architecture(
        domains(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore));
}

QString ProteinRecord::cogArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                                       const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return HitFilter::architecture(
        cogs(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore));
}
