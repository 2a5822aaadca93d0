// The colour operations of a row, its domain and COG segments, and the colour store.
#include "neighborhood.h"

#include "bottomwidget.h"
#include "colormode.h"
#include "database.h"
#include "domainhit.h"
#include "drawing.h"
#include "gene.h"
#include "settings.h"

#include <QGraphicsScene>

#include <cstdlib>
#include <utility>

namespace {

const QColor grey(Qt::lightGray);

// The part of a gene's pixels that so many of its protein's amino acids take. Hit positions
// come from a file and may lie far beyond the protein, so the product is taken wide and
// the result kept where rows keep their items.
int scaledPixels(qint64 aminoAcids, int pixels, int proteinLength)
{
    return Drawing::rowPixel(aminoAcids * pixels / proteinLength);
}

} // namespace

void Neighborhood::colorByDomainArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                              const int &maximumOverlapping, const int &trustworthyBitScore,
                                              const int &radius, BottomWidget *legend)
{
    colorBy(ColorMode::DomainArchitectures,
            {minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore}, radius,
            legend);
}

void Neighborhood::colorByCOGArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                           const int &maximumOverlapping, const int &trustworthyBitScore,
                                           const int &radius, BottomWidget *legend)
{
    colorBy(ColorMode::CogArchitectures,
            {minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore}, radius,
            legend);
}

void Neighborhood::colorByDomains(const int &minimumBitScore, const int &minimumRelativeLength,
                                  const int &maximumOverlapping, const int &trustworthyBitScore,
                                  const int &radius, BottomWidget *legend)
{
    colorBy(ColorMode::Domains,
            {minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore}, radius,
            legend);
}

void Neighborhood::colorByCOGs(const int &minimumBitScore, const int &minimumRelativeLength,
                               const int &maximumOverlapping, const int &trustworthyBitScore,
                               const int &radius, BottomWidget *legend)
{
    colorBy(ColorMode::Cogs,
            {minimumBitScore, minimumRelativeLength, maximumOverlapping, trustworthyBitScore}, radius,
            legend);
}

// Every whole gene of the row is repainted, also outside the radius: its colour flag follows
// the decoloured architecture and the architectures to colour, and it is painted in colour
// while the flag is set and it has an architecture in this mode. The segments of the last
// colouring go; only genes within the radius get new ones and reach the legend. The genes
// are visited in stacking order, the rightmost first, as the row's children list them: the
// legend keeps the first width reported for a key, and new colours are drawn in this order.
void Neighborhood::colorBy(int mode, const Thresholds &thresholds, const int &radius, BottomWidget *legend)
{
    legend->setRowHeight(rowHeight);
    const Window &window = windowOf(radius);
    const QVector<QString> &ofGenes = architecturesOf(mode, thresholds);
    const QSet<QString> toColor = architecturesToColor();
    const QString decolored = database->decoloredArchitecture();
    const QVector<Segment> old = std::exchange(segments, {});
    for (qsizetype index = genes.size() - 1; index >= 0; --index) {
        WholeGene &gene = genes[index];
        const QString &architecture = ofGenes.at(index);
        if (!architecture.isEmpty() && architecture == decolored)
            database->setColoredAt(gene.record, false);
        if (!toColor.isEmpty() && toColor.contains(architecture))
            database->setColoredAt(gene.record, true);

        const bool isShown = window.genes.at(index) >= 0;
        QColor colour = grey;
        if (database->isColoredAt(gene.record) && !architecture.isEmpty())
            colour = colorOfGene(mode, gene.key, architecture, thresholds, isShown, gene.item, legend);
        fill(gene, colour);
        if (colour != grey && isShown) {
            legend->setEntryWidth(architecture, gene.width);
            legend->setEntryColor(architecture, colour);
            legend->countEntry(architecture);
        }
    }
    for (const Segment &segment : old)
        Drawing::discard(segment.item);
}

bool Neighborhood::Thresholds::operator==(const Thresholds &other) const
{
    return minimumBitScore == other.minimumBitScore && minimumRelativeLength == other.minimumRelativeLength
        && maximumOverlapping == other.maximumOverlapping && trustworthyBitScore == other.trustworthyBitScore;
}

