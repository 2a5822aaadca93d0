/*
 * Tests RightWidget, the pane that shows the text of a gene or an intergenic space, against one
 * fixture genome built once in initTestCase. Each test gets a fresh Database from load, which
 * always reads the helices and reads the Pfam and COG hits on request; it then sets up a
 * MainWidget and reaches the pane through support helpers such as showGene. The checks read the
 * pane's TextBrowser both as plain lines and as formatted runs. They cover the layout of the text,
 * links only on well-formed accessions, markup in the data shown literally, fixed-advance fonts
 * and wrapping for sequences, the highlight of a hit row, and scroll positions kept in the
 * settings store between views.
 */
#include "centralwidget.h"
#include "database.h"
#include "fixturedatabase.h"
#include "highlightedruns.h"
#include "listfolder.h"
#include "mainwidget.h"
#include "rightwidget.h"
#include "settings.h"
#include "temporarysettings.h"
#include "textbrowser.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

// Bases 1 to 60 in runs of five, so that every cut shows where it came from.
const QString genomeBases = QStringLiteral("aaaaacccccgggggtttttaaaaacccccgggggtttttaaaaacccccgggggttttt");
// Every amino-acid letter, four times: more than a line of the pane holds in any font.
const QString longProtein = QStringLiteral("ACDEFGHIKLMNPQRSTVWY").repeated(4);
// Holds a bold tag, an image and a link to local files; read as rich text, they would show up as
// bold, image or anchor runs.
const QString markup = QStringLiteral(
    "<b>bold</b> <img src=\"file:///etc/hostname\"> <a href=\"file:///etc/hosts\">hosts</a>");

// Header lines expected for every fixture gene: the lineage string is split at its semicolons into
// the five ranks, and the definition keeps its tags as text.
const QStringList genomeLines = {QStringLiteral("Accession:\tNC_000010"),
                                 QStringLiteral("Domain:\tBacteria"),
                                 QStringLiteral("Phylum:\tFirmicutes"),
                                 QStringLiteral("Class:\tBacilli"),
                                 QStringLiteral("Order:\tBacillales"),
                                 QStringLiteral("Family:\tBacillaceae"),
                                 QStringLiteral("Definition:\tBacillus subtilis <i>168</i>, complete genome"),
                                 QString()};
// The accession column has an empty title; the Score column drops the fraction rather than
// rounding, so 100.5 shows as 100 and 57.9 as 57 in cogSection.
const QString tableHeader = QStringLiteral("\tE-value\tScore\tStart\tEnd\tProfile %");
// 1001's hits under the default thresholds, in the order of their start on the protein.
const QStringList cogSection = {QStringLiteral("COG Annotation:"),
                                tableHeader,
                                QStringLiteral("COG0001\t1e-20\t100\t1\t5\t100"),
                                QStringLiteral("COG00012\t1e-10\t80\t6\t8\t100"),
                                QStringLiteral("COG0002\t2e-5\t57\t9\t10\t100"),
                                QString()};
// PF00002 comes first because it starts at 1, though the hit file lists PF00001 first.
const QStringList pfamSection
    = {QStringLiteral("Domain Annotation:"), tableHeader, QStringLiteral("PF00002\t1e-30\t120\t1\t4\t100"),
       QStringLiteral("PF00001\t1e-25\t110\t5\t10\t100"), QString()};
// Shown when a hit type is loaded but none of the gene's hits pass; a type that is not loaded has
// no section at all, as the "neither read" row shows.
const QStringList noMatches
    = {QStringLiteral("COG Annotation:"),    QStringLiteral("No significant COGs matches."),   QString(),
       QStringLiteral("Domain Annotation:"), QStringLiteral("No significant Pfam-A matches."), QString()};

// The length is derived from start and end, so 5 to 10 gives 6.
QString hit(const QString &key, const QString &accession, const QString &evalue, const QString &score,
            int start, int end)
{
    return QStringList({key, accession, evalue, score, QString::number(end - start + 1),
                        QString::number(start), QString::number(end)})
        .join(QLatin1Char('\t'));
}

QStringList shownLines(const RightWidget &pane)
{
    // Splitting the plain text at newlines gives one entry per paragraph, with empty strings for
    // blank lines.
    return pane.findChild<TextBrowser *>()->toPlainText().split(QLatin1Char('\n'));
}

