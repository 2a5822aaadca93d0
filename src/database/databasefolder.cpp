// The database on disk: the walk for genome folders and the identifier list.
#include "database.h"

#include "regularfile.h"

#include <QDirIterator>
#include <QHash>
#include <QTextStream>

#include <algorithm>

namespace {

const char *const genomeFileFormats[] = {"a_%1.gis", "a_%1.ids", "c_%1.txt", "d_%1.txt",
                                         "g_%1.fasta", "m_%1.txt", "p_%1.fasta"};

// The two patterns of an identifier line, matched by hand: a regular expression costs more
// than the rest of reading a line, and a search result lists a hundred thousand of them.

bool isDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// The count of ASCII digits from position on.
qsizetype digitsFrom(QStringView line, qsizetype position)
{
    qsizetype end = position;
    while (end < line.size() && isDigit(line.at(end)))
        ++end;
    return end - position;
}

// The whole line matches "[0-9]+".
bool isGiLine(QStringView line)
{
    return !line.isEmpty() && digitsFrom(line, 0) == line.size();
}

// The whole line matches "[A-Z]{2}_[0-9]+\.?[0-9]?": after the digits, nothing, or a "."
// with at most one digit after it.
bool isAccessionLine(QStringView line)
{
    const auto isCapital = [](QChar character) {
        return character >= QLatin1Char('A') && character <= QLatin1Char('Z');
    };
    if (line.size() < 4 || !isCapital(line.at(0)) || !isCapital(line.at(1)) || line.at(2) != QLatin1Char('_'))
        return false;
    const qsizetype digits = digitsFrom(line, 3);
    if (digits == 0)
        return false;
    const QStringView rest = line.sliced(3 + digits);
    return rest.isEmpty() || (rest.at(0) == QLatin1Char('.') && (rest.size() == 1 || (rest.size() == 2 && isDigit(rest.at(1)))));
}

} // namespace

QString Database::folderFile(const QString &folder, const char *nameFormat)
{
    const QDir directory(folder);
    return directory.filePath(QString::fromLatin1(nameFormat).arg(directory.dirName()));
}

// Exactly the seven files named after the folder, and no other visible file.
bool Database::hasGenomeFiles(const QString &folderName, const QStringList &files)
{
    if (files.size() != int(std::size(genomeFileFormats)))
        return false;
    const QSet<QString> present(files.cbegin(), files.cend());
    for (const char *format : genomeFileFormats) {
        if (!present.contains(QString::fromLatin1(format).arg(folderName)))
            return false;
    }
    return true;
}

// Listed and entered: a folder that cannot be is no genome folder, but neither is it known to
// be none.
bool Database::isReadableFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isReadable() && folder.isExecutable();
}

// Visits every genome folder below the root, at any depth, until visit returns false, with
// the path it was reached by and its canonical path. Each folder is listed once, for its
// files and its subfolders together: the walk of a large database is mostly directory
// reads. Hidden folders are gone through but are no genome folders themselves; links to
// folders are tested but not entered, so a link loop cannot make the walk endless. A link is
// visited under its own path, whose name is the one that passed the test and names the
// folder's files; its target may be named otherwise. A folder that cannot be read lists nothing;
// only such an empty listing is looked at again, and the folder given to unreadable.
void Database::forEachGenomeFolder(const std::function<bool(const QString &, const QString &)> &visit,
                                   const std::function<void(const QString &)> &unreadable) const
{
    const QString root = rootFolder();
    if (root.isEmpty())
        return;
    const auto isUnreadable = [&unreadable](const QString &folder, bool listedNothing) {
        return unreadable && listedNothing && !isReadableFolder(folder);
    };
    QStringList pending = {root};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        QStringList files;
        bool listedNothing = true;
        QDirIterator entries(folder, QDir::AllDirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            listedNothing = false;
            const QFileInfo entry = entries.fileInfo();
            if (!entry.isDir()) {
                if (!entry.isHidden())
                    files.append(entry.fileName());
            } else if (!entry.isSymLink()) {
                pending.append(entry.filePath());
            } else if (!entry.isHidden()) {
                const QStringList linkedFiles = QDir(entry.filePath()).entryList(QDir::Files, QDir::Unsorted);
                if (hasGenomeFiles(entry.fileName(), linkedFiles)) {
                    if (!visit(entry.filePath(), entry.canonicalFilePath()))
                        return;
                } else if (isUnreadable(entry.filePath(), linkedFiles.isEmpty())) {
                    unreadable(entry.filePath());
                }
            }
        }
        if (isUnreadable(folder, listedNothing)) {
            unreadable(folder);
            continue;
        }
        // Below the canonical root, a path that passes no link is canonical.
        if (folder != root && !QFileInfo(folder).isHidden() && hasGenomeFiles(QDir(folder).dirName(), files)
            && !visit(folder, folder))
            return;
    }
}

