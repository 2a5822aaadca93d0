// Nucleotide sequences of genes and intergenic spaces, cut out of g_X.fasta on request.
#include "database.h"

#include "genomesequence.h"

#include <QStringList>
#include <QVector>

namespace {

struct Segment
{
    qint64 first = 0;
    qint64 last = 0;
};

// The segments of a location: "a..b", or "a" for the single base a.
QVector<Segment> segmentsOf(const QString &location)
{
    QVector<Segment> segments;
    for (const QString &text : location.split(QLatin1Char(','))) {
        Segment segment;
        segment.first = Database::parseCoordinate(text.section(QLatin1String(".."), 0, 0));
        segment.last = Database::parseCoordinate(text.section(QLatin1String(".."), 1, 1));
        if (segment.last == 0)
            segment.last = segment.first;
        segments.append(segment);
    }
    return segments;
}

// How many of a genome's bases the segments cover, counted once per segment.
qint64 coveredBases(const QVector<Segment> &segments, qint64 genomeLength)
{
    qint64 total = 0;
    for (const Segment &segment : segments)
        total += qMax<qint64>(0, qMin(segment.last, genomeLength) - qMax<qint64>(segment.first, 1) + 1);
    return total;
}

} // namespace

int Database::parseCoordinate(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('<'));
    digits.remove(QLatin1Char('>'));
    return digits.toInt();
}

QString Database::reverseComplement(const QString &sequence)
{
    QString complement;
    complement.reserve(sequence.size());
    for (auto base = sequence.crbegin(); base != sequence.crend(); ++base) {
        switch (base->unicode()) {
        case 'a':
            complement.append(QLatin1Char('t'));
            break;
        case 't':
            complement.append(QLatin1Char('a'));
            break;
        case 'g':
            complement.append(QLatin1Char('c'));
            break;
        case 'c':
            complement.append(QLatin1Char('g'));
            break;
        default:
            complement.append(QLatin1Char('n'));
        }
    }
    return complement;
}

// The genome file of a loaded gene: in the loaded folder named after the gene's genome
// accession, the file named after that accession. A folder whose name merely ends with the
// accession (RefSeq's A/NZ_NC_000916 beside NC_000916) serves only when there is none; of
// several, the first by path.
QString Database::genomeFileOf(const ProteinRecord &record) const
{
    const QString accession = record.genomeAccession();
    if (accession.isEmpty())
        return QString();
    QString folder;
    for (auto loaded = folderLines.cbegin(); loaded != folderLines.cend(); ++loaded) {
        const QString &path = loaded.key();
        if (!path.endsWith(accession))
            continue;
        if (path.size() > accession.size() && path.at(path.size() - accession.size() - 1) == QLatin1Char('/')) {
            folder = path;
            break;
        }
        if (folder.isEmpty())
            folder = path;
    }
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("g_%1.fasta").arg(accession));
}

QString Database::geneSequence(const QString &key) const
{
    const ProteinRecord *record = protein(key);
    if (!record || record->location().isEmpty())
        return QString();
    const int strand = record->strand().toInt();
    const QString path = genomeFileOf(*record);
    if (strand == 0 || path.isEmpty())
        return QString();
    GenomeSequence genome(path);
    if (!genome.isOpen())
        return QString();

    const QVector<Segment> segments = segmentsOf(record->location());
    // A gene covers its genome at most once. Segments that together cover more, as a broken
    // protein file may give (the whole genome over and over), would make a sequence many
    // times the genome's size, enough to exhaust the memory: such a location gives none.
    if (coveredBases(segments, genome.length()) > genome.length())
        return QString();

    QString sequence;
    for (const Segment &segment : segments) {
        const QString piece = genome.bases(segment.first, segment.last);
        // On the reverse strand the segments run backwards, each one complemented.
        if (strand > 0)
            sequence.append(piece);
        else
            sequence.prepend(reverseComplement(piece));
    }
    return sequence;
}

QString Database::intergeneSequence(const QString &key, const int &first, const int &last) const
{
    const ProteinRecord *record = protein(key);
    const QString path = record ? genomeFileOf(*record) : QString();
    if (path.isEmpty())
        return QString();
    GenomeSequence genome(path);
    if (first <= last)
        return genome.bases(first, last);
    // A space through the origin: to the end of the genome, then on from its start.
    return genome.bases(first, genome.length()) + genome.bases(1, last);
}
