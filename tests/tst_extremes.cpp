#include "centralwidget.h"
#include "fixturedatabase.h"
#include "highlightedruns.h"
#include "listfolder.h"
#include "mainwindowdriver.h"
#include "scenemouse.h"
#include "viewitems.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

const int intMaximum = std::numeric_limits<int>::max();

// A genome of four million bases with a space of two million between its first two genes,
// and a second gene of two million nucleotides.
const int largeGenomeLength = 4003000;
const int largeSpaceFirst = 901;
const int largeSpaceLast = 2000900;
const int largeGeneLast = 4000900;

// Bases that no cut off by one or by a period could pass for the right ones.
QString scrambledBases(int count)
{
    const char bases[] = "acgt";
    QString text(count, QLatin1Char('a'));
    quint32 state = 12345;
    for (QChar &base : text) {
        state = state * 1103515245u + 12345u;
        base = QLatin1Char(bases[(state >> 16) & 3]);
    }
    return text;
}

const QString &largeGenome()
{
    static const QString bases = scrambledBases(largeGenomeLength);
    return bases;
}

// Base first to base last of the large genome, as the database cuts them.
QString bases(int first, int last)
{
    return largeGenome().mid(first - 1, last - first + 1);
}

QString largeProtein()
{
    return QStringLiteral("MKVLAAGGTTW").repeated(60606);
}

// A gene of a protein of 10,000 amino acids and its stop codon at the start of a linear
// genome of its own, two genes after it with a space of as many bases before the last.
const int longGeneLast = 30003;
const int longSpaceFirst = 31001;
const int longSpaceLast = 61003;
// The longest field that the annotation shows whole.
const int longestField = 32768;

const QString &longGenome()
{
    static const QString bases = scrambledBases(62000);
    return bases;
}

QString longProtein()
{
    return QStringLiteral("MKVLAAGGTTW").repeated(910).left(10000);
}

// The lines of the annotation text between a label's line and the next empty line, joined:
// what the pane shows under the label, without the breaks of its lines.
QString shownUnder(const QString &text, const QString &label)
{
    const qsizetype start = text.indexOf(label + QLatin1Char('\n'));
    if (start < 0)
        return QStringLiteral("(no label %1)").arg(label);
    const qsizetype from = start + label.size() + 1;
    const qsizetype end = text.indexOf(QStringLiteral("\n\n"), from);
    return text.mid(from, end < 0 ? -1 : end - from).remove(QLatin1Char('\n'));
}

// The lengths of the first lines that the document shows from the block on.
QList<int> lineLengths(QTextDocument *document, QTextBlock block, int lines)
{
    QList<int> lengths;
    for (; block.isValid() && lengths.size() < lines; block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        for (int line = 0; line < block.layout()->lineCount() && lengths.size() < lines; ++line)
            lengths.append(block.layout()->lineAt(line).textLength());
    }
    return lengths;
}

// The same of the text laid out as one paragraph, as wide and in the same font as the block.
QList<int> paragraphLineLengths(const QTextDocument *shown, const QTextBlock &block, const QString &text,
                                int lines)
{
    QTextDocument paragraph;
    paragraph.setPageSize(shown->pageSize());
    paragraph.setDocumentMargin(shown->documentMargin());
    paragraph.documentLayout()->setPaintDevice(shown->documentLayout()->paintDevice());
    QTextCursor(&paragraph).insertText(text, block.begin().fragment().charFormat());
    return lineLengths(&paragraph, paragraph.begin(), lines);
}

QTextBlock blockAfter(const QTextDocument *document, const QString &label)
{
    QTextBlock block = document->begin();
    while (block.isValid() && block.text() != label)
        block = block.next();
    return block.next();
}

template <typename Item>
Item *drawnItem(const MainWidget *view, const std::function<bool(const Item *)> &wanted)
{
    const QList<Item *> items = ViewItems::itemsOf<Item>(ViewItems::scene(view));
    for (Item *item : items)
        if (item->isVisible() && wanted(item))
            return item;
    return nullptr;
}

const Gene *wholeGene(const MainWidget *view, const QString &key)
{
    return drawnItem<Gene>(view, [&key](const Gene *gene) {
        return gene->data(Drawing::IsWholeGene).toBool() && gene->data(Drawing::GeneKey).toString() == key;
    });
}

const Intergene *space(const MainWidget *view, int first)
{
    return drawnItem<Intergene>(view, [first](const Intergene *item) {
        return item->data(Drawing::FirstNucleotide).toInt() == first;
    });
}

// Fields far longer than any real record's, as a damaged genome folder holds them: two
// organisms and two COGs that differ only in their last character, and a lineage whose
// phylum and class are as long.
const int longLength = 100000;
const QChar ellipsis(0x2026);

