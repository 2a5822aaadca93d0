#pragma once

#include <QGraphicsItem>
#include <QString>
#include <QVector>

class Database;
class GraphicsScene;

// One row of the drawing: the neighbourhood of one listed gene (the centre gene) as gene
// arrows and intergenic lines, its child items. The row lays its genes out once, from the
// widest neighbourhood the database holds, all hidden; the radius, the intergene option and
// the hatching then only show, hide or mark them. A row whose centre gene lies on the
// reverse strand is mirrored, so that every centre gene points right.
class Neighborhood : public QGraphicsItem
{
public:
    enum { Type = UserType + 5 };

    Neighborhood(const QString &centreKey, const int &rowHeight, Database *database, GraphicsScene *scene);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Minus the x of the centre gene within the row: placed there, the centre gene starts at
    // scene x 0.
    int xOffset() const { return centreOffset; }
    // The ends of the genes shown by the last applyRadius, relative to the centre gene.
    int leftExtent() const { return leftEnd; }
    int rightExtent() const { return rightEnd; }

    void applyRadius(const int &radius);
    void showIntergenes(bool on, const int &radius);
    void markMembraneProteins(bool on);

private:
    // One gene seen from the walk that lays the row out, left to right on the screen.
    struct Step
    {
        int boundary;       // the gene's pixel boundary that the next gap is measured from
        int gap;            // pixels between the previous gene and this one; negative: overlap
        int firstFree;      // the intergenic space before the gene, in rising genome
        int lastFree;       //   coordinates
        int nextNucleotide; // where the space after the gene begins (forward) or ends (mirrored)
        int direction;      // of the arrow on the screen
    };

    void layOut();
    Step forwardStep(const QString &key, int width, int previousBoundary, int previousNucleotide) const;
    Step mirroredStep(const QString &key, int width, int previousBoundary, int previousNucleotide) const;
    void addIntergene(const QString &key, const Step &step, int x);
    void addGene(const QString &key, int width, int direction, int x, int z);
    bool isMirrored() const;

    QString centreKey;
    int rowHeight;
    int centreOffset = 0;
    int leftEnd = 0;
    int rightEnd = 0;
    Database *database;
    GraphicsScene *graphicsScene;
};
