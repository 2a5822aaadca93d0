#include "gene.h"

#include "drawing.h"
#include "neighborhood.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>

Gene::Gene(int width, int rowHeight, int direction, Neighborhood *row)
    : QGraphicsItem(row), width(width), unit(Drawing::arrowUnit(rowHeight)), direction(direction),
      neighborhood(row)
{
    setFlag(ItemIsSelectable);
    setCursor(Qt::PointingHandCursor);
}

QRectF Gene::boundingRect() const
{
    return Drawing::arrowBounds(width, unit);
}

QPolygonF Gene::outline() const
{
    return Drawing::arrowOutline(width, unit, direction);
}

void Gene::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Hatching keeps the fill colour: an uncoloured membrane protein is hatched light grey.
    const Qt::BrushStyle style = data(Drawing::Hatched).toBool() ? Qt::Dense3Pattern : Qt::SolidPattern;
    const QBrush fill(qvariant_cast<QColor>(data(Drawing::FillColor)), style);
    Drawing::paintArrow(painter, outline(), fill, Drawing::outlinePen(isSelected()));
}

void Gene::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    if (!neighborhood)
        return;
    const QString id = data(Drawing::GeneKey).toString();
    // Whole genes carry no row: theirs reads 0.
    const int row = data(Drawing::RowY).toInt();
    if (data(Drawing::IsWholeGene).toBool())
        neighborhood->geneClicked(id, row);
    else if (data(Drawing::IsSegment).toBool())
        neighborhood->segmentClicked(id, data(Drawing::HitIndex).toInt(), row);
}

// The event stays accepted and nothing here runs after the menu: a colour chosen from it
// recolours the row, which deletes a segment, maybe this very one.
void Gene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (QGraphicsScene *itemScene = scene())
        itemScene->clearSelection();
    setSelected(true);
    if (neighborhood)
        neighborhood->showGeneMenu(event->screenPos());
}
