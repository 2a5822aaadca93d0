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
// colouring go; only genes within the radius get new ones and reach the legend.
void Neighborhood::colorBy(int mode, const Thresholds &thresholds, const int &radius, BottomWidget *legend)
{
    legend->setRowHeight(rowHeight);
    const QVector<QString> shown = database->neighborhood(centreKey, radius);
    const QList<QString> toColor = database->architecturesToColor();
    const QString decolored = database->decoloredArchitecture();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        // Intergenic spaces keep their look; of the genes, the segments go.
        Gene *gene = qgraphicsitem_cast<Gene *>(item);
        if (!gene)
            continue;
        if (gene->data(Drawing::IsSegment).toBool()) {
            Drawing::discard(gene);
            continue;
        }
        const QString key = gene->data(Drawing::GeneKey).toString();
        const QString architecture = architectureOf(mode, key, thresholds);
        if (!architecture.isEmpty() && architecture == decolored)
            database->setColored(key, false);
        if (toColor.contains(architecture))
            database->setColored(key, true);

        const bool isShown = shown.contains(key);
        QColor colour = grey;
        if (database->isColored(key) && !architecture.isEmpty())
            colour = colorOfGene(mode, key, architecture, thresholds, isShown, gene, legend);
        gene->setData(Drawing::FillColor, colour);
        if (colour != grey && isShown) {
            legend->setEntryWidth(architecture, gene->pixelWidth());
            legend->setEntryColor(architecture, colour);
            legend->countEntry(architecture);
        }
    }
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
    }
}

// The gene's arrow direction as the row shows it: mirrored rows turn every gene round.
int Neighborhood::directionInRow(const QString &key) const
{
    const int strand = database->strand(key);
    const int direction = (strand > 0) - (strand < 0);
    return isMirrored() ? -direction : direction;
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
