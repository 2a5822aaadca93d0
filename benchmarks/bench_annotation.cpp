// Times what the central widget does for the user on generated databases:
//   pdf     the export of 2,000 rows of 21 genes (radius 10) as the drawing and its legend,
//           against genoPlotR (Debian r-cran-genoplotr) drawing the same rows into a PDF
//   click   the annotation of a gene of a 10 Mb genome, with its sequences, and of an
//           intergenic space and a gene of --space bases (2 Mb by default) on it; then, in
//           the real main window, clicks on a gene of 1 kb, on one of 30,003 bases (a protein
//           of 10,000 amino acids), on one whose locus is 1,000,000 characters, on one
//           whose genome's lineage is 10,000,000, and on genes of 1, 10 and 60 COG hits whose
//           accessions and E-value texts are 40,000 characters each, in a genome of common
//           header fields and in one whose header and lineage fields are as long
//   scroll  one write of the scroll memory with 20,000 colours in the settings store
//
//   bench_annotation [--part pdf|click|scroll] [--rows N] [--space BASES] [--keep FOLDER]
//
// Databases, PDFs and the settings store go to the system's temporary folder and are
// deleted at the end; --keep copies the three PDFs to a folder first, to look at them. Without Rscript and
// genoPlotR the comparison is skipped with a note.
#include "benchmarkcommandline.h"
#include "centralwidget.h"
#include "database.h"
#include "drawing.h"
#include "fixturedatabase.h"
#include "gene.h"
#include "graphicsscene.h"
#include "mainwidget.h"
#include "mainwindowdriver.h"
#include "rightwidget.h"
#include "scenemouse.h"
#include "settings.h"
#include "syntheticdatabase.h"
#include "timing.h"
#include "topwidget.h"
#include "viewitems.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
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
    PdfExport result {PdfExport::DrawingNotSaved, QString(), QString()};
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

QByteArray randomBases(int count)
{
    const char bases[] = "acgt";
    QByteArray sequence(count, 'a');
    for (char &base : sequence)
        base = bases[QRandomGenerator::global()->bounded(4)];
    return sequence;
}

