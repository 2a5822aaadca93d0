/*
 * An unpainted item whose square bounding rectangle stands just above its origin.
 */
#include "stretchitem.h"

StretchItem::StretchItem(int size, QGraphicsItem *parent) : QGraphicsItem(parent), size(size)
{
}

QRectF StretchItem::boundingRect() const
{
    return QRectF(0, -size, size, size);
}

void StretchItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
