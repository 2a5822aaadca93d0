#include "centralwidget.h"
#include "highlightedruns.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "rightwidget.h"
#include "scenemouse.h"
#include "splitterdrag.h"
#include "textbrowser.h"
#include "viewfixture.h"
#include "viewitems.h"

#include <QGraphicsView>
#include <QScrollBar>
#include <QSplitter>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString placeholder = QStringLiteral("Here can be displayed an annotation of genes and intergenic spaces.");

QScrollBar *annotationScrollBar(const MainWidget *view)
{
    return annotationPane(*view)->findChild<TextBrowser *>()->verticalScrollBar();
}

// The gene keys of the selected items, or "space" for an intergenic space.
QStringList selected(const MainWidget *view)
{
    QStringList keys;
    const QList<QGraphicsItem *> items = ViewItems::scene(view)->selectedItems();
    for (const QGraphicsItem *item : items)
        keys.append(qgraphicsitem_cast<const Intergene *>(item) ? QStringLiteral("space")
                                                                : item->data(Drawing::GeneKey).toString());
    return keys;
}

// The visible item of the kind (a data slot that reads true) drawn for the gene, in the
// rowIndex-th row from the top that has one; a segment also by its hit index.
template <typename Item>
Item *drawn(const MainWidget *view, Drawing::DataKey kind, const QString &key, int rowIndex, int hitIndex = -1)
{
    QList<Item *> found;
    const QList<Item *> items = ViewItems::itemsOf<Item>(ViewItems::scene(view));
    for (Item *item : items)
        if (item->isVisible() && item->data(kind).toBool() && item->data(Drawing::GeneKey).toString() == key
            && (hitIndex < 0 || item->data(Drawing::HitIndex).toInt() == hitIndex))
            found.append(item);
    std::sort(found.begin(), found.end(),
              [](const Item *one, const Item *other) { return one->scenePos().y() < other->scenePos().y(); });
    return found.value(rowIndex);
}

using SceneMouse::centre;

// One wheel turn down over the annotation text.
void turnWheel(const MainWidget *view)
{
    TextBrowser *browser = annotationPane(*view)->findChild<TextBrowser *>();
    const QPoint middle = browser->viewport()->rect().center();
    QWheelEvent wheel(middle, browser->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(browser->viewport(), &wheel);
}

QVariant stored(const QString &key)
{
    return genoramaSettings().value(key);
}

} // namespace

// Clicks in the drawing and on the legend through the real main window, the mouse going
// through the window system as the user's does: what each button shows in the annotation
// pane, what the release selects, the scroll memory of segment clicks, presses on empty
// space, the gene menu of a right click and the colour dialog of a legend arrow.
class TestClicks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void geneClick_data();
    void geneClick();
    void segmentClick();
    void segmentScrollMemory();
    void positionsStoredSoon();
    void clickKeepsDrawingScrolled_data();
    void clickKeepsDrawingScrolled();
    void intergeneClick_data();
    void intergeneClick();
    void sequencesFromTheGenomesOwnFolder();
    void emptySpace_data();
    void emptySpace();
    void geneMenu_data();
    void geneMenu();
    void recoloringDeletesClickedSegment_data();
    void recoloringDeletesClickedSegment();
    void legendColor_data();
    void legendColor();

private:
    // A window showing 101, 102 (neighbours in one genome, each in the other's row) and an
    // identifier the database does not hold, in the colour mode chosen from the menu (none:
    // the mode a first start shows, by COGs), with the intergenic spaces.
    bool open(const QString &mode);
    GraphicsScene *scene() const { return ViewItems::scene(driver->view()); }
    void press(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view = nullptr);
    void release(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view = nullptr);
    void click(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view = nullptr);

    ViewFixture fixture;
    ListFolder lists;
    std::unique_ptr<MainWindowDriver> driver;
};

void TestClicks::init()
{
    driver = std::make_unique<MainWindowDriver>(fixture.root());
    driver->window().resize(1200, 500);
}

void TestClicks::cleanup()
{
    const QString problems = driver->problems();
    driver.reset();
    QCOMPARE(problems, QString());
}

bool TestClicks::open(const QString &mode)
{
    if (!driver->load(lists.write(QByteArray("101\n102\n99999\n"))))
        return false;
    if (!mode.isEmpty() && !driver->trigger(mode))
        return false;
    return driver->takeWarnings().isEmpty();
}

