#include "centralwidget.h"
#include "drawing.h"
#include "gene.h"
#include "genorama.h"
#include "graphicsscene.h"
#include "intergene.h"
#include "mainwidget.h"
#include "rightwidget.h"
#include "settings.h"
#include "temporarysettings.h"
#include "textbrowser.h"
#include "topwidget.h"
#include "viewfixture.h"

#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString placeholder = QStringLiteral("Here can be displayed an annotation of genes and intergenic spaces.");

QString shownText(const MainWidget &widget)
{
    return annotationPane(widget)->findChild<TextBrowser *>()->toPlainText();
}

// The text of every run with the highlight's background, in document order.
QStringList highlighted(const MainWidget &widget)
{
    QStringList runs;
    const QTextDocument *document = annotationPane(widget)->findChild<TextBrowser *>()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().background() == QBrush(Qt::lightGray, Qt::SolidPattern))
                runs.append(fragment.fragment().text());
    return runs;
}

QScrollBar *annotationScrollBar(const MainWidget &widget)
{
    return annotationPane(widget)->findChild<TextBrowser *>()->verticalScrollBar();
}

} // namespace

// Clicks in the drawing, from the items up to the annotation pane: what each shows, what the
// release selects, the scroll memory of segment clicks and presses on empty space. The mouse
// goes through the window system, as the user's does.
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
    void intergeneClick();
    void emptySpace_data();
    void emptySpace();

private:
    // The window with a view of 101, 102 and a missing identifier, coloured by domains, with
    // the intergenic spaces shown.
    void openView();
    GraphicsScene *scene() const;
    QGraphicsView *sceneView() const;
    QPoint windowPoint(const QPointF &scenePoint) const;
    void press(Qt::MouseButton button, const QPointF &scenePoint);
    void release(Qt::MouseButton button, const QPointF &scenePoint);
    void click(Qt::MouseButton button, const QPointF &scenePoint);
    // A visible item of the kind whose slots hold the given values; the rows in scene order.
    template<typename Item>
    Item *item(Drawing::DataKey kind, const QString &key, int rowIndex, int hitIndex = -1) const;

    TemporarySettings settings;
    ViewFixture fixture;
    std::unique_ptr<Database> database;
    std::unique_ptr<Genorama> window;
    MainWidget *widget = nullptr;
};

void TestClicks::init()
{
    genoramaSettings().clear();
    openView();
}

void TestClicks::cleanup()
{
    window.reset();
    database.reset();
}

void TestClicks::openView()
{
    database = fixture.load({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("99999")});
    QVERIFY2(database->loadAnnotation(1), qPrintable(database->errorString()));
    window = std::make_unique<Genorama>();
    widget = new MainWidget(database.get(), window.get());
    setUpCentralWidget(*widget);
    widget->showIntergenes(true);
    widget->colorByDomains();
    window->setCentralWidget(widget);
    window->resize(1100, 420);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

GraphicsScene *TestClicks::scene() const
{
    return widget->findChild<TopWidget *>()->scene();
}

QGraphicsView *TestClicks::sceneView() const
{
    return scene()->views().constFirst();
}

QPoint TestClicks::windowPoint(const QPointF &scenePoint) const
{
    QGraphicsView *view = sceneView();
    view->ensureVisible(QRectF(scenePoint, QSizeF(1, 1)), 20, 20);
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
    return window->windowHandle()->mapFromGlobal(global);
}

void TestClicks::press(Qt::MouseButton button, const QPointF &scenePoint)
{
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, windowPoint(scenePoint));
}

void TestClicks::release(Qt::MouseButton button, const QPointF &scenePoint)
{
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, windowPoint(scenePoint));
}

void TestClicks::click(Qt::MouseButton button, const QPointF &scenePoint)
{
    press(button, scenePoint);
    release(button, scenePoint);
}

template<typename Item>
Item *TestClicks::item(Drawing::DataKey kind, const QString &key, int rowIndex, int hitIndex) const
{
    QList<Item *> found;
    const QList<QGraphicsItem *> items = scene()->items();
    for (QGraphicsItem *each : items) {
        auto *candidate = qgraphicsitem_cast<Item *>(each);
        if (candidate && candidate->isVisible() && candidate->data(kind).toBool()
            && candidate->data(Drawing::GeneKey).toString() == key
            && (hitIndex < 0 || candidate->data(Drawing::HitIndex).toInt() == hitIndex))
            found.append(candidate);
    }
    std::sort(found.begin(), found.end(),
              [](Item *one, Item *other) { return one->scenePos().y() < other->scenePos().y(); });
    return found.value(rowIndex);
}

void TestClicks::geneClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("selected");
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
    QFETCH(bool, selected);
    Gene *gene = item<Gene>(Drawing::IsWholeGene, QStringLiteral("101"), 1);
    QVERIFY(gene);
    const QPointF centre = gene->sceneBoundingRect().center();

    press(Qt::MouseButton(button), centre);
    QCOMPARE(annotationPane(*widget)->geneId(), QStringLiteral("101"));
    QCOMPARE(annotationPane(*widget)->row(), 0);
    QVERIFY2(shownText(*widget).contains(QStringLiteral("protein 101")), qPrintable(shownText(*widget)));
    QVERIFY(scene()->selectedItems().isEmpty());
    release(Qt::MouseButton(button), centre + QPointF(moved, 0));
    QCOMPARE(scene()->selectedItems(), selected ? QList<QGraphicsItem *> {gene} : QList<QGraphicsItem *>());
    // The click replaced the annotation pane, not the item.
    QCOMPARE(annotationPane(*widget)->geneId(), QStringLiteral("101"));
}

