#pragma once

#include "domainhit.h"
#include "hittable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One gene and its protein, from a header and sequence line of p_X.fasta. The hit lists
// are kept as read; they leave the record only through the hit filter.
//
// A load holds millions of records, so a record keeps its text fields as the file's UTF-8
// bytes, one after another in a block that the records read from one file share, and makes
// a QString of a field only when asked for it. The gene key and the genome accession, which
// the database looks records and genomes up by, are kept as QStrings, the accession shared
// by the records of one genome. The hits stand in tables shared by the records too.
class ProteinRecord
{
public:
    explicit ProteinRecord(const QStringList &fields = QStringList(),
                           const QString &sequence = QString());
    // The same from the bytes of a header line and its sequence line.
    ProteinRecord(QByteArrayView header, QByteArrayView sequence);

    const QString &key() const { return geneKey; }
    QString accession() const { return field(Accession); }
    QString strand() const { return field(Strand); }
    QString location() const { return field(Location); }
    QString locus() const { return field(Locus); }
    QString frame() const { return field(Frame); }
    QString description() const { return field(Description); }
    QString genomeAccession() const { return genomeAccessionText; }
    QString sequence() const { return field(AminoAcids); }

    // The strand text read as QString::toInt reads it.
    int strandNumber() const { return strandValue; }
    int start() const { return firstCoordinate; }
    int end() const { return lastCoordinate; }
    int geneLength() const { return nucleotideLength; }
    int transmembraneCount() const { return helixCount; }
    int proteinLength() const { return aminoAcidCount; }
    bool isColored() const { return colored; }
    bool isMembrane() const { return helixCount > 0; }

    void setColored(bool on) { colored = on; }
    void setTransmembraneCount(const QString &count) { helixCount = count.toInt(); }
    // The same from the count's UTF-8 bytes.
    void setTransmembraneCount(QByteArrayView count);
    void setDomainHits(const QVector<DomainHit> &hits) { domainHits = HitList(hits, geneKey); }
    void setCogHits(const QVector<DomainHit> &hits) { cogHits = HitList(hits, geneKey); }
    // The hits first to first + count - 1 of a table that the reader of a hit file filled.
    void setDomainHits(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count);
    void setCogHits(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count);

    // The hits that pass the four thresholds, by start on the protein; computed anew on
    // every call, so new thresholds take effect at once.
    QList<DomainHit> domains(const int &minimumBitScore, const int &minimumRelativeLength,
                             const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QList<DomainHit> cogs(const int &minimumBitScore, const int &minimumRelativeLength,
                          const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QString domainArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                               const int &maximumOverlapping, const int &trustworthyBitScore) const;
    QString cogArchitecture(const int &minimumBitScore, const int &minimumRelativeLength,
                            const int &maximumOverlapping, const int &trustworthyBitScore) const;

    // The gene key and the accession (with its version) of a header line, as its bytes.
    static QByteArrayView keyOf(QByteArrayView header);
    static QByteArrayView accessionOf(QByteArrayView header);

    // Reads the records of one file, in file order, into blocks of text they share.
    class Batch
    {
    public:
        // Room for about this many records and bytes of their text.
        explicit Batch(qsizetype expectedRecords = 0, qsizetype expectedBytes = 0);
        void add(QByteArrayView header, QByteArrayView sequence);
        // The records added, in their order; the batch is empty afterwards.
        QVector<ProteinRecord> take();

    private:
        void seal();

        QByteArray text;
        QVector<ProteinRecord> records;
        qsizetype sealed = 0;
        QByteArray genomeAccessionBytes;
        QString genomeAccession;
    };

private:
    enum Field { Accession, Strand, Location, Locus, Frame, Description, AminoAcids, FieldCount };

    // A protein's hits of one type: a run of a shared table.
    class HitList
    {
    public:
        HitList() = default;
        HitList(const QVector<DomainHit> &hits, const QString &proteinKey);
        HitList(const QExplicitlySharedDataPointer<HitTable> &table, int first, int count);

        qsizetype size() const { return count; }
        const HitTable::Hit &at(qsizetype index) const { return table->at(first + index); }
        const HitTable &hitTable() const { return *table; }

    private:
        QExplicitlySharedDataPointer<HitTable> table;
        int first = 0;
        int count = 0;
    };

    // The text fields are appended to text, which the record takes once it is whole.
    ProteinRecord(const QString &key, const QString &genomeAccession, const QByteArrayView (&fields)[FieldCount],
                  QByteArray &text);
    // The records of one genome may share the text of its accession: given the last
    // accession read and its bytes, a record of the same one takes it, another replaces it.
    static ProteinRecord fromHeader(QByteArrayView header, QByteArrayView sequence, QByteArray &text,
                                    QByteArray *lastAccessionBytes = nullptr, QString *lastAccession = nullptr);
    QString field(Field which) const;
    void parseLocation(QByteArrayView location);
    QList<DomainHit> kept(const HitList &hits, const int &minimumBitScore, const int &minimumRelativeLength,
                          const int &maximumOverlapping, const int &trustworthyBitScore) const;
    static QString architecture(const HitList &hits, const int &minimumBitScore,
                                const int &minimumRelativeLength, const int &maximumOverlapping,
                                const int &trustworthyBitScore);

    QString geneKey;
    QString genomeAccessionText;
    QByteArray text;
    // Field i is text[fieldStart[i], fieldStart[i + 1]).
    quint32 fieldStart[FieldCount + 1] = {};
    int strandValue = 0;
    int firstCoordinate = 0;
    int lastCoordinate = 0;
    int nucleotideLength = 1;
    int helixCount = 0;
    int aminoAcidCount = 0;
    bool colored = false;
    HitList domainHits;
    HitList cogHits;
};

// Every member moves by a plain copy of its bytes.
Q_DECLARE_TYPEINFO(ProteinRecord, Q_RELOCATABLE_TYPE);
