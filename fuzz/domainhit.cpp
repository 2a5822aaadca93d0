// Hit lines of d_X.txt and c_X.txt as the annotation readers and the search cut them, and
// the hit filter over the hits of one input. The numbers must read as QString::toInt reads
// the same text, the texts as the line split at its tabs, and the filter must keep only
// hits that pass its thresholds, ordered by their start.
#include "fuzzsupport.h"

#include "domainhit.h"
#include "hitfilter.h"
#include "proteinrecord.h"

#include <QStringList>

#include <algorithm>

namespace {

// QString::toInt reads a text with a NUL in it only up to the NUL, a trait of Qt's C-string
// conversion rather than a reading of the text; such fields are not compared.
void requireNumber(int value, const QString &field, const char *promise)
{
    if (!field.contains(QChar(0)))
        fuzz::require(value == field.toInt(), promise);
}

void checkAgainstSplit(const DomainHit &hit, QByteArrayView line)
{
    const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
    fuzz::require(hit.key() == fields.value(0), "field 1 is the key");
    fuzz::require(hit.accession() == fields.value(1), "field 2 is the accession");
    fuzz::require(hit.evalue() == fields.value(2), "field 3 is the E-value text");
    requireNumber(hit.score(), fields.value(3).section(QLatin1Char('.'), 0, 0),
                  "the score is the integer part of field 4");
    requireNumber(hit.profileLength(), fields.value(4), "field 5 reads as toInt");
    requireNumber(hit.start(), fields.value(5), "field 6 reads as toInt");
    requireNumber(hit.end(), fields.value(6), "field 7 reads as toInt");
    fuzz::require(hit.coverage() <= 100, "coverage is at most 100");
}

bool sameHit(const DomainHit &a, const DomainHit &b)
{
    return a.key() == b.key() && a.accession() == b.accession() && a.evalue() == b.evalue()
           && a.score() == b.score() && a.profileLength() == b.profileLength() && a.start() == b.start()
           && a.end() == b.end();
}

// A record keeps its hits in a table of numbers and shared texts; what the filter keeps of
// them must be what it keeps of the hits themselves.
void checkStoredHits(const HitFilter &filter, const int (&thresholds)[4], const QVector<DomainHit> &hits)
{
    ProteinRecord record(QStringList{QStringLiteral(">gi"), hits.value(0).key()});
    record.setCogHits(hits);
    const QList<DomainHit> kept = filter.apply(hits);
    const QList<DomainHit> stored = record.cogs(thresholds[0], thresholds[1], thresholds[2], thresholds[3]);
    fuzz::require(stored.size() == kept.size()
                      && std::equal(stored.cbegin(), stored.cend(), kept.cbegin(), sameHit),
                  "a record's stored hits filter as the hits do");
    fuzz::require(record.cogArchitecture(thresholds[0], thresholds[1], thresholds[2], thresholds[3])
                      == HitFilter::architecture(kept),
                  "a record's architecture joins what the filter keeps");
}

void checkFilter(const int (&thresholds)[4], const QVector<DomainHit> &hits)
{
    const HitFilter filter(thresholds[0], thresholds[1], thresholds[2], thresholds[3]);
    checkStoredHits(filter, thresholds, hits);
    const QList<DomainHit> kept = filter.apply(hits);
    fuzz::require(kept.size() <= hits.size(), "the filter adds no hit");
    for (qsizetype i = 0; i < kept.size(); ++i) {
        fuzz::require(filter.passesThresholds(kept.at(i)), "every kept hit passes the thresholds");
        fuzz::require(i == 0 || kept.at(i - 1).start() <= kept.at(i).start(), "kept hits come by start");
    }
    qsizetype bars = kept.isEmpty() ? 0 : kept.size() - 1;
    for (const DomainHit &hit : kept)
        bars += hit.accession().count(QLatin1Char('|'));
    fuzz::require(HitFilter::architecture(kept).count(QLatin1Char('|')) == bars,
                  "an architecture joins the kept accessions with \"|\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QVector<DomainHit> hits;
    for (const QByteArrayView line : fuzz::linesOf(fuzz::bytesOf(data, size))) {
        const DomainHit hit(line);
        checkAgainstSplit(hit, line);
        fuzz::require(DomainHit(QString::fromUtf8(line)).accession() == hit.accession(),
                      "both constructors read a line alike");
        hits.append(hit);
    }
    checkFilter({33, 33, 50, 250}, hits);
    // The numbers of the first line as thresholds reach the extremes the settings allow.
    const DomainHit &first = hits.first();
    checkFilter({first.score(), first.profileLength(), first.start(), first.end()}, hits);
    return 0;
}
