/*
 * Drives MainWidget through Qt Test. Each slot builds a widget over a database loaded by the
 * shared ViewFixture and acts on it as a user would. It then checks splitter sizes, colour
 * legends, the annotation pane and the PDF files that exportPdf writes. init clears
 * genoramaSettings before every slot, so remembered values cannot pass from one slot or data row
 * to the next. The anonymous helpers read back what the widget produced: readPdf scans a written
 * file as text, the splitter finders walk direct children, legendKeys orders the legend arrows top
 * to bottom, and CursorProbe records the override cursor whenever it is painted.
 */
#include "bottomwidget.h"
#include "centralwidget.h"
#include "coloritem.h"
#include "drawing.h"
#include "gene.h"
#include "graphicsscene.h"
#include "mainwidget.h"
#include "rightwidget.h"
#include "settings.h"
#include "splitterdrag.h"
#include "temporarysettings.h"
#include "textbrowser.h"
#include "topwidget.h"
#include "viewfixture.h"

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QRegularExpression>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a PDF file says of itself: whether it is one, its pages and the size of its first.
struct PdfFile
{
    // True only when the content begins with the PDF header and, once trailing whitespace is
    // trimmed, ends with the end-of-file marker.
    bool valid = false;
    // Counts page objects alone: the lookahead in readPdf keeps the page tree, /Type /Pages, out
    // of the count.
    int pages = 0;
    // Stays default-constructed, and so invalid, when no MediaBox anchored at 0 0 is found.
    QSizeF pageSize;
};

PdfFile readPdf(const QString &path)
{
    QFile file(path);
    // An unreadable path yields a PdfFile that is not valid and has zero pages, so the callers'
    // checks fail instead of reading garbage.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to exactly one character, so binary stream bytes cannot break the
    // decoding before the text searches.
    const QString content = QString::fromLatin1(file.readAll());
    PdfFile pdf;
    pdf.valid
        = content.startsWith(QStringLiteral("%PDF-")) && content.trimmed().endsWith(QStringLiteral("%%EOF"));
    // Static, so the pattern is compiled once for the whole run; the negative lookahead rejects
    // any letter after /Page, which excludes /Pages.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    pdf.pages = int(content.count(page));
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    // Only the first MediaBox is read; for example '/MediaBox [0 0 595 842]' gives a size of 595 x
    // 842.
    const QRegularExpressionMatch match = box.match(content);
    if (match.hasMatch())
        pdf.pageSize = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return pdf;
}

// PDF pages come in whole points.
bool sameSize(const QSizeF &page, const QSizeF &scene)
{
    // Half a point either way: a scene 400.3 wide matches a page of 400, but one 400.6 wide does
    // not.
    return qAbs(page.width() - scene.width()) <= 0.5 && qAbs(page.height() - scene.height()) <= 0.5;
}

// Builds the failure message for QVERIFY2, so a size mismatch prints both sizes side by side.
QString sizeText(const QSizeF &page, const QSizeF &scene)
{
    return QStringLiteral("page %1 x %2, scene %3 x %4")
        .arg(page.width())
        .arg(page.height())
        .arg(scene.width())
        .arg(scene.height());
}

