#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QVarLengthArray>
#include <QString>
#include <QVector>

#include <map>
#include <optional>

class BottomWidget;
class Database;
class DomainHit;
class Gene;
class GraphicsScene;
class Intergene;
class QPoint;

// One row of the drawing: the neighbourhood of one listed gene (the centre gene) as gene
// arrows and intergenic lines, its child items. The row lays its genes out once, from the
// widest neighbourhood the database holds, all hidden; the radius, the intergene option and
// the hatching then only show, hide or mark them. A row whose centre gene lies on the
// reverse strand is mirrored, so that every centre gene points right.
//
// Colouring paints the genes the database's colouring state lets be coloured, in the colour
// stored for their architecture (or, by single domains and COGs, lays one segment per hit
// over a gene with several hits), and reports what it paints within the radius to the
// legend. The colours live in the settings: one entry per accession or architecture.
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

    // Clicks on the row's genes, segments and intergenic spaces go on up to the scene.
    void geneClicked(const QString &id, const int &row);
    void segmentClicked(const QString &id, const int &index, const int &row);
    void intergeneClicked(const QString &id, const int &first, const int &last);
    void showGeneMenu(const QPoint &screenPosition);

    void colorByDomainArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                    const int &maximumOverlapping, const int &trustworthyBitScore,
                                    const int &radius, BottomWidget *legend);
    void colorByCOGArchitectures(const int &minimumBitScore, const int &minimumRelativeLength,
                                 const int &maximumOverlapping, const int &trustworthyBitScore,
                                 const int &radius, BottomWidget *legend);
    void colorByDomains(const int &minimumBitScore, const int &minimumRelativeLength,
                        const int &maximumOverlapping, const int &trustworthyBitScore, const int &radius,
                        BottomWidget *legend);
    void colorByCOGs(const int &minimumBitScore, const int &minimumRelativeLength,
                     const int &maximumOverlapping, const int &trustworthyBitScore, const int &radius,
                     BottomWidget *legend);

    // The part of the protein, in amino acids, that the segment of hit index covers: its
    // boundaries lie halfway across the gap, or the overlap, to the neighbouring hits.
    static int segmentLeft(const int &index, const QList<DomainHit> &hits);
    static int segmentRight(const int &index, const QList<DomainHit> &hits);

    // Opening the settings store costs far more than reading from it, and more the more
    // colours it holds. While a pass lives (the scene makes one around colouring all its
    // rows), the colour store is opened once and every colour read or written is kept, so a
    // pass opens it once instead of once per coloured gene. A colour written goes to the store
    // at once, where every settings object of the program sees it; the store reaches the disk
    // when the pass ends. Nothing else writes colours while a pass runs: the colours chosen
    // in the main window's dialogs are read by the next pass.
    class ColoringPass
    {
    public:
        ColoringPass();
        ~ColoringPass();
        ColoringPass(const ColoringPass &) = delete;
        ColoringPass &operator=(const ColoringPass &) = delete;

    private:
        friend class Neighborhood;
        QSettings settings;
        QHash<QString, QColor> colours;
        // The architectures to colour, read from the database by the first row coloured:
        // nothing changes them while a pass runs, and each row looks every gene up in them.
        std::optional<QSet<QString>> toColor;
        ColoringPass *outer;
    };

    static void storeColor(const QString &key, const QColor &colour);
    static QColor storedColor(const QString &key);
    // Never 255 in a channel: each is drawn modulo 255.
    static QColor randomColor();

