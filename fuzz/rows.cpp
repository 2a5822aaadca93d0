// A genome of fuzzed length and fuzzed protein headers, loaded as a list of all its genes and
// drawn as the main window draws a load: the rows in the genome table and in the taxonomy
// tree, with intergenic spaces, coloured by domains (segments from the fuzzed hits), then
// clicked, genes and spaces, as the user clicks them. Coordinates anywhere in the int range
// must neither overflow (the sanitizers watch) nor lose a row its place; every space names the
// bases beside its genes, and every annotation shows the very bases the database cuts.
//
// The input is cut at the line "%%" into three pieces:
//   0  the genome's length in bases (at most maxGenomeLength), then optionally its
//      definition line, its lineage and the radius shown (1 to 10, else 4)
//   1  the protein file: header lines, each followed by its sequence line; field 9, the
//      genome accession, is set to the genome's, so that the sequences are cut from it
//   2  the Pfam hit file
#include "fuzzsupport.h"

#include "centralwidget.h"
#include "database.h"
#include "settings.h"
#include "viewitems.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <limits>

namespace {

const char accession[] = "NC_000001";
// Long enough for a space's bases to fill many paragraphs of the pane, short enough for
// inputs to follow one another quickly.
const int maxGenomeLength = 1 << 15;
const qsizetype maxGenes = 32;
// Clicks of each kind per input; every one lays out a text of up to two genome lengths.
const int clicksOfEachKind = 2;

// Bases with no period a misplaced cut could hide behind.
QByteArray genomeBases(int length)
{
    static QByteArray bases;
    if (bases.isEmpty()) {
        bases.resize(maxGenomeLength);
        quint32 state = 1;
        for (char &base : bases) {
            state = state * 1103515245u + 12345u;
            base = "acgt"[(state >> 16) & 3];
        }
    }
    return bases.left(length);
}

struct Genome
{
    QByteArray gis;
    QByteArray ids;
    QByteArray proteins;
    QStringList keys;
};

Genome genomeOf(QByteArrayView proteinPiece)
{
    Genome genome;
    const QList<QByteArrayView> lines = fuzz::linesOf(proteinPiece);
    for (qsizetype line = 0; line < lines.size() && genome.keys.size() < maxGenes; line += 2) {
        QList<QByteArray> fields = lines.at(line).toByteArray().split('|');
        while (fields.size() < 10)
            fields.append(QByteArray());
        fields[9] = accession;
        genome.gis += fields.at(1) + '\n';
        genome.ids += fields.at(3) + '\n';
        genome.proteins += fields.join('|') + '\n' + lines.value(line + 1).toByteArray() + "\n\n";
        genome.keys.append(QString::fromUtf8(fields.at(1)));
    }
    return genome;
}

class Fixture
{
public:
    Fixture()
    {
        fuzz::ensureApplication();
        QDir(folder.path()).mkdir(QString::fromLatin1(accession));
    }

