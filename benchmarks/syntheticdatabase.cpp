/*
 * Writes a generated genome database to disk. The constructor stores its root folder and sizes.
 * generate() writes every genome folder through writeGenome(), then the Pfam description file.
 * folder() and gi() fix where each genome lives and which key each gene gets, so that callers can
 * name folders, files and genes without reading the disk. The paths that files() returns exist
 * only after generate() has succeeded.
 */
#include "syntheticdatabase.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// True only when the file opened and every byte was written; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// Clamped to at least 1, so that the gene % cogFamilies in writeGenome never divides by zero.
SyntheticDatabase::SyntheticDatabase(const QString &root, int genomeCount, int genesPerGenome, int cogFamilies)
    : rootPath(root), genomeCount(genomeCount), genesPerGenome(genesPerGenome), cogFamilies(std::max(1, cogFamilies))
{
}

QString SyntheticDatabase::folder(int genome) const
{
    // Genome 23, for example, goes to group3/NC_000023, so the genomes are spread over ten group
    // folders.
    return QDir(rootPath).filePath(QStringLiteral("group%1/NC_%2").arg(genome % 10).arg(genome, 6, 10, QLatin1Char('0')));
}

QString SyntheticDatabase::gi(int genome, int gene) const
{
    // With 4,000 genes a genome, genome 2's gene 5 is 100008005. The 64-bit product keeps large
    // counts from overflowing, and keys stay unique while gene < genesPerGenome.
    return QString::number(100000000 + qint64(genome) * genesPerGenome + gene);
}

QStringList SyntheticDatabase::files(const char *nameFormat) const
{
    QStringList paths;
    for (int genome = 0; genome < genomeCount; ++genome) {
        const QDir directory(folder(genome));
        // dirName() yields the NC_ name, which fills %1 just as writeGenome names its files.
        paths << directory.filePath(QString::fromLatin1(nameFormat).arg(directory.dirName()));
    }
    return paths;
}

bool SyntheticDatabase::generate() const
{
    for (int genome = 0; genome < genomeCount; ++genome) {
        // Stops at the first genome that fails, leaving the later folders and the description file
        // unwritten.
        if (!writeGenome(genome))
            return false;
    }
    QByteArray pfam;
    // One hundred families, to match the gene % 100 accessions of the d_ files.
    for (int family = 0; family < 100; ++family)
        pfam += "PF" + QByteArray::number(family).rightJustified(5, '0') + "\tfamily " + QByteArray::number(family) + "\n";
    return writeFile(QDir(rootPath).filePath(QStringLiteral("description_Pfam.txt")), pfam);
}

bool SyntheticDatabase::writeGenome(int genome) const
{
    const QString path = folder(genome);
    if (!QDir().mkpath(path))
        return false;
    const QByteArray accession = QDir(path).dirName().toLatin1();
    QByteArray gis, ids, proteins, pfam, cogs, membranes;
    for (int gene = 0; gene < genesPerGenome; ++gene) {
        const QByteArray key = gi(genome, gene).toLatin1();
        const QByteArray protein = "WP_" + key + ".1";
        // Genes start 1,000 nucleotides apart and span 900 (1..900, 1001..1900), leaving gaps of
        // 100. Every third gene, counted from gene 0, is on strand -1.
        const int start = 1 + 1000 * gene;
        gis += key + '\n';
        ids += protein + '\n';
        proteins += ">gi|" + key + "|ref|" + protein + '|' + (gene % 3 ? "1" : "-1") + '|'
                    + QByteArray::number(start) + ".." + QByteArray::number(start + 899)
                    + "|L" + QByteArray::number(gene) + "|0|hypothetical protein|" + accession
                    + "\nMKVLAAGIVGLLLA\n\n";
        pfam += key + "\tPF" + QByteArray::number(gene % 100).rightJustified(5, '0')
                + "\t1.2e-20\t80.3\t120\t10\t110\n";
        // Genes 0, 100, 200 and so on get a second hit, at 150..260.
        if (gene % 100 == 0)
            pfam += key + "\t" + commonPfam().toLatin1() + "\t3.1e-9\t40.1\t100\t150\t260\n";
        cogs += key + "\tCOG" + QByteArray::number(gene % cogFamilies).rightJustified(4, '0')
                + "\t1e-30\t120\t290\t1\t290\n";
        // Every seventh gene, from gene 0, gets 2; all the others get 0.
        membranes += key + '\t' + QByteArray::number(gene % 7 == 0 ? 2 : 0) + '\n';
    }
    const QByteArray genomeFile = ">" + accession + '|' + accession
                                  + "|Testus syntheticus|Bacteria; Firmicutes; Bacilli|Testus syntheticus, complete genome\nacgtacgt\n";
    const QString x = QString::fromLatin1(accession);
    const QDir directory(path);
    return writeFile(directory.filePath(QStringLiteral("a_%1.gis").arg(x)), gis)
           && writeFile(directory.filePath(QStringLiteral("a_%1.ids").arg(x)), ids)
           && writeFile(directory.filePath(QStringLiteral("p_%1.fasta").arg(x)), proteins)
           && writeFile(directory.filePath(QStringLiteral("g_%1.fasta").arg(x)), genomeFile)
           && writeFile(directory.filePath(QStringLiteral("d_%1.txt").arg(x)), pfam)
           && writeFile(directory.filePath(QStringLiteral("c_%1.txt").arg(x)), cogs)
           && writeFile(directory.filePath(QStringLiteral("m_%1.txt").arg(x)), membranes);
}