void TestClicks::press(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view)
{
    SceneMouse::press(&driver->window(), view ? view : scene()->views().constFirst(), button, scenePoint);
}

void TestClicks::release(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view)
{
    SceneMouse::release(&driver->window(), view ? view : scene()->views().constFirst(), button, scenePoint);
}

void TestClicks::click(Qt::MouseButton button, const QPointF &scenePoint, QGraphicsView *view)
{
    press(button, scenePoint, view);
    release(button, scenePoint, view);
}

void TestClicks::geneClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("isSelected");
    QTest::newRow("left, released in place") << int(Qt::LeftButton) << 0 << true;
    QTest::newRow("left, released elsewhere") << int(Qt::LeftButton) << 30 << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << false;
}

// Every button shows the gene's annotation, with row 0 for a whole gene; only the left one,
// released where it was pressed, selects it.
void TestClicks::geneClick()
{
    QFETCH(int, button);
    QFETCH(int, moved);
    QFETCH(bool, isSelected);
    QVERIFY(open(QString()));
    const Gene *gene = drawn<Gene>(driver->view(), Drawing::IsWholeGene, QStringLiteral("101"), 1);
    QVERIFY(gene);

    press(Qt::MouseButton(button), centre(gene));
    const RightWidget *pane = annotationPane(*driver->view());
    QCOMPARE(pane->geneId(), QStringLiteral("101"));
    QCOMPARE(pane->row(), 0);
    const QString text = shownText(*driver->view());
    QVERIFY2(text.contains(QStringLiteral("protein 101")), qPrintable(text));
    QCOMPARE(selected(driver->view()), QStringList());
    release(Qt::MouseButton(button), centre(gene) + QPointF(moved, 0));
    QCOMPARE(selected(driver->view()), isSelected ? QStringList {QStringLiteral("101")} : QStringList());
    QCOMPARE(annotationPane(*driver->view()), pane);
}

// A segment shows its gene with the segment's hit highlighted and its row's position; the
// segment, not the gene below it, is selected.
void TestClicks::segmentClick()
{
    QVERIFY(open(QStringLiteral("By Domains")));
    Gene *segment = drawn<Gene>(driver->view(), Drawing::IsSegment, QStringLiteral("102"), 0, 1);
    QVERIFY(segment);
    click(Qt::LeftButton, centre(segment));

    const RightWidget *pane = annotationPane(*driver->view());
    QCOMPARE(pane->geneId(), QStringLiteral("102"));
    QCOMPARE(pane->row(), int(segment->data(Drawing::RowY).toDouble()));
    QVERIFY(pane->row() > 0);
    QCOMPARE(highlighted(*pane), QStringList {QStringLiteral("1e-20\t100\t150\t300\t100")});
    QCOMPARE(scene()->selectedItems(), QList<QGraphicsItem *> {segment});
}

// Segment after segment of one gene in one row keeps the text where the user scrolled it;
// the same gene in another row starts from the top and remembers that instead.
void TestClicks::segmentScrollMemory()
{
    QVERIFY(open(QStringLiteral("By Domains")));
    const Gene *first = drawn<Gene>(driver->view(), Drawing::IsSegment, QStringLiteral("102"), 0, 0);
    const Gene *third = drawn<Gene>(driver->view(), Drawing::IsSegment, QStringLiteral("102"), 0, 2);
    const Gene *otherRow = drawn<Gene>(driver->view(), Drawing::IsSegment, QStringLiteral("102"), 1, 1);
    QVERIFY(first && third && otherRow);

    click(Qt::LeftButton, centre(first));
    QTRY_VERIFY(annotationScrollBar(driver->view())->maximum() > 20);
    turnWheel(driver->view());
    const int scrolled = annotationScrollBar(driver->view())->value();
    QVERIFY(scrolled > 0);

    click(Qt::LeftButton, centre(third));
    const QStringList thirdRow = {QStringLiteral("1e-20\t100\t320\t390\t100")};
    QCOMPARE(highlighted(*annotationPane(*driver->view())), thirdRow);
    QCOMPARE(annotationScrollBar(driver->view())->value(), scrolled);

    click(Qt::LeftButton, centre(otherRow));
    QCOMPARE(annotationScrollBar(driver->view())->value(), 0);
    QCOMPARE(driver->view()->positionMemory().verticalScrollPosition(), 0);
}