// One fragment of the document: text whose characters share a single character format.
struct Run
{
    QString text;
    QTextCharFormat format;
};

// Whether every character of the text takes the same width in the font, as the columns of a
// sequence need; asked of the face the font really resolves to on this machine.
bool oneAdvance(const QFont &font, const QString &characters)
{
    const QFontMetricsF metrics(font);
    // 'i' is among the narrowest letters of a proportional face and the 'W' added below among the
    // widest, so a face of varying advances fails on one of them.
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('i'));
    for (const QChar character : characters + QStringLiteral("W"))
        if (!qFuzzyCompare(metrics.horizontalAdvance(character), advance))
            return false;
    // A zero advance would let every comparison pass, so it counts as failure.
    return advance > 0;
}

QList<Run> runs(const RightWidget &pane)
{
    QList<Run> found;
    const QTextDocument *document = pane.findChild<TextBrowser *>()->document();
    // Walks every block and each of its fragments in document order, so runs of different blocks
    // stay separate.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            found.append({fragment.fragment().text(), fragment.fragment().charFormat()});
    return found;
}

} // namespace

// The annotation pane: the text of a gene and of an intergenic space, the highlight of a hit
// row and the scroll memory.
class TestAnnotationPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshPane();
    void geneText_data();
    void geneText();
    void links();
    void markupShownAsWritten();
    void intergeneAcrossTheOrigin();
    void sequenceLines();
    void highlight_data();
    void highlight();
    void scrollMemory();

private:
    std::unique_ptr<Database> load(bool pfam, bool cogs);

    TemporarySettings settings;
    // Holds the genome folder that every test reads, filled once by initTestCase.
    FixtureDatabase files;
    ListFolder lists;
};

void TestAnnotationPane::initTestCase()
{
    FixtureDatabase::Genome genome;
    genome.folder = QStringLiteral("NC_000010");
    genome.accession = QStringLiteral("NC_000010");
    genome.organism = QStringLiteral("Bacillus subtilis");
    genome.lineage = QStringLiteral("Bacteria; Firmicutes; Bacilli; Bacillales; Bacillaceae");
    genome.definition = QStringLiteral("Bacillus subtilis <i>168</i>, complete genome");
    genome.nucleotides = genomeBases;
    // Four genes numbered 1001 to 1004; genes[0] to genes[3] are those keys in turn.
    genome.genes = FixtureDatabase::genes(4, 1001);
    // A description that holds a section title, as a careless search for the title would find.
    genome.genes[0].description = QStringLiteral("Domain Annotation: decoy");
    // Forward gene 1001 covers bases 1 to 30, so its nucleotide text is the first 30 bases.
    genome.genes[0].location = QStringLiteral("1..30");
    genome.genes[0].sequence = QStringLiteral("MKVLAAGGTT");
    // Reverse gene 1002 covers bases 31 to 45, "gggggtttttaaaaa", and is shown as its reverse
    // complement "tttttaaaaaccccc".
    genome.genes[1].strand = QStringLiteral("-1");
    genome.genes[1].location = QStringLiteral("31..45");
    genome.genes[1].sequence = QStringLiteral("MSTR");
    // Gene 1003 gets the long protein for the wrapping test.
    genome.genes[2].sequence = longProtein;
    genome.genes[3].description = markup;
    genome.cogLines = {hit(QStringLiteral("1001"), QStringLiteral("COG0001"), QStringLiteral("1e-20"),
                           QStringLiteral("100.5"), 1, 5),
                       // Longer than an accession: the highlight must not count on seven characters.
                       hit(QStringLiteral("1001"), QStringLiteral("COG00012"), QStringLiteral("1e-10"),
                           QStringLiteral("80"), 6, 8),
                       hit(QStringLiteral("1001"), QStringLiteral("COG0002"), QStringLiteral("2e-5"),
                           QStringLiteral("57.9"), 9, 10)};
    // Both 1001 hits pass, but 1002's only hit does not, so its Pfam section reads as no matches;
    // 1004's accession carries markup.
    genome.pfamLines = {hit(QStringLiteral("1001"), QStringLiteral("PF00001"), QStringLiteral("1e-25"),
                            QStringLiteral("110"), 5, 10),
                        hit(QStringLiteral("1001"), QStringLiteral("PF00002"), QStringLiteral("1e-30"),
                            QStringLiteral("120"), 1, 4),
                        // Below the minimum bit score.
                        hit(QStringLiteral("1002"), QStringLiteral("PF00002"), QStringLiteral("0.5"),
                            QStringLiteral("20"), 1, 4),
                        hit(QStringLiteral("1004"), QStringLiteral("<b>PF1</b>"), QStringLiteral("1e-9"),
                            QStringLiteral("50"), 1, 3)};
    // 1001 has one helix and 1002 two, giving the two wordings of the helix sentence.
    genome.membraneLines = {QStringLiteral("1001\t1"), QStringLiteral("1002\t2"), QStringLiteral("1004\t0")};
    files.addGenome(genome);
}