private:
    struct Thresholds
    {
        int minimumBitScore;
        int minimumRelativeLength;
        int maximumOverlapping;
        int trustworthyBitScore;

        bool operator==(const Thresholds &other) const;
    };

    // The row's own index of its items, filled as it lays them out and kept in step by its
    // commands. Reading a data slot is a search of Qt's store of every item's slots, and the
    // commands of a large view read every slot of every item again each time. The entries
    // mirror the slots the row writes; nothing else writes them.
    struct WholeGene
    {
        Gene *item;
        QString key;
        size_t keyHash;
        qsizetype record; // the database's place of the gene's record
        int x; // the place in the row, where the layout put it
        int width;
        QColor fill; // the fill slot as last written
        bool hatched; // the hatching slot as last written
        bool visible;
    };
    struct Space
    {
        Intergene *item;
        QString key;
        size_t keyHash;
        bool visible;
    };
    struct Segment
    {
        Gene *item;
        QString key;
    };

    // Where each whole gene and each space of the row stands in the database's neighbourhood
    // of the centre gene for one radius, -1 outside it. The neighbourhoods stay as they are
    // while the row lives (a new list replaces the whole view), so each radius is asked once.
    struct Window
    {
        qsizetype size = 0;
        QVector<int> genes;
        QVector<int> spaces;
    };

    // The architectures of the whole genes in one annotation type under the thresholds they
    // were taken with. Taken once the type is read from every folder, they change only with
    // the thresholds: the hits stay until a new list replaces the view. Before that they are
    // asked for anew, since a read that failed or left out folders is tried again.
    struct Architectures
    {
        Thresholds thresholds {};
        QVector<QString> ofGenes;
        bool taken = false;
    };

    const Window &windowOf(int radius);
    template <typename Entry>
    static QVector<int> positionsIn(const QVector<QString> &shown, const QVarLengthArray<size_t, 32> &hashes,
                                    const QVector<Entry> &entries);
    const QVector<QString> &architecturesOf(int mode, const Thresholds &thresholds);
    QSet<QString> architecturesToColor() const;
    template <typename Entry>
    static void show(Entry &entry, bool on);
    void fill(WholeGene &gene, const QColor &colour);

    void colorBy(int mode, const Thresholds &thresholds, const int &radius, BottomWidget *legend);
    QString architectureOf(int mode, const QString &key, const Thresholds &thresholds) const;
    QList<DomainHit> hitsOf(int mode, const QString &key, const Thresholds &thresholds) const;
    QColor colorOfGene(int mode, const QString &key, const QString &architecture,
                       const Thresholds &thresholds, bool shown, QGraphicsItem *gene, BottomWidget *legend);
    void addSegments(const QList<DomainHit> &hits, QGraphicsItem *gene, BottomWidget *legend);
    static QColor segmentColor(const int &index, const QList<DomainHit> &hits, const int &width,
                               BottomWidget *legend);
    static QColor colorOf(const QString &key);
    int directionInRow(const QString &key) const;

    // One gene seen from the walk that lays the row out, left to right on the screen. The
    // intergenic space before it runs from firstFree to lastFree in rising genome coordinates.
    struct Step
    {
        int boundary; // the gene's pixel boundary that the next gap is measured from
        int gap; // pixels between the previous gene and this one; negative: they overlap
        int firstFree;
        int lastFree;
        int nextNucleotide; // where the space after the gene begins (forward) or ends (mirrored)
        int direction; // of the arrow on the screen
    };

    void layOut();
    Step forwardStep(const QString &key, int width, int previousBoundary, int previousNucleotide) const;
    Step mirroredStep(const QString &key, int width, int previousBoundary, int previousNucleotide) const;
    void addIntergene(const QString &key, const Step &step, int x);
    void addGene(const QString &key, int width, int direction, int x, int z);

    QString centreKey;
    int rowHeight;
    bool mirrored = false;
    QVector<WholeGene> genes; // left to right
    QVector<Space> spaces; // left to right
    QVector<Segment> segments; // of the last colouring
    std::map<int, Window> windows; // by radius
    Architectures architectures[2]; // Pfam, COG
    int centreOffset = 0;
    int leftEnd = 0;
    int rightEnd = 0;
    Database *database;
    GraphicsScene *graphicsScene;

    static ColoringPass *currentPass;
};
