#pragma once

#include <QGraphicsItem>

class Neighborhood;

// An intergenic space of a row: a line at the height of the gene bodies, clickable in a band
// about a third of the row high around it.
class Intergene : public QGraphicsItem
{
public:
    enum { Type = UserType + 2 };

    Intergene(int width, int rowHeight, Neighborhood *row);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Any button shows the annotation of the space; it is selected as a gene is.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int width;
    int rowHeight;
    Neighborhood *neighborhood;
};