QString longText(const QString &start, char filler, const QString &end = QString())
{
    return start + QString(longLength, QLatin1Char(filler)) + end;
}

const QString longOrganism = longText(QStringLiteral("Testus"), 'a', QStringLiteral("1"));
const QString otherLongOrganism = longText(QStringLiteral("Testus"), 'a', QStringLiteral("2"));
const QString longPhylum = longText(QStringLiteral("Firmicutes"), 'p');
const QString longClass = longText(QStringLiteral("Bacilli"), 'c');
const QString longCog = longText(QStringLiteral("COG"), '7', QStringLiteral("1"));
const QString otherLongCog = longText(QStringLiteral("COG"), '7', QStringLiteral("2"));
const QString longDescription = longText(QStringLiteral("Subunit"), 'd');
// As long as a shown text may be: it shows whole.
const QString boundOrganism = QStringLiteral("Testus ") + QString(1024 - 7, QLatin1Char('b'));

// A long text as the window shows it: its first 1,024 characters and an ellipsis.
QString cut(const QString &text)
{
    return text.left(1024) + ellipsis;
}

// Characters of more than one UTF-16 code unit: cut after their first, they would show half.
const QString emoji = QStringLiteral("\U0001F600");
const QString ideograph = QStringLiteral("\U00020000");
const QString accented = QStringLiteral("e\u0301");
const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");

// A text whose character begins one code unit before the bound, so that a cut at the bound
// would split it, with a few letters after it.
QString acrossTheBound(const QString &start, char filler, const QString &character, qsizetype bound)
{
    return start + QString(bound - 1 - start.size(), QLatin1Char(filler)) + character + QStringLiteral("tail");
}

// Such a text as the window shows it: up to the character, and an ellipsis.
QString cutBefore(const QString &character, const QString &text)
{
    return text.left(text.indexOf(character)) + ellipsis;
}

// Texts as long as no record's, of a gene with many hits: every hit's accession and E-value
// text, its protein's fields and its genome's lineage and definition.
const int longHitText = 40000;
const int manyHits = 60;
const QString longHitGene = QStringLiteral("6001");

QString padded(const QString &start, char filler)
{
    return start + QString(longHitText - start.size(), QLatin1Char(filler));
}

QString longHitAccession(int hit)
{
    return padded(QStringLiteral("COG6001_%1_").arg(hit), 'c');
}

QString longHitEvalue(int hit)
{
    return padded(QStringLiteral("1e-%1").arg(hit + 10), '0');
}

// The texts of the scene that are wanted, from the top, each line left to right.
QStringList textsFromTop(const QGraphicsScene *scene,
                         const std::function<bool(const QGraphicsSimpleTextItem *)> &wanted)
{
    QList<QGraphicsSimpleTextItem *> texts = ViewItems::itemsOf<QGraphicsSimpleTextItem>(scene);
    std::sort(texts.begin(), texts.end(), [](const QGraphicsSimpleTextItem *one, const QGraphicsSimpleTextItem *other) {
        return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
    });
    QStringList shown;
    for (const QGraphicsSimpleTextItem *text : std::as_const(texts))
        if (wanted(text))
            shown.append(text->text());
    return shown;
}

// The organism labels, in black.
QStringList labelTexts(const MainWidget *view)
{
    return textsFromTop(ViewItems::scene(view), [](const QGraphicsSimpleTextItem *text) {
        return text->brush().color() == QColor(Qt::black);
    });
}

// The legend's keys and descriptions, without the counts.
QStringList legendLines(const MainWidget *view)
{
    return textsFromTop(view->findChild<BottomWidget *>()->legendScene(), [](const QGraphicsSimpleTextItem *text) {
        return !text->text().startsWith(QStringLiteral("  #"));
    });
}

// Each row of the tree depth first as "level: shown text", leaves left out.
void collectTreeRows(const QAbstractItemModel *model, const QModelIndex &parent, int level, QStringList &rows)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (level < 5)
            rows.append(QStringLiteral("%1: %2").arg(level).arg(index.data().toString()));
        collectTreeRows(model, index, level + 1, rows);
    }
}

QStringList treeRows(const MainWidget *view)
{
    QStringList rows;
    collectTreeRows(view->findChild<QTreeView *>()->model(), QModelIndex(), 1, rows);
    return rows;
}

// The Phylum and Genus table's column, from the top.
QStringList tableColumn(const MainWidget *view, int column)
{
    QStringList cells;
    const QList<QTableWidget *> tables = view->findChild<TopWidget *>()->findChildren<QTableWidget *>();
    for (const QTableWidget *table : tables) {
        if (table->columnCount() != 2)
            continue;
        for (int row = 0; row < table->rowCount(); ++row)
            cells.append(table->item(row, column)->text());
    }
    return cells;
}

} // namespace

