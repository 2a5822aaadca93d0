/*
 * Draws an intergenic space as a horizontal line from 0 to its width. A press passes the gene key
 * and the nucleotide range, both read from the item's data slots, to the owning Neighborhood.
 */
#include "intergene.h"

#include "drawing.h"
#include "neighborhood.h"

#include <QCursor>
#include <QPainter>

Intergene::Intergene(int width, int rowHeight, Neighborhood *row)
    : QGraphicsItem(row), width(width), rowHeight(rowHeight), neighborhood(row)
{
    setFlag(ItemIsSelectable);
    setCursor(Qt::PointingHandCursor);
}

QRectF Intergene::boundingRect() const
{
    // Pads the line's band by one pixel on every side for the pen. For rowHeight 24 it spans y
    // from -5 to 5: -(24/6)-1 and a height of 24/3+2.
    return QRectF(-1, -(rowHeight / 6) - 1, width + 2, rowHeight / 3 + 2);
}

void Intergene::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Drawing::outlinePen(isSelected()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawLine(QPointF(0, 0), QPointF(width, 0));
}

void Intergene::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    // Without a row, a press does nothing.
    if (!neighborhood)
        return;
    const int last = data(Drawing::LastNucleotide).toInt();
    const int first = data(Drawing::FirstNucleotide).toInt();
    neighborhood->intergeneClicked(data(Drawing::GeneKey).toString(), first, last);
}
