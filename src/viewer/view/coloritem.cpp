#include "coloritem.h"

#include "bottomwidget.h"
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

// The key and the colour are copies of the handler's own: the recolouring after a colour is
// chosen rebuilds the legend and deletes this item, so nothing of it is touched after the
// dialog.
void ColorItem::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    if (!legend)
        return;
    const QColor colour = qvariant_cast<QColor>(data(Drawing::LegendColor));
    const QString key = data(Drawing::LegendKey).toString();
    legend->chooseColor(key, colour);
}
