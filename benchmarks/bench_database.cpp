// Times the database's scans on a generated database, side by side with the plain reads
// of the same files by standard tools, and reports the peak memory of each scan.
//
//   bench_database [--genomes N] [--genes M] [--reuse FOLDER]
//                  [--part load|annotation|search|sequences|scale]
//
// The database goes to the system's temporary folder and is deleted at the end, unless
// --reuse names a folder: a database of the same size is then generated there once and
// kept, so that repeated runs (under a profiler, say) skip the generation.
//
// The scale part loads lists of 1 to 10,000 genes and the search result of the common
// accession (about 80 genes of every genome), and reads both hit types for each; every
// list size is measured in a process of its own, so that no size inherits the memory of
// another.
#include "benchmarkcommandline.h"
#include "database.h"
#include "processstatus.h"
#include "syntheticdatabase.h"
#include "timing.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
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
    for (int round = 0; round < rounds; ++round)
        times.append(milliseconds(work));
    return median(times);
}

// The tool's output goes to a file: a grep that writes to /dev/null stops at its first
// match, which would make the comparison meaningless.
void runTool(const QString &program, const QStringList &arguments)
{
    static const QString output = QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-output"));
    QProcess process;
    process.setStandardOutputFile(output);
    process.start(program, arguments);
    process.waitForFinished(-1);
    QFile::remove(output);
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

// Genes spread over the genomes; no gene is listed twice while there are fewer than
// genomes x genes of them (with the default sizes: both strides are coprime to both counts).
QString writeList(const QString &folder, const SyntheticDatabase &database, int genomes, int genes,
                  int count = 100)
{
    const QString path = QDir(folder).filePath(QStringLiteral("list-%1.txt").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    for (qint64 i = 0; i < count; ++i)
        out << database.gi(int((i * 7919) % genomes), int((i / genomes * 211 + i * 104729) % genes)) << '\n';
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

QStringList loadedFiles(const SyntheticDatabase &synthetic, int genomes, const char *nameFormat)
{
    QSet<int> listed;
    for (int i = 0; i < 100; ++i)
        listed.insert(int((qint64(i) * 7919) % genomes));
    const QStringList all = synthetic.files(nameFormat);
    QStringList files;
    for (const int genome : std::as_const(listed))
        files << all.at(genome);
    return files;
}

void benchmarkAnnotation(const QString &root, const SyntheticDatabase &synthetic, const QString &list,
                         int genomes)
{
    Database database(root, 10, nullptr);
    database.loadList(list);
    const QStringList files = loadedFiles(synthetic, genomes, "d_%1.txt");
    runTool(QStringLiteral("cat"), files);
    const double cat = medianMilliseconds([&] { runTool(QStringLiteral("cat"), files); });
    const double read = medianMilliseconds([&] { database.loadAnnotation(1); });
    report("loadAnnotation(1)", read, "cat d_X.txt (loaded)", cat);
}

// A common accession, in every genome, makes every hit file read twice and its candidates
// filtered; one that no file holds makes each read once.
void benchmarkSearch(const QString &root, const SyntheticDatabase &synthetic, const QString &folder)
{
    Database database(root, 10, nullptr);
    const QString result = QDir(folder).filePath(QStringLiteral("result.txt"));
    const QStringList files = synthetic.files("d_%1.txt");
    const QString common = SyntheticDatabase::commonPfam();
    const double peak = peakRiseMegabytes([&] { database.searchAccession(common, 33, 33, 50, 250, result); });
    const qint64 found = QFileInfo(result).size();
    for (const QString &accession : {common, QStringLiteral("PF99999")}) {
        const QStringList grepArguments = QStringList{QStringLiteral("-F"), QStringLiteral("-c"), accession} + files;
        runTool(QStringLiteral("grep"), grepArguments);
        const double grep = medianMilliseconds([&] { runTool(QStringLiteral("grep"), grepArguments); });
        const double search
            = medianMilliseconds([&] { database.searchAccession(accession, 33, 33, 50, 250, result); });
        std::printf("%s:\n", qPrintable(accession));
        report("searchAccession", search, "grep -F -c over d_X.txt", grep);
    }
    std::printf("  %lld bytes of keys found for %s; peak memory rise during its first search: %.1f MB\n", found,
                qPrintable(common), peak);
}

// Two genomes of 10 kb and 10 Mb, each with a gene in its middle: cutting the gene out
// should cost the same in both.
void benchmarkSequences(const QString &folder)
{
    const QString root = QDir(folder).filePath(QStringLiteral("sequences"));
    const QList<int> sizes = {10000, 10000000};
    QFile list(QDir(folder).filePath(QStringLiteral("sequence-list.txt")));
    if (!list.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString accession = QStringLiteral("NC_S%1").arg(i);
        const QString genome = QDir(root).filePath(accession);
        QDir().mkpath(genome);
        const auto write = [&](const QString &name, const QByteArray &content) {
            QFile file(QDir(genome).filePath(name.arg(accession)));
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        };
        const QByteArray key = QByteArray::number(900000 + i);
        const int middle = sizes.at(i) / 2;
        write(QStringLiteral("a_%1.gis"), key + '\n');
        write(QStringLiteral("a_%1.ids"), "NP_" + key + ".1\n");
        write(QStringLiteral("p_%1.fasta"), ">gi|" + key + "|ref|NP_" + key + ".1|-1|" + QByteArray::number(middle)
                                               + ".." + QByteArray::number(middle + 1499) + "|L|0|x|"
                                               + accession.toLatin1() + "\nMKV\n\n");
        write(QStringLiteral("g_%1.fasta"), ">0|" + accession.toLatin1() + "|x|Bacteria|complete genome\n"
                                               + QByteArray(sizes.at(i), 'a') + '\n');
        for (const char *name : {"c_%1.txt", "d_%1.txt", "m_%1.txt"})
            write(QString::fromLatin1(name), QByteArray());
        list.write(key + '\n');
    }
    list.close();
    Database database(root, 10, nullptr);
    if (!database.loadList(list.fileName()))
        return;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString key = QString::number(900000 + i);
        const double time = medianMilliseconds([&] {
            for (int call = 0; call < 1000; ++call)
                database.geneSequence(key);
        });
        std::printf("geneSequence, genome of %8d bases: %7.1f us a call\n", sizes.at(i), time);
    }
}

// The figures of one list size, in this process: the first round gives the peak memory of
// the load and both annotation reads from a fresh start, the median of all rounds the times.
struct ScaleFigures
{
    int listed = 0;
    qint64 records = 0;
    int folders = 0;
    qint64 pfamLines = 0;
    qint64 cogLines = 0;
    double search = 0;
    double firstLoad = 0;
    double load = 0;
    double pfam = 0;
    double cogs = 0;
    double peakMegabytes = 0;
};

const int scaleRounds = 3;

qint64 lineCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 lines = 0;
    while (!file.atEnd())
        lines += file.read(1 << 20).count('\n');
    return lines;
}

// What the load gave, counted through the queries: every loaded gene lies in the window of
// some listed gene at the read radius.
void countLoaded(const Database &database, const QString &root, ScaleFigures &figures)
{
    const QVector<QString> ids = database.requestedIds();
    QSet<QString> records;
    QSet<QString> genomes;
    for (const QString &id : ids) {
        const QVector<QString> window = database.neighborhood(id);
        records.unite(QSet<QString>(window.cbegin(), window.cend()));
        if (database.contains(id))
            genomes.insert(database.genomeAccession(id));
    }
    figures.listed = int(ids.size());
    figures.records = records.size();
    figures.folders = int(genomes.size());
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QDir folder(folders.next());
        if (!genomes.contains(folder.dirName()))
            continue;
        figures.pfamLines += lineCount(folder.filePath(QStringLiteral("d_%1.txt").arg(folder.dirName())));
        figures.cogLines += lineCount(folder.filePath(QStringLiteral("c_%1.txt").arg(folder.dirName())));
    }
}

