#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// A genome database written into a temporary folder by the test that needs it, so each
// test shows on disk exactly the layout it is about.
class FixtureDatabase
{
public:
    struct Gene
    {
        QString gi;
        QString accession;
        QString strand = QStringLiteral("1");
        QString location;
        QString locus; // locus_<gi> when empty
        QString frame = QStringLiteral("0");
        QString description = QStringLiteral("hypothetical protein");
        QString sequence = QStringLiteral("MKV");
    };

    struct Genome
    {
        QString folder;          // below the root; its last component names the files
        QString accession;       // field 9 of the protein headers
        QString headerAccession; // field 1 of the genome header; the accession when empty
        QString organism = QStringLiteral("Testus example");
        QString lineage = QStringLiteral("Bacteria; Firmicutes; Bacilli");
        QString definition = QStringLiteral("Testus example strain 1, complete genome");
        QString nucleotides = QStringLiteral("acgt");
        QVector<Gene> genes;
        QStringList pfamLines;
        QStringList cogLines;
        QStringList membraneLines;
    };

    QString root() const { return folder.path(); }

    // Genes gi first, first + 1, ... with accessions NP_<gi>.1, 900 nucleotides each and
    // 100 between them, on the forward strand.
    static QVector<Gene> genes(int count, int first = 1000)
    {
        QVector<Gene> list;
        for (int i = 0; i < count; ++i) {
            Gene gene;
            gene.gi = QString::number(first + i);
            gene.accession = QStringLiteral("NP_%1.1").arg(first + i);
            gene.location = QStringLiteral("%1..%2").arg(1 + 1000 * i).arg(900 + 1000 * i);
            gene.description = QStringLiteral("protein %1").arg(first + i);
            list.append(gene);
        }
        return list;
    }

    QString addGenome(const Genome &genome) const
    {
        const QString path = QDir(root()).filePath(genome.folder);
        QDir().mkpath(path);
        const QString x = QDir(path).dirName();
        QStringList gis, ids, proteins;
        for (const Gene &gene : genome.genes) {
            gis << gene.gi;
            ids << gene.accession;
            const QString locus = gene.locus.isEmpty() ? QStringLiteral("locus_") + gene.gi : gene.locus;
            proteins << QStringLiteral(">gi|%1|ref|%2|%3|%4|%5|%6|%7|%8")
                            .arg(gene.gi, gene.accession, gene.strand, gene.location, locus, gene.frame,
                                 gene.description, genome.accession)
                     << gene.sequence << QString();
        }
        const QString headerAccession =
            genome.headerAccession.isEmpty() ? genome.accession : genome.headerAccession;
        write(path, QStringLiteral("a_%1.gis").arg(x), lines(gis));
        write(path, QStringLiteral("a_%1.ids").arg(x), lines(ids));
        write(path, QStringLiteral("p_%1.fasta").arg(x), lines(proteins));
        write(path, QStringLiteral("g_%1.fasta").arg(x),
              QStringLiteral(">0|%1|%2|%3|%4\n%5\n")
                  .arg(headerAccession, genome.organism, genome.lineage, genome.definition,
                       genome.nucleotides));
        write(path, QStringLiteral("d_%1.txt").arg(x), lines(genome.pfamLines));
        write(path, QStringLiteral("c_%1.txt").arg(x), lines(genome.cogLines));
        write(path, QStringLiteral("m_%1.txt").arg(x), lines(genome.membraneLines));
        return path;
    }

    // Writes a file below the root (folders made as needed) and returns its path.
    QString writeFile(const QString &relativePath, const QString &content) const
    {
        const QString path = QDir(root()).filePath(relativePath);
        const QFileInfo info(path);
        QDir().mkpath(info.path());
        write(info.path(), info.fileName(), content);
        return path;
    }

    static QString lines(const QStringList &list)
    {
        return list.isEmpty() ? QString() : list.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    static void write(const QString &folder, const QString &name, const QString &content)
    {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content.toUtf8());
    }

    QTemporaryDir folder;
};
