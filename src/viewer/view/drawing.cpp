/*
 * Builds the shapes and pens that the rows and the legend share. arrowOutline gives the polygon,
 * arrowBounds the box around it, outlinePen the pen, and paintArrow fills and strokes the polygon.
 * showOnPaper picks a view's background from the contrast of the fixed text colours, and discard
 * removes an item from its scene before deleting it.
 */
#include "drawing.h"

#include "contrast.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

namespace Drawing {

QPolygonF arrowOutline(int width, int unit, int direction)
{
    const double w = width;
    const double a = unit;
    if (direction > 0) {
        const double neck = w - a * 1.5;
        // Body from -a to -4a; the head starts at the neck, 1.5 units before the end, spans -5a to
        // 0 and has its tip at -2.5a. Width 60 with unit 5 gives neck 52.5 and tip (60, -12.5).
        return QPolygonF({{0, -a},
                          {neck, -a},
                          {neck, 0},
                          {w, 2.5 * -a},
                          {neck, -5.0 * a},
                          {neck, -4.0 * a},
                          {0, -4.0 * a},
                          {0, -a}});
    }
    if (direction < 0) {
        // The neck is two units from x 0 whatever the width, and the tip lies at x 0.
        const double neck = 2.0 * a;
        return QPolygonF({{neck, 0},
                          {neck, -a},
                          {w, -a},
                          {w, -4.0 * a},
                          {neck, -4.0 * a},
                          {neck, -5.0 * a},
                          {0, 2.5 * -a},
                          {neck, 0}});
    }
    // Only the three-unit body, without a head.
    return QPolygonF({{0, -a}, {w, -a}, {w, -4.0 * a}, {0, -4.0 * a}, {0, -a}});
}

QRectF arrowBounds(int width, int unit)
{
    // Runs from y -5 * unit - 1 to 1 and from x -1 to width + 1.
    return QRectF(-1, -5 * unit - 1, width + 2, 5 * unit + 2);
}

QPen outlinePen(bool selected)
{
    QPen pen(QBrush(Qt::darkGray, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (selected) {
        pen.setColor(Qt::darkRed);
        pen.setWidth(2);
        pen.setStyle(Qt::DotLine);
    }
    return pen;
}

void paintArrow(QPainter *painter, const QPolygonF &outline, const QBrush &fill, const QPen &pen)
{
    // Antialiasing and the pen stay set on the painter after the call.
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addPolygon(outline);
    painter->fillPath(path, fill);
    painter->setPen(pen);
    painter->drawPath(path);
}

// The texts are black (labels, legend keys) and dark grey (identifiers not found, counts,
// descriptions).
void showOnPaper(QGraphicsView *view)
{
    const QColor base = view->palette().color(QPalette::Base);
    // The limits are those for body text and drawn shapes: a white base gives black 21 and dark
    // grey about 3.9, so it stays; a base of #202020 gives black about 1.3, so the view turns
    // white.
    if (Contrast::ratio(Qt::black, base) < 4.5 || Contrast::ratio(Qt::darkGray, base) < 3)
        view->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void discard(QGraphicsItem *item)
{
    // An item that is in no scene is only deleted.
    if (QGraphicsScene *scene = item->scene())
        scene->removeItem(item);
    delete item;
}

} // namespace Drawing
