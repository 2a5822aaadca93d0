#include "neighborhood.h"

#include "database.h"
#include "drawing.h"
#include "gene.h"
#include "graphicsscene.h"
#include "intergene.h"

#include <algorithm>
#include <limits>

using Drawing::pixels;

namespace {

// A last or first coordinate below one pixel still marks a gene that came before.
int boundaryPixel(int coordinate)
{
    const int pixel = pixels(coordinate);
    return pixel == 0 ? 1 : pixel;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// A gene that ends at the last coordinate an int holds has no nucleotide after it: the space
// after it is taken to begin where the gene ends.
int nucleotideAfter(int coordinate)
{
    return coordinate < std::numeric_limits<int>::max() ? coordinate + 1 : coordinate;
}

} // namespace

Neighborhood::Neighborhood(const QString &centreKey, const int &rowHeight, Database *database,
                           GraphicsScene *scene)
    : centreKey(centreKey), rowHeight(rowHeight), database(database), graphicsScene(scene)
{
    layOut();
}

QRectF Neighborhood::boundingRect() const
{
    return QRectF();
}

void Neighborhood::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

bool Neighborhood::isMirrored() const
{
    return database->strand(centreKey) < 0;
}

// Walks the neighbourhood at the database's maximum radius in rising genome coordinates, or
// in falling ones for a mirrored row, and places every gene after the previous one with the
// gap between them. A gene across the origin of a circular genome is measured by its first
// coordinate; where the walk wraps past the origin the two genes abut.
void Neighborhood::layOut()
{
    const int strand = database->strand(centreKey);
    if (strand == 0)
        return;
    QVector<QString> keys = database->neighborhood(centreKey);
    if (strand < 0)
        std::reverse(keys.begin(), keys.end());

    qint64 x = 0;
    int previousBoundary = 0;
    int previousNucleotide = 0;
    int z = keys.size();
    for (const QString &key : keys) {
        const int width = pixels(database->geneLength(key));
        const Step step = strand > 0 ? forwardStep(key, width, previousBoundary, previousNucleotide)
                                     : mirroredStep(key, width, previousBoundary, previousNucleotide);
        if (step.gap > 0)
            addIntergene(key, step, Drawing::rowPixel(x));
        x += step.gap;
        if (width > 0)
            addGene(key, width, step.direction, Drawing::rowPixel(x), z--);
        if (key == centreKey)
            centreOffset = -Drawing::rowPixel(x);
        x += width;
        previousBoundary = step.boundary;
        previousNucleotide = step.nextNucleotide;
    }
}

Neighborhood::Step Neighborhood::forwardStep(const QString &key, int width, int previousBoundary,
                                             int previousNucleotide) const
{
    const int start = database->start(key);
    const int end = database->end(key);
    Step step {boundaryPixel(end), 0, previousNucleotide, start - 1, nucleotideAfter(end),
               database->strand(key)};
    if (previousBoundary == 0)
        return step;
    if (step.boundary > previousBoundary)
        step.gap = step.boundary - previousBoundary - width;
    else if (pixels(start) > previousBoundary)
        step.gap = pixels(start) - previousBoundary;
    return step;
}

Neighborhood::Step Neighborhood::mirroredStep(const QString &key, int width, int previousBoundary,
                                              int previousNucleotide) const
{
    const int start = database->start(key);
    const int end = database->end(key);
    Step step {boundaryPixel(start), 0, nucleotideAfter(end), previousNucleotide, start - 1,
               -sign(database->strand(key))};
    if (previousBoundary == 0)
        return step;
    if (step.boundary < previousBoundary)
        step.gap = previousBoundary - step.boundary - width;
    else if (pixels(end) < previousBoundary)
        step.gap = previousBoundary - pixels(end);
    return step;
}

void Neighborhood::addIntergene(const QString &key, const Step &step, int x)
{
    auto *space = new Intergene(step.gap, rowHeight, this);
    space->setData(Drawing::GeneKey, key);
    space->setData(Drawing::IsIntergene, true);
    space->setData(Drawing::FirstNucleotide, step.firstFree);
    space->setData(Drawing::LastNucleotide, step.lastFree);
    // About the middle of the gene bodies.
    space->setPos(x, -rowHeight * 2.5 / 6.0);
    space->setVisible(false);
}

void Neighborhood::addGene(const QString &key, int width, int direction, int x, int z)
{
    auto *gene = new Gene(width, rowHeight, direction, this);
    gene->setData(Drawing::GeneKey, key);
    gene->setData(Drawing::IsWholeGene, true);
    gene->setData(Drawing::Hatched, false);
    gene->setData(Drawing::FillColor, QColor(Qt::lightGray));
    gene->setPos(x, 0);
    gene->setVisible(false);
    // The leftmost of overlapping genes lies on top.
    gene->setZValue(z);
}

void Neighborhood::applyRadius(const int &radius)
{
    const QVector<QString> shown = database->neighborhood(centreKey, radius);
    const bool mirrored = isMirrored();
    int left = 0;
    int right = 0;
    int centre = 0;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        const Gene *gene = qgraphicsitem_cast<Gene *>(item);
        if (!gene || !gene->data(Drawing::IsWholeGene).toBool())
            continue;
        const QString key = gene->data(Drawing::GeneKey).toString();
        const qsizetype position = shown.indexOf(key);
        item->setVisible(position >= 0);
        if (position < 0)
            continue;
        const int x = int(gene->x());
        const int end = x + gene->pixelWidth();
        // The outermost genes of the window bound the row. A mirrored row shows the window
        // from its last key to its first, so there the first key bounds the right end.
        const bool first = position == 0;
        const bool last = position == shown.size() - 1;
        if (mirrored) {
            if (first)
                right = end;
            if (last)
                left = x;
        } else {
            if (first)
                left = x;
            if (last)
                right = end;
        }
        if (key == centreKey)
            centre = x;
    }
    leftEnd = left - centre;
    rightEnd = right - centre;
}

// The space on the outer side of the outermost gene shown leads to a gene outside the
// radius: it never shows.
void Neighborhood::showIntergenes(bool on, const int &radius)
{
    const QVector<QString> shown = database->neighborhood(centreKey, radius);
    const bool mirrored = isMirrored();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() != Intergene::Type)
            continue;
        const qsizetype position = shown.indexOf(item->data(Drawing::GeneKey).toString());
        const bool leading = mirrored ? position == shown.size() - 1 : position == 0;
        item->setVisible(on && position >= 0 && !leading);
    }
}

void Neighborhood::markMembraneProteins(bool on)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *item : children) {
        if (item->type() == Intergene::Type)
            continue;
        if (database->isMembrane(item->data(Drawing::GeneKey).toString()))
            item->setData(Drawing::Hatched, on);
    }
}

void Neighborhood::geneClicked(const QString &id, const int &row)
{
    if (graphicsScene)
        graphicsScene->geneClicked(id, row);
}

void Neighborhood::segmentClicked(const QString &id, const int &index, const int &row)
{
    if (graphicsScene)
        graphicsScene->segmentClicked(id, index, row);
}

void Neighborhood::intergeneClicked(const QString &id, const int &first, const int &last)
{
    if (graphicsScene)
        graphicsScene->intergeneClicked(id, first, last);
}

void Neighborhood::showGeneMenu(const QPoint &screenPosition)
{
    if (graphicsScene)
        graphicsScene->showGeneMenu(screenPosition);
}