// The genome's last gene made one of the given length, with a protein of a third of it.
bool growLastGene(const QString &proteinFile, int genomeLength, int length)
{
    QFile file(proteinFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Each gene is a header, its protein and an empty line; the file ends with a line end.
    const qsizetype header = lines.size() - 4;
    if (header < 0)
        return false;
    QList<QByteArray> fields = lines.at(header).split('|');
    fields[4] = "1";
    fields[5] = QByteArray::number(genomeLength - length + 1) + ".." + QByteArray::number(genomeLength);
    lines[header] = fields.join('|');
    lines[header + 1] = QByteArray(length / 3, 'M');
    return writeFile(proteinFile, lines.join('\n')) == proteinFile;
}

// The pane's text laid out to its end, as the scroll bar's whole range needs; a long one is
// otherwise laid out a step at a time while it shows.
void layOutWhole(const MainWidget &widget)
{
    annotationPane(widget)->findChild<QTextBrowser *>()->document()->documentLayout()->documentSize();
}

void benchmarkLargeAnnotations(MainWidget &widget, Database &database, const QString &gene,
                               const QString &huge, int space)
{
    const auto timeShown = [&](const QString &what, const std::function<void()> &click) {
        const double painted = fastest(3, [&] {
            click();
            QCoreApplication::processEvents();
        });
        const double whole = fastest(3, [&] {
            click();
            QCoreApplication::processEvents();
            layOutWhole(widget);
        });
        std::printf("%-60s %7.2f ms\n", qPrintable(what + QStringLiteral(", painted, fastest of 3")), painted);
        std::printf("%-60s %7.2f ms\n", qPrintable(what + QStringLiteral(", laid out whole, fastest of 3")), whole);
    };
    std::printf("an intergenic space of %d bases, a gene of %d nucleotides and %d amino acids\n", space,
                int(database.geneSequence(huge).size()), database.proteinLength(huge));
    timeShown(QStringLiteral("intergeneClicked"), [&] { widget.intergeneClicked(gene, 1, space); });
    timeShown(QStringLiteral("geneClicked on the large gene"), [&] { widget.geneClicked(huge, 0); });
}

// One genome of 10,000 genes over 10 Mb of bases; the clicked gene lies near its end, and the
// genome's last gene is made as long as the intergenic space that is clicked.
void benchmarkClick(const QString &folder, int space)
{
    const int genes = 10000;
    const int genomeLength = 10'000'000;
    const SyntheticDatabase synthetic(QDir(folder).filePath(QStringLiteral("click")), 1, genes);
    if (!synthetic.generate()) {
        std::printf("Could not write the database.\n");
        return;
    }
    space = std::clamp(space, 1, genomeLength / 2);
    const QDir genome(synthetic.folder(0));
    const QString genomeFile = genome.filePath(QStringLiteral("g_%1.fasta").arg(genome.dirName()));
    QFile header(genomeFile);
    if (!header.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = header.readLine() + randomBases(genomeLength) + '\n';
    header.close();
    const QString proteinFile = genome.filePath(QStringLiteral("p_%1.fasta").arg(genome.dirName()));
    if (writeFile(genomeFile, content).isEmpty() || !growLastGene(proteinFile, genomeLength, space))
        return;

    const QString key = synthetic.gi(0, genes - 10);
    const QString huge = synthetic.gi(0, genes - 1);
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
    std::printf("gene %s of a genome of %d bases (%d nucleotides shown)\n", qPrintable(key), genomeLength,
                int(database->geneSequence(key).size()));
    std::printf("%-60s %7.2f ms\n", "showGene, fastest of 20", gene);
    std::printf("%-60s %7.2f ms\n", "resetAnnotation and showGene, fastest of 20", annotation);
    std::printf("%-60s %7.2f ms\n", "a segment click's whole work, painted, fastest of 20", click);
    benchmarkLargeAnnotations(widget, *database, key, huge, space);
}

FixtureDatabase::Gene fixtureGene(const QString &gi, int first, int last, const QString &protein)
{
    FixtureDatabase::Gene gene;
    gene.gi = gi;
    gene.accession = QStringLiteral("NP_%1.1").arg(gi);
    gene.location = QStringLiteral("%1..%2").arg(first).arg(last);
    gene.sequence = protein;
    return gene;
}

// The first drawn whole gene of the key, or with a hit index, the segment of that hit.
const QGraphicsItem *drawnGene(MainWindowDriver &driver, const QString &key, int hit = -1)
{
    const QList<Gene *> genes = ViewItems::itemsOf<Gene>(ViewItems::scene(driver.view()));
    for (const Gene *item : genes)
        if (item->isVisible() && item->data(Drawing::GeneKey).toString() == key
            && (hit < 0 ? item->data(Drawing::IsWholeGene).toBool()
                        : item->data(Drawing::IsSegment).toBool() && item->data(Drawing::HitIndex).toInt() == hit))
            return item;
    return nullptr;
}

// Each click as the user makes it, on the first drawn whole gene of the key (or the segment
// of a hit), until the window has painted its answer, and until the text is laid out whole.
void timeWindowClick(MainWindowDriver &driver, const QString &key, const QString &what, int hit = -1)
{
    const QGraphicsItem *gene = drawnGene(driver, key, hit);
    if (!gene) {
        std::printf("%s: not drawn\n", qPrintable(what));
        return;
    }
    QGraphicsView *view = ViewItems::scene(driver.view())->views().constFirst();
    const QPointF centre = SceneMouse::centre(gene);
    const auto clicked = [&] {
        SceneMouse::click(&driver.window(), view, Qt::LeftButton, centre);
        QCoreApplication::processEvents();
        driver.window().repaint();
    };
    const double painted = fastest(3, clicked);
    const double whole = fastest(3, [&] {
        clicked();
        layOutWhole(*driver.view());
    });
    std::printf("%-68s %8.2f ms\n", qPrintable(what + QStringLiteral(", painted, fastest of 3")), painted);
    std::printf("%-68s %8.2f ms\n", qPrintable(what + QStringLiteral(", laid out whole, fastest of 3")), whole);
}

// Genes whose annotation holds a long text, beside a common one, in two small genomes.
void benchmarkWindowClicks()
{
    const QString bases = QString::fromLatin1(randomBases(40000));
    FixtureDatabase files;
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_000040");
    genome.nucleotides = bases;
    genome.genes = {fixtureGene(QStringLiteral("4001"), 1, 999, QString(332, QLatin1Char('M'))),
                    fixtureGene(QStringLiteral("4002"), 1101, 31103, QString(10000, QLatin1Char('M'))),
                    fixtureGene(QStringLiteral("4003"), 31201, 32100, QStringLiteral("MKV"))};
    genome.genes[2].locus = QString(1'000'000, QLatin1Char('L'));
    files.addGenome(genome);
    FixtureDatabase::Genome lineage;
    lineage.folder = lineage.accession = QStringLiteral("NC_000041");
    lineage.nucleotides = bases;
    lineage.lineage = QStringLiteral("Bacteria") + QString(10'000'000 - 8, QLatin1Char('x'));
    lineage.genes = {fixtureGene(QStringLiteral("4101"), 1, 999, QString(332, QLatin1Char('M')))};
    files.addGenome(lineage);
    QTemporaryDir lists;
    const QString list = writeFile(QDir(lists.path()).filePath(QStringLiteral("long.txt")),
                                   QByteArrayLiteral("4001\n4002\n4003\n4101\n"));

    MainWindowDriver driver(files.root());
    driver.window().resize(1200, 800);
    if (!driver.load(list)) {
        std::printf("Could not load the long texts: %s\n", qPrintable(driver.takeWarnings().join(QLatin1Char(' '))));
        return;
    }
    timeWindowClick(driver, QStringLiteral("4001"), QStringLiteral("window click, gene of 999 nucleotides"));
    timeWindowClick(driver, QStringLiteral("4002"), QStringLiteral("window click, gene of 30,003 nucleotides"));
    timeWindowClick(driver, QStringLiteral("4003"), QStringLiteral("window click, locus of 1,000,000 characters"));
    timeWindowClick(driver, QStringLiteral("4101"), QStringLiteral("window click, lineage of 10,000,000 characters"));
}

const int longHitText = 40000;

// A text of the given length that begins with start, so that texts of different starts differ.
QString padded(const QString &start, int length, char filler)
{
    return start + QString(length - start.size(), QLatin1Char(filler));
}

// The hits of a gene: each of the same strong score, on a range of its own in the first
// third of the protein, so that all of them are kept and shown, and a click on the middle of
// the gene is on no segment.
QStringList longHits(const QString &gi, int count)
{
    QStringList lines;
    for (int hit = 0; hit < count; ++hit)
        lines << QStringLiteral("%1\t%2\t%3\t300\t10\t%4\t%5")
                     .arg(gi, padded(QStringLiteral("COG%1_%2_").arg(gi).arg(hit), longHitText, 'c'),
                          padded(QStringLiteral("1e-%1").arg(hit + 10), longHitText, '0'))
                     .arg(10 * hit + 1)
                     .arg(10 * hit + 10);
    return lines;
}

// Genes of 1, 10 and 60 hits of long accessions and E-value texts, in a genome of common
// header fields and in one whose protein header fields, lineage sections and definition are
// as long as the hits' texts.
void benchmarkLongHitClicks()
{
    const QList<int> hitCounts = {1, 10, 60};
    FixtureDatabase files;
    QByteArray list;
    for (const bool longHeader : {false, true}) {
        FixtureDatabase::Genome genome;
        genome.folder = genome.accession = longHeader ? QStringLiteral("NC_000071") : QStringLiteral("NC_000070");
        genome.nucleotides = QString::fromLatin1(randomBases(4000));
        genome.genes = FixtureDatabase::genes(int(hitCounts.size()), longHeader ? 7101 : 7001);
        if (longHeader) {
            QStringList sections;
            for (const char *start : {"Bacteria", "Firmicutes", "Bacilli", "Bacillales", "Bacillaceae"})
                sections << padded(QString::fromLatin1(start), longHitText, 'a');
            genome.lineage = sections.join(QStringLiteral("; "));
            genome.definition = padded(QStringLiteral("Testus"), longHitText, 'd');
        }
        for (qsizetype index = 0; index < hitCounts.size(); ++index) {
            FixtureDatabase::Gene &gene = genome.genes[index];
            gene.sequence = QString(2000, QLatin1Char('M'));
            if (longHeader) {
                gene.accession = padded(gene.accession, longHitText, 'i');
                gene.location = padded(gene.location, longHitText, '.');
                gene.locus = padded(QStringLiteral("locus_") + gene.gi, longHitText, 'l');
                gene.frame = padded(QStringLiteral("0"), longHitText, 'f');
                gene.description = padded(gene.description, longHitText, 'e');
            }
            genome.cogLines << longHits(gene.gi, hitCounts.at(index));
            list += gene.gi.toLatin1() + '\n';
        }
        files.addGenome(genome);
    }
    QTemporaryDir lists;
    MainWindowDriver driver(files.root());
    driver.window().resize(1200, 800);
    if (!driver.load(writeFile(QDir(lists.path()).filePath(QStringLiteral("hits.txt")), list))
        || !driver.trigger(QStringLiteral("By COGs"))) {
        std::printf("Could not load the long hits: %s\n", qPrintable(driver.takeWarnings().join(QLatin1Char(' '))));
        return;
    }
    for (const bool longHeader : {false, true}) {
        const QString header = longHeader ? QStringLiteral(", long header") : QString();
        for (qsizetype index = 0; index < hitCounts.size(); ++index)
            timeWindowClick(driver, QString::number((longHeader ? 7101 : 7001) + index),
                            QStringLiteral("window click, %1 hits of 40,000-character texts%2")
                                .arg(hitCounts.at(index))
                                .arg(header));
        timeWindowClick(driver, QString::number((longHeader ? 7101 : 7001) + hitCounts.size() - 1),
                        QStringLiteral("window click, segment of the last of 60 hits%1").arg(header),
                        hitCounts.constLast() - 1);
    }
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
    const QCommandLineOption spaceOption(QStringLiteral("space"),
                                         QStringLiteral("Bases of the large intergenic space and gene."),
                                         QStringLiteral("bases"), QStringLiteral("2000000"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"), QStringLiteral("Copy the PDFs to this folder."), QStringLiteral("folder"));
    parser.addOption(partOption);
    parser.addOption(rowsOption);
    parser.addOption(spaceOption);
    parser.addOption(keepOption);
    parser.process(application);
    const QString part = parser.value(partOption);
    const auto wanted = [&part](const char *name) { return part.isEmpty() || part == QLatin1String(name); };

    QTemporaryDir temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("genorama-bench-XXXXXX")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir(temporary.path()).filePath(QStringLiteral("settings")));
    if (wanted("pdf"))
        benchmarkPdf(temporary.path(), parser.value(rowsOption).toInt(), parser.value(keepOption));
    if (wanted("click")) {
        benchmarkClick(temporary.path(), parser.value(spaceOption).toInt());
        benchmarkWindowClicks();
        benchmarkLongHitClicks();
    }
    if (wanted("scroll"))
        benchmarkScroll(20000);
    return 0;
}