// Genomes at the edges of what the files can say, through the real main window: a click on a
// space or gene of millions of bases answers at once with all of them, genes at the end of
// the int range, or longer than the genome, are laid out, coloured and clicked like others,
// and names and accessions longer than any real record's show cut, but group and keep their
// colours by the whole text.
class TestExtremes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void largeAnnotation_data();
    void largeAnnotation();
    void longSequences_data();
    void longSequences();
    void longFields_data();
    void longFields();
    void coordinatesAtTheIntEnd_data();
    void coordinatesAtTheIntEnd();
    void longFieldsShownBounded_data();
    void longFieldsShownBounded();
    void longAccessionsColouredWhole();
    void charactersKeptWhole_data();
    void charactersKeptWhole();
    void manyLongHitsBounded();

private:
    void click(const QGraphicsItem *item);

    FixtureDatabase files;
    ListFolder lists;
    std::unique_ptr<MainWindowDriver> driver;
};

void TestExtremes::initTestCase()
{
    FixtureDatabase::Genome large;
    large.folder = large.accession = QStringLiteral("NC_000020");
    large.nucleotides = largeGenome();
    large.genes = FixtureDatabase::genes(3, 2001);
    large.genes[0].location = QStringLiteral("1..%1").arg(largeSpaceFirst - 1);
    large.genes[1].location = QStringLiteral("%1..%2").arg(largeSpaceLast + 1).arg(largeGeneLast);
    large.genes[1].sequence = largeProtein();
    large.genes[2].location = QStringLiteral("%1..%2").arg(largeGeneLast + 101).arg(largeGeneLast + 1000);
    files.addGenome(large);

    FixtureDatabase::Genome longGenes;
    longGenes.folder = longGenes.accession = QStringLiteral("NC_000050");
    longGenes.definition = QStringLiteral("Testus example strain 1 contig 1");
    longGenes.nucleotides = longGenome();
    longGenes.genes = FixtureDatabase::genes(3, 5001);
    longGenes.genes[0].location = QStringLiteral("1..%1").arg(longGeneLast);
    longGenes.genes[0].sequence = longProtein();
    longGenes.genes[1].location = QStringLiteral("30101..%1").arg(longSpaceFirst - 1);
    longGenes.genes[1].locus = QString(longestField, QLatin1Char('L'));
    longGenes.genes[2].location = QStringLiteral("%1..61903").arg(longSpaceLast + 1);
    longGenes.genes[2].locus = QString(1000000, QLatin1Char('L'));
    files.addGenome(longGenes);

    // A lineage of one section of ten million characters.
    FixtureDatabase::Genome longLineage;
    longLineage.folder = longLineage.accession = QStringLiteral("NC_000051");
    longLineage.lineage = QStringLiteral("Bacteria") + QString(10000000 - 8, QLatin1Char('a'));
    longLineage.genes = FixtureDatabase::genes(1, 5101);
    files.addGenome(longLineage);

    // The last gene ends at the last coordinate an int holds, on either strand.
    for (const char *strand : {"1", "-1"}) {
        FixtureDatabase::Genome atTheEnd;
        atTheEnd.folder = atTheEnd.accession = QStringLiteral("NC_00003%1").arg(strand[0] == '-' ? 2 : 1);
        atTheEnd.definition = QStringLiteral("Testus extremus plasmid pX1");
        atTheEnd.genes = FixtureDatabase::genes(2, strand[0] == '-' ? 3101 : 3001);
        atTheEnd.genes[0].location = QStringLiteral("2147481001..2147481900");
        atTheEnd.genes[1].location = QStringLiteral("2147483000..%1").arg(intMaximum);
        atTheEnd.genes[1].strand = QString::fromLatin1(strand);
        files.addGenome(atTheEnd);
    }

    // Twenty-one genes each as long as the whole int range, one over the other, the middle
    // one with two hits reaching to the end of the range on a protein of three amino acids.
    FixtureDatabase::Genome overlapping;
    overlapping.folder = overlapping.accession = QStringLiteral("NC_000033");
    overlapping.definition = QStringLiteral("Testus extremus plasmid pX2");
    overlapping.genes = FixtureDatabase::genes(21, 3201);
    for (FixtureDatabase::Gene &gene : overlapping.genes)
        gene.location = QStringLiteral("1..%1").arg(intMaximum);
    overlapping.pfamLines = {QStringLiteral("3211\tPF00001\t1e-50\t300\t100\t1\t%1").arg(intMaximum),
                             QStringLiteral("3211\tPF00002\t1e-40\t300\t100\t2147483000\t%1").arg(intMaximum)};
    files.addGenome(overlapping);

    // Two genomes of long names that differ in their last character, the first with a COG of
    // each long accession on its first two genes, and one whose organism is as long as a
    // shown text may be.
    FixtureDatabase::Genome longNames;
    longNames.folder = longNames.accession = QStringLiteral("NC_000041");
    longNames.organism = longOrganism;
    longNames.lineage = QStringLiteral("Bacteria; %1; %2").arg(longPhylum, longClass);
    longNames.genes = FixtureDatabase::genes(3, 4101);
    longNames.cogLines = {QStringLiteral("4101\t%1\t1e-50\t300\t3\t1\t3").arg(longCog),
                          QStringLiteral("4102\t%1\t1e-50\t300\t3\t1\t3").arg(otherLongCog)};
    files.addGenome(longNames);
    FixtureDatabase::Genome otherLongNames = longNames;
    otherLongNames.folder = otherLongNames.accession = QStringLiteral("NC_000042");
    otherLongNames.organism = otherLongOrganism;
    otherLongNames.genes = FixtureDatabase::genes(1, 4201);
    otherLongNames.cogLines.clear();
    files.addGenome(otherLongNames);
    FixtureDatabase::Genome bound;
    bound.folder = bound.accession = QStringLiteral("NC_000043");
    bound.organism = boundOrganism;
    bound.genes = FixtureDatabase::genes(1, 4301);
    files.addGenome(bound);
    // Genomes whose names, taxa, COG and description hold a character across the bound of
    // what the labels, the tree, the table and the legend show.
    QString descriptions = longCog + QLatin1Char('\t') + longDescription + QLatin1Char('\n');
    for (const QString &character : {emoji, accented}) {
        const int gi = character == emoji ? 4401 : 4501;
        FixtureDatabase::Genome across;
        across.folder = across.accession = QStringLiteral("NC_0000%1").arg(gi / 100);
        across.organism = acrossTheBound(QStringLiteral("Testus"), 'o', character, 1024);
        across.lineage = QStringLiteral("Bacteria; %1; %2")
                             .arg(acrossTheBound(QStringLiteral("Firmicutes"), 'p', character, 1024),
                                  acrossTheBound(QStringLiteral("Bacilli"), 'c', character, 1024));
        across.genes = FixtureDatabase::genes(1, gi);
        const QString cog = acrossTheBound(QStringLiteral("COG"), '8', character, 1024);
        across.cogLines = {QStringLiteral("%1\t%2\t1e-50\t300\t3\t1\t3").arg(gi).arg(cog)};
        descriptions += cog + QLatin1Char('\t') + acrossTheBound(QStringLiteral("Subunit"), 'd', character, 1024)
                        + QLatin1Char('\n');
        files.addGenome(across);
    }
    files.writeFile(QStringLiteral("description_COG.txt"), descriptions);

    // The long COG on a gene of common fields, the one long text of its annotation.
    FixtureDatabase::Genome commonFields;
    commonFields.folder = commonFields.accession = QStringLiteral("NC_000046");
    commonFields.genes = FixtureDatabase::genes(1, 4601);
    commonFields.cogLines = {QStringLiteral("4601\t%1\t1e-50\t300\t3\t1\t3").arg(longCog)};
    files.addGenome(commonFields);

    // Loci with a character across the bound of an annotation field.
    FixtureDatabase::Genome loci;
    loci.folder = loci.accession = QStringLiteral("NC_000052");
    loci.genes = FixtureDatabase::genes(4, 5201);
    const QStringList characters = {emoji, ideograph, accented, flag};
    for (qsizetype gene = 0; gene < characters.size(); ++gene)
        loci.genes[gene].locus = acrossTheBound(QStringLiteral("locus"), 'L', characters.at(gene), longestField);
    files.addGenome(loci);

    // A gene of many hits whose texts are all long, with header and lineage fields as long;
    // the hits lie in the first third of the protein, off the middle of the gene.
    FixtureDatabase::Genome manyLong;
    manyLong.folder = manyLong.accession = QStringLiteral("NC_000060");
    QStringList sections;
    for (const char *section : {"Bacteria", "Firmicutes", "Bacilli", "Bacillales", "Bacillaceae"})
        sections << padded(QString::fromLatin1(section), 's');
    manyLong.lineage = sections.join(QStringLiteral("; "));
    manyLong.definition = padded(QStringLiteral("Testus"), 'd');
    manyLong.genes = FixtureDatabase::genes(1, longHitGene.toInt());
    FixtureDatabase::Gene &gene = manyLong.genes[0];
    gene.sequence = QString(2000, QLatin1Char('M'));
    gene.accession = padded(gene.accession, 'i');
    gene.location = padded(gene.location, '.');
    gene.locus = padded(QStringLiteral("locus"), 'l');
    gene.frame = padded(QStringLiteral("0"), 'f');
    gene.description = padded(gene.description, 'e');
    for (int hit = 0; hit < manyHits; ++hit)
        manyLong.cogLines << QStringLiteral("%1\t%2\t%3\t300\t10\t%4\t%5")
                                 .arg(longHitGene, longHitAccession(hit), longHitEvalue(hit))
                                 .arg(10 * hit + 1)
                                 .arg(10 * hit + 10);
    files.addGenome(manyLong);
}

