// Annotations read on demand for the loaded genomes: transmembrane helices, Pfam domains
// and COGs, with the descriptions of the accessions.
#include "database.h"

#include "asciitext.h"
#include "folderkeys.h"
#include "hittable.h"
#include "linereader.h"
#include "regularfile.h"

#include <QVarLengthArray>

#include <algorithm>
#include <functional>

namespace {

// Field 1 of a tab-separated line, without a copy.
QByteArrayView firstField(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

QByteArrayView secondField(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0)
        return QByteArrayView();
    const QByteArrayView rest = line.sliced(tab + 1);
    return firstField(rest);
}

} // namespace

bool Database::loadAnnotation(int type)
{
    if (type < 0 || type > 2)
        return false;
    Progress progress(*this);
    unreadableFolderNames.clear();
    // One table takes the hits of every folder read.
    const QExplicitlySharedDataPointer<HitTable> hits(type == 0 ? nullptr : new HitTable);

    progress.show(folderLines.size(), type == 0 ? tr("Hatching...") : tr("Coloring..."));
    for (auto folder = folderLines.cbegin(); folder != folderLines.cend(); ++folder) {
        const FolderKeys keys(proteins, folderRecords.value(folder.key()));
        const bool read = type == 0 ? readMembrane(folderFile(folder.key(), "m_%1.txt"), keys)
                        : type == 1 ? readHits(folderFile(folder.key(), "d_%1.txt"), 1, keys, hits)
                                    : readHits(folderFile(folder.key(), "c_%1.txt"), 2, keys, hits);
        if (!read)
            return false;
        progress.advance();
    }
    if (type != 0) {
        const QString descriptions = type == 1 ? QStringLiteral("description_Pfam.txt")
                                               : QStringLiteral("description_COG.txt");
        // An empty root path would name the file in the working directory.
        if (!path().isEmpty() && QDir::exists(descriptions))
            readDescriptions(filePath(descriptions), type);
    }
    progress.finish();
    (type == 0 ? membraneLoaded : type == 1 ? domainsLoaded : cogsLoaded) = true;
    if (unreadableFolderNames.isEmpty())
        partialAnnotations.remove(type);
    else
        partialAnnotations.insert(type);
    return true;
}

// The loaded record of the key that field 1 of a line holds: first among the records of the
// folder the file belongs to, then among all, without a string made for the lines of genes
// not loaded, and without an allocation for the ASCII keys of the others.
ProteinRecord *Database::loadedProtein(QByteArrayView key, const FolderKeys &folder)
{
    const bool ascii = isAscii(key);
    if (ascii) {
        const qsizetype position = folder.positionOf(key);
        if (position >= 0)
            return &proteins[position];
    }
    if (!loadedKeyBits.mayContain(key))
        return nullptr;
    if (ascii) {
        lookupKey.resize(key.size());
        QChar *text = lookupKey.data();
        for (const char character : key)
            *text++ = QLatin1Char(character);
    } else {
        // Bytes that are no UTF-8 decode to a replacement character, which does not make
        // them the key whose text holds one.
        lookupKey = QString::fromUtf8(key);
        if (lookupKey.toUtf8() != key)
            return nullptr;
    }
    const auto record = proteinIndex.constFind(lookupKey);
    return record == proteinIndex.cend() ? nullptr : &proteins[record.value()];
}

// A "0" line never lowers a count an earlier line of the same key set; the counts set
// before a read error stay.
bool Database::readMembrane(const QString &path, const FolderKeys &folder)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        ProteinRecord *record = loadedProtein(firstField(line), folder);
        if (!record)
            return;
        const QByteArrayView count = secondField(line);
        if (count != "0")
            record->setTransmembraneCount(count);
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    return true;
}

// A file that fails part way changes no record: the hits are gathered first and each
// record's list is replaced once at the end, by the run of the table that holds the
// record's lines of this file in file order.
bool Database::readHits(const QString &path, int type, const FolderKeys &folder,
                        const QExplicitlySharedDataPointer<HitTable> &table)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
    struct Gathered
    {
        ProteinRecord *record;
        HitTable::Hit hit;
    };
    QVector<Gathered> gathered;
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        if (ProteinRecord *record = loadedProtein(firstField(line), folder))
            gathered.append({record, table->hitOf(DomainHit::fieldsOf(line))});
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    std::stable_sort(gathered.begin(), gathered.end(), [](const Gathered &a, const Gathered &b) {
        return std::less<ProteinRecord *>()(a.record, b.record);
    });
    for (qsizetype run = 0; run < gathered.size();) {
        ProteinRecord *record = gathered.at(run).record;
        const int first = int(table->size());
        for (; run < gathered.size() && gathered.at(run).record == record; ++run)
            table->append(gathered.at(run).hit);
        const int count = int(table->size()) - first;
        if (type == 1)
            record->setDomainHits(table, first, count);
        else
            record->setCogHits(table, first, count);
    }
    return true;
}

void Database::readDescriptions(const QString &path, int type)
{
    QHash<QString, QString> &descriptions = type == 1 ? pfamDescriptions : cogDescriptions;
    RegularFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        LineReader reader(file);
        QByteArrayView line;
        while (reader.readLine(line)) {
            const QByteArrayView accession = firstField(line);
            const QByteArrayView text = secondField(line);
            if (!accession.isEmpty() && !text.isEmpty())
                descriptions.insert(QString::fromUtf8(accession), QString::fromUtf8(text));
        }
    }
    if (!pfamDescriptions.isEmpty())
        hasPfamDescriptions = true;
    if (!cogDescriptions.isEmpty())
        hasCogDescriptions = true;
}