void TestAnnotationPane::init()
{
    // Scroll positions written by an earlier test would otherwise be restored in a later one.
    genoramaSettings().clear();
}

// A new database for each call, so no test sees annotations another test loaded; failures are only
// warned about, leaving the test's own comparisons to report what is missing.
std::unique_ptr<Database> TestAnnotationPane::load(bool pfam, bool cogs)
{
    auto database = std::make_unique<Database>(files.root(), 10, nullptr);
    // The list holds 1001, 1002 and 1004; sequenceLines still shows 1003, so the load takes in
    // more genes than the list names.
    if (!database->loadList(lists.write(QStringLiteral("1001\n1002\n1004\n"))))
        qWarning("Could not load the list: %s", qPrintable(database->errorString()));
    // Helices are read in every load, whatever pfam and cogs ask for.
    if (!database->loadAnnotation(0))
        qWarning("Could not read the helices: %s", qPrintable(database->errorString()));
    if (pfam && !database->loadAnnotation(1))
        qWarning("Could not read the Pfam hits: %s", qPrintable(database->errorString()));
    if (cogs && !database->loadAnnotation(2))
        qWarning("Could not read the COG hits: %s", qPrintable(database->errorString()));
    return database;
}

void TestAnnotationPane::freshPane()
{
    RightWidget pane(nullptr);
    QCOMPARE(
        shownLines(pane),
        QStringList {QStringLiteral("Here can be displayed an annotation of genes and intergenic spaces.")});
    // A pane with no gene shows its starting text as a single run in the application font.
    const QList<Run> text = runs(pane);
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.first().format.font(), QApplication::font());
    QVERIFY(pane.geneId().isEmpty());
    QVERIFY(pane.domainArchitecture().isEmpty());
    QVERIFY(pane.cogArchitecture().isEmpty());
    // The row is 0 before any gene is shown.
    QCOMPARE(pane.row(), 0);
    QCOMPARE(pane.findChild<QTableWidget *>()->horizontalHeaderItem(0)->text(), QStringLiteral("Annotation"));

    // Wrapped at the width of six tabs, and never wider than that and a scroll bar and a half.
    const int wrapWidth
        = int(QFontMetricsF(QApplication::font()).boundingRect(QStringLiteral("\t\t\t\t\t\t")).width());
    auto *browser = pane.findChild<TextBrowser *>();
    // The wrap width is the bounding width of six tabs in the application font and must be above
    // zero for the checks below to mean anything.
    QVERIFY(wrapWidth > 0);
    QCOMPARE(browser->lineWrapMode(), QTextEdit::FixedPixelWidth);
    QCOMPARE(browser->lineWrapColumnOrWidth(), wrapWidth);
    const int scrollBarWidth = pane.findChild<QTableWidget *>()->verticalScrollBar()->sizeHint().width();
    // Wrap width plus one and a half scroll bar widths, truncated: a 16-pixel bar and a 300-pixel
    // wrap would give 324.
    QCOMPARE(pane.maximumWidth(), int(1.5 * scrollBarWidth + wrapWidth));
    // Link clicks are handed to the desktop rather than followed inside the pane.
    QVERIFY(browser->openExternalLinks());
    QVERIFY(browser->isReadOnly());
}