const QVector<QString> &Neighborhood::architecturesOf(int mode, const Thresholds &thresholds)
{
    const int type = ColorMode::annotationType(mode);
    Architectures &known = architectures[type - 1];
    if (known.taken && known.thresholds == thresholds)
        return known.ofGenes;
    known.ofGenes.clear();
    known.ofGenes.reserve(genes.size());
    for (const WholeGene &gene : std::as_const(genes))
        known.ofGenes.append(architectureOf(mode, gene.key, thresholds));
    known.thresholds = thresholds;
    known.taken = database->isAnnotationComplete(type);
    return known.ofGenes;
}

QSet<QString> Neighborhood::architecturesToColor() const
{
    if (currentPass && currentPass->toColor)
        return *currentPass->toColor;
    const QList<QString> listed = database->architecturesToColor();
    const QSet<QString> toColor(listed.cbegin(), listed.cend());
    if (currentPass)
        currentPass->toColor = toColor;
    return toColor;
}

// A fill already in the slot is not written again.
void Neighborhood::fill(WholeGene &gene, const QColor &colour)
{
    if (gene.fill == colour)
        return;
    gene.item->setData(Drawing::FillColor, colour);
    gene.fill = colour;
}

QString Neighborhood::architectureOf(int mode, const QString &key, const Thresholds &thresholds) const
{
    if (ColorMode::annotationType(mode) == 2)
        return database->cogArchitecture(key, thresholds.minimumBitScore, thresholds.minimumRelativeLength,
                                         thresholds.maximumOverlapping, thresholds.trustworthyBitScore);
    return database->domainArchitecture(key, thresholds.minimumBitScore, thresholds.minimumRelativeLength,
                                        thresholds.maximumOverlapping, thresholds.trustworthyBitScore);
}

QList<DomainHit> Neighborhood::hitsOf(int mode, const QString &key, const Thresholds &thresholds) const
{
    if (ColorMode::annotationType(mode) == 2)
        return database->cogs(key, thresholds.minimumBitScore, thresholds.minimumRelativeLength,
                              thresholds.maximumOverlapping, thresholds.trustworthyBitScore);
    return database->domains(key, thresholds.minimumBitScore, thresholds.minimumRelativeLength,
                             thresholds.maximumOverlapping, thresholds.trustworthyBitScore);
}

// By single domains or COGs, a gene of several hits is light grey under segments of its
// hits' colours; any other coloured gene takes its architecture's colour (for one hit, that
// accession's).
QColor Neighborhood::colorOfGene(int mode, const QString &key, const QString &architecture,
                                 const Thresholds &thresholds, bool shown, QGraphicsItem *gene,
                                 BottomWidget *legend)
{
    if (!ColorMode::bySingleHits(mode))
        return colorOf(architecture);
    const QList<DomainHit> hits = hitsOf(mode, key, thresholds);
    if (hits.size() < 2)
        return colorOf(architecture);
    if (shown)
        addSegments(hits, gene, legend);
    return grey;
}

