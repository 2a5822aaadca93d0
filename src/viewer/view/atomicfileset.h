#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QFile;
class QIODevice;

// Files written beside their targets and put in place together, or not at all: a drawing and
// its legend are either both the new ones or both what they were. Each new file is written
// in full under a short hidden name of its own before any target is touched, and each target
// is then replaced by one rename over it, so that at every moment each name holds a whole
// file, the old or the new one. Where a later target cannot go in, the earlier ones get their
// old content back from a link kept beside them. A kill can leave only the hidden files,
// which the next set written to the same name removes; what is not committed is removed
// when the set goes.
class AtomicFileSet
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFileSet)

public:
    // A test stops a commit before one of its steps, as a kill would.
    using StepHook = void (*)();
    static void setStepHook(StepHook hook);

    AtomicFileSet();
    ~AtomicFileSet();
    AtomicFileSet(const AtomicFileSet &) = delete;
    AtomicFileSet &operator=(const AtomicFileSet &) = delete;

    // Why nothing may be written at target: empty when nothing is there, or a regular file
    // (links followed), which a commit replaces.
    static QString refusal(const QString &target);
    // Whether two names lead to one existing file, through links or as hard links of it.
    static bool isSameFile(const QString &first, const QString &second);

    // A device that writes the new content of target; null when it cannot be opened, and
    // failedTarget and errorString tell why.
    QIODevice *add(const QString &target);
    // Whether all that was written for the target added last is on the disk; it is closed.
    bool finishLast();
    bool commit();

    // The target, as it was added, that could not be written, and the system's reason.
    QString failedTarget() const { return failed; }
    QString errorString() const { return reason; }

private:
    struct Entry;
    bool fail(const Entry &entry, const QString &why);
    bool finish(Entry &entry);
    bool keepOldContent(Entry &entry);
    bool place(Entry &entry);
    void putBack(Entry &entry);
    void forgetOldContent();

    std::vector<Entry> entries;
    QString failed;
    QString reason;
};