    QString root() const { return folder.path(); }
    QString file(const char *format) const
    {
        return QDir(folder.path()).filePath(QStringLiteral("%1/").arg(QLatin1String(accession))
                                            + QString::fromLatin1(format).arg(QLatin1String(accession)));
    }
    QString listPath() const { return QDir(folder.path()).filePath(QStringLiteral("list.txt")); }

private:
    QTemporaryDir folder;
};

void writeGenome(const Fixture &fixture, const QList<QByteArrayView> &pieces, const Genome &genome)
{
    const QList<QByteArrayView> settings = fuzz::linesOf(pieces.value(0));
    const int length = qBound(0, QString::fromUtf8(settings.value(0)).toInt(), maxGenomeLength);
    const QByteArray definition
        = settings.size() > 1 ? settings.at(1).toByteArray() : "Testus fuzzii, complete genome";
    const QByteArray lineage = settings.size() > 2 ? settings.at(2).toByteArray() : "Bacteria; Firmicutes; Bacilli";
    fuzz::writeFile(fixture.file("g_%1.fasta"), QByteArray(">0|") + accession + "|Testus fuzzii|" + lineage
                                                    + '|' + definition + '\n' + genomeBases(length) + '\n');
    fuzz::writeFile(fixture.file("a_%1.gis"), genome.gis);
    fuzz::writeFile(fixture.file("a_%1.ids"), genome.ids);
    fuzz::writeFile(fixture.file("p_%1.fasta"), genome.proteins);
    fuzz::writeFile(fixture.file("d_%1.txt"), pieces.value(2));
    fuzz::writeFile(fixture.file("c_%1.txt"), QByteArrayView());
    fuzz::writeFile(fixture.file("m_%1.txt"), QByteArrayView());
    fuzz::writeFile(fixture.listPath(), genome.gis);
}

int radiusOf(const QList<QByteArrayView> &pieces)
{
    const int radius = QString::fromUtf8(fuzz::linesOf(pieces.value(0)).value(3)).toInt();
    return radius >= 1 && radius <= 10 ? radius : 4;
}

int nucleotideAfter(int coordinate)
{
    return coordinate < std::numeric_limits<int>::max() ? coordinate + 1 : coordinate;
}

// Every gene and space stays where rows keep them, a gene is as wide as its length says, and
// a space is named by the bases beside the gene that made it: in a forward row it ends
// before that gene begins, in a mirrored one it begins after that gene ends.
void checkRows(const MainWidget &widget, Database &database)
{
    const QList<Neighborhood *> rows = ViewItems::itemsOf<Neighborhood>(ViewItems::scene(&widget));
    for (const Neighborhood *row : rows) {
        fuzz::require(qAbs(row->xOffset()) <= Drawing::farthestPixel, "a row stands within its bounds");
        const QList<QGraphicsItem *> items = row->childItems();
        for (const QGraphicsItem *item : items) {
            if (item->data(Drawing::IsSegment).toBool())
                continue;
            fuzz::require(qAbs(item->x()) <= Drawing::farthestPixel,
                          "an item stands within its row's bounds");
            const QString key = item->data(Drawing::GeneKey).toString();
            if (const Gene *gene = qgraphicsitem_cast<const Gene *>(item)) {
                const int width = gene->pixelWidth();
                fuzz::require(width == Drawing::pixels(database.geneLength(key)) && width > 0,
                              "a gene is as wide as its length");
                continue;
            }
            const int first = item->data(Drawing::FirstNucleotide).toInt();
            const int last = item->data(Drawing::LastNucleotide).toInt();
            fuzz::require(last == database.start(key) - 1 || first == nucleotideAfter(database.end(key)),
                          "a space is named by the bases beside its gene");
        }
    }
}

// What the pane shows under a label, up to the next empty line, without its line breaks.
QString shownUnder(const QString &text, const QString &label)
{
    const qsizetype start = text.lastIndexOf(label + QLatin1Char('\n'));
    fuzz::require(start >= 0, "the annotation has its sequence labels");
    const qsizetype from = start + label.size() + 1;
    const qsizetype end = text.indexOf(QStringLiteral("\n\n"), from);
    return text.mid(from, end < 0 ? -1 : end - from).remove(QLatin1Char('\n'));
}

// Sequences of printable ASCII show as written; other characters may stand for line breaks.
bool isPrintable(const QString &text)
{
    for (const QChar character : text)
        if (character.unicode() < 0x20 || character.unicode() >= 0x7f)
            return false;
    return true;
}

void clickSpaces(MainWidget &widget, Database &database)
{
    int clicks = 0;
    const QList<Intergene *> spaces = ViewItems::itemsOf<Intergene>(ViewItems::scene(&widget));
    for (const Intergene *space : spaces) {
        if (!space->isVisible() || clicks++ == clicksOfEachKind)
            break;
        const QString key = space->data(Drawing::GeneKey).toString();
        const int first = space->data(Drawing::FirstNucleotide).toInt();
        const int last = space->data(Drawing::LastNucleotide).toInt();
        widget.intergeneClicked(key, first, last);
        const QString bases = database.intergeneSequence(key, first, last);
        const QString text = shownText(widget);
        fuzz::require(shownUnder(text, QStringLiteral("Nucleotide Sequence (5'-3'):")) == bases,
                      "a space shows the bases the database cuts");
        fuzz::require(shownUnder(text, QStringLiteral("Nucleotide Sequence (3'-5'):"))
                          == Database::reverseComplement(bases),
                      "a space shows the other strand of its bases");
    }
}

void clickGenes(MainWidget &widget, Database &database)
{
    int clicks = 0;
    const QList<Gene *> genes = ViewItems::itemsOf<Gene>(ViewItems::scene(&widget));
    for (const Gene *gene : genes) {
        if (!gene->isVisible() || !gene->data(Drawing::IsWholeGene).toBool())
            continue;
        if (clicks++ == clicksOfEachKind)
            break;
        const QString key = gene->data(Drawing::GeneKey).toString();
        widget.geneClicked(key, 0);
        const QString text = shownText(widget);
        fuzz::require(shownUnder(text, QStringLiteral("Nucleotide Sequence:")) == database.geneSequence(key),
                      "a gene shows the bases the database cuts");
        const QString aminoAcids = database.sequence(key);
        if (isPrintable(aminoAcids) && !aminoAcids.contains(QStringLiteral("\n\n")))
            fuzz::require(shownUnder(text, QStringLiteral("Amino Acid Sequence:")) == aminoAcids,
                          "a gene shows its amino acids");
    }
}

// The whole drawing, every item painted however far out it lies, into a small image.
void paint(const MainWidget &widget)
{
    static QImage image(160, 90, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    ViewItems::scene(&widget)->render(&painter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Fixture fixture;
    const QList<QByteArrayView> pieces = fuzz::piecesOf(fuzz::bytesOf(data, size));
    const Genome genome = genomeOf(pieces.value(1));
    writeGenome(fixture, pieces, genome);

    // One Database serves every input, as one serves the whole life of the program; like the
    // application, it is never deleted, as the widgets it would take with it outlive Qt's
    // own state at exit.
    static Database &database = *new Database(fixture.root(), 10, nullptr);
    database.setUpdatesEnabled(false);
    if (!database.loadList(fixture.listPath()))
        return 0;
    fuzz::require(database.loadAnnotation(1), "a readable hit file loads");
    {
        MainWidget widget(&database, nullptr);
        setUpCentralWidget(widget, radiusOf(pieces));
        widget.showIntergenes(true);
        widget.colorByDomains();
        checkRows(widget, database);
        paint(widget);
        clickSpaces(widget, database);
        clickGenes(widget, database);

        widget.showTaxonomyTree();
        widget.relayout();
        widget.showIntergenes(true);
        widget.colorByDomains();
        checkRows(widget, database);
        paint(widget);
    }
    // Every accession of the hits gets a colour; a store that grew with every input would
    // make each input slower to colour than the last.
    genoramaSettings().clear();
    return 0;
}
