#include "atomicfileset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AtomicFileSet::StepHook stepHook = nullptr;

void nextStep()
{
    if (stepHook)
        stepHook();
}

// In the words Qt gives its own files' errors, so that every reason reads alike.
QString systemError(int error)
{
    return qt_error_string(error);
}

// The hidden files of a save to a file begin with a name of their own for it, short whatever
// the file's name, so that they fit the file system's limit, and one that the next save to
// the same name recognises.
QString hiddenPrefix(const QString &fileName)
{
    const QByteArray hash = QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral(".genorama-%1.").arg(QString::fromLatin1(hash.left(16)));
}

QString hiddenName(const QDir &folder, const QString &prefix, const QString &role)
{
    return folder.filePath(prefix + role + QLatin1Char('.') +
                           QString::number(QRandomGenerator::global()->generate(), 36));
}

// What an earlier save to the same name left when it was stopped: its new files, not yet in
// place, and the old content it kept while it replaced the target.
void removeLeftovers(const QDir &folder, const QString &prefix)
{
    const QFileInfoList leftovers = folder.entryInfoList({prefix + QLatin1Char('*')},
                                                            QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    for (const QFileInfo &leftover : leftovers)
        if (!leftover.isSymLink())
            QFile::remove(leftover.filePath());
}

// A file that takes a short write for the failure it is. Qt returns the bytes a full disk or
// a file-size limit let through without an error, and a PDF writer stops writing at the first
// short write in silence; what remains is written again, so that the system says why not.
class WholeWritesFile : public QFile
{
protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        qint64 done = 0;
        while (done < length) {
            const qint64 written = QFile::writeData(data + done, length - done);
            if (written <= 0)
                return -1;
            done += written;
        }
        return done;
    }
};

// A new file under a hidden name that no file has yet: a name tried may be taken, and then
// another is drawn. The process's umask applies to the permissions.
bool createHiddenFile(QFile &file, const QDir &folder, const QString &prefix, const QString &role,
                      QFileDevice::Permissions permissions)
{
    const int namesTried = 16;
    for (int tried = 0; tried < namesTried; ++tried) {
        file.setFileName(hiddenName(folder, prefix, role));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
            return true;
        if (!QFileInfo(file.fileName()).isSymLink() && !QFileInfo::exists(file.fileName()))
            return false;
    }
    return false;
}

// Until a file has the permissions of the one it stands for, only its owner may read it.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions anyone = ownerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther;

bool copyContent(QFile &from, QFile &to)
{
    QByteArray block;
    while (!(block = from.read(1024 * 1024)).isEmpty())
        if (to.write(block) != block.size())
            return false;
    return from.error() == QFileDevice::NoError && to.flush();
}

// The renames are made to last through a power cut; a folder that cannot be synced leaves
// them as the system has them, in place all the same.
void syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

struct AtomicFileSet::Entry
{
    QString target;
    // Where the content goes: the target, or the file a link there points to, so that the
    // link stays a link.
    QString path;
    QString prefix;
    // The new content under its hidden name until it takes the target's place.
    std::unique_ptr<QFile> file;
    // The old content, kept while a later target may still fail to go in.
    QString oldContent;
    bool placed = false;
};

void AtomicFileSet::setStepHook(StepHook hook)
{
    stepHook = hook;
}

AtomicFileSet::AtomicFileSet() = default;

AtomicFileSet::~AtomicFileSet()
{
    for (Entry &entry : entries) {
        if (entry.placed)
            continue;
        entry.file->close();
        QFile::remove(entry.file->fileName());
    }
    forgetOldContent();
}

QString AtomicFileSet::refusal(const QString &target)
{
    const QFileInfo file(target);
    // A link that leads nowhere is something there all the same.
    if ((file.exists() || file.isSymLink()) && !file.isFile())
        return tr("Not a regular file");
    return QString();
}

