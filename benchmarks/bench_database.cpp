// Times the database's scans on a generated database, side by side with the plain reads
// of the same files by standard tools, and reports the peak memory of each scan.
//
//   bench_database [--genomes N] [--genes M] [--reuse FOLDER]
//
// The database goes to the system's temporary folder and is deleted at the end, unless
// --reuse names a folder: a database of the same size is then generated there once and
// kept, so that repeated runs (under a profiler, say) skip the generation.
#include "database.h"
#include "syntheticdatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int rounds = 5;

double medianMilliseconds(const std::function<void()> &work)
{
    QVector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(rounds / 2);
}

void runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
}

qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How far the resident memory rises above where it stood while the work runs.
double peakRiseMegabytes(const std::function<void()> &work)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 before = statusKilobytes("VmRSS:");
    work();
    return (statusKilobytes("VmHWM:") - before) / 1024.0;
}

void report(const char *what, double ours, const char *tool, double theirs)
{
    std::printf("%-28s %9.1f ms   %-24s %9.1f ms   ratio %.2f\n", what, ours, tool, theirs,
                theirs > 0 ? ours / theirs : 0.0);
}

QString writeList(const QString &folder, const SyntheticDatabase &database, int genomes, int genes)
{
    const QString path = QDir(folder).filePath(QStringLiteral("list.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    for (int i = 0; i < 100; ++i)
        out << database.gi(int((qint64(i) * 7919) % genomes), int((qint64(i) * 104729) % genes)) << '\n';
    return path;
}

void benchmarkLoad(const QString &root, const SyntheticDatabase &synthetic, const QString &list)
{
    Database database(root, 10, nullptr);
    const double firstLoadPeak = peakRiseMegabytes([&] { database.loadList(list); });
    const QStringList gis = synthetic.files("a_%1.gis");
    runTool(QStringLiteral("cat"), gis);
    const double cat = medianMilliseconds([&] { runTool(QStringLiteral("cat"), gis); });
    bool ok = true;
    const double load = medianMilliseconds([&] { ok = database.loadList(list) && ok; });
    if (!ok)
        std::printf("loadList failed: %s\n", qPrintable(database.errorString()));
    report("loadList (100 GIs)", load, "cat a_X.gis", cat);
    std::printf("  %d genes listed; peak memory rise during the first load: %.1f MB\n",
                int(database.requestedKeys().size()), firstLoadPeak);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption genomesOption(QStringLiteral("genomes"), QStringLiteral("Genome folders."),
                                           QStringLiteral("count"), QStringLiteral("2000"));
    const QCommandLineOption genesOption(QStringLiteral("genes"), QStringLiteral("Genes per genome."),
                                         QStringLiteral("count"), QStringLiteral("4000"));
    const QCommandLineOption reuseOption(QStringLiteral("reuse"), QStringLiteral("Keep the database in this folder."),
                                         QStringLiteral("folder"));
    parser.addOption(genomesOption);
    parser.addOption(genesOption);
    parser.addOption(reuseOption);
    parser.process(application);
    const int genomes = qMax(1, parser.value(genomesOption).toInt());
    const int genes = qMax(1, parser.value(genesOption).toInt());

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    const bool reuse = parser.isSet(reuseOption);
    const QString folder = reuse ? parser.value(reuseOption) : temporary.path();
    const QString root = QDir(folder).filePath(QStringLiteral("database"));
    SyntheticDatabase synthetic(root, genomes, genes);
    if (!reuse || !QDir(root).exists()) {
        std::printf("Generating %d genomes x %d genes in %s ...\n", genomes, genes, qPrintable(root));
        if (!synthetic.generate()) {
            std::printf("Could not write the database.\n");
            return 1;
        }
    }
    const QString list = writeList(folder, synthetic, genomes, genes);

    benchmarkLoad(root, synthetic, list);
    return 0;
}
