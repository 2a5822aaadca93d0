#pragma once

#include "genomerecord.h"
#include "hittable.h"
#include "keyset.h"
#include "proteinrecord.h"

#include <QByteArray>
#include <QDir>
#include <QExplicitlySharedDataPointer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QProgressDialog>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class FolderKeys;
class QTextStream;

// The one data object of the program: the database root folder, the progress dialog of
// its own long operations, and the owner of every record read from disk. The view asks it
// about genes by key and receives copies.
class Database : public QDir, public QProgressDialog
{
public:
    Database(const QString &rootPath, const int &maxRadius, QWidget *parent);
    ~Database() override;

    bool isLoaded() const { return loaded; }
    bool isAnnotationLoaded(int type) const;
    // Read since the last load from every loaded genome folder: a read that went on without
    // folders it could not read leaves the type read, for what it gave, but not complete.
    bool isAnnotationComplete(int type) const;
    bool hasDescriptions(int type) const;
    int maximumRadius() const { return maxRadius; }
    QString errorString() const { return errorText; }
    // The folders of the database that the last load, search or annotation read could not
    // read and went on without, by their paths below the database folder, sorted.
    QStringList unreadableFolders() const;
    QString decoloredArchitecture() const { return lastDecoloredArchitecture; }
    QString description(const QString &accession, int type) const;
    QVector<QString> requestedIds() const { return requestedIdList; }
    QSet<QString> requestedKeys() const { return requestedKeySet; }

    bool contains(const QString &key) const { return proteinIndex.contains(key); }
    bool isColored(const QString &key) const;
    bool isMembrane(const QString &key) const;
    int strand(const QString &key) const;
    int start(const QString &key) const;
    int end(const QString &key) const;
    int geneLength(const QString &key) const;
    int proteinLength(const QString &key) const;
    int transmembraneCount(const QString &key) const;
    QString lineageDomain(const QString &key) const;
    QString phylum(const QString &key) const;
    QString taxonomicClass(const QString &key) const;
    QString taxonomicOrder(const QString &key) const;
    QString family(const QString &key) const;
    QString genus(const QString &key) const;
    QString organism(const QString &key) const;
    QString definition(const QString &key) const;
    QString genomeAccession(const QString &key) const;
    QString proteinAccession(const QString &key) const;
    QString location(const QString &key) const;
    QString locus(const QString &key) const;
    QString frame(const QString &key) const;
    QString proteinDescription(const QString &key) const;
    QString sequence(const QString &key) const;
    QVector<QString> neighborhood(const QString &key, const int &radius) const;
    QVector<QString> neighborhood(const QString &key) const;

    QList<DomainHit> domains(const QString &key, const int &minimumBitScore,
                             const int &minimumRelativeLength, const int &maximumOverlapping,
                             const int &trustworthyBitScore) const;
    QList<DomainHit> cogs(const QString &key, const int &minimumBitScore,
                          const int &minimumRelativeLength, const int &maximumOverlapping,
                          const int &trustworthyBitScore) const;
    QString domainArchitecture(const QString &key, const int &minimumBitScore,
                               const int &minimumRelativeLength, const int &maximumOverlapping,
                               const int &trustworthyBitScore) const;
    QString cogArchitecture(const QString &key, const int &minimumBitScore,
                            const int &minimumRelativeLength, const int &maximumOverlapping,
                            const int &trustworthyBitScore) const;

    void setArchitecturesToColor(const QString &text);
    QList<QString> architecturesToColor() const;
    void setColored(const QString &key, bool on);
    // Where a loaded gene's record stands, -1 for a key not loaded. A caller that asks about
    // the same genes at every command keeps it, and reads and sets their colour flags without
    // a search by key. A place holds until the next load; one out of range reads false.
    qsizetype recordOf(const QString &key) const;
    bool isColoredAt(qsizetype record) const;
    void setColoredAt(qsizetype record, bool on);
    void addColoredGene(const QString &key, const QString &architecture);
    void removeColoredArchitecture(const QString &architecture);
    void updateColoredGenes(const int &minimumBitScore, const int &minimumRelativeLength,
                            const int &maximumOverlapping, const int &trustworthyBitScore, int type);

    QString geneSequence(const QString &key) const;
    QString intergeneSequence(const QString &key, const int &first, const int &last) const;
    static QString reverseComplement(const QString &sequence);
    static int parseCoordinate(const QString &text);

    bool searchAccession(const QString &accession, const int &minimumBitScore,
                         const int &minimumRelativeLength, const int &maximumOverlapping,
                         const int &trustworthyBitScore, const QString &resultPath);

    bool isValid() const;
    bool readIdList(const QString &path);
    bool loadList(const QString &listPath);
    bool loadAnnotation(int type);

private:
    // Every long operation (loading a list, reading an annotation type, searching) runs
    // inside one of these: it lets pending events run and pushes the wait cursor when it is
    // made, and resets the dialog and pops the cursor when it goes, on every path out.
    class Progress
    {
    public:
        explicit Progress(Database &database);
        ~Progress();
        Progress(const Progress &) = delete;
        Progress &operator=(const Progress &) = delete;

        void show(int count, const QString &label);
        void advance();
        void finish();

    private:
        Database &dialog;
        int done = 0;
    };

