// A header and sequence line of p_X.fasta as the load reads them: the header split at "|"
// into a ProteinRecord, whose start, end and gene length come from the location field. They
// must be what the location's runs of digits give, read as QString::toInt reads them; the
// coordinates the sequence cutter takes from the same location are read too.
#include "fuzzsupport.h"

#include "database.h"
#include "proteinrecord.h"
#include "saturated.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Span
{
    int start = 0;
    int end = 0;
    int length = 1;
};

// The location rule written out a second way, from the pieces between runs of non-digits.
Span expectedSpan(const QString &location)
{
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]+"));
    const QStringList pieces = location.split(nonDigits);
    Span span;
    span.start = (pieces.first().isEmpty() ? pieces.value(1) : pieces.first()).toInt();
    span.end = (pieces.last().isEmpty() ? pieces.value(pieces.size() - 2) : pieces.last()).toInt();
    qint64 length = qint64(span.end) - span.start + 1;
    const qsizetype origin = pieces.indexOf(QStringLiteral("1"));
    if (span.start > span.end && origin > 0)
        length += pieces.at(origin - 1).toInt();
    span.length = saturatedInt(length);
    return span;
}

void readSegments(const QString &location)
{
    for (const QString &segment : location.split(QLatin1Char(','))) {
        Database::parseCoordinate(segment.section(QLatin1String(".."), 0, 0));
        Database::parseCoordinate(segment.section(QLatin1String(".."), 1, 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArrayView> lines = fuzz::linesOf(fuzz::bytesOf(data, size));
    const QStringList fields = QString::fromUtf8(lines.first()).split(QLatin1Char('|'));
    ProteinRecord record(fields, QString::fromUtf8(lines.value(1)));

    const Span span = expectedSpan(record.location());
    fuzz::require(record.start() == span.start, "start is the first coordinate");
    fuzz::require(record.end() == span.end, "end is the last coordinate");
    fuzz::require(record.geneLength() == span.length, "the gene length spans start to end");
    fuzz::require(record.key() == fields.value(1) && record.genomeAccession() == fields.value(9),
                  "the fields keep their places");
    readSegments(record.location());

    // The load reads the bytes of the two lines, without a string made of the header.
    const ProteinRecord fromBytes(lines.first(), lines.value(1));
    fuzz::require(fromBytes.key() == record.key() && fromBytes.accession() == record.accession()
                      && fromBytes.strand() == record.strand() && fromBytes.location() == record.location()
                      && fromBytes.locus() == record.locus() && fromBytes.frame() == record.frame()
                      && fromBytes.description() == record.description()
                      && fromBytes.genomeAccession() == record.genomeAccession()
                      && fromBytes.sequence() == record.sequence(),
                  "the bytes read as the decoded header split at \"|\"");
    fuzz::require(fromBytes.start() == record.start() && fromBytes.end() == record.end()
                      && fromBytes.geneLength() == record.geneLength()
                      && fromBytes.proteinLength() == record.proteinLength(),
                  "the bytes give the numbers the decoded header gives");
    fuzz::require(fromBytes.strandNumber() == record.strand().toInt(), "the strand reads as toInt");

    record.setTransmembraneCount(fields.value(7));
    fuzz::require(record.isMembrane() == (fields.value(7).toInt() > 0), "the helix count reads as toInt");
    ProteinRecord counted;
    counted.setTransmembraneCount(QByteArrayView(lines.value(1)));
    fuzz::require(counted.transmembraneCount() == QString::fromUtf8(lines.value(1)).toInt(),
                  "a count's bytes read as toInt reads their text");
    fuzz::require(record.domains(33, 33, 50, 250).isEmpty(), "a new record has no hits");
    return 0;
}
