#pragma once

#include <QGraphicsItem>

class Neighborhood;

// One gene of a row drawn as an arrow along its strand, or one domain or COG segment laid
// over a gene. What it is and how it is filled it reads from its data slots (Drawing::DataKey).
class Gene : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    // direction > 0 points right, < 0 points left, 0 draws a box without a head.
    Gene(int width, int rowHeight, int direction, Neighborhood *row);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QPolygonF outline() const;
    int pixelWidth() const { return width; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    // Any button shows the annotation. The press selects nothing: Qt's default release
    // handling selects the item when the left button comes up where it went down.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int width;
    int unit;
    int direction;
    Neighborhood *neighborhood;
};
