// Nucleotide sequences of genes and intergenic spaces, cut out of g_X.fasta on request.
#include "database.h"

#include "genomesequence.h"

#include <QStringList>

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

// The genome file of a loaded gene: in the first loaded folder, by path, whose path ends
// with the gene's genome accession, the file named after that accession.
QString Database::genomeFileOf(const ProteinRecord &record) const
{
    const QString accession = record.genomeAccession();
    if (accession.isEmpty())
        return QString();
    for (auto folder = folderLines.cbegin(); folder != folderLines.cend(); ++folder) {
        if (folder.key().endsWith(accession))
            return QDir(folder.key()).filePath(QStringLiteral("g_%1.fasta").arg(accession));
    }
    return QString();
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

    QString sequence;
    const QStringList segments = record->location().split(QLatin1Char(','));
    for (const QString &segment : segments) {
        const qint64 first = parseCoordinate(segment.section(QLatin1String(".."), 0, 0));
        const qint64 last = parseCoordinate(segment.section(QLatin1String(".."), 1, 1));
        const QString piece = genome.bases(first, last == 0 ? first : last);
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
