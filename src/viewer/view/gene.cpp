#include "gene.h"

#include "drawing.h"
#include "neighborhood.h"

#include <QBrush>
#include <QCursor>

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
