// Times what the central widget does for the user on generated databases:
//   pdf     the export of 2,000 rows of 21 genes (radius 10) as the drawing and its legend,
//           against genoPlotR (Debian r-cran-genoplotr) drawing the same rows into a PDF
//   click   the annotation of a gene of a 10 Mb genome, with its sequences
//   scroll  one write of the scroll memory with 20,000 colours in the settings store
//
//   bench_annotation [--part pdf|click|scroll] [--rows N] [--keep FOLDER]
//
// Databases, PDFs and the settings store go to the system's temporary folder and are
// deleted at the end; --keep copies the three PDFs to a folder first, to look at them. Without Rscript and
// genoPlotR the comparison is skipped with a note.
#include "benchmarkcommandline.h"
#include "centralwidget.h"
#include "database.h"
#include "drawing.h"
#include "gene.h"
#include "graphicsscene.h"
#include "mainwidget.h"
#include "rightwidget.h"
#include "settings.h"
#include "syntheticdatabase.h"
#include "timing.h"
#include "topwidget.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int genesPerRow = 21;
const int rowsPerGenome = 20;

double fastest(int rounds, const std::function<void()> &work)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, milliseconds(work));
    return best;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// One identifier a row, 21 genes apart, so that the rows share no gene.
QString writeList(const QString &folder, const SyntheticDatabase &synthetic, int genomes)
{
    QByteArray list;
    for (int genome = 0; genome < genomes; ++genome)
        for (int row = 0; row < rowsPerGenome; ++row)
            list += synthetic.gi(genome, 10 + genesPerRow * row).toLatin1() + '\n';
    return writeFile(QDir(folder).filePath(QStringLiteral("list.txt")), list);
}

std::unique_ptr<Database> loadDatabase(const QString &root, const QString &list)
{
    auto database = std::make_unique<Database>(root, 10, nullptr);
    if (!database->loadList(list) || !database->loadAnnotation(1) || !database->loadAnnotation(2)) {
        std::printf("Could not load the database: %s\n", qPrintable(database->errorString()));
        return nullptr;
    }
    return database;
}

// The genes of every row as genoPlotR reads them, each in the colour the drawing gave it.
QString writeRows(const QString &path, Database &database, GraphicsScene &scene)
{
    QHash<QString, QColor> fills;
    const QList<QGraphicsItem *> items = scene.items();
    for (QGraphicsItem *item : items)
        if (qgraphicsitem_cast<Gene *>(item) && item->data(Drawing::IsWholeGene).toBool())
            fills.insert(item->data(Drawing::GeneKey).toString(),
                         item->data(Drawing::FillColor).value<QColor>());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    out << "row\tname\tstart\tend\tstrand\tcol\n";
    const QVector<QString> centres = database.requestedIds();
    for (int row = 0; row < centres.size(); ++row) {
        const QVector<QString> keys = database.neighborhood(centres.at(row), 10);
        for (const QString &key : keys)
            out << row << '\t' << key << '\t' << database.start(key) << '\t' << database.end(key) << '\t'
                << (database.strand(key) < 0 ? -1 : 1) << '\t' << fills.value(key, Qt::lightGray).name()
                << '\n';
    }
    return path;
}

const char genoPlotRScript[] = R"(
args <- commandArgs(trailingOnly = TRUE)
suppressPackageStartupMessages(library(genoPlotR))
genes <- read.table(args[1], sep = "\t", header = TRUE, stringsAsFactors = FALSE, comment.char = "",
    colClasses = c(name = "character"))
begin <- proc.time()[["elapsed"]]
rows <- split(genes, factor(genes$row, levels = unique(genes$row)))
segs <- lapply(rows, function(g) dna_seg(data.frame(name = g$name, start = g$start, end = g$end,
    strand = g$strand, col = "darkgray", fill = g$col, stringsAsFactors = FALSE)))
pdf(args[2], width = as.numeric(args[3]), height = as.numeric(args[4]))
plot_gene_map(dna_segs = segs)
invisible(dev.off())
cat(sprintf("%.1f\n", 1000 * (proc.time()[["elapsed"]] - begin)))
)";

void keep(const QString &path, const QString &folder)
{
    if (!folder.isEmpty())
        QFile::copy(path, QDir(folder).filePath(QFileInfo(path).fileName()));
}

