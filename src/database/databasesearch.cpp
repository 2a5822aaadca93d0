// The search of the whole database for the proteins whose filtered hits hold an accession.
#include "database.h"

#include "hitfilter.h"
#include "linereader.h"

#include <QFile>

namespace {

QByteArrayView field(QByteArrayView line, int number)
{
    for (int skipped = 1; skipped < number; ++skipped) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            return QByteArrayView();
        line = line.sliced(tab + 1);
    }
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

} // namespace

bool Database::searchAccession(const QString &accession, const int &minimumBitScore,
                               const int &minimumRelativeLength, const int &maximumOverlapping,
                               const int &trustworthyBitScore, const QString &resultPath)
{
    Progress progress(*this);
    QSet<QString> folders;
    forEachGenomeFolder([&folders](const QString &folder) {
        folders.insert(folder);
        return true;
    });
    progress.show(folders.size(), tr("Searching..."));

    QFile result(resultPath);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(result.errorString());
    result.close();

    const char *hitFile = accession.startsWith(QLatin1String("COG")) ? "c_%1.txt" : "d_%1.txt";
    for (const QString &folder : std::as_const(folders)) {
        if (!searchFile(accession, minimumBitScore, minimumRelativeLength, maximumOverlapping,
                        trustworthyBitScore, folderFile(folder, hitFile), resultPath))
            return false;
        progress.advance();
    }
    if (QFileInfo(resultPath).size() == 0) {
        QFile::remove(resultPath);
        return fail(tr("Nothing found in the database"));
    }
    progress.finish();
    return true;
}

// Two passes, so that memory holds no more than the hit lines of the candidates: the
// first finds the proteins with a hit of the accession above the score and coverage
// thresholds, the second gathers all their hits for the overlap test.
bool Database::searchFile(const QString &accession, const int &minimumBitScore,
                          const int &minimumRelativeLength, const int &maximumOverlapping,
                          const int &trustworthyBitScore, const QString &hitFilePath,
                          const QString &resultPath)
{
    QFile file(hitFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(tr("Database error"));
    const HitFilter filter(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                           trustworthyBitScore);
    const QByteArray wanted = accession.toUtf8();

    QMap<QString, QVector<DomainHit>> candidates;
    QSet<QByteArray> candidateKeys;
    {
        LineReader reader(file);
        QByteArrayView line;
        while (reader.readLine(line)) {
            if (field(line, 2) != wanted)
                continue;
            const DomainHit hit(QString::fromUtf8(line));
            if (filter.passesThresholds(hit) && !candidates.contains(hit.key())) {
                candidates.insert(hit.key(), QVector<DomainHit>());
                candidateKeys.insert(field(line, 1).toByteArray());
            }
        }
        if (reader.hasError())
            return fail(tr("Something bad happened"));
    }
    if (candidates.isEmpty())
        return true;

    if (!file.seek(0))
        return fail(tr("Something bad happened"));
    LineReader reader(file);
    QByteArrayView line;
    while (reader.readLine(line)) {
        const QByteArrayView key = field(line, 1);
        if (candidateKeys.contains(QByteArray::fromRawData(key.data(), key.size()))) {
            const DomainHit hit(QString::fromUtf8(line));
            candidates[hit.key()].append(hit);
        }
    }
    if (reader.hasError())
        return fail(tr("Something bad happened"));

    QFile result(resultPath);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(result.errorString());
    for (auto candidate = candidates.cbegin(); candidate != candidates.cend(); ++candidate) {
        const QList<DomainHit> kept = filter.apply(candidate.value());
        const bool found = std::any_of(kept.cbegin(), kept.cend(), [&accession](const DomainHit &hit) {
            return hit.accession() == accession;
        });
        if (found && result.write(candidate.key().toUtf8() + '\n') < 0)
            return fail(result.errorString());
    }
    return true;
}
