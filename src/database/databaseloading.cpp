// Loading the genes of an identifier list: the listed genes and their neighbours.
#include "database.h"

#include "asciitext.h"
#include "linereader.h"
#include "regularfile.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

QByteArrayView beforeDot(QByteArrayView text)
{
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? text : text.first(dot);
}

// The number among the requested keys of the identifier of a line of a_X.gis or a_X.ids
// (the line stripped of white space, up to its first "."), or -1. Almost every line is plain
// ASCII and is cut in place; a line that may end in non-ASCII white space takes the slow road
// through QString.
int requestedIdentifier(QByteArrayView line, const KeySet &requested)
{
    QByteArrayView identifier = trimmedAscii(line);
    if (!identifier.isEmpty() && (uchar(identifier.front()) >= 0x80 || uchar(identifier.back()) >= 0x80)) {
        const QByteArray decoded =
            QString::fromUtf8(identifier).trimmed().section(QLatin1Char('.'), 0, 0).toUtf8();
        return requested.indexOf(decoded);
    }
    return requested.indexOf(beforeDot(identifier));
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
    unreadableFolderNames.clear();
    genomeFolders.clear();
    listedGenes.clear();
    folderLines.clear();
    proteins.clear();
    proteinIndex.clear();
    folderRecords.clear();
    loadedKeyBits.resize(0);
    lastProtein = nullptr;
    genomes.clear();
    coloredGenes.clear();
    pfamDescriptions.clear();
    cogDescriptions.clear();

    Progress progress(*this);
    listHasGis = listHasAccessions = loaded = false;
    membraneLoaded = domainsLoaded = cogsLoaded = false;
    partialAnnotations.clear();
    hasPfamDescriptions = hasCogDescriptions = false;

    if (!readIdList(listPath))
        return false;
    if (!listHasGis && !listHasAccessions)
        return fail(tr("Wrong file format"));
    requestedKeyBytes.clear();
    for (const QString &key : std::as_const(requestedKeySet))
        requestedKeyBytes.insert(key.toUtf8());
    if (listHasAccessions)
        indexRequestedIds();

    if (!findGenomeFolders(genomeFolders))
        return false;

    progress.show(requestedKeySet.size() + genomeFolders.size(), tr("Loading..."));
    for (const QString &folder : std::as_const(genomeFolders)) {
        if (listHasGis && !findRequestedLines(folderFile(folder, "a_%1.gis"), false))
            return false;
        if (listHasAccessions && !findRequestedLines(folderFile(folder, "a_%1.ids"), true))
            return false;
        progress.advance();
    }
    if (folderLines.isEmpty())
        return fail(tr("Nothing found in the database"));

    genomeFolders.clear();
    reserveRecords();
    for (auto folder = folderLines.cbegin(); folder != folderLines.cend(); ++folder) {
        if (!readProteins(folderFile(folder.key(), "p_%1.fasta"))
            || !readGenomeHeader(folderFile(folder.key(), "g_%1.fasta")))
            return false;
        progress.advance();
    }
    requestedPositions.clear();
    listedGenes.clear();
    progress.finish();
    loaded = true;
    return true;
}

// The load reads about one record for every two lines marked, so the containers are made
// that large at once: grown step by step, each would hold its old and its new storage
// at the last step, the largest memory of the whole load.
void Database::reserveRecords()
{
    qsizetype marked = 0;
    for (const QVector<int> &lines : std::as_const(folderLines))
        marked += lines.size() / 2 + 1;
    proteins.reserve(marked);
    proteinIndex.reserve(marked);
    loadedKeyBits.resize(marked);
    genomes.reserve(folderLines.size());
    folderRecords.reserve(folderLines.size());
}

// Where each identifier stands in the list, so that mapping an accession to its gene key
// replaces its entries without a walk through the whole list for every protein mapped.
void Database::indexRequestedIds()
{
    requestedPositions.clear();
    for (qsizetype position = 0; position < requestedIdList.size(); ++position)
        requestedPositions[requestedIdList.at(position)].append(position);
}