void TestExtremes::init()
{
    driver = std::make_unique<MainWindowDriver>(files.root());
    driver->window().resize(1200, 700);
}

void TestExtremes::cleanup()
{
    const QString problems = driver->problems();
    driver.reset();
    QCOMPARE(problems, QString());
}

void TestExtremes::click(const QGraphicsItem *item)
{
    QGraphicsView *view = ViewItems::scene(driver->view())->views().constFirst();
    SceneMouse::click(&driver->window(), view, Qt::LeftButton, SceneMouse::centre(item));
}

void TestExtremes::largeAnnotation_data()
{
    QTest::addColumn<bool>("gene");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("label");
    QTest::newRow("intergenic space of 2 Mb") << false << bases(largeSpaceFirst, largeSpaceLast)
                                              << QStringLiteral("Nucleotide Sequence (5'-3'):");
    QTest::newRow("gene of 2 Mb") << true << largeProtein() << QStringLiteral("Amino Acid Sequence:");
}

// A click answers within a time that laying a text of millions of characters out as one
// paragraph takes many times over (minutes), and the text holds every base, in the lines
// that one paragraph of them would show.
void TestExtremes::largeAnnotation()
{
    QFETCH(bool, gene);
    QFETCH(QString, sequence);
    QFETCH(QString, label);
    QVERIFY(driver->load(lists.write(QByteArray("2001\n"))));
    const QGraphicsItem *item = space(driver->view(), largeSpaceFirst);
    if (gene)
        item = wholeGene(driver->view(), QStringLiteral("2002"));
    QVERIFY(item);

    QElapsedTimer timer;
    timer.start();
    click(item);
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 10000, qPrintable(QStringLiteral("the click took %1 ms").arg(elapsed)));

    const QString text = shownText(*driver->view());
    if (gene) {
        QCOMPARE(shownUnder(text, QStringLiteral("Amino Acid Sequence:")), largeProtein());
        QCOMPARE(shownUnder(text, QStringLiteral("Nucleotide Sequence:")),
                 bases(largeSpaceLast + 1, largeGeneLast));
    } else {
        const QString forward = bases(largeSpaceFirst, largeSpaceLast);
        QCOMPARE(shownUnder(text, QStringLiteral("Nucleotide Sequence (5'-3'):")), forward);
        QCOMPARE(shownUnder(text, QStringLiteral("Nucleotide Sequence (3'-5'):")),
                 Database::reverseComplement(forward));
    }

    QTextDocument *document = annotationPane(*driver->view())->findChild<QTextBrowser *>()->document();
    const QTextBlock first = blockAfter(document, label);
    const int lines = 100;
    const QList<int> shown = lineLengths(document, first, lines);
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown, paragraphLineLengths(document, first, sequence.left(lines * shown.first() * 2), lines));
}