bool AtomicFileSet::isSameFile(const QString &first, const QString &second)
{
    struct stat one = {};
    struct stat other = {};
    return ::stat(QFile::encodeName(first).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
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
    const QFileInfo existing(target);
    entry.path = existing.exists() ? existing.canonicalFilePath() : existing.absoluteFilePath();
    // The file is replaced by a rename, which its own permissions would not stop.
    if (existing.exists() && !existing.isWritable()) {
        fail(entry, systemError(EACCES));
        return nullptr;
    }
    const QDir folder = QFileInfo(entry.path).absoluteDir();
    entry.prefix = hiddenPrefix(QFileInfo(entry.path).fileName());
    removeLeftovers(folder, entry.prefix);
    entry.file = std::make_unique<WholeWritesFile>();
    if (!createHiddenFile(*entry.file, folder, entry.prefix, QStringLiteral("new"),
                          existing.exists() ? ownerOnly : anyone) ||
        (existing.exists() && !entry.file->setPermissions(existing.permissions()))) {
        fail(entry, entry.file->errorString());
        entry.file->close();
        QFile::remove(entry.file->fileName());
        return nullptr;
    }
    entries.push_back(std::move(entry));
    return entries.back().file.get();
}

// A full disk or a file-size limit shows when the last buffered bytes are flushed, if not
// before. A write the disk cut short leaves no reason of its own, so what remains is tried
// once more for the system's.
bool AtomicFileSet::finishLast()
{
    return !entries.empty() && finish(entries.back());
}

bool AtomicFileSet::finish(Entry &entry)
{
    QFile &file = *entry.file;
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.flush();
        return fail(entry, file.errorString());
    }
    if (::fsync(file.handle()) != 0)
        return fail(entry, systemError(errno));
    file.close();
    return true;
}

bool AtomicFileSet::commit()
{
    if (!failed.isEmpty())
        return false;
    for (Entry &entry : entries) {
        if (entry.file->isOpen() && !finish(entry))
            return false;
        // What took a target's place since it was added is looked at again: only a file is
        // replaced.
        const QString refused = refusal(entry.path);
        if (!refused.isEmpty())
            return fail(entry, refused);
    }
    for (size_t index = 0; index + 1 < entries.size(); ++index)
        if (!keepOldContent(entries[index]))
            return false;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (place(entries[index]))
            continue;
        while (index-- > 0)
            putBack(entries[index]);
        return false;
    }
    forgetOldContent();
    for (const Entry &entry : entries)
        syncFolder(QFileInfo(entry.path).absolutePath());
    return true;
}

bool AtomicFileSet::fail(const Entry &entry, const QString &why)
{
    failed = entry.target;
    reason = why;
    return false;
}

// A hard link keeps the old content at no cost of space; where the file system has none,
// a copy does.
bool AtomicFileSet::keepOldContent(Entry &entry)
{
    if (!QFileInfo::exists(entry.path))
        return true;
    const QDir folder = QFileInfo(entry.path).absoluteDir();
    const QString name = hiddenName(folder, entry.prefix, QStringLiteral("old"));
    nextStep();
    if (::link(QFile::encodeName(entry.path).constData(), QFile::encodeName(name).constData()) == 0) {
        entry.oldContent = name;
        return true;
    }
    QFile from(entry.path);
    if (!from.open(QIODevice::ReadOnly))
        return fail(entry, from.errorString());
    QFile to;
    nextStep();
    if (!createHiddenFile(to, folder, entry.prefix, QStringLiteral("old"), ownerOnly))
        return fail(entry, to.errorString());
    entry.oldContent = to.fileName();
    if (!to.setPermissions(from.permissions()) || !copyContent(from, to)) {
        to.flush();
        return fail(entry, to.error() != QFileDevice::NoError ? to.errorString() : from.errorString());
    }
    return true;
}

bool AtomicFileSet::place(Entry &entry)
{
    nextStep();
    if (::rename(QFile::encodeName(entry.file->fileName()).constData(), QFile::encodeName(entry.path).constData()) != 0)
        return fail(entry, systemError(errno));
    entry.placed = true;
    return true;
}

// The target as it was before the commit began: its old content renamed over the new, or,
// where there was none, the new file gone.
void AtomicFileSet::putBack(Entry &entry)
{
    nextStep();
    const QByteArray path = QFile::encodeName(entry.path);
    // Old content that cannot go back stays beside the target, for the next save to remove.
    if (entry.oldContent.isEmpty())
        ::unlink(path.constData());
    else
        ::rename(QFile::encodeName(entry.oldContent).constData(), path.constData());
    entry.oldContent.clear();
    entry.placed = false;
}

void AtomicFileSet::forgetOldContent()
{
    for (Entry &entry : entries) {
        if (entry.oldContent.isEmpty())
            continue;
        nextStep();
        QFile::remove(entry.oldContent);
        entry.oldContent.clear();
    }
}
