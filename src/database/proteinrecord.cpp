/*
 * Builds protein records from a header's bar-separated fields and a sequence, and answers hit
 * queries through HitFilter. Every constructor passes through the private one, which appends the
 * seven text fields to a UTF-8 block, notes their offsets, and reads the strand, amino-acid count
 * and location. A public constructor then takes its block as the record's own text, while Batch
 * keeps appending records to one block and hands each of them that block when sealing it. Hit
 * lists are runs of a HitTable, filtered anew on each call.
 */
#include "proteinrecord.h"

#include "asciitext.h"
#include "hitfilter.h"
#include "saturated.h"

#include <QVarLengthArray>

#include <array>
#include <utility>

namespace {

// Field 1 is the gene key, fields 3 to 8 the text fields and field 9 the genome accession.
const int headerFieldCount = 10;
// A block of text shared by records stays within what their 32-bit offsets reach.
const qsizetype blockLimit = qsizetype(1) << 30;

// The header split at every "|", empty fields kept; fields after the tenth are left out.
std::array<QByteArrayView, headerFieldCount> headerFields(QByteArrayView header)
{
    std::array<QByteArrayView, headerFieldCount> fields;
    qsizetype start = 0;
    for (int index = 0; index < headerFieldCount; ++index) {
        const qsizetype bar = header.indexOf('|', start);
        // With fewer than nine bars the last field found runs to the end and the later fields stay
        // empty views: "a|b" gives "a" and "b", then eight empty fields.
        if (bar < 0) {
            fields[index] = header.sliced(start);
            break;
        }
        fields[index] = header.sliced(start, bar - start);
        start = bar + 1;
    }
    return fields;
}

// The location cut at every run of characters that are not ASCII digits, empty pieces
// kept: "<1..206" gives "", "1", "206"; "complement(3300..4100)" gives "", "3300", "4100", "".
// The bytes of a character beyond ASCII are no digits either, so the UTF-8 bytes cut as the
// text would.
QVarLengthArray<QByteArrayView, 8> digitRuns(QByteArrayView location)
{
    QVarLengthArray<QByteArrayView, 8> pieces;
    qsizetype start = 0;
    bool inSeparator = false;
    for (qsizetype i = 0; i < location.size(); ++i) {
        const bool digit = location[i] >= '0' && location[i] <= '9';
        // A piece is closed only at the first non-digit of a run, so the ".." in "1..206" yields
        // no empty piece between the dots.
        if (!digit && !inSeparator)
            pieces.append(location.sliced(start, i - start));
        if (!digit)
            start = i + 1;
        inSeparator = !digit;
    }
    // The text after the last separator, empty when the location ends in a non-digit such as ")".
    pieces.append(location.sliced(start));
    return pieces;
}

} // namespace

ProteinRecord::ProteinRecord(const QStringList &fields, const QString &sequence)
{
    // Indexes follow the header: 3 to 8 are the text fields, 1 the key and 9 the genome accession;
    // a missing index gives an empty string.
    QByteArray encoded[FieldCount] = {fields.value(3).toUtf8(), fields.value(4).toUtf8(), fields.value(5).toUtf8(),
                                      fields.value(6).toUtf8(), fields.value(7).toUtf8(), fields.value(8).toUtf8(),
                                      sequence.toUtf8()};
    QByteArrayView views[FieldCount];
    for (int field = 0; field < FieldCount; ++field)
        views[field] = encoded[field];
    QByteArray block;
    *this = ProteinRecord(fields.value(1), fields.value(9), views, block);
    text = block;
    // The strand and amino-acid count are then taken from the QStrings themselves, the count in
    // UTF-16 units.
    strandValue = fields.value(4).toInt();
    aminoAcidCount = int(sequence.size());
}

ProteinRecord::ProteinRecord(QByteArrayView header, QByteArrayView sequence)
{
    QByteArray block;
    *this = fromHeader(header, sequence, block);
    text = block;
}