    // A listed gene as its identifier file gave it: its number in the genome, the number of
    // its identifier among the requested keys, and whether a_X.ids (else a_X.gis) gave it.
    struct ListedGene
    {
        qint64 gene;
        int identifier;
        bool byAccession;
    };

    static constexpr qsizetype maximumIdentifierLength = 1024;
    static constexpr qsizetype skippedPieceLength = 64 * 1024;

    bool fail(const QString &message);
    bool failIn(const QString &file, const QString &reason);
    bool skipFolderOrFail(const QFile &file);
    void leaveOut(const QString &folder);
    QString rootFolder() const;
    QString pathInDatabase(const QString &file) const;
    QString shownPath(const QString &file) const;
    static bool readListLine(QTextStream &stream, QString &line);
    static void skipRestOfLine(QTextStream &stream);
    void forEachGenomeFolder(const std::function<bool(const QString &, const QString &)> &visit,
                             const std::function<void(const QString &)> &unreadable = {}) const;
    bool findGenomeFolders(QStringList &folders);
    static bool hasGenomeFiles(const QString &folderName, const QStringList &files);
    static bool isReadableFolder(const QString &path);
    static QString folderFile(const QString &folder, const char *nameFormat);
    bool findRequestedLines(const QString &aPath, bool byAccession);
    static void markGene(QVector<int> &lines, qint64 gene);
    void reserveRecords();
    void storeRecords(QVector<ProteinRecord> &records, QVector<qsizetype> &stored, QVector<QString> &keys);
    void indexRequestedIds();
    bool readProteins(const QString &pPath);
    bool readGenomeHeader(const QString &gPath);
    bool namesListedGene(QByteArrayView line, const ListedGene &gene) const;
    bool failOutOfStep(const QString &pPath, qint64 line, bool byAccession);
    void mapRequestedAccession(const ProteinRecord &record);
    bool readMembrane(const QString &path, const FolderKeys &folder);
    bool readHits(const QString &path, int type, const FolderKeys &folder,
                  const QExplicitlySharedDataPointer<HitTable> &table);
    void readDescriptions(const QString &path, int type);
    ProteinRecord *loadedProtein(QByteArrayView key, const FolderKeys &folder);
    QString genomeFileOf(const ProteinRecord &record) const;
    bool searchFile(const QString &accession, const int &minimumBitScore,
                    const int &minimumRelativeLength, const int &maximumOverlapping,
                    const int &trustworthyBitScore, const QString &hitFilePath, QFile &result);
    const ProteinRecord *protein(const QString &key) const;
    const GenomeRecord &genomeOf(const ProteinRecord &record) const;
    template <typename Value, typename Getter>
    Value fromProtein(const QString &key, Getter getter, Value absent = Value()) const;
    template <typename Value, typename Getter>
    Value fromGenome(const QString &key, Getter getter) const;

    bool listHasGis = false;
    bool listHasAccessions = false;
    bool loaded = false;
    bool membraneLoaded = false;
    bool domainsLoaded = false;
    bool cogsLoaded = false;
    bool hasPfamDescriptions = false;
    bool hasCogDescriptions = false;
    // The annotation types whose last read left out folders it could not read.
    QSet<int> partialAnnotations;
    int maxRadius;
    QList<QString> architectureList;
    // The containers are chosen by how they are used. folderLines is read in the order of its
    // paths (the records of a key found in two folders are those of the later one; the first
    // folder of a genome gives its sequences), and its line numbers in file order: an ordered
    // map of sorted vectors. coloredGenes is read in the order of its keys. Nothing reads the
    // order of the records, the genomes or the descriptions: hash tables; the records stand in
    // a vector, in the order they were first read, and are found by key through a hash.
    QMap<QString, QVector<int>> folderLines;
    QVector<ProteinRecord> proteins;
    QHash<QString, qsizetype> proteinIndex;
    // The positions in proteins of the records read from each loaded genome folder: a hit file
    // is mostly about its own folder's genes, which a small table of them finds at once.
    QHash<QString, QVector<qsizetype>> folderRecords;
    QHash<QString, GenomeRecord> genomes;
    QMap<QString, QString> coloredGenes;
    QHash<QString, QString> pfamDescriptions;
    QHash<QString, QString> cogDescriptions;
    // Sorted by path: the walks visit the genome folders in a stable order.
    QStringList genomeFolders;
    QSet<QString> requestedKeySet;
    QString errorText;
    // The folders left out, by their canonical paths, with the names the user is told.
    QHash<QString, QString> unreadableFolderNames;
    QString lastDecoloredArchitecture;
    QVector<QString> requestedIdList;
    // requestedKeySet as UTF-8, for the byte-level scans of the identifier files.
    KeySet requestedKeyBytes;
    // The genes each folder's identifier files matched, while a list loads.
    QHash<QString, QVector<ListedGene>> listedGenes;
    // Where each identifier stands in requestedIdList, while a list of accessions loads.
    QHash<QString, QVector<qsizetype>> requestedPositions;
    // The keys of proteins as UTF-8, for the byte-level scans of the annotation files, and the
    // text that a key read from a line is looked up as.
    KeyBits loadedKeyBits;
    QString lookupKey;
    // The record protein() found last, and its key.
    mutable QString lastProteinKey;
    mutable const ProteinRecord *lastProtein = nullptr;
};
