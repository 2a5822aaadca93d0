#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <algorithm>

// What the benchmarks' command lines share: --help and, for those that generate a database,
// its size and the folder that keeps it between runs.
class BenchmarkCommandLine : public QCommandLineParser
{
public:
    BenchmarkCommandLine() { addHelpOption(); }

    // The benchmarks time the work, not a screen: without a display they draw offscreen.
    // Called before the application is made.
    static void drawOffscreenWithoutDisplay()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void addDatabaseOptions() { addOptions({genomesOption, genesOption, reuseOption}); }
    int genomes() const { return std::max(1, value(genomesOption).toInt()); }
    int genes(int least) const { return std::max(least, value(genesOption).toInt()); }
    // Empty for a database of the run's own, deleted at its end.
    QString reuseFolder() const { return value(reuseOption); }

private:
    const QCommandLineOption genomesOption{QStringLiteral("genomes"), QStringLiteral("Genome folders."),
                                           QStringLiteral("count"), QStringLiteral("2000")};
    const QCommandLineOption genesOption{QStringLiteral("genes"), QStringLiteral("Genes per genome."),
                                         QStringLiteral("count"), QStringLiteral("4000")};
    const QCommandLineOption reuseOption{QStringLiteral("reuse"), QStringLiteral("Keep the database in this folder."),
                                         QStringLiteral("folder")};
};