void TestAnnotationPane::geneText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("pfam");
    QTest::addColumn<bool>("cogs");
    QTest::addColumn<QStringList>("expected");

    // Expected text for 1001, whose description holds a section title that must not be taken for
    // the table.
    const QStringList forwardGene = genomeLines
        + QStringList {QStringLiteral("Gi:\t1001"),
                       QStringLiteral("Id:\tNP_1001.1"),
                       QStringLiteral("Locus:\tlocus_1001"),
                       QStringLiteral("Description:\tDomain Annotation: decoy"),
                       QString(),
                       QStringLiteral("Frame:\t0"),
                       QStringLiteral("Strand:\t\"+\" (5'-3')"),
                       QStringLiteral("Coords:\t1..30"),
                       QStringLiteral("Length:\t10 amino acids"),
                       QString(),
                       QStringLiteral("TMHMM predicted one transmembrane helix in the protein."),
                       QString()};
    const QStringList forwardSequences
        = {QStringLiteral("Amino Acid Sequence:"), QStringLiteral("MKVLAAGGTT"), QString(),
           QStringLiteral("Nucleotide Sequence:"), genomeBases.left(30)};
    // With only one type read, only its section appears, between the helix line and the sequences.
    QTest::newRow("one helix, only COGs read")
        << QStringLiteral("1001") << false << true << forwardGene + cogSection + forwardSequences;
    // The COG section comes before the domain section.
    QTest::newRow("both read: COGs first") << QStringLiteral("1001") << true << true
                                           << forwardGene + cogSection + pfamSection + forwardSequences;
    QTest::newRow("neither read") << QStringLiteral("1001") << false << false
                                  << forwardGene + forwardSequences;

    // Both types are read, but 1002 has no passing hit, so both sections say no matches; the
    // reverse strand shows as "-" and its nucleotides as the reverse complement.
    QTest::newRow("reverse, two helices, no hit passes") << QStringLiteral("1002") << true << true
                                                         << genomeLines
            + QStringList {QStringLiteral("Gi:\t1002"),
                           QStringLiteral("Id:\tNP_1002.1"),
                           QStringLiteral("Locus:\tlocus_1002"),
                           QStringLiteral("Description:\tprotein 1002"),
                           QString(),
                           QStringLiteral("Frame:\t0"),
                           QStringLiteral("Strand:\t\"-\" (3'-5')"),
                           QStringLiteral("Coords:\t31..45"),
                           QStringLiteral("Length:\t4 amino acids"),
                           QString(),
                           QStringLiteral("TMHMM predicted 2 transmembrane helices in the protein."),
                           QString()}
            + noMatches
            + QStringList {QStringLiteral("Amino Acid Sequence:"), QStringLiteral("MSTR"), QString(),
                           QStringLiteral("Nucleotide Sequence:"), QStringLiteral("tttttaaaaaccccc")};

    // A key the database does not hold still gets the whole layout, with empty values, a zero
    // length and no Strand or helix line.
    QTest::newRow("a key not loaded") << QStringLiteral("99999") << true << true
                                      << QStringList {QStringLiteral("Accession:\t"),
                                                      QStringLiteral("Domain:\t"),
                                                      QStringLiteral("Phylum:\t"),
                                                      QStringLiteral("Class:\t"),
                                                      QStringLiteral("Order:\t"),
                                                      QStringLiteral("Family:\t"),
                                                      QStringLiteral("Definition:\t"),
                                                      QString(),
                                                      QStringLiteral("Gi:\t99999"),
                                                      QStringLiteral("Id:\t"),
                                                      QStringLiteral("Locus:\t"),
                                                      QStringLiteral("Description:\t"),
                                                      QString(),
                                                      QStringLiteral("Frame:\t"),
                                                      QStringLiteral("Coords:\t"),
                                                      QStringLiteral("Length:\t0 amino acids"),
                                                      QString()}
            + noMatches
            + QStringList {QStringLiteral("Amino Acid Sequence:"), QString(), QString(),
                           QStringLiteral("Nucleotide Sequence:"), QString()};
}