double timed(const std::function<bool()> &work, bool &ok)
{
    return milliseconds([&] { ok = work() && ok; });
}

// One list size; 0 stands for the search result of the common accession.
int scaleStep(const QString &root, const SyntheticDatabase &synthetic, const QString &folder, int genomes,
              int genes, int size)
{
    Database database(root, 10, nullptr);
    ScaleFigures figures;
    bool ok = true;
    QString list;
    if (size == 0) {
        list = QDir(folder).filePath(QStringLiteral("found.txt"));
        figures.search = timed([&] {
            return database.searchAccession(SyntheticDatabase::commonPfam(), 33, 33, 50, 250, list);
        }, ok);
    } else {
        list = writeList(folder, synthetic, genomes, genes, size);
    }
    QVector<double> loads, pfams, cogs;
    for (int round = 0; round < scaleRounds && ok; ++round) {
        loads.append(timed([&] { return database.loadList(list); }, ok));
        pfams.append(timed([&] { return database.loadAnnotation(1); }, ok));
        cogs.append(timed([&] { return database.loadAnnotation(2); }, ok));
        if (round == 0)
            figures.peakMegabytes = statusKilobytes("VmHWM:") / 1024.0;
    }
    if (!ok) {
        std::printf("list of %d failed: %s\n", size, qPrintable(database.errorString()));
        return 1;
    }
    figures.firstLoad = loads.first();
    figures.load = median(loads);
    figures.pfam = median(pfams);
    figures.cogs = median(cogs);
    countLoaded(database, root, figures);
    std::printf("%8d %9lld %7d %8.0f %9.0f %9.0f %8.0f %10.0f %6.0f %10.0f %6.0f %8.0f\n", figures.listed,
                figures.records, figures.folders, figures.search, figures.firstLoad, figures.load,
                figures.load * 1e6 / qMax<qint64>(1, figures.records), figures.pfam,
                figures.pfam * 1e6 / qMax<qint64>(1, figures.pfamLines), figures.cogs,
                figures.cogs * 1e6 / qMax<qint64>(1, figures.cogLines), figures.peakMegabytes);
    std::fflush(stdout);
    return 0;
}

