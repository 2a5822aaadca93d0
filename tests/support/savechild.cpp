// A real main window that saves its drawing once, for tst_savecommand to look at what a save
// leaves when what would end an ordinary test ends it: a kill at a step of the commit, or a
// file-size limit, whose signal ends a process that does not ignore it.
//
//   savechild FILE KILL_BEFORE_STEP FILE_SIZE_LIMIT
//
// It loads the fixture's mixed list, colours by COGs and saves as FILE, answering Yes when
// asked about replacing. KILL_BEFORE_STEP > 0 kills the process with SIGKILL before that step
// of the commit; FILE_SIZE_LIMIT > 0 is the limit, in bytes, the save runs under, after which
// the limit is lifted and the window colours by domains. It prints what a user would see:
//   killed before step N
//   steps N        the steps of the commit that were reached
//   warning TEXT   each warning, its line breaks as "\n"
//   status TEXT    the status bar after the save, and after the colouring that follows it
#include "atomicfileset.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "viewfixture.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

int stepsReached = 0;
int killBeforeStep = 0;

void countStep()
{
    if (++stepsReached != killBeforeStep)
        return;
    std::printf("killed before step %d\n", stepsReached);
    std::fflush(stdout);
    std::raise(SIGKILL);
}

// The limit on the size of a file the process writes, in bytes; 0 lifts it as far as it may.
bool limitFileSize(rlim_t bytes)
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes > 0 ? bytes : limit.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString target = arguments.at(1);
    killBeforeStep = arguments.at(2).toInt();
    const qint64 fileSizeLimit = arguments.at(3).toLongLong();

    QTextStream out(stdout);
    const ViewFixture fixture;
    ListFolder lists;
    MainWindowDriver driver(fixture.root());
    if (!driver.load(lists.write(ViewFixture::mixedList))) {
        out << "not loaded: " << driver.takeWarnings().join(QLatin1Char(' ')) << '\n';
        return 3;
    }
    driver.trigger(QStringLiteral("By COGs"));
    AtomicFileSet::setStepHook(countStep);
    if (fileSizeLimit > 0 && !limitFileSize(rlim_t(fileSizeLimit)))
        return 4;

    driver.saveReplacing(target);
    out << "steps " << stepsReached << '\n';
    const QStringList warnings = driver.takeWarnings();
    for (const QString &warning : warnings)
        out << "warning " << QString(warning).replace(QLatin1Char('\n'), QStringLiteral("\\n")) << '\n';
    out << "status " << driver.status() << '\n';

    if (fileSizeLimit > 0) {
        if (!limitFileSize(0))
            return 5;
        driver.trigger(QStringLiteral("By Domains"));
        out << "status " << driver.status() << '\n';
    }
    out.flush();
    return driver.problems().isEmpty() ? 0 : 6;
}
