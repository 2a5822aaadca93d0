#pragma once

#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>

class QBrush;
class QGraphicsItem;
class QGraphicsView;
class QPainter;

// What every item of the neighbourhood drawing and of the colour legend agrees on: the
// scale, the arrow geometry, the outline pen and the meaning of the item data slots.
namespace Drawing {

// One pixel stands for this many nucleotides. Widths and positions are whole pixels, cut by
// integer division, so neighbouring genes can abut, overlap or leave gaps of one pixel.
constexpr int nucleotidesPerPixel = 20;
// The arrow unit is this fraction of the row height: a body three units high, a head five.
constexpr int unitsPerRowHeight = 6;

inline int pixels(int nucleotides)
{
    return nucleotides / nucleotidesPerPixel;
}

// How far, in pixels either way, a row places its items from its first gene. No genome of
// int coordinates reaches so far (2^28 pixels are 5 billion nucleotides); genes longer than
// their genome that overlap one another can, each moving the row on by its whole width, and
// such a row piles its last items up at the bound. So every sum and difference of positions,
// widths and extents of rows, and the scene's width, stays within an int.
constexpr int farthestPixel = 1 << 28;

inline int rowPixel(qint64 x)
{
    return int(std::clamp<qint64>(x, -farthestPixel, farthestPixel));
}

inline int arrowUnit(int rowHeight)
{
    return rowHeight / unitsPerRowHeight;
}

// The item data slots (QGraphicsItem::setData). Two slots mean something else on a legend
// arrow than on the items of a row; both names are given.
enum DataKey {
    GeneKey = 0, // QString: the gene key of a gene, segment or (right-hand) intergene
    LegendKey = 0, // QString: accession or architecture of a legend arrow
    HitIndex = 1, // int: the index of a segment's hit in its gene's filtered hits
    LegendColor = 1, // QColor: the colour of a legend arrow
    IsIntergene = 2, // bool
    IsWholeGene = 3, // bool
    IsSegment = 4, // bool
    Hatched = 5, // bool
    FillColor = 6, // QColor
    FirstNucleotide = 7, // int: first nucleotide of an intergenic space
    LastNucleotide = 8, // int: last nucleotide of an intergenic space
    RowY = 9, // double: scene y of a segment's row; whole genes carry none
};

// The closed outline of an arrow (direction > 0 right, < 0 left) or of a box (0), lying
// between y = -5 * unit and y = 0. Narrow arrows keep their points: nothing is clamped.
QPolygonF arrowOutline(int width, int unit, int direction);
// The rectangle around an arrow outline, one pixel wider on every side for the pen.
QRectF arrowBounds(int width, int unit);
// Dark grey and thin, or dotted dark red and thicker while the item is selected.
QPen outlinePen(bool selected);
// Fills the outline, then draws it; the painter's own brush stays as it is.
void paintArrow(QPainter *painter, const QPolygonF &outline, const QBrush &fill, const QPen &pen);

// The drawing's fixed colours (black and grey texts, dark outlines, light grey genes) are
// meant for paper, as its PDF pages are. A view whose palette has a base they do not read
// on, as a dark desktop's, shows them on white; any other view keeps its palette's base.
void showOnPaper(QGraphicsView *view);

// Takes an item out of its scene, then deletes it. An item deleted while in its scene leaves
// the scene's index with a purge to do, a walk over every item of the scene, at the next item
// added; recolouring rows that replace their segments, one row after another, then walked
// the whole scene once per row.
void discard(QGraphicsItem *item);

} // namespace Drawing