void comparePdfWithGenoPlotR(const QString &folder, Database &database, GraphicsScene &scene, double genorama,
                             const QString &keptFolder)
{
    const QString rscript = QStandardPaths::findExecutable(QStringLiteral("Rscript"));
    if (rscript.isEmpty()) {
        std::printf("genoPlotR: Rscript not found; install r-cran-genoplotr to compare\n");
        return;
    }
    const QString script = writeFile(QDir(folder).filePath(QStringLiteral("draw.R")), genoPlotRScript);
    const QString rows = writeRows(QDir(folder).filePath(QStringLiteral("rows.tsv")), database, scene);
    const QString pdf = QDir(folder).filePath(QStringLiteral("genoplotr.pdf"));
    // The page of Genorama's drawing: the scene's proportions, its long side at most 200 inches.
    const QSizeF size = scene.sceneRect().size();
    const double inches = std::min(1.0, 14400 / std::max(size.width(), size.height())) / 72;
    QProcess r;
    QElapsedTimer timer;
    timer.start();
    r.start(
        rscript,
        {script, rows, pdf, QString::number(size.width() * inches), QString::number(size.height() * inches)});
    if (!r.waitForFinished(-1) || r.exitCode() != 0) {
        std::printf("genoPlotR failed: %s\n", r.readAllStandardError().constData());
        return;
    }
    const double whole = timer.nsecsElapsed() / 1e6;
    const double drawing = r.readAllStandardOutput().trimmed().toDouble();
    std::printf("%-52s %9.1f ms  %9lld bytes\n", "genoPlotR, dna_segs and plot_gene_map into pdf()", drawing,
                QFileInfo(pdf).size());
    std::printf("%-52s %9.1f ms\n", "genoPlotR, the whole Rscript run", whole);
    std::printf("genoPlotR's drawing takes %.1f times Genorama's export\n", drawing / genorama);
    keep(pdf, keptFolder);
}

void benchmarkPdf(const QString &folder, int rows, const QString &keptFolder)
{
    const int genomes = std::max(1, rows / rowsPerGenome);
    const SyntheticDatabase synthetic(QDir(folder).filePath(QStringLiteral("pdf")), genomes,
                                      rowsPerGenome * genesPerRow);
    if (!synthetic.generate()) {
        std::printf("Could not write the database.\n");
        return;
    }
    const auto database = loadDatabase(synthetic.root(), writeList(folder, synthetic, genomes));
    if (!database)
        return;
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget, 10);
    widget.colorByCOGs();
    GraphicsScene *scene = widget.findChild<TopWidget *>()->scene();

    const QString drawing = QDir(folder).filePath(QStringLiteral("out.pdf"));
    PdfExport result {PdfExport::DrawingNotSaved, QString()};
    const double first = milliseconds([&] { result = widget.exportPdf(drawing); });
    if (result.outcome != PdfExport::Saved) {
        std::printf("The export failed.\n");
        return;
    }
    const double best = fastest(3, [&] { widget.exportPdf(drawing); });
    std::printf("%d rows of %d genes, the drawing %.0f x %.0f pixels\n", int(database->requestedIds().size()),
                genesPerRow, scene->sceneRect().width(), scene->sceneRect().height());
    std::printf("%-52s %9.1f ms  %9lld bytes\n", "Genorama exportPdf, first run (drawing and legend)", first,
                QFileInfo(drawing).size() + QFileInfo(result.legendFileName).size());
    std::printf("%-52s %9.1f ms  (drawing %lld bytes, legend %lld bytes)\n",
                "Genorama exportPdf, fastest of 3", best, QFileInfo(drawing).size(),
                QFileInfo(result.legendFileName).size());
    keep(drawing, keptFolder);
    keep(result.legendFileName, keptFolder);
    comparePdfWithGenoPlotR(folder, *database, *scene, best, keptFolder);
}