// Notes the application's override cursor whenever the scene is drawn.
class CursorProbe : public QGraphicsItem
{
public:
    // A one-unit square is enough to put the probe inside an exported rectangle that covers its
    // position, so paint is called during rendering.
    QRectF boundingRect() const override { return QRectF(0, 0, 1, 1); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Records -1 when no override cursor is set, otherwise the Qt::CursorShape value, which
        // exportPdf compares with Qt::WaitCursor.
        shapes.append(QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
    }
    QList<int> shapes;
};

QSplitter *horizontalSplitter(const MainWidget &widget)
{
    // With FindDirectChildrenOnly only MainWidget's own children are searched, so a splitter
    // nested deeper is never returned here.
    return widget.findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
}

QSplitter *verticalSplitter(const MainWidget &widget)
{
    // Searches one level down, among the horizontal splitter's own children.
    return horizontalSplitter(widget)->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList legendKeys(const MainWidget &widget)
{
    QList<ColorItem *> arrows;
    // Only ColorItem entries count as legend arrows; any other item in the legend scene is
    // skipped.
    const QList<QGraphicsItem *> items = widget.findChild<BottomWidget *>()->legendScene()->items();
    for (QGraphicsItem *item : items)
        if (auto *arrow = qgraphicsitem_cast<ColorItem *>(item))
            arrows.append(arrow);
    // Scene items come back in no promised order, so sorting by y gives the order the user reads
    // from top to bottom.
    std::sort(arrows.begin(), arrows.end(),
              [](ColorItem *one, ColorItem *other) { return one->y() < other->y(); });
    QStringList keys;
    for (ColorItem *arrow : std::as_const(arrows))
        keys.append(arrow->data(Drawing::LegendKey).toString());
    return keys;
}

} // namespace

// The central widget: its splitters and their memory, the colour operations, the gene the
// annotation pane shows, and the export of the drawing and its legend as PDF.
class TestMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void splitterMemory();
    void colorOperations_data();
    void colorOperations();
    void exportPdf_data();
    void exportPdf();
    void exportWithoutScene();
    void exportClearsSelection();
    void longDrawingPage();

private:
    // Shared by every slot: loads the fixture's genes together with their hits.
    std::unique_ptr<Database> load();

    TemporarySettings settings;
    ViewFixture fixture;
};

void TestMainWidget::init()
{
    // Clears the settings before each slot and data row, so splitter positions and other stored
    // values start empty.
    genoramaSettings().clear();
}

std::unique_ptr<Database> TestMainWidget::load()
{
    // Loads the genes 102, 303 and 99999 through the fixture.
    auto database = fixture.load({QStringLiteral("102"), QStringLiteral("303"), QStringLiteral("99999")});
    // Annotation sets 1 and 2 are read, and || skips set 2 once set 1 fails. A failure only warns,
    // so the slot goes on and its own checks report what is missing.
    if (!database->loadAnnotation(1) || !database->loadAnnotation(2))
        qWarning("Could not read the hits: %s", qPrintable(database->errorString()));
    return database;
}

