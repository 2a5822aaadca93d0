#pragma once

#include <QGraphicsItem>

class BottomWidget;

// The arrow of one colour legend entry, filled with the colour in its LegendColor slot.
class ColorItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 3 };

    ColorItem(int width, int rowHeight, BottomWidget *legend);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Any button opens the colour dialog for the entry.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int width;
    int unit;
    BottomWidget *legend;
};
