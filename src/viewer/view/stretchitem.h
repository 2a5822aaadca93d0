#pragma once

#include <QGraphicsItem>

// An invisible square that gives the neighbourhood scene its height: the scene lines one up
// with every row of the taxonomy tree or table beside it.
class StretchItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 4 };

    explicit StretchItem(int size, QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int size;
};