void TestExtremes::longSequences_data()
{
    QTest::addColumn<bool>("gene");
    QTest::addColumn<QStringList>("sequences");
    const QString space = longGenome().mid(longSpaceFirst - 1, longSpaceLast - longSpaceFirst + 1);
    QTest::newRow("gene of 10,000 amino acids")
        << true << QStringList {longProtein(), longGenome().left(longGeneLast)};
    QTest::newRow("space of 30,003 bases") << false << QStringList {space, Database::reverseComplement(space)};
}

// A sequence as long as a gene of 10,000 amino acids is one paragraph of the whole of it, and
// what the user copies of the pane holds it without a line break.
void TestExtremes::longSequences()
{
    QFETCH(bool, gene);
    QFETCH(QStringList, sequences);
    QVERIFY(driver->load(lists.write(QByteArray("5001\n"))));
    const QGraphicsItem *item = gene ? wholeGene(driver->view(), QStringLiteral("5001"))
                                     : static_cast<const QGraphicsItem *>(space(driver->view(), longSpaceFirst));
    QVERIFY(item);
    click(item);

    auto *browser = annotationPane(*driver->view())->findChild<QTextBrowser *>();
    QStringList paragraphs;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    for (const QString &sequence : sequences)
        QVERIFY(paragraphs.contains(sequence));

    QApplication::clipboard()->clear();
    QTest::keyClick(browser->viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(browser->viewport(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("Accession:\tNC_000050\n")));
    for (const QString &sequence : sequences)
        QVERIFY(copied.contains(QLatin1Char('\n') + sequence + QLatin1Char('\n'))
                || copied.endsWith(QLatin1Char('\n') + sequence));
}

void TestExtremes::longFields_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("locus of 32,768 characters, whole")
        << QStringLiteral("5002") << QStringLiteral("Locus:\t") + QString(longestField, QLatin1Char('L'));
    QTest::newRow("locus of a million characters, cut")
        << QStringLiteral("5003")
        << QStringLiteral("Locus:\t") + QString(longestField, QLatin1Char('L'))
               + QStringLiteral("… (1000000 characters)");
    QTest::newRow("lineage of ten million characters, cut")
        << QStringLiteral("5101")
        << QStringLiteral("Domain:\tBacteria") + QString(longestField - 8, QLatin1Char('a'))
               + QStringLiteral("… (10000000 characters)");
    // The row's bound, less what its E-value takes.
    QTest::newRow("COG accession of a hundred thousand characters, cut")
        << QStringLiteral("4601")
        << longCog.left(longestField - 5)
               + QStringLiteral("… (%1 characters)\t1e-50\t300\t1\t3\t100").arg(longCog.size());
    // Cut before the character that the bound would split, and counted as a user counts:
    // the letters before it, itself and the four after it.
    const QStringList characters = {emoji, ideograph, accented, flag};
    const char *const names[] = {"emoji", "CJK ideograph beyond the BMP", "letter and combining accent", "flag"};
    for (qsizetype gene = 0; gene < characters.size(); ++gene) {
        const QString locus = acrossTheBound(QStringLiteral("locus"), 'L', characters.at(gene), longestField);
        QTest::addRow("%s across the bound of a locus", names[gene])
            << QString::number(5201 + gene)
            << QStringLiteral("Locus:\t%1… (%2 characters)").arg(locus.left(longestField - 1)).arg(longestField + 4);
    }
}