// The genome folders below the root in ascending order of their paths, so that every walk
// visits them in the same order whatever order the file system lists them in. A folder
// reached under two paths (itself and through a link, or through two links) is read once,
// under the path that sorts first.
bool Database::findGenomeFolders(QStringList &folders)
{
    if (path().isEmpty())
        return fail(tr("No database folder is specified"));
    QHash<QString, QString> pathOf;
    forEachGenomeFolder(
        [&pathOf](const QString &folder, const QString &canonical) {
            QString &known = pathOf[canonical];
            if (known.isEmpty() || folder < known)
                known = folder;
            return true;
        },
        [this](const QString &folder) { leaveOut(folder); });
    folders = pathOf.values();
    std::sort(folders.begin(), folders.end());
    return true;
}

bool Database::isValid() const
{
    bool found = false;
    forEachGenomeFolder([&found](const QString &, const QString &) {
        found = true;
        return false;
    });
    return found;
}

// Lists are small and come from anywhere, spreadsheets included, so they are read through a
// text stream, which also decodes UTF-16 files that begin with a byte order mark.
bool Database::readIdList(const QString &path)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QTextStream stream(&file);
    QString line;
    while (readListLine(stream, line)) {
        if (line.isEmpty())
            continue;
        QString identifier = line;
        if (isGiLine(line)) {
            listHasGis = true;
        } else if (isAccessionLine(line)) {
            listHasAccessions = true;
            identifier = line.section(QLatin1Char('.'), 0, 0);
        }
        requestedKeySet.insert(identifier);
        requestedIdList.append(identifier);
    }
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return fail(tr("Something bad happened"));
    return true;
}

// The next line of a list, stripped of white space; false at the end of the list. No GI
// number or accession is longer than a few dozen characters: the white space before the
// identifier is skipped, however long, and the rest is cut to maximumIdentifierLength and
// the line's remainder skipped, so that a file without line ends costs one scan and one
// short identifier, not a label of millions of characters.
bool Database::readListLine(QTextStream &stream, QString &line)
{
    if (!stream.readLineInto(&line, skippedPieceLength))
        return false;
    // A piece shorter than asked for ends the line.
    bool goesOn = line.size() == skippedPieceLength;
    const auto blanks = [&line]() {
        qsizetype count = 0;
        while (count < line.size() && line.at(count).isSpace())
            ++count;
        return count;
    };
    while (goesOn && blanks() == line.size()) {
        if (!stream.readLineInto(&line, skippedPieceLength))
            break;
        goesOn = line.size() == skippedPieceLength;
    }
    line.remove(0, blanks());
    if (line.size() > maximumIdentifierLength) {
        line.truncate(maximumIdentifierLength);
    } else if (goesOn && line.size() < maximumIdentifierLength) {
        // The identifier begins near the end of a piece: the rest of it follows.
        QString rest;
        const qsizetype wanted = maximumIdentifierLength - line.size();
        stream.readLineInto(&rest, wanted);
        goesOn = rest.size() == wanted;
        line += rest;
    }
    if (goesOn)
        skipRestOfLine(stream);
    line = std::move(line).trimmed();
    return true;
}

// A piece shorter than asked for ends at the line end (or the end of the file); a line that
// ends right after a full piece gives an empty piece next.
void Database::skipRestOfLine(QTextStream &stream)
{
    QString piece;
    while (stream.readLineInto(&piece, skippedPieceLength) && piece.size() == skippedPieceLength) {
    }
}
