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

// Walks the neighbourhood at the database's maximum radius in rising genome coordinates, or
// in falling ones for a mirrored row, and places every gene after the previous one with the
// gap between them. A gene across the origin of a circular genome is measured by its first
// coordinate; where the walk wraps past the origin the two genes abut.
void Neighborhood::layOut()
{
    const int strand = database->strand(centreKey);
    if (strand == 0)
        return;
    mirrored = strand < 0;
    QVector<QString> keys = database->neighborhood(centreKey);
    if (mirrored)
        std::reverse(keys.begin(), keys.end());
    genes.reserve(keys.size());
    spaces.reserve(keys.size());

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
    spaces.append({space, key, qHash(key), false});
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
    genes.append({gene, key, qHash(key), database->recordOf(key), x, width, QColor(Qt::lightGray), false, false});
}

const Neighborhood::Window &Neighborhood::windowOf(int radius)
{
    const auto [known, isNew] = windows.try_emplace(radius);
    Window &window = known->second;
    if (!isNew)
        return window;
    const QVector<QString> shown = database->neighborhood(centreKey, radius);
    QVarLengthArray<size_t, 32> hashes;
    for (const QString &key : shown)
        hashes.append(qHash(key));
    window.size = shown.size();
    window.genes = positionsIn(shown, hashes, genes);
    window.spaces = positionsIn(shown, hashes, spaces);
    return window;
}

// The first place of each entry's key in the window. The keys of a genome share long
// prefixes, so their hashes are compared before the texts.
template <typename Entry>
QVector<int> Neighborhood::positionsIn(const QVector<QString> &shown, const QVarLengthArray<size_t, 32> &hashes,
                                       const QVector<Entry> &entries)
{
    QVector<int> positions(entries.size(), -1);
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const Entry &entry = entries.at(index);
        for (qsizetype place = 0; place < shown.size(); ++place) {
            if (hashes.at(place) == entry.keyHash && shown.at(place) == entry.key) {
                positions[index] = int(place);
                break;
            }
        }
    }
    return positions;
}

// An item already as it should be is not touched: a radius change shows or hides a few items
// of each row, and reaching each of the others cost more than the rest of the change.
template <typename Entry>
void Neighborhood::show(Entry &entry, bool on)
{
    if (entry.visible == on)
        return;
    entry.item->setVisible(on);
    entry.visible = on;
}

// The genes are visited in stacking order, the rightmost first, as the row's children list
// them: where a key stands twice in a row, the leftmost of its genes bounds the row.
void Neighborhood::applyRadius(const int &radius)
{
    const Window &window = windowOf(radius);
    int left = 0;
    int right = 0;
    int centre = 0;
    for (qsizetype index = genes.size() - 1; index >= 0; --index) {
        WholeGene &gene = genes[index];
        const int position = window.genes.at(index);
        show(gene, position >= 0);
        if (position < 0)
            continue;
        const int x = gene.x;
        const int end = x + gene.width;
        // The outermost genes of the window bound the row. A mirrored row shows the window
        // from its last key to its first, so there the first key bounds the right end.
        const bool first = position == 0;
        const bool last = position == window.size - 1;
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
        if (gene.key == centreKey)
            centre = x;
    }
    leftEnd = left - centre;
    rightEnd = right - centre;
}

// The space on the outer side of the outermost gene shown leads to a gene outside the
// radius: it never shows.
void Neighborhood::showIntergenes(bool on, const int &radius)
{
    const Window &window = windowOf(radius);
    for (qsizetype index = 0; index < spaces.size(); ++index) {
        const int position = window.spaces.at(index);
        const bool leading = mirrored ? position == window.size - 1 : position == 0;
        show(spaces[index], on && position >= 0 && !leading);
    }
}

void Neighborhood::markMembraneProteins(bool on)
{
    for (WholeGene &gene : genes) {
        if (gene.hatched == on || !database->isMembrane(gene.key))
            continue;
        gene.item->setData(Drawing::Hatched, on);
        gene.hatched = on;
    }
    // A segment carries no hatching slot until it is first marked.
    for (const Segment &segment : std::as_const(segments))
        if (database->isMembrane(segment.key))
            segment.item->setData(Drawing::Hatched, on);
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