// A field of any length is one paragraph: the whole field while a paragraph lays out at once,
// else as much of it and how long it is.
void TestExtremes::longFields()
{
    QFETCH(QString, key);
    QFETCH(QString, field);
    QVERIFY(driver->load(lists.write(key.toLatin1() + '\n')));
    const Gene *gene = wholeGene(driver->view(), key);
    QVERIFY(gene);
    click(gene);
    const QStringList lines = shownText(*driver->view()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(field));
    QCOMPARE(annotationPane(*driver->view())->geneId(), key);
}

void TestExtremes::coordinatesAtTheIntEnd_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<bool>("spaced");
    QTest::newRow("forward row") << QStringLiteral("3002") << QStringLiteral("2147483000..2147483647") << true;
    QTest::newRow("mirrored row") << QStringLiteral("3102") << QStringLiteral("2147483000..2147483647") << true;
    QTest::newRow("genes longer than their genome") << QStringLiteral("3211") << QStringLiteral("1..2147483647")
                                                    << false;
}

// The rows are drawn within the scene, the spaces named by the bases around them, and the
// clicks show what the files say; the sanitizers see no arithmetic leave the int range.
void TestExtremes::coordinatesAtTheIntEnd()
{
    QFETCH(QString, centre);
    QFETCH(QString, coordinates);
    QFETCH(bool, spaced);
    QVERIFY(driver->load(lists.write(centre.toLatin1() + '\n')));
    QVERIFY(driver->trigger(QStringLiteral("By Domains")));
    QVERIFY(driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QCOMPARE(driver->takeWarnings(), QStringList());

    const GraphicsScene *scene = ViewItems::scene(driver->view());
    const QList<Gene *> genes = ViewItems::itemsOf<Gene>(scene);
    for (const Gene *item : genes)
        QVERIFY(!item->isVisible() || scene->sceneRect().contains(item->scenePos()));

    const Intergene *between = space(driver->view(), 2147481901);
    QCOMPARE(between != nullptr, spaced);
    if (between) {
        QCOMPARE(between->data(Drawing::LastNucleotide).toInt(), 2147482999);
        click(between);
        QCOMPARE(shownUnder(shownText(*driver->view()), QStringLiteral("Nucleotide Sequence (5'-3'):")),
                 QString());
    }

    const Gene *clicked = wholeGene(driver->view(), centre);
    QVERIFY(clicked);
    click(clicked);
    QVERIFY2(shownText(*driver->view()).contains(QStringLiteral("Coords:\t") + coordinates + QLatin1Char('\n')),
             qPrintable(shownText(*driver->view())));
    QCOMPARE(annotationPane(*driver->view())->geneId(), centre);
}

void TestExtremes::longFieldsShownBounded_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<QStringList>("labels");
    // The two long organisms show alike.
    QTest::newRow("table") << false
                           << QStringList(
                                  {cut(longOrganism), cut(longOrganism), cut(otherLongOrganism), boundOrganism});
    QTest::newRow("tree") << true << QStringList({boundOrganism, cut(longOrganism), cut(otherLongOrganism)});
}

