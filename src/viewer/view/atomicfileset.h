#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class QSaveFile;

// Files written beside their targets and put in place together, or not at all: a drawing and
// its legend are either both the new ones or both what they were. Every write and every
// flush is checked before any target is touched; a target that is replaced is moved aside
// while the new files go in and comes back if one of them cannot. What is not committed is
// discarded when the set goes, so no temporary file outlives a failure.
class AtomicFileSet
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFileSet)

public:
    AtomicFileSet();
    ~AtomicFileSet();
    AtomicFileSet(const AtomicFileSet &) = delete;
    AtomicFileSet &operator=(const AtomicFileSet &) = delete;

    // Why nothing may be written at target: empty when nothing is there, or a regular file
    // (links followed), which a commit replaces.
    static QString refusal(const QString &target);

    // A device that writes the new content of target; null when it cannot be opened, and
    // failedTarget and errorString tell why.
    QIODevice *add(const QString &target);
    bool commit();

    // The target, as it was added, that could not be written, and the system's reason.
    QString failedTarget() const { return failed; }
    QString errorString() const { return reason; }

private:
    struct Entry;
    bool fail(const Entry &entry, const QString &why);
    bool allWritten();
    bool moveTargetsAside();
    bool placeAll();
    void putBack();

    std::vector<Entry> entries;
    QString failed;
    QString reason;
};