ProteinRecord::ProteinRecord(const QString &key, const QString &genomeAccession,
                             const QByteArrayView (&fields)[FieldCount], QByteArray &block)
    : geneKey(key), genomeAccessionText(genomeAccession)
{
    for (int field = 0; field < FieldCount; ++field) {
        // Each start is the block's size before the field is appended; in a shared block the first
        // start is wherever the previous record ended.
        fieldStart[field] = quint32(block.size());
        block.append(fields[field]);
    }
    // One more offset closes the last field, so every field has an end.
    fieldStart[FieldCount] = quint32(block.size());
    strandValue = utf8ToInt(fields[Strand]);
    const QByteArrayView aminoAcids = fields[AminoAcids];
    // For ASCII bytes equal characters; otherwise the bytes are decoded to count UTF-16 units, as
    // the QString constructor does.
    aminoAcidCount = int(isAscii(aminoAcids) ? aminoAcids.size() : QString::fromUtf8(aminoAcids).size());
    parseLocation(fields[Location]);
}

// Field 0, the text before the first "|", and field 2 are not kept.
ProteinRecord ProteinRecord::fromHeader(QByteArrayView header, QByteArrayView sequence, QByteArray &block,
                                        QByteArray *lastAccessionBytes, QString *lastAccession)
{
    const std::array<QByteArrayView, headerFieldCount> fields = headerFields(header);
    const QByteArrayView texts[FieldCount] = {fields[3], fields[4], fields[5], fields[6],
                                              fields[7], fields[8], sequence};
    // Without a last accession, each record gets a QString of its own.
    if (!lastAccession)
        return ProteinRecord(QString::fromUtf8(fields[1]), QString::fromUtf8(fields[9]), texts, block);
    // Same bytes as the previous record's accession: the stored QString is reused, so the records
    // of one genome share its data. A null QString means nothing has been read yet.
    if (lastAccession->isNull() || *lastAccessionBytes != fields[9]) {
        *lastAccessionBytes = fields[9].toByteArray();
        *lastAccession = QString::fromUtf8(fields[9]);
    }
    return ProteinRecord(QString::fromUtf8(fields[1]), *lastAccession, texts, block);
}

QByteArrayView ProteinRecord::keyOf(QByteArrayView header)
{
    return headerFields(header)[1];
}

QByteArrayView ProteinRecord::accessionOf(QByteArrayView header)
{
    return headerFields(header)[3];
}

QString ProteinRecord::field(Field which) const
{
    const quint32 start = fieldStart[which];
    return QString::fromUtf8(text.constData() + start, qsizetype(fieldStart[which + 1] - start));
}

void ProteinRecord::parseLocation(QByteArrayView location)
{
    const QVarLengthArray<QByteArrayView, 8> pieces = digitRuns(location);
    const qsizetype last = pieces.size() - 1;
    const auto piece = [&pieces](qsizetype index) {
        return index >= 0 && index < pieces.size() ? pieces[index] : QByteArrayView();
    };
    // An empty first piece means the location starts with a non-digit such as "<" or
    // "complement(", so the next piece is taken: "<1..206" gives 1.
    firstCoordinate = asciiToInt(pieces.front().isEmpty() ? piece(1) : pieces.front());
    // Likewise a trailing empty piece left by ")" steps back one: "complement(3300..4100)" gives
    // 4100 and a span of 801.
    lastCoordinate = asciiToInt(pieces.back().isEmpty() ? piece(last - 1) : pieces.back());

    // In 64 bits, the difference of two ints cannot overflow before saturatedInt clamps it.
    qint64 span = qint64(lastCoordinate) - firstCoordinate + 1;
    if (firstCoordinate > lastCoordinate) {
        // Across the origin ("4500..4999,1..200"): the piece before the first "1" is taken
        // as the last base of the genome.
        const auto origin = std::find(pieces.cbegin(), pieces.cend(), QByteArrayView("1"));
        if (origin != pieces.cend() && origin != pieces.cbegin())
            span += asciiToInt(*(origin - 1));
    }
    nucleotideLength = saturatedInt(span);
}

void ProteinRecord::setTransmembraneCount(QByteArrayView count)
{
    helixCount = utf8ToInt(count);
}

