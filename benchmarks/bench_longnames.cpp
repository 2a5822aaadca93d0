// Times the commands of the main window on copies of the sample database in which one genome
// folder holds a field of --length characters (10,000,000 by default), against the same
// commands on an undamaged copy:
//   organism  the organism name of g_NC_000916.fasta
//   lineage   its phylum and its class, both that long
//   cog       the COG accession of the first listed gene's line in c_NC_000916.txt
// Each round, in a fresh window: the sample list rna-polymerase.txt loaded (from the file
// dialog's answer to the rows painted), sorted by taxonomy and back, coloured by domains
// (the Pfam annotation read) and by COGs again (the tool bar's combo box), each until painted.
// Before it, the data layer's share of the load: the list loaded and the COG annotation read
// by a database of its own, which reads the long field as the window's does.
//
//   bench_longnames [--length N] [--rounds N] [--case NAME]
//
// The copies and the settings store go to the system's temporary folder and are deleted at
// the end.
#include "benchmarkcommandline.h"
#include "database.h"
#include "mainwindowdriver.h"
#include "timing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString damagedFolder = QStringLiteral("NC_000916");
// The gene of NP_275440.1, the first identifier of the sample list.
const QString listedGene = QStringLiteral("15678325");

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// Lets the change rewrite the lines of a file of the damaged genome folder; false when it
// found nothing to change.
bool rewrite(const QString &root, const QString &name, const std::function<bool(QStringList &)> &change)
{
    QFile file(QDir(root).filePath(damagedFolder + QLatin1Char('/') + name.arg(damagedFolder)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    if (!change(lines))
        return false;
    const QByteArray content = lines.join(QLatin1Char('\n')).toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool rewriteGenomeHeader(const QString &root, const std::function<void(QStringList &)> &change)
{
    return rewrite(root, QStringLiteral("g_%1.fasta"), [&change](QStringList &lines) {
        QStringList fields = lines.first().split(QLatin1Char('|'));
        if (fields.size() < 5)
            return false;
        change(fields);
        lines.first() = fields.join(QLatin1Char('|'));
        return true;
    });
}

bool damage(const QString &root, const QString &which, int length)
{
    const QString filler(length, QLatin1Char('x'));
    if (which == QLatin1String("organism"))
        return rewriteGenomeHeader(root, [&](QStringList &fields) {
            fields[2] = QStringLiteral("Methanothermobacter ") + filler;
        });
    if (which == QLatin1String("lineage"))
        return rewriteGenomeHeader(root, [&](QStringList &fields) {
            QStringList levels = fields.at(3).split(QStringLiteral("; "));
            levels.resize(std::max<qsizetype>(levels.size(), 3));
            levels[1] += filler;
            levels[2] += filler;
            fields[3] = levels.join(QStringLiteral("; "));
        });
    if (which == QLatin1String("cog"))
        return rewrite(root, QStringLiteral("c_%1.txt"), [&](QStringList &lines) {
            for (QString &line : lines) {
                QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.first() == listedGene && fields.size() > 1) {
                    fields[1] = QStringLiteral("COG") + QString(length, QLatin1Char('9'));
                    line = fields.join(QLatin1Char('\t'));
                    return true;
                }
            }
            return false;
        });
    return true;
}

void paint(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

void round(const QString &root, const QString &list, StepTimes &times)
{
    {
        Database database(root, 10, nullptr);
        times.add("load, its data layer (list, COG annotation)", milliseconds([&] {
                      database.loadList(list);
                      database.loadAnnotation(2);
                  }));
    }
    MainWindowDriver driver(root);
    Genorama &window = driver.window();
    paint(window);
    const auto step = [&](const QByteArray &name, const std::function<void()> &work) {
        times.add(name, milliseconds([&] {
                      work();
                      paint(window);
                  }));
    };
    QElapsedTimer load;
    driver.answer<QFileDialog>([&](QFileDialog *dialog) {
        MainWindowDriver::chooseFile(dialog, list);
        load.start();
    });
    driver.trigger(QStringLiteral("Load..."));
    paint(window);
    times.add("load, answer -> rows painted", load.nsecsElapsed() / 1e6);
    step("sort by taxonomy on", [&] { driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")); });
    step("sort by taxonomy off", [&] { driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")); });
    // The combo box lists the colour modes from the last: 0 COGs, 1 domains.
    auto *colours = window.findChild<QComboBox *>(QStringLiteral("colorGenesComboBox"));
    step("colour by domains (combo box)", [&] { colours->setCurrentIndex(1); });
    step("colour by COGs (combo box)", [&] { colours->setCurrentIndex(0); });
    const QStringList unexpected = driver.takeWarnings() << driver.problems();
    if (!unexpected.join(QString()).isEmpty() || !driver.view())
        std::printf("the round did not go as a user's would: %s\n", qPrintable(unexpected.join(QLatin1Char(' '))));
}

} // namespace

int main(int argc, char *argv[])
{
    BenchmarkCommandLine::drawOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    BenchmarkCommandLine parser;
    const QCommandLineOption lengthOption(QStringLiteral("length"), QStringLiteral("Characters of the long field."),
                                          QStringLiteral("count"), QStringLiteral("10000000"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds timed."),
                                          QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption caseOption(QStringLiteral("case"),
                                        QStringLiteral("Only this case: common, organism, lineage or cog."),
                                        QStringLiteral("name"));
    parser.addOptions({lengthOption, roundsOption, caseOption});
    parser.process(application);
    const int length = std::max(1, parser.value(lengthOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString only = parser.value(caseOption);
    const QString list = QStringLiteral(EXAMPLES_DIR "/lists/rna-polymerase.txt");

    const QStringList cases = {QStringLiteral("common"), QStringLiteral("organism"), QStringLiteral("lineage"),
                               QStringLiteral("cog")};
    QStringList timed;
    QVector<StepTimes> times;
    for (const QString &which : cases) {
        if (!only.isEmpty() && only != which)
            continue;
        QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
        const QString root = QDir(temporary.path()).filePath(QStringLiteral("database"));
        if (!copyFolder(QStringLiteral(EXAMPLES_DIR "/database"), root) || !damage(root, which, length)) {
            std::printf("Could not write the database in %s.\n", qPrintable(root));
            return 1;
        }
        timed << which;
        times.append(StepTimes());
        for (int done = 0; done < rounds; ++done)
            round(root, list, times.last());
    }
    if (times.isEmpty())
        return 1;
    std::printf("the sample list on the sample database, one field of %d characters "
                "(medians of %d rounds, ms):\n%-46s",
                length, rounds, "");
    for (const QString &which : std::as_const(timed))
        std::printf(" %10s", qPrintable(which));
    std::printf("\n");
    for (const QByteArray &step : std::as_const(times.first().order)) {
        std::printf("  %-44s", step.constData());
        for (const StepTimes &each : std::as_const(times))
            std::printf(" %10.1f", median(each.times.value(step)));
        std::printf("\n");
    }
    return 0;
}