void benchmarkScale(const QString &folder, int genomes, int genes)
{
    std::printf("%8s %9s %7s %8s %9s %9s %8s %10s %6s %10s %6s %8s\n", "listed", "records", "folders",
                "search", "loadList", "loadList", "ns/rec", "Pfam read", "ns/hit", "COG read", "ns/hit", "peak");
    std::printf("%8s %9s %7s %8s %9s %9s %8s %10s %6s %10s %6s %8s\n", "genes", "loaded", "loaded", "ms",
                "first ms", "ms", "", "ms", "line", "ms", "line", "MB");
    std::fflush(stdout);
    for (const int size : {1, 100, 1000, 10000, 0}) {
        QProcess step;
        step.setProcessChannelMode(QProcess::ForwardedChannels);
        step.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--genomes"), QString::number(genomes), QStringLiteral("--genes"),
                    QString::number(genes), QStringLiteral("--reuse"), folder, QStringLiteral("--scale-step"),
                    QString::number(size)});
        step.waitForFinished(-1);
    }
    std::printf("(the last row is the search result of %s; each size runs in a fresh process; times are\n"
                " medians of %d rounds but the first load's, in memory the process has not used before;\n"
                " ns/rec is the median load per record loaded; the peak is the process's resident\n"
                " high-water mark after its first load and both hit reads)\n",
                qPrintable(SyntheticDatabase::commonPfam()), scaleRounds);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchmarkCommandLine::drawOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    BenchmarkCommandLine parser;
    parser.addDatabaseOptions();
    const QCommandLineOption partOption(QStringLiteral("part"),
                                        QStringLiteral("Only this part: load, annotation, search or sequences."),
                                        QStringLiteral("part"));
    const QCommandLineOption scaleStepOption(QStringLiteral("scale-step"),
                                             QStringLiteral("One list size of the scale part (0: the search result)."),
                                             QStringLiteral("genes"));
    parser.addOption(partOption);
    parser.addOption(scaleStepOption);
    parser.process(application);
    const int genomes = parser.genomes();
    const int genes = parser.genes(1);

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    const bool reuse = !parser.reuseFolder().isEmpty();
    const QString folder = reuse ? parser.reuseFolder() : temporary.path();
    const QString root = QDir(folder).filePath(QStringLiteral("database"));
    SyntheticDatabase synthetic(root, genomes, genes);
    if (!reuse || !QDir(root).exists()) {
        std::printf("Generating %d genomes x %d genes in %s ...\n", genomes, genes, qPrintable(root));
        if (!synthetic.generate()) {
            std::printf("Could not write the database.\n");
            return 1;
        }
    }
    if (parser.isSet(scaleStepOption))
        return scaleStep(root, synthetic, folder, genomes, genes, parser.value(scaleStepOption).toInt());
    const QString list = writeList(folder, synthetic, genomes, genes);

    const QString part = parser.value(partOption);
    const auto wanted = [&part](const char *name) { return part.isEmpty() || part == QLatin1String(name); };
    if (wanted("load"))
        benchmarkLoad(root, synthetic, list);
    if (wanted("annotation"))
        benchmarkAnnotation(root, synthetic, list, genomes);
    if (wanted("search"))
        benchmarkSearch(root, synthetic, folder);
    if (wanted("sequences"))
        benchmarkSequences(temporary.path());
    if (part == QLatin1String("scale"))
        benchmarkScale(folder, genomes, genes);
    return 0;
}
