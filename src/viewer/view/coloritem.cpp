#include "coloritem.h"

#include "drawing.h"

#include <QBrush>
#include <QCursor>

ColorItem::ColorItem(int width, int rowHeight, BottomWidget *legend)
    : width(width), unit(Drawing::arrowUnit(rowHeight)), legend(legend)
{
    setCursor(Qt::PointingHandCursor);
}

QRectF ColorItem::boundingRect() const
{
    return Drawing::arrowBounds(width, unit);
}

void ColorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QBrush fill(qvariant_cast<QColor>(data(Drawing::LegendColor)), Qt::SolidPattern);
    Drawing::paintArrow(painter, Drawing::arrowOutline(width, unit, 1), fill, Drawing::outlinePen(false));
}