// A segment shows its gene with the segment's hit highlighted and its row's position, and it
// is the segment, not the gene below, that the release selects.
void TestClicks::segmentClick()
{
    Gene *segment = item<Gene>(Drawing::IsSegment, QStringLiteral("102"), 0, 1);
    QVERIFY(segment);
    click(Qt::LeftButton, segment->sceneBoundingRect().center());

    const RightWidget *pane = annotationPane(*widget);
    QCOMPARE(pane->geneId(), QStringLiteral("102"));
    QCOMPARE(pane->row(), int(segment->data(Drawing::RowY).toDouble()));
    QVERIFY(pane->row() > 0);
    QCOMPARE(pane->domainArchitecture(), QStringLiteral("PF00001|PF00002|PF00003"));
    QCOMPARE(highlighted(*widget), QStringList {QStringLiteral("1e-20\t100\t150\t300\t100")});
    QCOMPARE(scene()->selectedItems(), QList<QGraphicsItem *> {segment});
}

// Segment after segment of one gene in one row keep the text where the user scrolled it; the
// same gene in another row starts from the top and remembers that.
void TestClicks::segmentScrollMemory()
{
    Gene *first = item<Gene>(Drawing::IsSegment, QStringLiteral("102"), 0, 0);
    Gene *third = item<Gene>(Drawing::IsSegment, QStringLiteral("102"), 0, 2);
    Gene *otherRow = item<Gene>(Drawing::IsSegment, QStringLiteral("102"), 1, 1);
    QVERIFY(first && third && otherRow);
    QVERIFY(first->data(Drawing::RowY) != otherRow->data(Drawing::RowY));

    click(Qt::LeftButton, first->sceneBoundingRect().center());
    QTRY_VERIFY(annotationScrollBar(*widget)->maximum() > 20);
    TextBrowser *browser = annotationPane(*widget)->findChild<TextBrowser *>();
    const QPoint centre = browser->viewport()->rect().center();
    QWheelEvent wheel(centre, browser->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(browser->viewport(), &wheel);
    const int scrolled = annotationScrollBar(*widget)->value();
    QVERIFY(scrolled > 0);

    click(Qt::LeftButton, third->sceneBoundingRect().center());
    QCOMPARE(highlighted(*widget), QStringList {QStringLiteral("1e-20\t100\t320\t390\t100")});
    QCOMPARE(annotationScrollBar(*widget)->value(), scrolled);

    click(Qt::LeftButton, otherRow->sceneBoundingRect().center());
    QCOMPARE(annotationScrollBar(*widget)->value(), 0);
    QCOMPARE(widget->positionMemory().verticalScrollPosition(), 0);
}

// An intergenic space shows its genome and both strands of its range, names no gene, and is
// selected on release.
void TestClicks::intergeneClick()
{
    Intergene *space = item<Intergene>(Drawing::IsIntergene, QStringLiteral("102"), 0);
    QVERIFY(space);
    QCOMPARE(space->data(Drawing::FirstNucleotide).toInt(), 1001);
    QCOMPARE(space->data(Drawing::LastNucleotide).toInt(), 1200);
    click(Qt::LeftButton, space->sceneBoundingRect().center());

    QVERIFY(annotationPane(*widget)->geneId().isEmpty());
    const QString text = shownText(*widget);
    QVERIFY2(text.startsWith(QStringLiteral("Accession:\tNC_000001\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Nucleotide Sequence (5'-3'):")));
    QVERIFY(text.contains(QStringLiteral("Nucleotide Sequence (3'-5'):")));
    QCOMPARE(scene()->selectedItems(), QList<QGraphicsItem *> {space});
}

void TestClicks::emptySpace_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty space") << QStringLiteral("empty");
    QTest::newRow("an organism label") << QStringLiteral("Escherichia coli");
    QTest::newRow("a missing identifier") << QStringLiteral("99999");
}

// A press that no gene, segment or space takes clears the selection and the annotation pane.
void TestClicks::emptySpace()
{
    QFETCH(QString, target);
    Gene *gene = item<Gene>(Drawing::IsWholeGene, QStringLiteral("101"), 0);
    QVERIFY(gene);
    click(Qt::LeftButton, gene->sceneBoundingRect().center());
    QCOMPARE(scene()->selectedItems().size(), 1);

    QPointF point = scene()->sceneRect().topLeft() + QPointF(3, 3);
    const QList<QGraphicsItem *> items = scene()->items();
    for (QGraphicsItem *each : items)
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(each); text && text->text() == target)
            point = text->sceneBoundingRect().center();
    for (QGraphicsItem *under : scene()->items(point))
        QVERIFY(!qgraphicsitem_cast<Gene *>(under) && !qgraphicsitem_cast<Intergene *>(under));

    click(Qt::LeftButton, point);
    QVERIFY(scene()->selectedItems().isEmpty());
    QVERIFY(annotationPane(*widget)->geneId().isEmpty());
    QCOMPARE(shownText(*widget), placeholder);
}

QTEST_MAIN(TestClicks)
#include "tst_clicks.moc"