void TestAnnotationPane::geneText()
{
    QFETCH(QString, key);
    QFETCH(bool, pfam);
    QFETCH(bool, cogs);
    QFETCH(QStringList, expected);
    // A fresh database with only the row's hit types read.
    const auto database = load(pfam, cogs);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    // The row given here, 72, must come back from row().
    RightWidget *pane = showGene(widget, key, database.get(), 72);
    QCOMPARE(shownLines(*pane), expected);

    QCOMPARE(pane->geneId(), key);
    QCOMPARE(pane->row(), 72);
    // Architectures list accessions by start on the protein, joined by '|', and are empty when the
    // type is not read or the gene has no passing hit.
    QCOMPARE(pane->domainArchitecture(),
             key == QStringLiteral("1001") && pfam ? QStringLiteral("PF00002|PF00001") : QString());
    QCOMPARE(pane->cogArchitecture(),
             key == QStringLiteral("1001") && cogs ? QStringLiteral("COG0001|COG00012|COG0002") : QString());

    // The sequences ask for "Courier New" and get a face of one advance, whatever fonts the
    // desktop has, so that their columns line up.
    int sequences = 0;
    for (const Run &run : runs(*pane)) {
        // Only 1001's two sequence texts are matched; other keys have none of them, so the count
        // stays 0.
        if (run.text != QStringLiteral("MKVLAAGGTT") && run.text != genomeBases.left(30))
            continue;
        ++sequences;
        // The format keeps the requested family name even when the machine resolves it to another
        // face, so oneAdvance checks the face actually used.
        QCOMPARE(run.format.font().family(), QStringLiteral("Courier New"));
        QVERIFY(oneAdvance(run.format.font(), run.text));
    }
    QCOMPARE(sequences, key == QStringLiteral("1001") ? 2 : 0);
}

void TestAnnotationPane::links()
{
    const auto database = load(true, true);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    RightWidget *pane = showGene(widget, QStringLiteral("1001"), database.get());
    QMap<QString, QString> anchors;
    // The accession text itself carries the anchor, so the map goes from text to target.
    for (const Run &run : runs(*pane))
        if (run.format.isAnchor())
            anchors.insert(run.text, run.format.anchorHref());
    // The accession of another length is no accession: it has no page.
    const QString cogPage = QStringLiteral("https://www.ncbi.nlm.nih.gov/research/cog/cog/%1/");
    const QString pfamPage = QStringLiteral("https://www.ebi.ac.uk/interpro/entry/pfam/%1/");
    QMap<QString, QString> expected;
    // COG00012 has another length than an accession and must stay unlinked, so it is left out
    // here.
    for (const QString &cog : {QStringLiteral("COG0001"), QStringLiteral("COG0002")})
        expected.insert(cog, cogPage.arg(cog));
    for (const QString &pfam : {QStringLiteral("PF00001"), QStringLiteral("PF00002")})
        expected.insert(pfam, pfamPage.arg(pfam));
    // Equality also shows that nothing else in the text, such as the description, is linked.
    QCOMPARE(anchors, expected);
}

// Names and descriptions are outside input: tags in them show as written, load nothing and
// link nowhere, and the pane never turns to another source, whatever it is asked.
void TestAnnotationPane::markupShownAsWritten()
{
    const auto database = load(true, true);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    // 1004 carries markup in both its description and its hit's accession.
    RightWidget *pane = showGene(widget, QStringLiteral("1004"), database.get());
    const QStringList lines = shownLines(*pane);
    QVERIFY(lines.contains(QStringLiteral("Description:\t") + markup));
    QVERIFY(lines.contains(QStringLiteral("Definition:\tBacillus subtilis <i>168</i>, complete genome")));
    // The table row keeps the accession's tags as characters, followed by its values as given.
    QVERIFY(lines.contains(QStringLiteral("<b>PF1</b>\t1e-9\t50\t1\t3\t100")));
    // Any anchor, image or bold run would mean some text was read as HTML.
    for (const Run &run : runs(*pane)) {
        QVERIFY2(!run.format.isAnchor(), qPrintable(run.text));
        QVERIFY(!run.format.isImageFormat());
        QVERIFY(!run.format.font().bold());
    }

    auto *browser = pane->findChild<TextBrowser *>();
    const QString before = browser->toPlainText();
    // Neither a local file nor a fixture file passed to setSource may replace the shown text.
    browser->setSource(QUrl(QStringLiteral("file:///etc/hosts")));
    browser->setSource(QUrl::fromLocalFile(files.root() + QStringLiteral("/NC_000010/a_NC_000010.gis")));
    QCOMPARE(browser->toPlainText(), before);
}

