#include "bottomwidget.h"
#include "centralwidget.h"
#include "colortextedit.h"
#include "contrast.h"
#include "listfolder.h"
#include "loadcolorschemedialog.h"
#include "mainwindowdriver.h"
#include "rightwidget.h"
#include "textbrowser.h"
#include "viewfixture.h"
#include "viewitems.h"

#include <QAbstractItemView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// A dark desktop, as the Fusion style shows it with a palette of a dark theme.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, QColor(0xef, 0xf0, 0xf1));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    return palette;
}

// What the view paints behind its scene.
QColor background(const QGraphicsView *view)
{
    if (view->backgroundBrush().style() != Qt::NoBrush)
        return view->backgroundBrush().color();
    return view->viewport()->palette().color(view->viewport()->backgroundRole());
}

// The texts of the scene shown in the view, each with its contrast on the view's background.
QStringList faintTexts(const QGraphicsView *view, double wanted)
{
    QStringList faint;
    const QList<QGraphicsSimpleTextItem *> texts = ViewItems::itemsOf<QGraphicsSimpleTextItem>(view->scene());
    for (const QGraphicsSimpleTextItem *text : texts) {
        const double contrast = Contrast::ratio(text->brush().color(), background(view));
        if (contrast < wanted)
            faint << QStringLiteral("%1 (%2)").arg(text->text()).arg(contrast, 0, 'f', 1);
    }
    return faint;
}

// The lowest contrast of any run of the document in the widget, its own colours taken where
// it has them and the widget's palette's elsewhere.
double lowestContrast(const QTextDocument *document, const QPalette &palette)
{
    double lowest = std::numeric_limits<double>::max();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QColor text = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                            : palette.color(QPalette::Text);
            const QColor behind = format.background().style() != Qt::NoBrush ? format.background().color()
                                                                              : palette.color(QPalette::Base);
            lowest = std::min(lowest, Contrast::ratio(text, behind));
        }
    return lowest;
}

// The lowest contrast of any cell's text on the rows' backgrounds.
double lowestContrast(const QAbstractItemView *view)
{
    const QPalette palette = view->palette();
    double lowest = std::numeric_limits<double>::max();
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QVariant foreground = model->index(row, column).data(Qt::ForegroundRole);
            const QColor text
                = foreground.isValid() ? foreground.value<QBrush>().color() : palette.color(QPalette::Text);
            for (const QPalette::ColorRole behind : {QPalette::Base, QPalette::AlternateBase})
                lowest = std::min(lowest, Contrast::ratio(text, palette.color(behind)));
        }
    return lowest;
}

QColor colorAt(const QTextEdit *edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    return cursor.charFormat().foreground().color();
}

} // namespace

// What the user sees on a light and on a dark desktop: every text of the drawing, the legend,
// the tree, the table, the annotation and the colour text dialogs reads on what is behind it.
// The drawing and the legend keep the light background of their PDF pages on a dark desktop;
// on a light one nothing is painted over the palette.
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsReadable_data();
    void textsReadable();
    void typedTextReadable_data();
    void typedTextReadable();

private:
    void usePalette(bool dark);

    ViewFixture fixture;
    ListFolder lists;
};

void TestPalette::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestPalette::cleanup()
{
    usePalette(false);
}

void TestPalette::usePalette(bool dark)
{
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
}

void TestPalette::textsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("tree");
    QTest::newRow("light, table") << false << false;
    QTest::newRow("light, tree") << false << true;
    QTest::newRow("dark, table") << true << false;
    QTest::newRow("dark, tree") << true << true;
}