// Splitter and scroll positions reach the store a moment after they last changed, while the
// view is still there (as when the program is killed), but not at each change.
void TestClicks::positionsStoredSoon()
{
    QVERIFY(open(QStringLiteral("By Domains")));
    auto *mainSplitter = driver->view()->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
    auto *leftSplitter = mainSplitter->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
    dragHandle(mainSplitter, 1, QPoint(60, 0));
    dragHandle(leftSplitter, 1, QPoint(0, -20));
    QVERIFY(!stored(QStringLiteral("mainSplitterPos")).isValid());
    QTRY_COMPARE(stored(QStringLiteral("mainSplitterPos")).toByteArray(), mainSplitter->saveState());
    QCOMPARE(stored(QStringLiteral("leftSplitterPos")).toByteArray(), leftSplitter->saveState());

    const Gene *segment = drawn<Gene>(driver->view(), Drawing::IsSegment, QStringLiteral("102"), 0, 0);
    QVERIFY(segment);
    click(Qt::LeftButton, centre(segment));
    QTRY_VERIFY(annotationScrollBar(driver->view())->maximum() > 40);
    for (int turn = 0; turn < 3; ++turn) {
        turnWheel(driver->view());
        QCOMPARE(stored(QStringLiteral("verticalScrollBarValue")).toInt(), 0);
    }
    const int scrolled = annotationScrollBar(driver->view())->value();
    QVERIFY(scrolled > 0);
    QTRY_COMPARE(stored(QStringLiteral("verticalScrollBarValue")).toInt(), scrolled);
    QCOMPARE(stored(QStringLiteral("horizontalScrollBarValue")).toInt(), 0);
}

void TestClicks::clickKeepsDrawingScrolled_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<int>("kind");
    for (const bool tree : {false, true}) {
        const char *mode = tree ? "tree" : "table";
        QTest::addRow("gene, %s", mode) << tree << int(Drawing::IsWholeGene);
        QTest::addRow("segment, %s", mode) << tree << int(Drawing::IsSegment);
        QTest::addRow("intergenic space, %s", mode) << tree << int(Drawing::IsIntergene);
    }
}