void TestAnnotationPane::intergeneAcrossTheOrigin()
{
    const auto database = load(false, false);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    RightWidget *pane = showGene(widget, QStringLiteral("1001"), database.get());
    // After resetAnnotation the pane is fetched again through annotationPane rather than kept from
    // before.
    widget.resetAnnotation();
    pane = annotationPane(widget);
    // From base 55 across the end of the 60-base genome to base 5: g, ttttt and aaaaa give
    // "gtttttaaaaa", and the other strand is its reverse complement "tttttaaaaac".
    pane->showIntergene(QStringLiteral("1001"), 55, 5, database.get());
    const QStringList expected = genomeLines
        + QStringList {QStringLiteral("Nucleotide Sequence (5'-3'):"), QStringLiteral("gtttttaaaaa"),
                       QString(), QStringLiteral("Nucleotide Sequence (3'-5'):"),
                       QStringLiteral("tttttaaaaac")};
    QCOMPARE(shownLines(*pane), expected);
    // An intergene has no gene id or row, and the main widget reports no current gene.
    QVERIFY(pane->geneId().isEmpty());
    QCOMPARE(pane->row(), 0);
    QCOMPARE(widget.currentGeneId(), QString());
    const QList<Run> text = runs(*pane);
    // The last run is the second sequence, which must also use a fixed-advance face.
    QVERIFY(oneAdvance(text.at(text.size() - 1).format.font(), QStringLiteral("acgt")));
}

// A sequence longer than a line fills every line to the wrap width and loses no letter, with
// whatever face the sequences' font resolves to.
void TestAnnotationPane::sequenceLines()
{
    const auto database = load(false, false);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    // 1003 holds the 80-letter protein, longer than a line.
    RightWidget *pane = showGene(widget, QStringLiteral("1003"), database.get());
    auto *browser = pane->findChild<TextBrowser *>();
    QTextDocument *document = browser->document();

    QTextBlock block = document->begin();
    // The sequence blocks follow this title and run until the next empty block.
    while (block.isValid() && block.text() != QStringLiteral("Amino Acid Sequence:"))
        block = block.next();
    QVERIFY(block.isValid());
    QString shown;
    int lines = 0;
    for (block = block.next(); block.isValid() && !block.text().isEmpty(); block = block.next()) {
        // Forces the document layout to lay out this block, so its QTextLayout has lines to count.
        document->documentLayout()->blockBoundingRect(block);
        const QFont font = block.begin().fragment().charFormat().font();
        QVERIFY(oneAdvance(font, block.text()));
        // The width of one letter in the block's face; once oneAdvance has passed, every letter
        // has this width.
        const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('A'));
        const QTextLayout *layout = block.layout();
        lines += layout->lineCount();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            // No line may exceed the wrap width set on the browser.
            QVERIFY(line.width() <= browser->lineWrapColumnOrWidth());
            QVERIFY(line.naturalTextWidth() <= line.width());
            shown += block.text().mid(line.textStart(), line.textLength());
            // Every line but the last must be full, with no room for another letter; the last is
            // exempt because the text ends there.
            if (shown.size() < longProtein.size())
                QVERIFY2(line.naturalTextWidth() + advance > line.width(), "a line has room for another letter");
        }
    }
    // Joining the lines' texts gives back the whole protein, so wrapping dropped no letter.
    QCOMPARE(shown, longProtein);
    // More than one line shows the text did wrap.
    QVERIFY(lines > 1);
}

void TestAnnotationPane::highlight_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // Going by the row names, mode 2 colours by domains, 3 by COGs, 0 by domain architectures and
    // 1 by COG architectures; the index is a table row in start order.
    QTest::newRow("domains, first row") << 2 << 0 << QStringList {QStringLiteral("1e-30\t120\t1\t4\t100")};
    QTest::newRow("domains, second row") << 2 << 1 << QStringList {QStringLiteral("1e-25\t110\t5\t10\t100")};
    // An index past the last row, or a negative one, highlights nothing.
    QTest::newRow("domains, past the table") << 2 << 2 << QStringList();
    QTest::newRow("COGs, first row") << 3 << 0 << QStringList {QStringLiteral("1e-20\t100\t1\t5\t100")};
    // Row 2 follows the eight-letter COG00012, so the highlight cannot assume accessions of fixed
    // length.
    QTest::newRow("COGs, after a long accession")
        << 3 << 2 << QStringList {QStringLiteral("2e-5\t57\t9\t10\t100")};
    QTest::newRow("COGs, past the table") << 3 << 3 << QStringList();
    QTest::newRow("COGs, below the table") << 3 << -1 << QStringList();
    // The architecture modes highlight rows in the same tables as the plain domain and COG modes.
    QTest::newRow("domain architectures") << 0 << 1 << QStringList {QStringLiteral("1e-25\t110\t5\t10\t100")};
    QTest::newRow("COG architectures") << 1 << 1 << QStringList {QStringLiteral("1e-10\t80\t6\t8\t100")};
}