// Both splitters are remembered whenever either handle moves; every annotation reset and the
// next view put them back.
void TestMainWidget::splitterMemory()
{
    const auto database = load();
    QList<int> leftSizes;
    QList<int> mainSizes;
    {
        // The first widget lives in its own block, so it is destroyed before the settings are read
        // and a second widget is built.
        MainWidget widget(database.get(), nullptr);
        setUpCentralWidget(widget);
        // 1400 pixels wide gives the annotation pane room to reach its maximum width, which the
        // comparison below needs.
        widget.resize(1400, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Untouched and given room, the annotation pane is as wide as its wrapped text may need.
        QCOMPARE(annotationPane(widget)->width(), annotationPane(widget)->maximumWidth());

        // Dragging the horizontal handle 80 pixels right narrows the right pane (index 1);
        // dragging the vertical handle 30 pixels up moves the left pane's split.
        dragHandle(horizontalSplitter(widget), 1, QPoint(80, 0));
        dragHandle(verticalSplitter(widget), 1, QPoint(0, -30));
        mainSizes = horizontalSplitter(widget)->sizes();
        leftSizes = verticalSplitter(widget)->sizes();
        // The right pane must end up more than 60 pixels below its maximum, which shows the
        // 80-pixel drag took effect; the message prints the actual width.
        QVERIFY2(mainSizes.at(1) < annotationPane(widget)->maximumWidth() - 60,
                 qPrintable(QStringLiteral("%1").arg(mainSizes.at(1))));

        // Showing a gene must put back the sizes just taken, not the defaults.
        showGene(widget, QStringLiteral("102"), database.get());
        QCOMPARE(horizontalSplitter(widget)->sizes(), mainSizes);
        QCOMPARE(verticalSplitter(widget)->sizes(), leftSizes);
    }
    // Both positions are stored as non-empty byte arrays under these two keys.
    QVERIFY(!genoramaSettings().value(QStringLiteral("leftSplitterPos")).toByteArray().isEmpty());
    QVERIFY(!genoramaSettings().value(QStringLiteral("mainSplitterPos")).toByteArray().isEmpty());

    // A fresh widget with the same geometry must come up with the sizes the first one stored.
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    widget.resize(1400, 500);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(horizontalSplitter(widget)->sizes(), mainSizes);
    QCOMPARE(verticalSplitter(widget)->sizes(), leftSizes);
}

void TestMainWidget::colorOperations_data()
{
    // mode is the index given to colorBy and legend is the keys expected from top to bottom.
    // domainGene is the architecture expected for gene 102 and cogGene the one for gene 103.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QString>("domainGene");
    QTest::addColumn<QString>("cogGene");
    const QString domains = QStringLiteral("PF00001|PF00002|PF00003");
    const QString cogs = QStringLiteral("COG0002|COG0003");
    QTest::newRow("domain architectures") << 0 << QStringList {domains} << domains << QString();
    // The legend lists COG0001 above COG0002|COG0003, the reverse of the order given to
    // setArchitecturesToColor.
    QTest::newRow("COG architectures")
        << 1 << QStringList {QStringLiteral("COG0001"), cogs} << QString() << cogs;
    // The single-key modes list each member on its own: the three domains, or the three COGs.
    QTest::newRow("domains") << 2
                             << QStringList {QStringLiteral("PF00001"), QStringLiteral("PF00002"),
                                             QStringLiteral("PF00003")}
                             << domains << QString();
    QTest::newRow("COGs") << 3
                          << QStringList {QStringLiteral("COG0001"), QStringLiteral("COG0002"),
                                          QStringLiteral("COG0003")}
                          << QString() << cogs;
}

// Each colouring sets the mode, empties the legend and fills it anew from the rows; the
// architecture of the shown gene follows the mode.
void TestMainWidget::colorOperations()
{
    QFETCH(int, mode);
    QFETCH(QStringList, legend);
    QFETCH(QString, domainGene);
    QFETCH(QString, cogGene);
    const auto database = load();
    // Two architectures, one per line, with their members joined by '|'; they are set before the
    // widget is built.
    database->setArchitecturesToColor(QStringLiteral("COG0002|COG0003\nCOG0001"));
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    showGene(widget, QStringLiteral("102"), database.get());
    QCOMPARE(widget.currentGeneId(), QStringLiteral("102"));
    // Before any colouring, the shown gene reports an empty architecture.
    QCOMPARE(widget.currentArchitecture(), QString());

    // Another colouring first, whose legend must not stay.
    colorBy(widget, 3 - mode);
    // 3 - mode pairs 0 with 3 and 1 with 2, so the colouring applied first always differs from the
    // one under test.
    colorBy(widget, mode);
    QCOMPARE(widget.colorMode(), mode);
    QCOMPARE(legendKeys(widget), legend);
    // Gene 102 reports its domain architecture only in modes 0 and 2, and an empty one in the COG
    // modes.
    QCOMPARE(widget.currentArchitecture(), domainGene);
    showGene(widget, QStringLiteral("103"), database.get());
    QCOMPARE(widget.currentGeneId(), QStringLiteral("103"));
    // Gene 103, shown under the same mode, has a COG architecture only in modes 1 and 3.
    QCOMPARE(widget.currentArchitecture(), cogGene);
    // A reset clears both the gene id and its architecture.
    widget.resetAnnotation();
    QCOMPARE(widget.currentGeneId(), QString());
    QCOMPARE(widget.currentArchitecture(), QString());
}

void TestMainWidget::exportPdf_data()
{
    // target is the path given to exportPdf inside the temporary folder. legendFile is where the
    // legend must land, folderInTheWay is a directory made at that path beforehand so the write
    // fails, and outcome is the expected PdfExport value.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("legendFile");
    QTest::addColumn<QString>("folderInTheWay");
    QTest::addColumn<int>("outcome");
    QTest::newRow("saved") << QStringLiteral("out.pdf") << QStringLiteral("out_CS.pdf") << QString()
                           << int(PdfExport::Saved);
    // The dot in 'x.y' must not be taken for a suffix: the legend name is cut from the file name,
    // not from the first dot of the path.
    QTest::newRow("a folder with a dot") << QStringLiteral("x.y/out.pdf") << QStringLiteral("x.y/out_CS.pdf")
                                         << QString() << int(PdfExport::Saved);
    // An upper-case .PDF is still stripped, and the legend gets a lower-case _CS.pdf.
    QTest::newRow("capital suffix") << QStringLiteral("map.PDF") << QStringLiteral("map_CS.pdf") << QString()
                                    << int(PdfExport::Saved);
    // A directory named out.pdf blocks the drawing itself.
    QTest::newRow("drawing unwritable") << QStringLiteral("out.pdf") << QStringLiteral("out_CS.pdf")
                                        << QStringLiteral("out.pdf") << int(PdfExport::DrawingNotSaved);
    // The folder 'missing' is never created, so the drawing's folder does not exist.
    QTest::newRow("no such folder") << QStringLiteral("missing/out.pdf")
                                    << QStringLiteral("missing/out_CS.pdf") << QString()
                                    << int(PdfExport::DrawingNotSaved);
    QTest::newRow("legend unwritable") << QStringLiteral("out.pdf") << QStringLiteral("out_CS.pdf")
                                       << QStringLiteral("out_CS.pdf") << int(PdfExport::LegendNotSaved);
}

// The drawing goes to the file and the legend beside it, each on a page of its scene's size,
// under the wait cursor; or, when either cannot be written, neither is, and the result says
// which one failed and why.
void TestMainWidget::exportPdf()
{
    QFETCH(QString, target);
    QFETCH(QString, legendFile);
    QFETCH(QString, folderInTheWay);
    QFETCH(int, outcome);
    // Removed with its contents when the slot returns, so no row sees another row's files.
    const QTemporaryDir folder;
    const QDir out(folder.path());
    // Made for every row; only the 'x.y' rows write into it.
    out.mkpath(QStringLiteral("x.y"));
    if (!folderInTheWay.isEmpty())
        out.mkpath(folderInTheWay);

    const auto database = load();
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    widget.colorByDomains();
    GraphicsScene *scene = widget.findChild<TopWidget *>()->scene();
    // The scene takes ownership of the probe once it is added, so the slot never deletes it.
    auto *probe = new CursorProbe;
    // Placed at the scene's top-left, so it lies inside the exported rectangle and is painted
    // while the drawing is rendered.
    probe->setPos(scene->sceneRect().topLeft());
    scene->addItem(probe);

    const PdfExport result = widget.exportPdf(out.filePath(target));
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.legendFileName, out.filePath(legendFile));
    // The wait cursor is gone afterwards, whatever the outcome.
    QVERIFY(!QApplication::overrideCursor());
    if (outcome != PdfExport::Saved) {
        QVERIFY(!result.reason.isEmpty());
        for (const QString &file : {target, legendFile})
            QCOMPARE(QFileInfo(out.filePath(file)).isDir(), file == folderInTheWay);
        // The target's folder holds no files at all, hidden ones included, so no partial or
        // temporary file is left behind; a folder that does not exist lists nothing.
        QCOMPARE(QDir(QFileInfo(out.filePath(target)).path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QVERIFY(result.reason.isEmpty());
    // Painted exactly once, and under the wait cursor.
    QCOMPARE(probe->shapes, QList<int> {int(Qt::WaitCursor)});
    const PdfFile drawing = readPdf(out.filePath(target));
    QVERIFY(drawing.valid);
    QCOMPARE(drawing.pages, 1);
    // The drawing's page must equal the scene rectangle to within half a point.
    QVERIFY2(sameSize(drawing.pageSize, scene->sceneRect().size()),
             qPrintable(sizeText(drawing.pageSize, scene->sceneRect().size())));
    // In the 'x.y' row the legend lands in that folder; in every other row no out_CS.pdf appears
    // there.
    QCOMPARE(QDir(out.filePath(QStringLiteral("x.y"))).exists(QStringLiteral("out_CS.pdf")),
             target.startsWith(QStringLiteral("x.y")));
    // Cutting the path at the dot in 'x.y' would have produced this name at the top level.
    QVERIFY(!out.exists(QStringLiteral("x_CS.pdf")));
    const PdfFile legend = readPdf(out.filePath(legendFile));
    QVERIFY(legend.valid);
    QCOMPARE(legend.pages, 1);
    // The legend page is compared with the legend scene's rectangle, not with the drawing's.
    const QSizeF legendScene = widget.findChild<BottomWidget *>()->legendScene()->sceneRect().size();
    QVERIFY2(sameSize(legend.pageSize, legendScene), qPrintable(sizeText(legend.pageSize, legendScene)));
}

// Without a drawing nothing is opened: a file of that name stays as it was.
void TestMainWidget::exportWithoutScene()
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("kept.pdf"));
    // Writes known content first, so any truncation or rewrite by the export would show when the
    // file is read back.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier export");
    file.close();

    const auto database = load();
    // setUpCentralWidget is never called, so the widget has no drawing to export.
    MainWidget widget(database.get(), nullptr);
    const PdfExport result = widget.exportPdf(path);
    QCOMPARE(result.outcome, PdfExport::DrawingNotSaved);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier export"));
    // No legend file is created either.
    QVERIFY(!QDir(folder.path()).exists(QStringLiteral("kept_CS.pdf")));
}

// The output shows no gene selected, and the annotation pane starts afresh.
void TestMainWidget::exportClearsSelection()
{
    const QTemporaryDir folder;
    const auto database = load();
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    GraphicsScene *scene = widget.findChild<TopWidget *>()->scene();
    Gene *gene = nullptr;
    const QList<QGraphicsItem *> items = scene->items();
    // Takes the first visible Gene: Qt selects only visible items, and the selection count below
    // needs one.
    for (QGraphicsItem *item : items) {
        auto *candidate = qgraphicsitem_cast<Gene *>(item);
        if (candidate && candidate->isVisible()) {
            gene = candidate;
            break;
        }
    }
    QVERIFY(gene);
    // The gene's key from its item data makes the annotation pane show this same gene before the
    // export.
    showGene(widget, gene->data(Drawing::GeneKey).toString(), database.get());
    gene->setSelected(true);
    // Exactly one item is selected beforehand, so an empty selection afterwards can only come from
    // exportPdf.
    QCOMPARE(scene->selectedItems().size(), 1);

    QCOMPARE(widget.exportPdf(QDir(folder.path()).filePath(QStringLiteral("out.pdf"))).outcome,
             PdfExport::Saved);
    QVERIFY(scene->selectedItems().isEmpty());
    QVERIFY(widget.currentGeneId().isEmpty());
    // The pane's text browser is back to its placeholder text.
    QCOMPARE(annotationPane(widget)->findChild<TextBrowser *>()->toPlainText(),
             QStringLiteral("Here can be displayed an annotation of genes and intergenic spaces."));
}

// A drawing of thousands of rows gets a page of its proportions whose long side stays within
// what PDF viewers show: 14,400 points.
void TestMainWidget::longDrawingPage()
{
    const QTemporaryDir folder;
    const auto database = load();
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    GraphicsScene *scene = widget.findChild<TopWidget *>()->scene();
    QRectF tall = scene->sceneRect();
    // A height of 80 widths gives an 80:1 ratio. The page keeps that ratio with its long side
    // capped, so 14400 / 80 = 180 points wide, whatever the scene's real width.
    tall.setHeight(80 * tall.width());
    scene->setSceneRect(tall);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("long.pdf"));
    QCOMPARE(widget.exportPdf(path).outcome, PdfExport::Saved);
    const PdfFile drawing = readPdf(path);
    QVERIFY(drawing.valid);
    QVERIFY2(sameSize(drawing.pageSize, QSizeF(180, 14400)),
             qPrintable(sizeText(drawing.pageSize, QSizeF(180, 14400))));
}

QTEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
