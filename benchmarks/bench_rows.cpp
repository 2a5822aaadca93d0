// Times the building of the drawing on a generated database, side by side with the plain
// Qt work it is measured against: rows of genes made, laid out for a radius and coloured,
// against as many QGraphicsRectItems, one per gene, made and added to a scene.
//
//   bench_rows [--rows N]
//   bench_rows --road FOLDER
//
// The database (21 genes per row, genes 900 nucleotides long with one domain and one COG
// each) and the settings store that takes the colours go to the system's temporary folder
// and are deleted at the end. The items alone, as many as the rows hold with their data,
// cursors, positions and visibility but no query of the database, show what of the time is
// Qt's own.
//
// --road takes the database that bench_database --reuse FOLDER keeps and times the whole
// road of a search for its common accession: the search, the load of the genes found, the
// COG read and the rows coloured by COGs, with the memory after each step.
#include "benchmarkcommandline.h"
#include "bottomwidget.h"
#include "database.h"
#include "drawing.h"
#include "gene.h"
#include "intergene.h"
#include "neighborhood.h"
#include "processstatus.h"
#include "syntheticdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int rounds = 7;
const int genesPerRow = 21;
const int rowsPerGenome = 20;
const int rowHeight = 24;

// The time of filling a new scene. The scene's own deferred work (polishing the new items)
// and its deletion are left out: they are Qt's, the same for any item.
double milliseconds(const std::function<void(QGraphicsScene &)> &fill)
{
    auto *scene = new QGraphicsScene;
    QElapsedTimer timer;
    timer.start();
    fill(*scene);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    delete scene;
    return elapsed;
}

