// Annotations read on demand for the loaded genomes: transmembrane helices, Pfam domains
// and COGs, with the descriptions of the accessions.
#include "database.h"

#include "linereader.h"

#include <QFile>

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
    loadedKeyBytes.clear();
    for (auto record = proteins.cbegin(); record != proteins.cend(); ++record)
        loadedKeyBytes.insert(record.key().toUtf8());

    progress.show(folderLines.size(), type == 0 ? tr("Hatching...") : tr("Coloring..."));
    for (auto folder = folderLines.cbegin(); folder != folderLines.cend(); ++folder) {
        const bool read = type == 0 ? readMembrane(folderFile(folder.key(), "m_%1.txt"))
                        : type == 1 ? readHits(folderFile(folder.key(), "d_%1.txt"), 1)
                                    : readHits(folderFile(folder.key(), "c_%1.txt"), 2);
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
    return true;
}

ProteinRecord *Database::loadedProtein(QByteArrayView key)
{
    if (!loadedKeyBytes.contains(key))
        return nullptr;
    const auto record = proteins.find(QString::fromUtf8(key));
    return record == proteins.end() ? nullptr : &record.value();
}

// A "0" line never lowers a count an earlier line of the same key set; the counts set
// before a read error stay.
bool Database::readMembrane(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    LineReader reader(file);
    reader.forEachLine([this](QByteArrayView line) {
        ProteinRecord *record = loadedProtein(firstField(line));
        if (!record)
            return;
        const QByteArrayView count = secondField(line);
        if (count != "0")
            record->setTransmembraneCount(QString::fromUtf8(count));
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    return true;
}

// A file that fails part way changes no record: the hits are gathered first and each
// record's list is replaced once at the end.
bool Database::readHits(const QString &path, int type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    QMap<ProteinRecord *, QVector<DomainHit>> gathered;
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        if (ProteinRecord *record = loadedProtein(firstField(line)))
            gathered[record].append(DomainHit(line));
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    for (auto hits = gathered.cbegin(); hits != gathered.cend(); ++hits) {
        if (type == 1)
            hits.key()->setDomainHits(hits.value());
        else
            hits.key()->setCogHits(hits.value());
    }
    return true;
}

void Database::readDescriptions(const QString &path, int type)
{
    QMap<QString, QString> &descriptions = type == 1 ? pfamDescriptions : cogDescriptions;
    QFile file(path);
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
