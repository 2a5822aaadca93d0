#include "atomicfileset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

// A free name beside path for the file that stands there while its successor goes in.
QString asideName(const QString &path)
{
    const QFileInfo file(path);
    QString name;
    do {
        name = file.dir().filePath(QStringLiteral(".%1.%2~").arg(
            file.fileName(), QString::number(QRandomGenerator::global()->generate(), 36)));
    } while (QFileInfo(name).exists() || QFileInfo(name).isSymLink());
    return name;
}

} // namespace

struct AtomicFileSet::Entry
{
    QString target;
    // Where the content goes: the target, or the file a link there points to, so that the
    // link stays a link.
    QString path;
    std::unique_ptr<QSaveFile> file;
    QString aside;
    bool placed = false;
};

AtomicFileSet::AtomicFileSet() = default;

// A QSaveFile that was not committed takes its temporary file with it.
AtomicFileSet::~AtomicFileSet() = default;

QString AtomicFileSet::refusal(const QString &target)
{
    const QFileInfo file(target);
    // A link that leads nowhere is something there all the same.
    if ((file.exists() || file.isSymLink()) && !file.isFile())
        return tr("Not a regular file");
    return QString();
}

QIODevice *AtomicFileSet::add(const QString &target)
{
    Entry entry;
    entry.target = target;
    const QString refused = refusal(target);
    if (!refused.isEmpty()) {
        fail(entry, refused);
        return nullptr;
    }
    const QFileInfo file(target);
    entry.path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    entry.file = std::make_unique<QSaveFile>(entry.path);
    if (!entry.file->open(QIODevice::WriteOnly)) {
        fail(entry, entry.file->errorString());
        return nullptr;
    }
    entries.push_back(std::move(entry));
    return entries.back().file.get();
}

bool AtomicFileSet::commit()
{
    if (!failed.isEmpty() || !allWritten() || !moveTargetsAside())
        return false;
    if (!placeAll()) {
        putBack();
        return false;
    }
    for (const Entry &entry : entries)
        if (!entry.aside.isEmpty())
            QFile::remove(entry.aside);
    return true;
}

bool AtomicFileSet::fail(const Entry &entry, const QString &why)
{
    failed = entry.target;
    reason = why;
    return false;
}

// A full disk shows when the last buffered bytes are flushed, if not before; a commit alone
// would not see a failed last flush. A write the disk cut short leaves no reason of its own,
// so what remains is tried once more for the system's.
bool AtomicFileSet::allWritten()
{
    for (const Entry &entry : entries) {
        QSaveFile &file = *entry.file;
        if (file.error() == QFileDevice::NoError && file.flush())
            continue;
        file.flush();
        return fail(entry, file.errorString());
    }
    return true;
}

// What took a target's place since it was added is looked at again: only a file is moved.
bool AtomicFileSet::moveTargetsAside()
{
    for (Entry &entry : entries) {
        const QString refused = refusal(entry.path);
        if (!refused.isEmpty()) {
            putBack();
            return fail(entry, refused);
        }
        if (!QFileInfo::exists(entry.path))
            continue;
        QFile old(entry.path);
        const QString aside = asideName(entry.path);
        if (!old.rename(aside)) {
            putBack();
            return fail(entry, old.errorString());
        }
        entry.aside = aside;
    }
    return true;
}

bool AtomicFileSet::placeAll()
{
    for (Entry &entry : entries) {
        if (!entry.file->commit())
            return fail(entry, entry.file->errorString());
        entry.placed = true;
    }
    return true;
}

// Every target as it was before the commit began.
void AtomicFileSet::putBack()
{
    for (Entry &entry : entries) {
        if (entry.placed)
            QFile::remove(entry.path);
        if (!entry.aside.isEmpty())
            QFile::rename(entry.aside, entry.path);
        entry.placed = false;
        entry.aside.clear();
    }
}