// Organisms, taxa, accessions and descriptions longer than any real record's show their first
// 1,024 characters and an ellipsis in the labels, the tree, the table and the legend, while
// the tree groups by the whole name: the two organisms that show alike stay two. A name of
// 1,024 characters and the common ones show whole.
void TestExtremes::longFieldsShownBounded()
{
    QFETCH(bool, tree);
    QFETCH(QStringList, labels);
    QVERIFY(driver->load(lists.write(QByteArray("4101\n4102\n4201\n4301\n"))));
    if (tree)
        QVERIFY(driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QCOMPARE(driver->takeWarnings(), QStringList());
    const MainWidget *view = driver->view();

    QCOMPARE(labelTexts(view), labels);
    if (tree) {
        const QString organism = QStringLiteral("4: ");
        QCOMPARE(treeRows(view), QStringList({QStringLiteral("1: Bacteria"), QStringLiteral("2: Firmicutes"),
                                              QStringLiteral("3: Bacilli"), organism + boundOrganism,
                                              QStringLiteral("2: ") + cut(longPhylum),
                                              QStringLiteral("3: ") + cut(longClass), organism + cut(longOrganism),
                                              organism + cut(otherLongOrganism)}));
    } else {
        QCOMPARE(tableColumn(view, 0),
                 QStringList({cut(longPhylum), cut(longPhylum), cut(longPhylum), QStringLiteral("Firmicutes")}));
        // A name without a blank is all genus.
        QCOMPARE(tableColumn(view, 1), QStringList({cut(longOrganism), cut(longOrganism), cut(otherLongOrganism),
                                                    QStringLiteral("Testus")}));
    }
    QCOMPARE(ViewItems::legendKeys(view), QStringList({longCog, otherLongCog}));
    QCOMPARE(legendLines(view), QStringList({cut(longCog), cut(longDescription) + QStringLiteral("  "),
                                             cut(otherLongCog), QStringLiteral("(no description)")}));
}

// Colours are kept under the whole accession: the two COGs that show alike keep a colour
// each through a recolouring, and one chosen in the legend colours only its own genes.
void TestExtremes::longAccessionsColouredWhole()
{
    QVERIFY(driver->load(lists.write(QByteArray("4101\n4102\n"))));
    const QColor first = ViewItems::legendColor(driver->view(), longCog);
    const QColor second = ViewItems::legendColor(driver->view(), otherLongCog);
    QVERIFY(first.isValid() && second.isValid());
    QCOMPARE(genoramaSettings().value(longCog).value<QColor>(), first);
    QCOMPARE(genoramaSettings().value(otherLongCog).value<QColor>(), second);
    QVERIFY(driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QCOMPARE(ViewItems::legendColor(driver->view(), longCog), first);
    QCOMPARE(ViewItems::legendColor(driver->view(), otherLongCog), second);

    auto *legend = driver->view()->findChild<BottomWidget *>();
    const QList<ColorItem *> arrows = ViewItems::itemsOf<ColorItem>(legend->legendScene());
    const auto arrow = std::find_if(arrows.cbegin(), arrows.cend(), [](const ColorItem *each) {
        return each->data(Drawing::LegendKey).toString() == longCog;
    });
    QVERIFY(arrow != arrows.cend());
    driver->answerColorDialog(Qt::red);
    SceneMouse::click(&driver->window(), legend, Qt::LeftButton, SceneMouse::centre(*arrow));
    QCOMPARE(genoramaSettings().value(longCog).value<QColor>(), QColor(Qt::red));
    QCOMPARE(genoramaSettings().value(otherLongCog).value<QColor>(), second);
    QCOMPARE(wholeGene(driver->view(), QStringLiteral("4101"))->data(Drawing::FillColor).value<QColor>(),
             QColor(Qt::red));
    QCOMPARE(wholeGene(driver->view(), QStringLiteral("4102"))->data(Drawing::FillColor).value<QColor>(), second);
}

void TestExtremes::charactersKeptWhole_data()
{
    QTest::addColumn<QString>("gi");
    QTest::addColumn<QString>("character");
    QTest::newRow("emoji") << QStringLiteral("4401") << emoji;
    QTest::newRow("letter and combining accent") << QStringLiteral("4501") << accented;
}

// A character that the bound of the labels, the tree, the table and the legend would split
// is left out whole: no half of it shows before the ellipsis.
void TestExtremes::charactersKeptWhole()
{
    QFETCH(QString, gi);
    QFETCH(QString, character);
    const auto shown = [&character](const char *start, char filler) {
        return cutBefore(character, acrossTheBound(QString::fromLatin1(start), filler, character, 1024));
    };
    const QString organism = shown("Testus", 'o');
    QVERIFY(driver->load(lists.write(gi.toLatin1() + '\n')));
    const MainWidget *view = driver->view();
    QCOMPARE(labelTexts(view), QStringList({organism}));
    QCOMPARE(tableColumn(view, 0), QStringList({shown("Firmicutes", 'p')}));
    QCOMPARE(tableColumn(view, 1), QStringList({organism}));
    QCOMPARE(legendLines(view), QStringList({shown("COG", '8'), shown("Subunit", 'd') + QStringLiteral("  ")}));

    QVERIFY(driver->trigger(QStringLiteral("Sort Genomes By Taxonomy")));
    QCOMPARE(treeRows(driver->view()),
             QStringList({QStringLiteral("1: Bacteria"), QStringLiteral("2: ") + shown("Firmicutes", 'p'),
                          QStringLiteral("3: ") + shown("Bacilli", 'c'), QStringLiteral("4: ") + organism}));
    QCOMPARE(labelTexts(driver->view()), QStringList({organism}));
}

// A gene of sixty hits whose accessions and E-value texts are 40,000 characters each, with
// protein and lineage fields as long, answers a click with all its rows, each showing the
// start of every text, "…" and its length, but not more of them in all than a pane holds.
void TestExtremes::manyLongHitsBounded()
{
    QVERIFY(driver->load(lists.write(longHitGene.toLatin1() + '\n')));
    QVERIFY(driver->trigger(QStringLiteral("By COGs")));
    const Gene *gene = wholeGene(driver->view(), longHitGene);
    QVERIFY(gene);

    // Far longer than the click takes, far shorter than laying the texts out whole did.
    QElapsedTimer timer;
    timer.start();
    click(gene);
    QTextDocument *document = annotationPane(*driver->view())->findChild<QTextBrowser *>()->document();
    document->documentLayout()->documentSize();
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 10000, qPrintable(QStringLiteral("the click took %1 ms").arg(elapsed)));
    QCOMPARE(annotationPane(*driver->view())->geneId(), longHitGene);

    const QString length = QStringLiteral("… (%1 characters)").arg(longHitText);
    qsizetype shown = 0;
    // The start of the text and its length, and how much of it shows.
    const auto shownStart = [&](const QString &cell, const QString &text) -> qsizetype {
        if (!cell.endsWith(length) || !text.startsWith(cell.chopped(length.size())))
            return -1;
        shown += cell.size() - length.size();
        return cell.size() - length.size();
    };
    const QStringList lines = shownText(*driver->view()).split(QLatin1Char('\n'));
    const qsizetype header = lines.indexOf(QStringLiteral("\tE-value\tScore\tStart\tEnd\tProfile %"));
    QVERIFY(header > 0);
    QVERIFY(lines.size() > header + manyHits);
    for (int hit = 0; hit < manyHits; ++hit) {
        const QStringList cells = lines.at(header + 1 + hit).split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 6);
        const qsizetype accession = shownStart(cells.at(0), longHitAccession(hit));
        QVERIFY2(accession > 0, qPrintable(cells.at(0).left(100)));
        QCOMPARE(shownStart(cells.at(1), longHitEvalue(hit)), accession);
        QCOMPARE(cells.mid(2), QStringList({QStringLiteral("300"), QString::number(10 * hit + 1),
                                            QString::number(10 * hit + 10), QStringLiteral("100")}));
    }
    const QStringList fields = {QStringLiteral("Domain"), QStringLiteral("Phylum"), QStringLiteral("Class"),
                                QStringLiteral("Order"),  QStringLiteral("Family"), QStringLiteral("Definition"),
                                QStringLiteral("Id"),     QStringLiteral("Locus"),  QStringLiteral("Description"),
                                QStringLiteral("Frame"),  QStringLiteral("Coords")};
    for (const QString &field : fields) {
        const QString prefix = field + QStringLiteral(":\t");
        const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                       [&prefix](const QString &each) { return each.startsWith(prefix); });
        QVERIFY2(line != lines.cend(), qPrintable(field));
        QVERIFY2(line->endsWith(length), qPrintable(line->left(100)));
        QVERIFY2(line->size() > prefix.size() + length.size(), qPrintable(field));
        shown += line->size() - prefix.size() - length.size();
    }
    QVERIFY2(shown <= 65536, qPrintable(QString::number(shown)));

    // The segment of the last hit highlights that hit's row from its E-value on.
    const Gene *last = drawnItem<Gene>(driver->view(), [](const Gene *each) {
        return each->data(Drawing::IsSegment).toBool() && each->data(Drawing::HitIndex).toInt() == manyHits - 1;
    });
    QVERIFY(last);
    click(last);
    const QString lastRow = shownText(*driver->view()).split(QLatin1Char('\n')).at(header + manyHits);
    QCOMPARE(highlighted(*annotationPane(*driver->view())), QStringList({lastRow.mid(lastRow.indexOf('\t') + 1)}));
}

QTEST_MAIN(TestExtremes)
#include "tst_extremes.moc"