// Every row's centre lies 10 genes from its neighbours' centres: the rows share no gene.
QString writeList(const QString &folder, const SyntheticDatabase &synthetic, int genomes)
{
    const QString path = QDir(folder).filePath(QStringLiteral("list.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    for (int genome = 0; genome < genomes; ++genome)
        for (int row = 0; row < rowsPerGenome; ++row)
            out << synthetic.gi(genome, 10 + genesPerRow * row) << '\n';
    return path;
}

using Coloring
    = void (Neighborhood::*)(const int &, const int &, const int &, const int &, const int &, BottomWidget *);

void buildRows(QGraphicsScene &scene, Database &database, Coloring coloring, BottomWidget &legend)
{
    int y = 0;
    const QVector<QString> centres = database.requestedIds();
    for (const QString &centre : centres) {
        auto *row = new Neighborhood(centre, rowHeight, &database, nullptr);
        row->setPos(row->xOffset(), y += rowHeight);
        scene.addItem(row);
        row->applyRadius(4);
        (row->*coloring)(33, 33, 50, 250, 4, &legend);
    }
}

// What the scene does for every row: made, placed, laid out for the radius and coloured,
// all rows in one colouring pass.
double timeRows(Database &database, Coloring coloring)
{
    BottomWidget legend;
    return milliseconds([&](QGraphicsScene &scene) {
        const Neighborhood::ColoringPass pass;
        buildRows(scene, database, coloring, legend);
    });
}

// The same without a pass: the settings store opened for every colour looked up.
double timeRowsWithoutPass(Database &database, Coloring coloring)
{
    BottomWidget legend;
    return milliseconds([&](QGraphicsScene &scene) { buildRows(scene, database, coloring, legend); });
}

// Each row as the drawing holds it, without the layout: an empty row given as many genes and
// intergenic spaces as a row of the benchmark has, each with the data, cursor, position,
// visibility and z value the layout gives it.
double timeItemsAlone(Database &database, int rows)
{
    return milliseconds([&](QGraphicsScene &scene) {
        const QString key = QStringLiteral("100000010");
        for (int index = 0; index < rows; ++index) {
            auto *row = new Neighborhood(QString(), rowHeight, &database, nullptr);
            for (int gene = 0; gene < genesPerRow; ++gene) {
                auto *item = new Gene(45, rowHeight, 1, row);
                item->setData(Drawing::GeneKey, key);
                item->setData(Drawing::IsWholeGene, true);
                item->setData(Drawing::Hatched, false);
                item->setData(Drawing::FillColor, QColor(Qt::lightGray));
                item->setPos(50 * gene, 0);
                item->setVisible(false);
                item->setZValue(genesPerRow - gene);
                if (gene == 0)
                    continue;
                auto *space = new Intergene(5, rowHeight, row);
                space->setData(Drawing::GeneKey, key);
                space->setData(Drawing::IsIntergene, true);
                space->setData(Drawing::FirstNucleotide, 1);
                space->setData(Drawing::LastNucleotide, 100);
                space->setPos(50 * gene - 5, -rowHeight * 2.5 / 6.0);
                space->setVisible(false);
            }
            row->setPos(0, index * rowHeight);
            scene.addItem(row);
        }
    });
}

double timeRectangles(int count)
{
    return milliseconds([&](QGraphicsScene &scene) {
        for (int item = 0; item < count; ++item)
            scene.addItem(
                new QGraphicsRectItem(item % genesPerRow * 50, item / genesPerRow * rowHeight, 45, 20));
    });
}

bool roadStep(const char *what, const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const bool done = work();
    std::printf("%-40s %9.0f ms   resident %6lld MB   peak %6lld MB\n", what, timer.nsecsElapsed() / 1e6,
                statusKilobytes("VmRSS:") / 1024, statusKilobytes("VmHWM:") / 1024);
    std::fflush(stdout);
    return done;
}

int road(const QString &folder, const QString &temporary)
{
    Database database(QDir(folder).filePath(QStringLiteral("database")), 10, nullptr);
    const QString found = QDir(temporary).filePath(QStringLiteral("found.txt"));
    QElapsedTimer whole;
    whole.start();
    roadStep("start", [] { return true; });
    if (!roadStep("searchAccession", [&] {
            return database.searchAccession(SyntheticDatabase::commonPfam(), 33, 33, 50, 250, found);
        })
        || !roadStep("loadList of the genes found", [&] { return database.loadList(found); })
        || !roadStep("loadAnnotation(2)", [&] { return database.loadAnnotation(2); })) {
        std::printf("The road failed: %s\n", qPrintable(database.errorString()));
        return 1;
    }
    QGraphicsScene scene;
    BottomWidget legend;
    roadStep("rows, radius 4, coloured by COGs", [&] {
        const Neighborhood::ColoringPass pass;
        buildRows(scene, database, &Neighborhood::colorByCOGs, legend);
        return true;
    });
    std::printf("%d rows in %.1f s\n", int(database.requestedIds().size()), whole.nsecsElapsed() / 1e9);
    // The new items polished, as the event loop would, before the scene is deleted.
    QCoreApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchmarkCommandLine::drawOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    BenchmarkCommandLine parser;
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows to draw."),
                                        QStringLiteral("count"), QStringLiteral("2000"));
    const QCommandLineOption roadOption(QStringLiteral("road"),
                                       QStringLiteral("The whole road over the database bench_database keeps here."),
                                       QStringLiteral("folder"));
    parser.addOption(rowsOption);
    parser.addOption(roadOption);
    parser.process(application);
    const int genomes = std::max(1, parser.value(rowsOption).toInt() / rowsPerGenome);

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir(temporary.path()).filePath(QStringLiteral("settings")));
    if (parser.isSet(roadOption))
        return road(parser.value(roadOption), temporary.path());
    const QString root = QDir(temporary.path()).filePath(QStringLiteral("database"));
    const SyntheticDatabase synthetic(root, genomes, rowsPerGenome * genesPerRow);
    if (!synthetic.generate()) {
        std::printf("Could not write the database.\n");
        return 1;
    }
    Database database(root, 10, nullptr);
    if (!database.loadList(writeList(temporary.path(), synthetic, genomes)) || !database.loadAnnotation(1)
        || !database.loadAnnotation(2)) {
        std::printf("Could not load the database: %s\n", qPrintable(database.errorString()));
        return 1;
    }

    const int rows = int(database.requestedIds().size());
    const QList<std::pair<const char *, Coloring>> modes
        = {{"domain architectures", &Neighborhood::colorByDomainArchitectures},
           {"COG architectures", &Neighborhood::colorByCOGArchitectures},
           {"domains", &Neighborhood::colorByDomains},
           {"COGs", &Neighborhood::colorByCOGs}};
    // Rounds alternate between the two, so that whatever else the machine runs disturbs both
    // alike. The first round works on memory the process has never used; the later ones reuse
    // what the rounds before freed, and the fastest of them is reported too.
    QVector<double> rectangles;
    QVector<double> itemsAlone;
    QVector<QVector<double>> built(modes.size());
    for (int round = 0; round < rounds; ++round) {
        rectangles.append(timeRectangles(rows * genesPerRow));
        itemsAlone.append(timeItemsAlone(database, rows));
        for (int mode = 0; mode < modes.size(); ++mode)
            built[mode].append(timeRows(database, modes.at(mode).second));
    }
    const auto fastest
        = [](const QVector<double> &times) { return *std::min_element(times.cbegin(), times.cend()); };
    std::printf("%d rows of %d genes against %d QGraphicsRectItems made and added to a scene\n", rows,
                genesPerRow, rows * genesPerRow);
    std::printf("%-58s %9s %7s %9s %7s\n", "", "first", "ratio", "fastest", "ratio");
    std::printf("%-58s %6.1f ms %7s %6.1f ms\n", "QGraphicsRectItems", rectangles.first(), "",
                fastest(rectangles));
    std::printf("%-58s %6.1f ms %7.2f %6.1f ms %7.2f\n", "the rows' items alone, no layout or colouring",
                itemsAlone.first(), itemsAlone.first() / rectangles.first(), fastest(itemsAlone),
                fastest(itemsAlone) / fastest(rectangles));
    for (int mode = 0; mode < modes.size(); ++mode) {
        const QString what
            = QStringLiteral("rows, radius 4, coloured by %1").arg(QString::fromLatin1(modes.at(mode).first));
        std::printf("%-58s %6.1f ms %7.2f %6.1f ms %7.2f\n", qPrintable(what), built[mode].first(),
                    built[mode].first() / rectangles.first(), fastest(built[mode]),
                    fastest(built[mode]) / fastest(rectangles));
    }
    const double withoutPass = timeRowsWithoutPass(database, modes.first().second);
    std::printf("%-58s %6.1f ms (the settings store opened per coloured gene)\n",
                "rows, radius 4, coloured by domain architectures, no pass", withoutPass);
    return 0;
}
