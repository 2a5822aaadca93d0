#pragma once

#include <QString>
#include <QStringList>

// A generated genome database of any size, for timing the database's scans. Every genome
// folder holds the seven files; the genome sequences are kept short, since no scan reads
// them, so that even thousands of genomes stay lean on disk.
class SyntheticDatabase
{
public:
    // Gene g carries the COG numbered g modulo cogFamilies: with 4,000 genes a genome and the
    // default 1,000 families, every COG is found four times in every genome.
    SyntheticDatabase(const QString &root, int genomeCount, int genesPerGenome, int cogFamilies = 1000);

    bool generate() const;
    QString root() const { return rootPath; }
    QString folder(int genome) const;
    QString gi(int genome, int gene) const;
    // Every file of the given name format ("a_%1.gis", ...) of every genome folder.
    QStringList files(const char *nameFormat) const;
    // The Pfam accession that every hundredth gene carries, besides its own domains.
    static QString commonPfam() { return QStringLiteral("PF00005"); }

private:
    bool writeGenome(int genome) const;

    QString rootPath;
    int genomeCount;
    int genesPerGenome;
    int cogFamilies;
};