// The highlight lands on the row of the table the colour mode colours by, from its E-value to
// its end, whatever the description holds and however long the accessions are.
void TestAnnotationPane::highlight()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    const auto database = load(true, true);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    // The colour mode is set before the gene is shown.
    colorBy(widget, mode);
    RightWidget *pane = showGene(widget, QStringLiteral("1001"), database.get());
    const QString text = pane->findChild<TextBrowser *>()->toPlainText();
    pane->highlightHit(index);
    QCOMPARE(highlighted(*pane), expected);
    // The highlight changes only formatting, so the plain text stays the same.
    QCOMPARE(pane->findChild<TextBrowser *>()->toPlainText(), text);
}

// Where the text was scrolled to, by the wheel or by dragging a slider, outlives the pane.
void TestAnnotationPane::scrollMemory()
{
    const auto database = load(true, true);
    int wheeled = 0;
    {
        MainWidget widget(database.get(), nullptr);
        setUpCentralWidget(widget);
        // A small window makes the text need a scroll bar, and qWaitForWindowExposed lets it reach
        // its real size.
        widget.resize(700, 260);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        RightWidget *pane = showGene(widget, QStringLiteral("1001"), database.get());
        QScrollBar *bar = pane->findChild<TextBrowser *>()->verticalScrollBar();
        // The layout completes later, so the scroll range is polled until it is large enough to
        // move.
        QTRY_VERIFY(bar->maximum() > 100);

        // A wheel turn down.
        auto *browser = pane->findChild<TextBrowser *>();
        const QPoint centre = browser->viewport()->rect().center();
        // An angle delta of -120 is one wheel notch towards the user, which scrolls down.
        QWheelEvent wheel(centre, browser->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(browser->viewport(), &wheel);
        wheeled = bar->value();
        QVERIFY(wheeled > 0);
        // Showing the gene again rebuilds the text, and restoreScrollPositions puts back the
        // remembered value.
        pane = showGene(widget, QStringLiteral("1001"), database.get());
        pane->restoreScrollPositions();
        bar = pane->findChild<TextBrowser *>()->verticalScrollBar();
        QCOMPARE(bar->value(), wheeled);

        // A drag of the slider.
        bar->setSliderDown(true);
        bar->setSliderPosition(wheeled + 40);
        bar->setSliderDown(false);
        pane = showGene(widget, QStringLiteral("1001"), database.get());
        pane->restoreScrollPositions();
        QCOMPARE(pane->findChild<TextBrowser *>()->verticalScrollBar()->value(), wheeled + 40);
    }
    // Written to the store when the view goes.
    QCOMPARE(genoramaSettings().value(QStringLiteral("verticalScrollBarValue")), QVariant(wheeled + 40));
    // The horizontal bar was never moved, so 0 is stored.
    QCOMPARE(genoramaSettings().value(QStringLiteral("horizontalScrollBarValue")), QVariant(0));

    // The next view finds the positions in the store.
    genoramaSettings().setValue(QStringLiteral("verticalScrollBarValue"), 30);
    MainWidget widget(database.get(), nullptr);
    setUpCentralWidget(widget);
    widget.resize(700, 260);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    RightWidget *pane = showGene(widget, QStringLiteral("1001"), database.get());
    pane->restoreScrollPositions();
    QCOMPARE(pane->findChild<TextBrowser *>()->verticalScrollBar()->value(), 30);
}

QTEST_MAIN(TestAnnotationPane)
#include "tst_annotationpane.moc"
