// Times the main window's two roads to a drawing on a generated database, each against the
// sum of its parts timed on their own, and reports the memory of a window of many rows:
//   load     File > "Load..." of a list, from the file dialog's answer to the coloured rows
//            painted, against loadList + the COG annotation read + the rows built and coloured
//   search   "Search Genes..." of an accession found in every genome, from the dialog's answer
//            to the rows painted, against searchAccession + loadList of its result + the COG
//            annotation read + the rows
//   memory   the resident memory of the window before and after it shows a list of N rows
//   road     the whole road of a search for the accession (say PF00005, found in every genome
//            many times), one step after another in one window, each step's time and the
//            memory after it: the search and the rows coloured by COGs, sorted by taxonomy
//            and back, coloured by domains twice (the second replaces every segment), then
//            a list of --list identifiers loaded over it; not part of the default run
//   steps    the commands a user runs on a large view, each from the command to its rows
//            painted, in one window, against a baseline of plain Qt items as many as the view's
//            scene holds, measured in the same process: the search, a colour mode switch
//            (domains and back to COGs, through the tool bar's combo box), sorting by taxonomy
//            on and off, the radius one more and back (the tool bar's combo box), a page
//            scrolled and a gene clicked; beside the baseline, the floor: the same items with
//            the Qt calls each item of a row gets when it is made (flags, cursor, data slots,
//            place, visibility, stacking) in an indexed scene; not part of the default run
//
//   bench_commands [--genomes N] [--genes M] [--cogs N] [--list N] [--rows N] [--accession A]
//                  [--part P] [--reuse FOLDER]
//
// The search of a COG gives as many rows as the genomes hold genes of it: with --genes 4000
// and --cogs 1000 (gene g carries COG g modulo N) four a genome, with --cogs 250 sixteen.
//
// What the parts leave out is the commands' glue: the panes, the taxon table, the legend,
// the re-applied view options, the status messages and the painting; the whole central
// widget is also timed on its own, which leaves what the commands themselves add. The
// database and the settings store go to the system's temporary folder and are deleted at
// the end, unless --reuse names a folder: the database is then generated there once and kept.
#include "benchmarkcommandline.h"
#include "bottomwidget.h"
#include "centralwidget.h"
#include "database.h"
#include "mainwindowdriver.h"
#include "neighborhood.h"
#include "processstatus.h"
#include "searchgenesdialog.h"
#include "syntheticdatabase.h"
#include "timing.h"
#include "scenemouse.h"
#include "viewitems.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

int rounds = 5;

struct Parts
{
    double scan = 0; // loadList, or searchAccession then loadList of its result
    double annotation = 0;
    double rows = 0;
    // The whole central widget as a load builds it, rows, panes and legend, painted.
    double view = 0;
    double sum() const { return scan + annotation + rows; }
};

// Spread over the genomes, one gene each, away from the genome ends.
QString writeList(const QString &path, const SyntheticDatabase &synthetic, int count, int genomes, int genes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    for (int i = 0; i < count; ++i)
        out << synthetic.gi(int(qint64(i) * genomes / count), 10 + (i * 7919) % std::max(1, genes - 20)) << '\n';
    return path;
}

