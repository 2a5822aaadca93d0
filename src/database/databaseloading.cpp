// Loading the genes of an identifier list: the listed genes and their neighbours.
#include "database.h"

#include "asciitext.h"
#include "linereader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// The identifier of a line of a_X.gis or a_X.ids: the line stripped of white space, up to
// its first ".". Almost every line is plain ASCII and is cut in place; a line that may end
// in non-ASCII white space takes the slow road through QString.
bool matchesRequested(QByteArrayView line, const KeySet &requested)
{
    QByteArrayView identifier = trimmedAscii(line);
    if (!identifier.isEmpty() && (uchar(identifier.front()) >= 0x80 || uchar(identifier.back()) >= 0x80)) {
        const QByteArray decoded =
            QString::fromUtf8(identifier).trimmed().section(QLatin1Char('.'), 0, 0).toUtf8();
        return requested.contains(decoded);
    }
    const qsizetype dot = identifier.indexOf('.');
    if (dot >= 0)
        identifier.truncate(dot);
    return requested.contains(identifier);
}

// The genome folder that holds a file; the load names its files through the canonical
// paths of their folders. The folder is taken, not the file made canonical: a file that
// is a link to another place still belongs to the folder it stands in.
QString folderOf(const QString &filePath)
{
    return QFileInfo(filePath).absolutePath();
}

} // namespace

bool Database::loadList(const QString &listPath)
{
    requestedKeySet.clear();
    requestedIdList.clear();
    genomeFolders.clear();
    folderLines.clear();
    proteins.clear();
    lastProtein = nullptr;
    genomes.clear();
    coloredGenes.clear();
    pfamDescriptions.clear();
    cogDescriptions.clear();

    Progress progress(*this);
    listHasGis = listHasAccessions = loaded = false;
    membraneLoaded = domainsLoaded = cogsLoaded = false;
    hasPfamDescriptions = hasCogDescriptions = false;

    if (!readIdList(listPath))
        return false;
    if (!listHasGis && !listHasAccessions)
        return fail(tr("Wrong file format"));
    requestedKeyBytes.clear();
    for (const QString &key : std::as_const(requestedKeySet))
        requestedKeyBytes.insert(key.toUtf8());

    if (!findGenomeFolders(genomeFolders))
        return false;

    progress.show(requestedKeySet.size() + genomeFolders.size(), tr("Loading..."));
    for (const QString &folder : std::as_const(genomeFolders)) {
        if (listHasGis && !findRequestedLines(folderFile(folder, "a_%1.gis")))
            return false;
        if (listHasAccessions && !findRequestedLines(folderFile(folder, "a_%1.ids")))
            return false;
        progress.advance();
    }
    if (folderLines.isEmpty())
        return fail(tr("Nothing found in the database"));

    genomeFolders.clear();
    for (auto folder = folderLines.cbegin(); folder != folderLines.cend(); ++folder) {
        if (!readProteins(folderFile(folder.key(), "p_%1.fasta"))
            || !readGenomeHeader(folderFile(folder.key(), "g_%1.fasta")))
            return false;
        progress.advance();
    }
    progress.finish();
    loaded = true;
    return true;
}

bool Database::findRequestedLines(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    // The wrap around the end of the gene list needs the line count, so the matches are
    // collected first and marked once the whole file is read.
    QVector<qint64> matches;
    qint64 count = 0;
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        ++count;
        if (matchesRequested(line, requestedKeyBytes))
            matches.append(count);
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    if (matches.isEmpty())
        return true;

    QSet<int> &lines = folderLines[folderOf(aPath)];
    for (const qint64 gene : std::as_const(matches)) {
        markGene(lines, gene);
        for (qint64 step = 1; step <= maxRadius; ++step) {
            markGene(lines, gene - step < 1 ? gene - step + count : gene - step);
            markGene(lines, gene + step > count ? gene + step - count : gene + step);
        }
    }
    return true;
}

// Marks the header and sequence lines of gene n of p_X.fasta. A gene number that the wrap
// leaves outside 1 to count (a radius not smaller than the gene list) still marks its lines;
// line numbers that no line can carry are left out.
void Database::markGene(QSet<int> &lines, qint64 gene)
{
    const qint64 header = 3 * gene - 2;
    const qint64 sequence = 3 * gene - 1;
    if (header >= 1 && sequence <= std::numeric_limits<int>::max()) {
        lines.insert(int(header));
        lines.insert(int(sequence));
    }
}

bool Database::readProteins(const QString &pPath)
{
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    const QSet<int> marked = folderLines.value(folderOf(pPath));
    qint64 lastMarked = 0;
    for (const int line : marked)
        lastMarked = qMax<qint64>(lastMarked, line);

    QStringList header;
    QVector<QString> keys;
    LineReader reader(file);
    QByteArrayView line;
    // Nothing after the last marked line is needed.
    for (qint64 number = 1; number <= lastMarked && reader.readLine(line); ++number) {
        if (!marked.contains(int(number)))
            continue;
        if (line.startsWith('>')) {
            header = QString::fromUtf8(line).split(QLatin1Char('|'));
            continue;
        }
        const ProteinRecord record(header, QString::fromUtf8(line));
        const QString key = record.key();
        proteins.insert(key, record);
        keys.append(key);
        if (listHasAccessions)
            mapRequestedAccession(record);
        if (requestedKeySet.contains(key))
            proteins[key].setColored(true);
    }
    if (reader.hasError())
        return fail(tr("Something bad happened"));

    const QString accession = keys.isEmpty() ? QString() : proteins.value(keys.first()).genomeAccession();
    genomes.insert(accession, GenomeRecord(accession, keys));
    return true;
}

void Database::mapRequestedAccession(const ProteinRecord &record)
{
    const QString accession = record.accession().section(QLatin1Char('.'), 0, 0);
    if (!requestedKeySet.remove(accession))
        return;
    requestedKeySet.insert(record.key());
    std::replace(requestedIdList.begin(), requestedIdList.end(), accession, record.key());
}

bool Database::readGenomeHeader(const QString &gPath)
{
    QFile file(gPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    LineReader reader(file);
    QByteArrayView line;
    const QStringList fields = reader.readLine(line) ? QString::fromUtf8(line).split(QLatin1Char('|'))
                                                     : QStringList();
    GenomeRecord &genome = genomes[fields.value(1)];
    genome.setOrganism(fields.value(2));
    genome.setLineage(fields.value(3));
    genome.setDefinition(fields.value(4));
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    return true;
}