void TestPalette::textsReadable()
{
    QFETCH(bool, dark);
    QFETCH(bool, tree);
    usePalette(dark);
    MainWindowDriver driver(fixture.root());
    driver.window().resize(1400, 800);
    driver.action(QStringLiteral("Sort Genomes By Taxonomy"))->setChecked(tree);
    QVERIFY(driver.load(lists.write(ViewFixture::mixedList)));
    QVERIFY(driver.trigger(QStringLiteral("By Domains")));
    QCOMPARE(driver.takeWarnings(), QStringList());
    const MainWidget *view = driver.view();

    // Organism labels and the identifier not found; the legend's counts, keys and descriptions.
    const QGraphicsView *drawing = ViewItems::scene(view)->views().constFirst();
    const auto *legend = view->findChild<BottomWidget *>();
    QVERIFY(ViewItems::itemsOf<QGraphicsSimpleTextItem>(drawing->scene()).size() >= 3);
    QVERIFY(ViewItems::itemsOf<QGraphicsSimpleTextItem>(legend->scene()).size() >= 6);
    QCOMPARE(faintTexts(drawing, 3), QStringList());
    QCOMPARE(faintTexts(legend, 3), QStringList());
    // A light palette's base stays the background.
    QCOMPARE(drawing->backgroundBrush().style() == Qt::NoBrush, !dark);
    QCOMPARE(legend->backgroundBrush().style() == Qt::NoBrush, !dark);

    // The tree or the taxon table beside the drawing: the view with rows.
    const QAbstractItemView *side = nullptr;
    const QList<QAbstractItemView *> itemViews = view->findChild<TopWidget *>()->findChildren<QAbstractItemView *>();
    for (const QAbstractItemView *each : itemViews)
        if (!qobject_cast<const QHeaderView *>(each) && each->model() && each->model()->rowCount() > 0)
            side = each;
    QVERIFY(side);
    QCOMPARE(qobject_cast<const QTreeView *>(side) != nullptr, tree);
    QVERIFY2(lowestContrast(side) >= 4.5, qPrintable(QString::number(lowestContrast(side))));

    // A segment's annotation, with its hit row highlighted.
    const QList<Gene *> genes = ViewItems::itemsOf<Gene>(ViewItems::scene(view));
    const auto segment = std::find_if(genes.cbegin(), genes.cend(), [](const Gene *gene) {
        return gene->isVisible() && gene->data(Drawing::IsSegment).toBool();
    });
    QVERIFY(segment != genes.cend());
    view->findChild<TopWidget *>()->segmentClicked((*segment)->data(Drawing::GeneKey).toString(),
                                                    (*segment)->data(Drawing::HitIndex).toInt(),
                                                    int((*segment)->data(Drawing::RowY).toDouble()));
    const auto *browser = annotationPane(*view)->findChild<TextBrowser *>();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Domain Annotation:")));
    const double annotation = lowestContrast(browser->document(), browser->viewport()->palette());
    QVERIFY2(annotation >= 4.5, qPrintable(QString::number(annotation)));
    QCOMPARE(driver.problems(), QString());
}

void TestPalette::typedTextReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The user's text in a colour text dialog takes the palette's text colour; the example is
// dimmer, yet readable.
void TestPalette::typedTextReadable()
{
    QFETCH(bool, dark);
    usePalette(dark);
    MainWindowDriver driver(fixture.root());
    double exampleContrast = 0;
    double typedContrast = 0;
    QColor typed;
    driver.answer<LoadColorSchemeDialog>([&](LoadColorSchemeDialog *dialog) {
        auto *edit = dialog->findChild<ColorTextEdit *>();
        const QColor base = edit->viewport()->palette().color(QPalette::Base);
        exampleContrast = Contrast::ratio(colorAt(edit, 1), base);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("red\tPF00001"));
        typed = colorAt(edit, 1);
        typedContrast = Contrast::ratio(typed, base);
        dialog->reject();
    });
    driver.trigger(QStringLiteral("Load Color Scheme..."));
    QCOMPARE(typed, QApplication::palette().color(QPalette::Text));
    QVERIFY2(typedContrast >= 4.5, qPrintable(QString::number(typedContrast)));
    QVERIFY2(exampleContrast >= 2 && exampleContrast < typedContrast, qPrintable(QString::number(exampleContrast)));
    QCOMPARE(driver.problems(), QString());
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