bool Database::findRequestedLines(const QString &aPath, bool byAccession)
{
    RegularFile file(aPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
    // The wrap around the end of the gene list needs the line count, so the matches are
    // collected first and marked once the whole file is read.
    QVector<ListedGene> matches;
    qint64 count = 0;
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        ++count;
        const int identifier = requestedIdentifier(line, requestedKeyBytes);
        if (identifier >= 0)
            matches.append({count, identifier, byAccession});
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    if (matches.isEmpty())
        return true;

    const QString folder = folderOf(aPath);
    QVector<int> &lines = folderLines[folder];
    for (const ListedGene &match : std::as_const(matches)) {
        const qint64 gene = match.gene;
        markGene(lines, gene);
        for (qint64 step = 1; step <= maxRadius; ++step) {
            markGene(lines, gene - step < 1 ? gene - step + count : gene - step);
            markGene(lines, gene + step > count ? gene + step - count : gene + step);
        }
    }
    // A set of line numbers, in the order the protein file is read in.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    listedGenes[folder] += matches;
    return true;
}

// Marks the header and sequence lines of gene n of p_X.fasta. A gene number that the wrap
// leaves outside 1 to count (a radius not smaller than the gene list) still marks its lines;
// line numbers that no line can carry are left out.
void Database::markGene(QVector<int> &lines, qint64 gene)
{
    const qint64 header = 3 * gene - 2;
    const qint64 sequence = 3 * gene - 1;
    if (header >= 1 && sequence <= std::numeric_limits<int>::max()) {
        lines.append(int(header));
        lines.append(int(sequence));
    }
}

// The marked lines are taken into a batch of records that share their text, and the records
// are then stored in file order, each replacing whole a record of its key read before. The
// header of every listed gene has to name the gene its identifier file gave for its line, and
// a sequence line has to follow it: a protein file out of step with it would show the listed
// genes as missing, or others in their place, or a listed gene without its protein.
bool Database::readProteins(const QString &pPath)
{
    RegularFile file(pPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
    const QString folder = folderOf(pPath);
    const QVector<int> marked = folderLines.value(folder);
    QVector<ListedGene> listed = listedGenes.take(folder);
    std::sort(listed.begin(), listed.end(),
              [](const ListedGene &one, const ListedGene &other) { return one.gene < other.gene; });
    auto nextListed = listed.cbegin();

    // About as many bytes of text as the marked share of the lines up to the last marked one.
    const qint64 textBytes = marked.isEmpty() ? 0 : file.size() * marked.size() / qMax(1, marked.last());
    ProteinRecord::Batch batch(marked.size() / 2, qsizetype(qMin<qint64>(textBytes, file.size())));
    QByteArray header;
    LineReader reader(file);
    QByteArrayView line;
    auto next = marked.cbegin();
    // The line after the header of the last listed gene checked, which has to be its sequence.
    const auto listedSequence = [&listed, &nextListed]() {
        return nextListed == listed.cbegin() ? 0 : 3 * (nextListed - 1)->gene - 1;
    };
    // Nothing after the last marked line is needed.
    for (qint64 number = 1; next != marked.cend() && reader.readLine(line); ++number) {
        if (number != *next)
            continue;
        ++next;
        if (number == listedSequence() && line.startsWith('>'))
            return failOutOfStep(pPath, number, (nextListed - 1)->byAccession);
        for (; nextListed != listed.cend() && 3 * nextListed->gene - 2 == number; ++nextListed) {
            if (!namesListedGene(line, *nextListed))
                return failOutOfStep(pPath, number, nextListed->byAccession);
        }
        if (line.startsWith('>')) {
            header.resize(0);
            header.append(line);
        } else {
            batch.add(header, line);
        }
    }

    QVector<ProteinRecord> records = batch.take();
    QVector<QString> keys;
    keys.reserve(records.size());
    storeRecords(records, folderRecords[folder], keys);
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    // The file ends right after the header of a listed gene (its sequence line is the next one
    // marked, never read), or before the header of one.
    if (next != marked.cend() && *next == listedSequence())
        return failOutOfStep(pPath, *next, (nextListed - 1)->byAccession);
    if (nextListed != listed.cend())
        return failOutOfStep(pPath, 3 * nextListed->gene - 2, nextListed->byAccession);

    const QString accession
        = keys.isEmpty() ? QString() : proteins.at(proteinIndex.value(keys.first())).genomeAccession();
    genomes.insert(accession, GenomeRecord(accession, keys));
    return true;
}

// Stores the records of one folder in their order, each replacing whole, in its place, the
// record read before under its key; their keys go to keys and their places to stored.
void Database::storeRecords(QVector<ProteinRecord> &records, QVector<qsizetype> &stored, QVector<QString> &keys)
{
    stored.reserve(stored.size() + records.size());
    QVarLengthArray<char, 32> keyBytes;
    for (ProteinRecord &record : records) {
        const QString key = record.key();
        if (listHasAccessions)
            mapRequestedAccession(record);
        // One search of the index: a key it did not hold is added to it.
        const qsizetype known = proteinIndex.size();
        qsizetype &position = proteinIndex[key];
        if (proteinIndex.size() != known) {
            position = proteins.size();
            proteins.append(std::move(record));
            loadedKeyBits.insert(utf8Of(key, keyBytes));
        } else {
            proteins[position] = std::move(record);
        }
        if (requestedKeySet.contains(key))
            proteins[position].setColored(true);
        keys.append(key);
        stored.append(position);
    }
}

// Whether the line is a header of the gene that its identifier file named: the same GI (a_X.gis)
// or the same accession, whatever its version (a_X.ids).
bool Database::namesListedGene(QByteArrayView line, const ListedGene &gene) const
{
    if (!line.startsWith('>'))
        return false;
    const QByteArrayView identifier
        = gene.byAccession ? beforeDot(ProteinRecord::accessionOf(line)) : ProteinRecord::keyOf(line);
    return requestedKeyBytes.indexOf(identifier) == gene.identifier;
}

bool Database::failOutOfStep(const QString &pPath, qint64 line, bool byAccession)
{
    const QString x = QDir(folderOf(pPath)).dirName();
    const QString identifiers = (byAccession ? QStringLiteral("a_%1.ids") : QStringLiteral("a_%1.gis")).arg(x);
    return failIn(pPath, tr("Line %1 is out of step with %2").arg(QString::number(line), identifiers));
}

void Database::mapRequestedAccession(const ProteinRecord &record)
{
    const QString accession = record.accession().section(QLatin1Char('.'), 0, 0);
    if (!requestedKeySet.remove(accession))
        return;
    const QString key = record.key();
    requestedKeySet.insert(key);
    // The entries keep their places under their new text, which a later mapping may replace.
    const QVector<qsizetype> positions = requestedPositions.take(accession);
    for (const qsizetype position : positions)
        requestedIdList[position] = key;
    requestedPositions[key] += positions;
}

bool Database::readGenomeHeader(const QString &gPath)
{
    RegularFile file(gPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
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
