// The search of the whole database for the proteins whose filtered hits hold an accession.
#include "database.h"

#include "hitfilter.h"
#include "keyset.h"
#include "linereader.h"
#include "regularfile.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

QByteArrayView firstField(QByteArrayView line)
{
    const void *tab = std::memchr(line.data(), '\t', size_t(line.size()));
    return tab ? line.first(static_cast<const char *>(tab) - line.data()) : line;
}

// Field 2 of the line is exactly the accession.
bool hasSecondField(QByteArrayView line, const QByteArray &accession)
{
    const void *tab = std::memchr(line.data(), '\t', size_t(line.size()));
    if (!tab)
        return false;
    const QByteArrayView rest = line.sliced(static_cast<const char *>(tab) - line.data() + 1);
    if (rest.size() < accession.size() || std::memcmp(rest.data(), accession.constData(), size_t(accession.size())))
        return false;
    return rest.size() == accession.size() || rest.at(accession.size()) == '\t';
}

// The candidates of one hit file, each with the hits gathered for it.
class Candidates
{
public:
    bool isEmpty() const { return keys.isEmpty(); }

    void add(QByteArrayView key)
    {
        if (keySet.insert(key) < keys.size())
            return;
        keys.append(QString::fromUtf8(key));
        hits.append(QVector<DomainHit>());
        if (!lengths.contains(key.size()))
            lengths.append(key.size());
    }

    // The candidate whose key is field 1 of the line, or -1. The lengths of the keys say
    // where field 1 would end, so the line's tab need not be looked for.
    int indexOfKeyOf(QByteArrayView line) const
    {
        for (const qsizetype length : lengths) {
            if (line.size() < length || (line.size() > length && line.at(length) != '\t'))
                continue;
            const int index = keySet.indexOf(line.first(length));
            if (index >= 0)
                return index;
        }
        return -1;
    }

    void append(int index, const DomainHit &hit) { hits[index].append(hit); }

    // Visits the candidates in the text order of their keys.
    template <typename Visit>
    void forEachByKey(Visit visit) const
    {
        QVector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return keys.at(a) < keys.at(b); });
        for (const int index : std::as_const(order))
            visit(keys.at(index), hits.at(index));
    }

private:
    // The keys numbered as keys and hits hold them.
    KeySet keySet;
    QVector<QString> keys;
    QVector<QVector<DomainHit>> hits;
    // Mostly a single length: the keys of a genome are alike.
    QVarLengthArray<qsizetype, 4> lengths;
};

} // namespace

bool Database::searchAccession(const QString &accession, const int &minimumBitScore,
                               const int &minimumRelativeLength, const int &maximumOverlapping,
                               const int &trustworthyBitScore, const QString &resultPath)
{
    Progress progress(*this);
    unreadableFolderNames.clear();
    QStringList folders;
    if (!findGenomeFolders(folders))
        return false;
    progress.show(folders.size(), tr("Searching..."));

    // Emptied first, so that the file holds the keys of this search only; it stays open for
    // appending while the folders are searched.
    QFile result(resultPath);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Append))
        return fail(result.errorString());

    const char *hitFile = accession.startsWith(QLatin1String("COG")) ? "c_%1.txt" : "d_%1.txt";
    for (const QString &folder : std::as_const(folders)) {
        if (!searchFile(accession, minimumBitScore, minimumRelativeLength, maximumOverlapping,
                        trustworthyBitScore, folderFile(folder, hitFile), result))
            return false;
        progress.advance();
    }
    result.close();
    if (result.error() != QFileDevice::NoError)
        return fail(result.errorString());
    if (QFileInfo(resultPath).size() == 0) {
        QFile::remove(resultPath);
        return fail(tr("Nothing found in the database"));
    }
    progress.finish();
    return true;
}

// Two passes, so that memory holds no more than the hit lines of the candidates: the
// first finds the proteins with a hit of the accession, the second gathers all their hits
// for the filter. A hit below the score or coverage threshold never passes the filter, so
// the first pass need not parse a line to weed such proteins out.
bool Database::searchFile(const QString &accession, const int &minimumBitScore,
                          const int &minimumRelativeLength, const int &maximumOverlapping,
                          const int &trustworthyBitScore, const QString &hitFilePath,
                          QFile &result)
{
    RegularFile file(hitFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return skipFolderOrFail(file);
    const HitFilter filter(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                           trustworthyBitScore);
    const QByteArray wanted = accession.toUtf8();
    // No field holds a tab or a line end.
    if (wanted.contains('\t') || wanted.contains('\n'))
        return true;

    Candidates candidates;
    LineReader reader(file);
    reader.forEachLine([&](QByteArrayView line) {
        if (hasSecondField(line, wanted))
            candidates.add(firstField(line));
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));
    if (candidates.isEmpty())
        return true;

    if (!reader.rewind())
        return fail(tr("Something bad happened"));
    reader.forEachLine([&](QByteArrayView line) {
        const int candidate = candidates.indexOfKeyOf(line);
        if (candidate >= 0)
            candidates.append(candidate, DomainHit(line));
    });
    if (reader.hasError())
        return fail(tr("Something bad happened"));

    bool written = true;
    candidates.forEachByKey([&](const QString &key, const QVector<DomainHit> &hits) {
        const QList<DomainHit> kept = filter.apply(hits);
        const bool found = std::any_of(kept.cbegin(), kept.cend(), [&accession](const DomainHit &hit) {
            return hit.accession() == accession;
        });
        if (found && written)
            written = result.write(key.toUtf8() + '\n') >= 0;
    });
    return written || fail(result.errorString());
}