// A drawing scrolled to its left end stays there when one of its genes, segments or spaces
// is clicked, also when it would fit the width of the drawing and the annotation pane
// together.
void TestClicks::clickKeepsDrawingScrolled()
{
    QFETCH(bool, tree);
    QFETCH(int, kind);
    QVERIFY(driver->load(lists.write(QByteArray("102\n704\n804\n"))));
    QVERIFY(driver->trigger(QStringLiteral("By Domains")));
    if (tree)
        QVERIFY(driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QCOMPARE(driver->takeWarnings(), QStringList());

    // The window made as wide as needs be for the drawing to be a little narrower than its
    // scene; the drawing takes only a share of each change of the window's width.
    QGraphicsView *view = scene()->views().constFirst();
    const int sceneWidth = int(scene()->sceneRect().width());
    for (int step = 0; step < 10 && qAbs(view->viewport()->width() - (sceneWidth - 60)) > 10; ++step) {
        const int before = view->viewport()->width();
        driver->window().resize(driver->window().width() + sceneWidth - 60 - before, 500);
        // A window at its minimum width changes nothing.
        if (!QTest::qWaitFor([&]() { return view->viewport()->width() != before; }, 500))
            break;
    }
    QVERIFY2(view->viewport()->width() < sceneWidth - 20,
             qPrintable(QStringLiteral("drawing %1, scene %2").arg(view->viewport()->width()).arg(sceneWidth)));
    const int paneWidth = annotationPane(*driver->view())->width();
    QVERIFY2(sceneWidth < view->viewport()->width() + paneWidth,
             qPrintable(QStringLiteral("scene %1, pane %2").arg(sceneWidth).arg(paneWidth)));

    QScrollBar *scrollBar = view->horizontalScrollBar();
    scrollBar->setValue(scrollBar->minimum());
    const int leftEnd = scrollBar->value();
    QVERIFY(leftEnd < 0);
    // The leftmost item of the kind, brought into sight by the vertical scroll bar alone.
    QGraphicsItem *target = nullptr;
    const QList<QGraphicsItem *> items = scene()->items();
    for (QGraphicsItem *item : items)
        if (item->isVisible() && item->data(kind).toBool() && (!target || centre(item).x() < centre(target).x()))
            target = item;
    QVERIFY(target);
    QScrollBar *vertical = view->verticalScrollBar();
    vertical->setValue(vertical->value() + view->mapFromScene(centre(target)).y() - view->viewport()->height() / 2);
    QVERIFY(view->viewport()->rect().contains(view->mapFromScene(centre(target))));
    QCOMPARE(scrollBar->value(), leftEnd);

    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(centre(target)));
    const QPoint point = driver->window().windowHandle()->mapFromGlobal(global);
    QTest::mousePress(driver->window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(shownText(*driver->view()) != placeholder);
    QCOMPARE(scrollBar->value(), leftEnd);
    // So the release lands on the pressed item and selects it.
    QTest::mouseRelease(driver->window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(scene()->selectedItems(), QList<QGraphicsItem *> {target});
}

void TestClicks::intergeneClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("selection");
    QTest::newRow("left") << int(Qt::LeftButton) << QStringList {QStringLiteral("space")};
    QTest::newRow("right, which opens no menu") << int(Qt::RightButton) << QStringList();
}

// An intergenic space shows its genome and both strands of its range and names no gene; a
// left click selects it.
void TestClicks::intergeneClick()
{
    QFETCH(int, button);
    QFETCH(QStringList, selection);
    QVERIFY(open(QString()));
    const Intergene *space = drawn<Intergene>(driver->view(), Drawing::IsIntergene, QStringLiteral("102"), 0);
    QVERIFY(space);
    QCOMPARE(space->data(Drawing::FirstNucleotide).toInt(), 1001);
    QCOMPARE(space->data(Drawing::LastNucleotide).toInt(), 1200);
    click(Qt::MouseButton(button), centre(space));

    QVERIFY(annotationPane(*driver->view())->geneId().isEmpty());
    const QString text = shownText(*driver->view());
    QVERIFY2(text.startsWith(QStringLiteral("Accession:\tNC_000001\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Nucleotide Sequence (5'-3'):")));
    QVERIFY(text.contains(QStringLiteral("Nucleotide Sequence (3'-5'):")));
    QCOMPARE(selected(driver->view()), selection);
}

// A genome's own folder gives the sequences a click shows, also where a loaded folder whose
// name ends with its accession (RefSeq's A/NZ_ names) sorts before it.
void TestClicks::sequencesFromTheGenomesOwnFolder()
{
    QString bases;
    for (int i = 0; i < 3000; ++i)
        bases.append(QLatin1Char("acgt"[(i * 7 + i / 5) % 4]));
    FixtureDatabase files;
    FixtureDatabase::Genome own;
    own.folder = own.accession = QStringLiteral("NC_000916");
    own.nucleotides = bases;
    own.genes = FixtureDatabase::genes(2, 1);
    own.genes[0].location = QStringLiteral("1..900");
    own.genes[1].location = QStringLiteral("1101..2000");
    files.addGenome(own);
    FixtureDatabase::Genome suffixed = own;
    suffixed.folder = QStringLiteral("A/NZ_NC_000916");
    suffixed.accession = QStringLiteral("NZ_NC_000916");
    // Bases of its own, so that a sequence taken from the wrong folder shows.
    suffixed.nucleotides = QString(bases.size(), QLatin1Char('g'));
    suffixed.genes = FixtureDatabase::genes(2, 11);
    files.addGenome(suffixed);
    driver.reset();
    driver = std::make_unique<MainWindowDriver>(files.root());
    driver->window().resize(1200, 500);
    // Both folders are loaded.
    QVERIFY(driver->load(lists.write(QByteArray("1\n11\n"))));

    const Gene *gene = drawn<Gene>(driver->view(), Drawing::IsWholeGene, QStringLiteral("1"), 0);
    QVERIFY(gene);
    click(Qt::LeftButton, centre(gene));
    QString text = shownText(*driver->view());
    QVERIFY2(text.endsWith(QStringLiteral("Nucleotide Sequence:\n") + bases.left(900)), qPrintable(text));
    const Intergene *space = drawn<Intergene>(driver->view(), Drawing::IsIntergene, QStringLiteral("2"), 0);
    QVERIFY(space);
    click(Qt::LeftButton, centre(space));
    text = shownText(*driver->view());
    QVERIFY2(text.contains(QStringLiteral("Nucleotide Sequence (5'-3'):\n") + bases.mid(900, 200) + QLatin1Char('\n')),
             qPrintable(text));
    QCOMPARE(driver->takeWarnings(), QStringList());
}

void TestClicks::emptySpace_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty space") << QString();
    QTest::newRow("an organism label") << QStringLiteral("Escherichia coli");
    QTest::newRow("a missing identifier") << QStringLiteral("99999");
}

