#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHash>
#include <QVector>

#include <functional>
#include <optional>

class BottomWidget;
class Database;
class Neighborhood;
class QAbstractItemModel;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QModelIndex;
class QPoint;
class QTableView;
class QTreeView;
class TopWidget;

// The scene of the neighbourhood pane: one row per listed gene the database holds, a grey
// text for every identifier it does not hold, organism labels, and invisible spacers that
// give every tree or table row beside the drawing its height, so that each row of genes
// stays level with its leaf or table row.
class GraphicsScene : public QGraphicsScene
{
public:
    // Tree mode: the rows follow the leaves of the tree view's (sorted) taxonomy model.
    GraphicsScene(const int &headerOffset, QTreeView *tree, Database *database, TopWidget *parent);
    // Table mode: the rows follow the identifier list, one table row each.
    GraphicsScene(QTableView *table, Database *database, TopWidget *parent);
    ~GraphicsScene() override;

    int totalHeight() const { return fullHeight; }

    void markMembraneProteins(bool on);
    void showIntergenes(bool on, const int &radius);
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
    void relayoutTree(const int &radius, QTreeView *tree);
    void relayoutTable(const int &radius, QTableView *table);

    // Clicks in the rows go on up to the taxonomy pane.
    void geneClicked(const QString &id, const int &row);
    void segmentClicked(const QString &id, const int &index, const int &row);
    void intergeneClicked(const QString &id, const int &first, const int &last);
    void showGeneMenu(const QPoint &screenPosition);

private:
    // level 1 superkingdom to 4 organism, 5 leaf; y is the baseline of the row just passed,
    // step the height it added.
    using TreeVisitor = std::function<void(int level, const QModelIndex &index, int y, int step)>;

    void buildTree(QTreeView *tree);
    void buildTable(QTableView *table);
    struct TreeExtent
    {
        int tallRow = 0; // the height of a superkingdom or leaf row
        int bottom = 0; // the baseline of the last row
    };

    TreeExtent walkTree(QTreeView *tree, const TreeVisitor &visit) const;
    void walkChildren(const QAbstractItemModel *model, const QModelIndex &parent, int level, int tallRow,
                      int shortRow, int &y, const TreeVisitor &visit) const;
    void countAsShown();
    void polishNewItems();
    void include(const QGraphicsItem *item, QPointF offset = QPointF());
    void addSpacer(int size, int y);
    void addRow(const QString &identifier, int rowHeight, int y);
    void addMissing(const QString &identifier, double textCentre);
    void addLabel(const QString &text, double x, double textCentre);
    void discardLabelsFrom(qsizetype first);
    QRectF textBounds(const QString &text);
    void applyRadius(const int &radius);
    void finishLayout(const QRectF &rect);
    void fitTo(const QRectF &rect);
    using RowColoring = void (Neighborhood::*)(const int &, const int &, const int &, const int &,
                                               const int &, BottomWidget *);
    void colorRows(RowColoring coloring, const int &minimumBitScore, const int &minimumRelativeLength,
                   const int &maximumOverlapping, const int &trustworthyBitScore, const int &radius,
                   BottomWidget *legend);

    int contentBottom = 0;
    int minLeft = 0;
    int maxRight = 0;
    int fullHeight = 0;
    int headerOffset = 0;
    QVector<Neighborhood *> rows;
    QVector<QGraphicsSimpleTextItem *> labels;
    qsizetype reusedLabels = 0; // of the last layout's labels, those the current one took
    Database *database;
    TopWidget *topWidget;
    QRectF itemsBounds;
    QFont measuredFont;
    std::optional<QFontMetricsF> metrics;
    QHash<QString, QRectF> textSizes;
};