// The segments run in protein order from the gene's tail to its head and together span the
// whole gene; the last one carries the head. A protein without a sequence gives no scale
// for its hits: its gene stays grey without segments. A gene on no strand is drawn as a box
// and its segments run left to right, the last one a box too.
void Neighborhood::addSegments(const QList<DomainHit> &hits, QGraphicsItem *gene, BottomWidget *legend)
{
    const QString key = gene->data(Drawing::GeneKey).toString();
    const int aminoAcids = database->proteinLength(key);
    if (aminoAcids <= 0)
        return;
    const int pixels = Drawing::pixels(database->geneLength(key));
    const int geneX = int(gene->x());
    const int direction = directionInRow(key);
    const bool leftward = direction < 0;
    const int last = int(hits.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        int width = 0;
        int x = 0;
        if (index == 0) {
            width = scaledPixels(segmentRight(index, hits), pixels, aminoAcids) + 1;
            x = leftward ? geneX + pixels - width : geneX;
        } else if (index < last) {
            const int left = segmentLeft(index, hits);
            width = scaledPixels(qint64(segmentRight(index, hits)) - left + 1, pixels, aminoAcids) + 1;
            const int before = scaledPixels(left, pixels, aminoAcids) + 1;
            x = leftward ? geneX + pixels - width - before + 1 : geneX + before - 1;
        } else {
            width = scaledPixels(qint64(aminoAcids) - segmentLeft(index, hits) + 1, pixels, aminoAcids) + 1;
            x = leftward ? geneX : geneX + pixels - width;
        }
        if (width <= 0)
            continue;
        const QColor colour = segmentColor(index, hits, width, legend);
        auto *segment = new Gene(width, rowHeight, index == last ? direction : 0, this);
        segment->setData(Drawing::GeneKey, key);
        segment->setData(Drawing::HitIndex, index);
        segment->setData(Drawing::IsSegment, true);
        segment->setData(Drawing::FillColor, colour);
        segment->setData(Drawing::RowY, gene->scenePos().y());
        segment->setPos(x, 0);
        // Above every whole gene of a row.
        segment->setZValue(2 * database->maximumRadius() + 1 + index + 1);
        segments.append({segment, key});
    }
}

// The gene's arrow direction as the row shows it: mirrored rows turn every gene round.
int Neighborhood::directionInRow(const QString &key) const
{
    const int strand = database->strand(key);
    const int direction = (strand > 0) - (strand < 0);
    return mirrored ? -direction : direction;
}

// Halfway between two hits lies between their ends, within an int; the gap or overlap on
// the way there may not.
int Neighborhood::segmentLeft(const int &index, const QList<DomainHit> &hits)
{
    const DomainHit hit = hits.value(index);
    return int(hit.start() - (qint64(hit.start()) - hits.value(index - 1).end() - 1) / 2);
}

int Neighborhood::segmentRight(const int &index, const QList<DomainHit> &hits)
{
    const DomainHit hit = hits.value(index);
    return int(hit.end() + (qint64(hits.value(index + 1).start()) - hit.end() - 1) / 2);
}

// Every segment made reaches the legend, whatever its colour.
QColor Neighborhood::segmentColor(const int &index, const QList<DomainHit> &hits, const int &width,
                                  BottomWidget *legend)
{
    const QString accession = hits.value(index).accession();
    const QColor colour = colorOf(accession);
    legend->setEntryWidth(accession, width);
    legend->setEntryColor(accession, colour);
    legend->countEntry(accession);
    return colour;
}

// A key without a colour gets a random one, stored at once, so that it keeps it in every
// row and in later runs.
QColor Neighborhood::colorOf(const QString &key)
{
    QColor colour = storedColor(key);
    if (!colour.isValid()) {
        colour = randomColor();
        storeColor(key, colour);
    }
    return colour;
}

Neighborhood::ColoringPass *Neighborhood::currentPass = nullptr;

Neighborhood::ColoringPass::ColoringPass() : settings(genoramaSettings()), outer(currentPass)
{
    currentPass = this;
}

Neighborhood::ColoringPass::~ColoringPass()
{
    currentPass = outer;
}

void Neighborhood::storeColor(const QString &key, const QColor &colour)
{
    if (!currentPass) {
        genoramaSettings().setValue(key, colour);
        return;
    }
    currentPass->settings.setValue(key, colour);
    currentPass->colours.insert(key, colour);
}

QColor Neighborhood::storedColor(const QString &key)
{
    if (!currentPass)
        return qvariant_cast<QColor>(genoramaSettings().value(key));
    const auto known = currentPass->colours.constFind(key);
    if (known != currentPass->colours.cend())
        return known.value();
    const QColor colour = qvariant_cast<QColor>(currentPass->settings.value(key));
    currentPass->colours.insert(key, colour);
    return colour;
}

QColor Neighborhood::randomColor()
{
    const int red = std::rand() % 255;
    const int green = std::rand() % 255;
    const int blue = std::rand() % 255;
    return QColor(red, green, blue, 255);
}
