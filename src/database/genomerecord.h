#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One genome: its taxonomy and definition line (from the header of g_X.fasta) and the
// keys of the genes loaded from it, in the order of its protein file.
class GenomeRecord
{
public:
    explicit GenomeRecord(const QString &accession = QString(),
                          const QVector<QString> &keys = QVector<QString>());

    void setOrganism(const QString &organism);
    void setLineage(const QString &lineage);
    void setDefinition(const QString &definition);

    QString accession() const { return genomeAccession; }
    QVector<QString> keys() const { return geneKeys; }
    QString organism() const { return organismName; }
    QString lineage() const { return lineageText; }
    QString definition() const { return definitionLine; }
    bool isProkaryotic() const { return prokaryotic; }
    bool isCompleteGenome() const { return completeGenome; }
    // The window of neighbourhood() runs around the ends of the gene list only then.
    bool isCircular() const { return prokaryotic && completeGenome; }

    QString lineageDomain() const { return lineageSection(0); }
    QString phylum() const { return lineageSection(1); }
    QString taxonomicClass() const { return lineageSection(2); }
    QString taxonomicOrder() const { return lineageSection(3); }
    QString family() const { return lineageSection(4); }
    QString genus() const { return genusName; }

    QVector<QString> neighborhood(const QString &key, const int &radius) const;

private:
    qsizetype positionOf(const QString &key) const;
    QString lineageSection(int section) const;
    QVector<QString> circularWindow(qint64 position, qint64 radius) const;
    QVector<QString> linearWindow(qint64 position, qint64 radius) const;
    void appendPositions(QVector<QString> &window, qint64 first, qint64 last) const;

    bool prokaryotic = false;
    bool completeGenome = false;
    QString genomeAccession;
    QString organismName;
    QString lineageText;
    QStringList lineageSections;
    QString genusName;
    QString definitionLine;
    QVector<QString> geneKeys;
    // The positions of geneKeys ordered by their keys, equal keys by position: a key is
    // found among a genome's thousand loaded genes by a binary search.
    QVector<int> byKey;
};