// One genome of 10,000 genes over 10 Mb of bases; the clicked gene lies near its end.
void benchmarkClick(const QString &folder)
{
    const SyntheticDatabase synthetic(QDir(folder).filePath(QStringLiteral("click")), 1, 10000);
    if (!synthetic.generate()) {
        std::printf("Could not write the database.\n");
        return;
    }
    const QDir genome(synthetic.folder(0));
    const QString genomeFile = genome.filePath(QStringLiteral("g_%1.fasta").arg(genome.dirName()));
    QFile header(genomeFile);
    if (!header.open(QIODevice::ReadOnly))
        return;
    QByteArray content = header.readLine();
    header.close();
    const char bases[] = "acgt";
    QByteArray sequence(10'000'000, 'a');
    for (char &base : sequence)
        base = bases[QRandomGenerator::global()->bounded(4)];
    content += sequence + '\n';
    writeFile(genomeFile, content);

    const QString key = synthetic.gi(0, 9990);
    const auto database
        = loadDatabase(synthetic.root(),
                       writeFile(QDir(folder).filePath(QStringLiteral("click.txt")), key.toLatin1() + '\n'));
    if (!database)
        return;
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    widget.colorByCOGs();
    widget.resize(1200, 800);
    widget.show();
    QCoreApplication::processEvents();

    const double annotation = fastest(20, [&] {
        widget.resetAnnotation();
        annotationPane(widget)->showGene(key, 33, 33, 50, 250, 0, database.get());
    });
    const double gene
        = fastest(20, [&] { annotationPane(widget)->showGene(key, 33, 33, 50, 250, 0, database.get()); });
    const double click = fastest(20, [&] {
        widget.resetAnnotation();
        RightWidget *pane = annotationPane(widget);
        pane->showGene(key, 33, 33, 50, 250, 0, database.get());
        pane->highlightHit(0);
        pane->restoreScrollPositions();
        QCoreApplication::processEvents();
    });
    std::printf("gene %s of a genome of %lld bases (%d nucleotides shown)\n", qPrintable(key),
                qint64(sequence.size()), int(database->geneSequence(key).size()));
    std::printf("%-60s %7.2f ms\n", "showGene, fastest of 20", gene);
    std::printf("%-60s %7.2f ms\n", "resetAnnotation and showGene, fastest of 20", annotation);
    std::printf("%-60s %7.2f ms\n", "a segment click's whole work, painted, fastest of 20", click);
}

void benchmarkScroll(int colours)
{
    {
        QSettings store = genoramaSettings();
        for (int colour = 0; colour < colours; ++colour)
            store.setValue(QStringLiteral("PF%1").arg(colour, 5, 10, QLatin1Char('0')),
                           QColor(colour % 255, (colour / 255) % 255, 7));
    }
    // The store as it is written for every wheel turn when each write opens it anew.
    const double direct = fastest(5, [] {
        QSettings store = genoramaSettings();
        store.setValue(QStringLiteral("horizontalScrollBarValue"), 0);
        store.setValue(QStringLiteral("verticalScrollBarValue"), 120);
    });

    // And read at every click when each read opens it anew.
    const double read = fastest(5, [] {
        const QSettings store = genoramaSettings();
        store.value(QStringLiteral("leftSplitterPos")).toByteArray();
        store.value(QStringLiteral("mainSplitterPos")).toByteArray();
    });

    Database database(QString(), 10, nullptr);
    std::unique_ptr<MainWidget> widget;
    const double made = milliseconds([&] { widget = std::make_unique<MainWidget>(&database, nullptr); });
    const double stored = fastest(1000, [&] { annotationPane(*widget)->storeScrollPositions(); });
    const double reset = fastest(100, [&] { widget->resetAnnotation(); });
    annotationPane(*widget)->storeScrollPositions();
    const double deleted = milliseconds([&] { widget.reset(); });
    std::printf("settings store with %d colours, %lld bytes\n", colours,
                QFileInfo(genoramaSettings().fileName()).size());
    std::printf("%-64s %9.4f ms\n", "one write of both scroll positions to the store", direct);
    std::printf("%-64s %9.4f ms\n", "one read of both splitter states from the store", read);
    std::printf("%-64s %9.4f us\n", "storeScrollPositions (a wheel turn), kept by the view", stored * 1000);
    std::printf("%-64s %9.4f ms\n", "resetAnnotation (every click), splitters restored from the view", reset);
    std::printf("%-64s %9.4f ms\n", "a central widget made, the positions read from the store", made);
    std::printf("%-64s %9.4f ms\n", "a central widget deleted, the positions written to the store", deleted);
}

} // namespace

int main(int argc, char *argv[])
{
    BenchmarkCommandLine::drawOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    BenchmarkCommandLine parser;
    const QCommandLineOption partOption(QStringLiteral("part"),
                                        QStringLiteral("Only this part: pdf, click or scroll."),
                                        QStringLiteral("part"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows to export."),
                                        QStringLiteral("count"), QStringLiteral("2000"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"), QStringLiteral("Copy the PDFs to this folder."), QStringLiteral("folder"));
    parser.addOption(partOption);
    parser.addOption(rowsOption);
    parser.addOption(keepOption);
    parser.process(application);
    const QString part = parser.value(partOption);
    const auto wanted = [&part](const char *name) { return part.isEmpty() || part == QLatin1String(name); };

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir(temporary.path()).filePath(QStringLiteral("settings")));
    if (wanted("pdf"))
        benchmarkPdf(temporary.path(), parser.value(rowsOption).toInt(), parser.value(keepOption));
    if (wanted("click"))
        benchmarkClick(temporary.path());
    if (wanted("scroll"))
        benchmarkScroll(20000);
    return 0;
}