// A press that no gene, segment or space takes clears the selection and the annotation pane.
void TestClicks::emptySpace()
{
    QFETCH(QString, target);
    QVERIFY(open(QString()));
    const Gene *gene = drawn<Gene>(driver->view(), Drawing::IsWholeGene, QStringLiteral("101"), 0);
    QVERIFY(gene);
    click(Qt::LeftButton, centre(gene));
    QCOMPARE(selected(driver->view()), QStringList {QStringLiteral("101")});

    QPointF point = scene()->sceneRect().topLeft() + QPointF(3, 3);
    const QList<QGraphicsSimpleTextItem *> texts = ViewItems::itemsOf<QGraphicsSimpleTextItem>(scene());
    for (const QGraphicsSimpleTextItem *text : texts)
        if (text->text() == target)
            point = centre(text);
    const QList<QGraphicsItem *> under = scene()->items(point);
    for (const QGraphicsItem *item : under)
        QVERIFY(!qgraphicsitem_cast<const Gene *>(item) && !qgraphicsitem_cast<const Intergene *>(item));

    click(Qt::LeftButton, point);
    QCOMPARE(selected(driver->view()), QStringList());
    QVERIFY(annotationPane(*driver->view())->geneId().isEmpty());
    QCOMPARE(shownText(*driver->view()), placeholder);
}

void TestClicks::geneMenu_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<bool>("annotationKept");
    const QStringList listedOnly = {QStringLiteral("PF00001"), QStringLiteral("PF00002"),
                                    QStringLiteral("PF00003")};
    QTest::newRow("Color on a neighbour")
        << QStringLiteral("By COGs") << int(Drawing::IsWholeGene) << QStringLiteral("103")
        << QStringLiteral("Color")
        << QStringList {QStringLiteral("COG0001"), QStringLiteral("COG0002"), QStringLiteral("COG0003")}
        << false;
    QTest::newRow("Decolor on a segment")
        << QStringLiteral("By Domains") << int(Drawing::IsSegment) << QStringLiteral("102")
        << QStringLiteral("Decolor") << QStringList() << false;
    QTest::newRow("menu dismissed") << QStringLiteral("By Domains") << int(Drawing::IsSegment)
                                    << QStringLiteral("102") << QString() << listedOnly << true;
}

// A right click shows the annotation of the gene under the mouse, selects the item and opens
// the gene menu there; Color and Decolor then act on that gene.
void TestClicks::geneMenu()
{
    QFETCH(QString, mode);
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QStringList, legend);
    QFETCH(bool, annotationKept);
    QVERIFY(open(mode));
    const Gene *gene = drawn<Gene>(driver->view(), Drawing::DataKey(kind), key, 0);
    QVERIFY(gene);
    const QPointF point = centre(gene);
    // Where the pointer will be, once the view has scrolled the gene into sight.
    const QPoint global = driver->window().windowHandle()->mapToGlobal(
        SceneMouse::windowPoint(&driver->window(), scene()->views().constFirst(), point));

    QString shownAtMenu;
    QStringList selectedAtMenu;
    bool openedAtPointer = false;
    driver->answer<QMenu>([&](QMenu *menu) {
        shownAtMenu = driver->view()->currentGeneId();
        selectedAtMenu = selected(driver->view());
        openedAtPointer = MainWindowDriver::openedAt(menu, global);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    click(Qt::RightButton, point);
    QCOMPARE(shownAtMenu, key);
    QCOMPARE(selectedAtMenu, QStringList {key});
    QVERIFY(openedAtPointer);

    // The same click again, now answered with the entry.
    driver->answerMenu(entry);
    click(Qt::RightButton, point);
    QCOMPARE(ViewItems::legendKeys(driver->view()), legend);
    QCOMPARE(driver->view()->currentGeneId(), annotationKept ? key : QString());
    if (annotationKept)
        QCOMPARE(selected(driver->view()), QStringList {key});
    QCOMPARE(driver->takeWarnings(), QStringList());
}

void TestClicks::recoloringDeletesClickedSegment_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("neighbour");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Color, by domains") << QStringLiteral("By Domains") << QStringLiteral("102") << false
                                       << QStringLiteral("Color");
    QTest::newRow("Decolor, by COGs") << QStringLiteral("By COGs") << QStringLiteral("103") << true
                                      << QStringLiteral("Decolor");
}