void ProteinRecord::setDomainHits(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count)
{
    domainHits = HitList(table, first, count);
}

void ProteinRecord::setCogHits(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count)
{
    cogHits = HitList(table, first, count);
}

ProteinRecord::HitList::HitList(const QVector<DomainHit> &hits, const QString &proteinKey)
    : count(int(hits.size()))
{
    // An empty list keeps a null table, and at() is never reached because size() is 0.
    if (hits.isEmpty())
        return;
    // A table of the record's own: hitOf stores proteinKey for a hit whose key is the record's,
    // and appends its texts without lookup.
    table = new HitTable;
    for (const DomainHit &hit : hits)
        table->append(table->hitOf(hit, proteinKey));
}

ProteinRecord::HitList::HitList(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count)
    : table(table), first(first), count(count)
{
}

QList<DomainHit> ProteinRecord::kept(const HitList &hits, const int &minimumBitScore,
                                     const int &minimumRelativeLength, const int &maximumOverlapping,
                                     const int &trustworthyBitScore) const
{
    QList<DomainHit> result;
    // A record without hits builds no filter.
    if (hits.size() == 0)
        return result;
    const HitFilter filter(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore);
    for (const qsizetype position : filter.keptPositions(hits))
        result.append(hits.hitTable().toDomainHit(hits.at(position), geneKey));
    return result;
}

QString ProteinRecord::architecture(const HitList &hits, const int &minimumBitScore,
                                    const int &minimumRelativeLength, const int &maximumOverlapping,
                                    const int &trustworthyBitScore)
{
    QString joined;
    if (hits.size() == 0)
        return joined;
    const HitFilter filter(minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore);
    // The positions come in start order; only their accessions are read, so no DomainHit is made.
    const HitFilter::Positions kept = filter.keptPositions(hits);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i > 0)
            joined.append(QLatin1Char('|'));
        joined.append(hits.hitTable().accession(hits.at(kept[i])));
    }
    return joined;
}

QList<DomainHit> ProteinRecord::domains(const int &minimumBitScore, const int &minimumRelativeLength,
                                        const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return kept(domainHits, minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore);
}

QList<DomainHit> ProteinRecord::cogs(const int &minimumBitScore, const int &minimumRelativeLength,
                                     const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return kept(cogHits, minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore);
}

QString ProteinRecord::domainArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                                          const int &maximumOverlapping,
                                          const int &trustworthyBitScore) const
{
    return architecture(domainHits, minimumBitScore, minimumRelativeLength, maximumOverlapping,
                        trustworthyBitScore);
}

QString ProteinRecord::cogArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                                       const int &maximumOverlapping, const int &trustworthyBitScore) const
{
    return architecture(cogHits, minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore);
}

ProteinRecord::Batch::Batch(qsizetype expectedRecords, qsizetype expectedBytes)
{
    records.reserve(expectedRecords);
    // The reservation stops at blockLimit, since add seals a block once it reaches that size.
    text.reserve(qMin(expectedBytes, blockLimit));
}

void ProteinRecord::Batch::add(QByteArrayView header, QByteArrayView sequence)
{
    // Sealing before appending keeps a block within blockLimit plus one record's bytes, well
    // inside the 32-bit offsets.
    if (text.size() >= blockLimit)
        seal();
    // fromHeader appends to text; the record's own text stays empty until seal hands it the block.
    records.append(fromHeader(header, sequence, text, &genomeAccessionBytes, &genomeAccession));
}

// The block keeps no room to grow: it is shared, and never grows again.
void ProteinRecord::Batch::seal()
{
    text.squeeze();
    // Only records added since the last seal get this block, and all of them share its one buffer.
    for (; sealed < records.size(); ++sealed)
        records[sealed].text = text;
    // Records added later start a fresh block, their offsets again from 0.
    text = QByteArray();
}

QVector<ProteinRecord> ProteinRecord::Batch::take()
{
    // The last block is sealed first, so every record taken holds its text.
    seal();
    // Reset so that the emptied batch can be filled again from its first record.
    sealed = 0;
    return std::exchange(records, QVector<ProteinRecord>());
}