// Until the window has laid out and painted what the command left.
void paint(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

// The rows as the scene makes them, without the panes around them: made, laid out for the
// default radius and coloured by COGs in one colouring pass.
double timeRows(Database &database)
{
    QGraphicsScene scene;
    BottomWidget legend;
    const double built = milliseconds([&] {
        const Neighborhood::ColoringPass pass;
        int y = 0;
        const QVector<QString> centres = database.requestedIds();
        for (const QString &centre : centres) {
            if (!database.contains(centre))
                continue;
            auto *row = new Neighborhood(centre, 24, &database, nullptr);
            row->setPos(row->xOffset(), y += 24);
            scene.addItem(row);
            row->applyRadius(4);
            row->colorByCOGs(33, 33, 50, 250, 4, &legend);
        }
    });
    // Polished as the view's scene polishes its rows: else deleting the scene takes longer
    // than the whole round.
    QCoreApplication::sendPostedEvents(&scene, QEvent::MetaCall);
    return built;
}

// The central widget made, set up with the default options and painted in a window of the
// main window's size, from a loaded database.
double timeView(Database &database, const QSize &size)
{
    QMainWindow window;
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
    return milliseconds([&] {
        auto *view = new MainWidget(&database, nullptr);
        window.setCentralWidget(view);
        setUpCentralWidget(*view);
        view->showIntergenes(true);
        view->resetAnnotation();
        view->colorByCOGs();
        paint(window);
    });
}

Parts timeLoadParts(const QString &root, const QString &list, const QSize &size)
{
    Parts parts;
    Database database(root, 10, nullptr);
    parts.scan = milliseconds([&] { database.loadList(list); });
    parts.annotation = milliseconds([&] { database.loadAnnotation(2); });
    parts.rows = timeRows(database);
    parts.view = timeView(database, size);
    return parts;
}

Parts timeSearchParts(const QString &root, const QString &accession, const QString &result, const QSize &size)
{
    Parts parts;
    Database database(root, 10, nullptr);
    parts.scan = milliseconds([&] {
        database.searchAccession(accession, 33, 33, 50, 250, result);
        database.loadList(result);
    });
    QFile::remove(result);
    parts.annotation = milliseconds([&] { database.loadAnnotation(2); });
    parts.rows = timeRows(database);
    parts.view = timeView(database, size);
    return parts;
}

double timeLoadCommand(MainWindowDriver &driver, const QString &list)
{
    QElapsedTimer timer;
    driver.answer<QFileDialog>([&](QFileDialog *dialog) {
        MainWindowDriver::chooseFile(dialog, list);
        timer.start();
    });
    driver.trigger(QStringLiteral("Load..."));
    paint(driver.window());
    return timer.nsecsElapsed() / 1e6;
}

double timeSearchCommand(MainWindowDriver &driver, const QString &accession)
{
    QElapsedTimer timer;
    driver.answer<SearchGenesDialog>([&](SearchGenesDialog *dialog) {
        dialog->findChild<QLineEdit *>()->setText(accession);
        timer.start();
        MainWindowDriver::clickButton(dialog, QStringLiteral("Search"));
    });
    driver.trigger(QStringLiteral("Search Genes..."));
    paint(driver.window());
    return timer.nsecsElapsed() / 1e6;
}

// Rounds alternate between the command and its parts, so that whatever else the machine
// runs disturbs both alike; the first round of each, on a cold cache, is left out. Each
// round runs the command twice in a fresh window: first into the empty window, as the parts
// start from nothing, then again over the view it made, which frees the old list and view.
void compare(const QByteArray &what, const std::function<double(MainWindowDriver &)> &command,
             const std::function<Parts(const QSize &)> &timeParts, const QString &root)
{
    QVector<double> firsts, replacements, scans, annotations, built, sums, views, own;
    int rows = 0;
    for (int round = 0; round <= rounds; ++round) {
        MainWindowDriver driver(root);
        paint(driver.window());
        const double first = command(driver);
        rows = ViewItems::rowCount(driver.view());
        const double replacement = command(driver);
        const Parts parts = timeParts(driver.window().size());
        if (round == 0)
            continue;
        firsts << first;
        replacements << replacement;
        scans << parts.scan;
        annotations << parts.annotation;
        built << parts.rows;
        sums << parts.sum();
        views << parts.view;
        own << first - parts.scan - parts.annotation - parts.view;
    }
    const double whole = median(firsts);
    const double sum = median(sums);
    std::printf("%s, %d rows (medians of %d rounds):\n", what.constData(), rows, rounds);
    std::printf("  %-58s %9.1f ms\n", "the command, answer to rows painted", whole);
    std::printf("  %-58s %9.1f ms\n", "scan (searchAccession and/or loadList)", median(scans));
    std::printf("  %-58s %9.1f ms\n", "loadAnnotation(2)", median(annotations));
    std::printf("  %-58s %9.1f ms\n", "rows built and coloured by COGs", median(built));
    std::printf("  %-58s %9.1f ms\n", "sum of the parts", sum);
    std::printf("  %-58s %9.1f ms = %.1f %%\n", "glue", whole - sum, 100 * (whole - sum) / sum);
    std::printf("  %-58s %9.1f ms\n", "the whole central widget built and painted", median(views));
    std::printf("  %-58s %9.1f ms = %.1f %%\n", "the commands' own: command - scan - annotation - widget",
                median(own), 100 * median(own) / sum);
    std::printf("  %-58s %9.1f ms\n", "the command again, over the view it made", median(replacements));
}

// The window is painted after the step, unless the step deleted it.
void roadStep(const char *what, const std::function<void()> &work, QWidget *window)
{
    QElapsedTimer timer;
    timer.start();
    work();
    if (window)
        paint(*window);
    std::printf("  %-44s %9.1f s   resident %6lld MB   peak %6lld MB\n", what, timer.nsecsElapsed() / 1e9,
                statusKilobytes("VmRSS:") / 1024, statusKilobytes("VmHWM:") / 1024);
    std::fflush(stdout);
}

// Each step from the command to its rows painted, the view deleted with the window at the end.
void road(const QString &root, const QString &accession, const QString &list)
{
    QElapsedTimer whole;
    whole.start();
    std::printf("road of a search for %s:\n", qPrintable(accession));
    auto driver = std::make_unique<MainWindowDriver>(root);
    QWidget *window = &driver->window();
    paint(*window);
    roadStep("search, rows coloured by COGs", [&] { timeSearchCommand(*driver, accession); }, window);
    std::printf("  %d rows\n", ViewItems::rowCount(driver->view()));
    roadStep("sort by taxonomy", [&] { driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")); }, window);
    roadStep("sort back", [&] { driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")); }, window);
    roadStep("colour by domains", [&] { driver->trigger(QStringLiteral("By Domains")); }, window);
    roadStep("colour by domains again", [&] { driver->trigger(QStringLiteral("By Domains")); }, window);
    roadStep("load another list", [&] { timeLoadCommand(*driver, list); }, window);
    std::printf("  %d rows\n", ViewItems::rowCount(driver->view()));
    roadStep("window closed and deleted", [&] { driver.reset(); }, nullptr);
    std::printf("  the whole road: %.1f s\n", whole.nsecsElapsed() / 1e9);
}

// Rectangles in rows of 43 under a parent item, added to a scene, polished by the event loop
// and deleted. The baseline: plain ones in an unindexed scene, what Qt itself takes for so
// many items. The floor: each made with the Qt calls that every item of a row gets (it is
// selectable, has the pointing hand, four data slots, a place, is hidden and stacked) in a
// scene indexed as the drawing's is, the index built by a query.
double timeItems(int items, bool asRowsMakeThem)
{
    return milliseconds([items, asRowsMakeThem] {
        auto *scene = new QGraphicsScene;
        if (asRowsMakeThem)
            scene->setBspTreeDepth(12);
        else
            scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        for (int made = 0; made < items; made += 43) {
            auto *row = new QGraphicsRectItem(0, 0, 10, 10);
            for (int child = 1; child < 43 && made + child < items; ++child) {
                auto *item = new QGraphicsRectItem(10 * child, 0, 10, 10, row);
                if (!asRowsMakeThem)
                    continue;
                item->setFlag(QGraphicsItem::ItemIsSelectable);
                item->setCursor(Qt::PointingHandCursor);
                item->setData(0, QStringLiteral("gene"));
                item->setData(2, true);
                item->setData(5, false);
                item->setData(6, QColor(Qt::lightGray));
                item->setPos(0, made);
                item->setVisible(false);
                item->setZValue(child);
            }
            scene->addItem(row);
        }
        QCoreApplication::processEvents();
        if (asRowsMakeThem)
            scene->items(QPointF());
        delete scene;
    });
}

// The data layer's share of a search: the search itself, the load of its result and the COG
// read, in a database of their own.
double dataLayerOfSearch(const QString &root, const QString &accession, const QString &result)
{
    Database database(root, 10, nullptr);
    const double time = milliseconds([&] {
        database.searchAccession(accession, 33, 33, 50, 250, result);
        database.loadList(result);
        database.loadAnnotation(2);
    });
    QFile::remove(result);
    return time;
}

QGraphicsView *drawingView(MainWidget *view)
{
    const GraphicsScene *scene = ViewItems::scene(view);
    return scene && !scene->views().isEmpty() ? scene->views().constFirst() : nullptr;
}

// The middle of a whole gene that the drawing shows on screen, as a user would click it.
QPointF geneOnScreen(MainWidget *view)
{
    QGraphicsView *drawing = drawingView(view);
    const QRectF shown = drawing->mapToScene(drawing->viewport()->rect()).boundingRect();
    const QList<QGraphicsItem *> items = drawing->scene()->items(shown);
    for (const QGraphicsItem *item : items)
        if (item->isVisible() && item->data(Drawing::IsWholeGene).toBool())
            return SceneMouse::centre(item);
    return shown.center();
}

// The steps of one round, in one fresh window, each until its rows are painted.
StepTimes stepRound(const QString &root, const QString &accession, const QString &result, int &rows, int &items)
{
    StepTimes round;
    MainWindowDriver driver(root);
    Genorama &window = driver.window();
    paint(window);
    auto *colours = window.findChild<QComboBox *>(QStringLiteral("colorGenesComboBox"));
    auto *radius = window.findChild<QComboBox *>(QStringLiteral("neighborhoodComboBox"));
    const auto step = [&](const QByteArray &name, const std::function<void()> &work) {
        round.add(name, milliseconds([&] {
                      work();
                      paint(window);
                  }));
    };
    round.add("search: the data layer (search, load, COG read)", dataLayerOfSearch(root, accession, result));
    round.add("search answered -> rows painted", timeSearchCommand(driver, accession));
    rows = ViewItems::rowCount(driver.view());
    items = int(ViewItems::scene(driver.view())->items().size());
    round.add("baseline: as many plain items", timeItems(items, false));
    round.add("floor: as many items made as the rows make theirs", timeItems(items, true));
    // The combo box lists the colour modes from the last: 0 COGs, 1 domains. The first switch
    // to domains reads their annotation.
    step("colour by domains, the Pfam annotation read", [&] { colours->setCurrentIndex(1); });
    step("colour by COGs (combo box)", [&] { colours->setCurrentIndex(0); });
    step("colour by domains (combo box)", [&] { colours->setCurrentIndex(1); });
    step("colour by COGs (combo box)", [&] { colours->setCurrentIndex(0); });
    step("sort by taxonomy on", [&] { driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")); });
    step("sort by taxonomy off", [&] { driver.trigger(QStringLiteral("Sort Genomes By Taxonomy")); });
    const int index = radius->currentIndex();
    step("radius + 1 (combo box)", [&] { radius->setCurrentIndex(index + 1); });
    step("radius back (combo box)", [&] { radius->setCurrentIndex(index); });
    step("scroll a page", [&] {
        drawingView(driver.view())->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    });
    const QPointF gene = geneOnScreen(driver.view());
    step("click a gene", [&] { SceneMouse::click(&window, drawingView(driver.view()), Qt::LeftButton, gene); });
    return round;
}

// The first round, on cold caches, is left out.
void steps(const QString &root, const QString &accession, const QString &result)
{
    StepTimes all;
    int rows = 0;
    int items = 0;
    for (int round = 0; round <= rounds; ++round) {
        const StepTimes times = stepRound(root, accession, result, rows, items);
        if (round == 0)
            continue;
        for (const QByteArray &step : times.order)
            for (double time : times.times.value(step))
                all.add(step, time);
    }
    const double plain = median(all.times.value("baseline: as many plain items"));
    std::printf("steps of a search for %s, %d rows, %d scene items (medians of %d rounds, x the baseline):\n",
                qPrintable(accession), rows, items, rounds);
    for (const QByteArray &step : std::as_const(all.order)) {
        const QVector<double> times = all.times.value(step);
        const auto [fastest, slowest] = std::minmax_element(times.cbegin(), times.cend());
        std::printf("  %-50s %9.1f ms  (%7.1f to %7.1f)  %5.2f x\n", step.constData(), median(times), *fastest,
                    *slowest, median(times) / plain);
    }
}

void reportMemory(const QString &root, const QString &list)
{
    MainWindowDriver driver(root);
    paint(driver.window());
    const qint64 before = statusKilobytes("VmRSS:");
    timeLoadCommand(driver, list);
    const qint64 after = statusKilobytes("VmRSS:");
    const int rows = ViewItems::rowCount(driver.view());
    std::printf("memory, a window of %d rows coloured by COGs: resident %.1f MB before the load, %.1f MB after "
                "(+%.1f MB); peak of the process %.1f MB\n",
                rows, before / 1024.0, after / 1024.0, (after - before) / 1024.0,
                statusKilobytes("VmHWM:") / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchmarkCommandLine::drawOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    BenchmarkCommandLine parser;
    parser.addDatabaseOptions();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Identifiers of the loaded list."),
                                        QStringLiteral("count"), QStringLiteral("500"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows of the window measured."),
                                        QStringLiteral("count"), QStringLiteral("2000"));
    // Every genome has four genes of each COG: found in all, it makes as many rows.
    const QCommandLineOption accessionOption(QStringLiteral("accession"), QStringLiteral("The accession searched."),
                                             QStringLiteral("accession"), QStringLiteral("COG0005"));
    const QCommandLineOption cogsOption(QStringLiteral("cogs"), QStringLiteral("COG families of the genes."),
                                        QStringLiteral("count"), QStringLiteral("1000"));
    const QCommandLineOption partOption(QStringLiteral("part"),
                                        QStringLiteral("Only this part: load, search, memory, road or steps."),
                                        QStringLiteral("part"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds timed, after a first one left out."),
                                          QStringLiteral("count"), QStringLiteral("5"));
    parser.addOptions({listOption, rowsOption, accessionOption, cogsOption, partOption, roundsOption});
    parser.process(application);
    rounds = std::max(1, parser.value(roundsOption).toInt());
    const int genomes = parser.genomes();
    const int genes = parser.genes(21);
    const QString accession = parser.value(accessionOption);
    const QString part = parser.value(partOption);
    const auto wanted = [&part](const char *name) { return part.isEmpty() || part == QLatin1String(name); };
    const bool roadWanted = part == QLatin1String("road");
    const bool stepsWanted = part == QLatin1String("steps");

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    const bool reuse = !parser.reuseFolder().isEmpty();
    const QString root = QDir(reuse ? parser.reuseFolder() : temporary.path()).filePath(QStringLiteral("database"));
    const SyntheticDatabase synthetic(root, genomes, genes, parser.value(cogsOption).toInt());
    if (!reuse || !QDir(root).exists()) {
        std::printf("Generating %d genomes x %d genes in %s ...\n", genomes, genes, qPrintable(root));
        if (!synthetic.generate()) {
            std::printf("Could not write the database.\n");
            return 1;
        }
    }
    const int listed = std::max(1, parser.value(listOption).toInt());
    const QString list = writeList(QDir(temporary.path()).filePath(QStringLiteral("list.txt")), synthetic, listed,
                                   genomes, genes);
    const QString result = QDir(temporary.path()).filePath(QStringLiteral("result.txt"));

    if (roadWanted) {
        road(root, accession, list);
        return 0;
    }
    if (stepsWanted) {
        steps(root, accession, result);
        return 0;
    }
    // First: later parts would leave freed memory that the window's would reuse unseen.
    if (wanted("memory")) {
        const int rows = std::max(1, parser.value(rowsOption).toInt());
        reportMemory(root, writeList(QDir(temporary.path()).filePath(QStringLiteral("rows.txt")), synthetic, rows,
                                     genomes, genes));
    }
    if (wanted("load"))
        compare("load", [&](MainWindowDriver &driver) { return timeLoadCommand(driver, list); },
                [&](const QSize &size) { return timeLoadParts(root, list, size); }, root);
    if (wanted("search"))
        compare("search of " + accession.toLocal8Bit(),
                [&](MainWindowDriver &driver) { return timeSearchCommand(driver, accession); },
                [&](const QSize &size) { return timeSearchParts(root, accession, result, size); }, root);
    return 0;
}