// The recolouring that a menu entry runs deletes every segment of the row, the right-clicked
// one among them, while its handler waits for the menu: nothing may touch it afterwards (the
// sanitizer build catches any use), and the drawing goes on answering clicks.
void TestClicks::recoloringDeletesClickedSegment()
{
    QFETCH(QString, mode);
    QFETCH(QString, key);
    QFETCH(bool, neighbour);
    QFETCH(QString, entry);
    QVERIFY(open(mode));
    if (neighbour) {
        // Coloured first, so that it has segments.
        const Gene *gene = drawn<Gene>(driver->view(), Drawing::IsWholeGene, key, 0);
        QVERIFY(gene);
        driver->answerMenu(QStringLiteral("Color"));
        click(Qt::RightButton, centre(gene));
    }
    const Gene *segment = drawn<Gene>(driver->view(), Drawing::IsSegment, key, 0, 1);
    QVERIFY(segment);
    const QPointF point = centre(segment);

    driver->answerMenu(entry);
    click(Qt::RightButton, point);
    QCOMPARE(selected(driver->view()), QStringList());
    QCOMPARE(ViewItems::shownGenes(driver->view(), true).contains(key), entry == QStringLiteral("Color"));

    click(Qt::LeftButton, point);
    QCOMPARE(driver->view()->currentGeneId(), key);
    QCOMPARE(driver->takeWarnings(), QStringList());
}

void TestClicks::legendColor_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("chosen");
    QTest::newRow("chosen") << int(Qt::LeftButton) << QColor(Qt::red);
    QTest::newRow("cancelled") << int(Qt::LeftButton) << QColor();
    QTest::newRow("chosen by a right click") << int(Qt::RightButton) << QColor(Qt::blue);
}

// A legend arrow opens the colour dialog at its colour; a colour chosen is stored under the
// entry's key and recolours the view, while a cancelled dialog changes nothing.
void TestClicks::legendColor()
{
    QFETCH(int, button);
    QFETCH(QColor, chosen);
    QVERIFY(open(QStringLiteral("By Domains")));
    auto *legend = driver->view()->findChild<BottomWidget *>();
    const QList<ColorItem *> arrows = ViewItems::itemsOf<ColorItem>(legend->legendScene());
    const auto arrow = std::find_if(arrows.cbegin(), arrows.cend(), [](const ColorItem *each) {
        return each->data(Drawing::LegendKey).toString() == QStringLiteral("PF00002");
    });
    QVERIFY(arrow != arrows.cend());
    const QColor before = (*arrow)->data(Drawing::LegendColor).value<QColor>();
    QCOMPARE(genoramaSettings().value(QStringLiteral("PF00002")).value<QColor>(), before);
    const QPointF point = centre(*arrow);
    // A gene shown first: a recolouring empties the annotation pane.
    const Gene *gene = drawn<Gene>(driver->view(), Drawing::IsWholeGene, QStringLiteral("101"), 0);
    QVERIFY(gene);
    click(Qt::LeftButton, centre(gene));

    QColor offered;
    driver->answerColorDialog(chosen, [&](QColorDialog *dialog) { offered = dialog->currentColor(); });
    click(Qt::MouseButton(button), point, legend);
    QCOMPARE(offered, before);
    const QColor after = chosen.isValid() ? chosen : before;
    QCOMPARE(genoramaSettings().value(QStringLiteral("PF00002")).value<QColor>(), after);
    QCOMPARE(ViewItems::legendColor(driver->view(), QStringLiteral("PF00002")), after);
    QCOMPARE(driver->view()->currentGeneId(), chosen.isValid() ? QString() : QStringLiteral("101"));
}

QTEST_MAIN(TestClicks)
#include "tst_clicks.moc"
