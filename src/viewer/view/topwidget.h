#pragma once

#include <QWidget>

class BottomWidget;
class Database;
class GraphicsScene;
class MainWidget;
class QAbstractScrollArea;
class QGraphicsView;
class QMouseEvent;
class QPoint;
class QSortFilterProxyModel;
class QSplitter;
class QTableWidget;
class QTreeView;
class TaxonomyModel;

// The neighbourhood pane: the drawing with the taxonomy tree or a table of each listed
// gene's phylum and genus on its left, both scrolling together vertically. Blank until one of
// the two setups has run; its forwarders do nothing before that.
class TopWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TopWidget(MainWidget *owner = nullptr);

    void setupTree(Database *db);
    void setupTable(Database *db);
    void fillTaxonTable(Database *db);
    int taxonTableWidth() const;
    // The width of the tree or table beside the drawing, with the handle between them.
    int sideWidth() const;
    GraphicsScene *scene() const { return graphicsScene; }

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
    void relayout(const int &radius);

    // Clicks in the drawing go on up to the central widget.
    void geneClicked(const QString &id, const int &row);
    void segmentClicked(const QString &id, const int &index, const int &row);
    void intergeneClicked(const QString &id, const int &first, const int &last);
    void showGeneMenu(const QPoint &screenPosition);

protected:
    // A press that no item of the drawing took (empty space, a text) cleared the scene's
    // selection on its way here; it empties the annotation pane too.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void addHeaderStrip();
    void addSceneView(QAbstractScrollArea *side);
    void addSplitter(QWidget *side);
    void finishLayout();

    QTableWidget *taxonTable = nullptr;
    QTableWidget *headerStrip = nullptr;
    TaxonomyModel *taxonomyModel = nullptr;
    QSortFilterProxyModel *proxyModel = nullptr;
    QTreeView *treeView = nullptr;
    GraphicsScene *graphicsScene = nullptr;
    QGraphicsView *sceneView = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *viewPane = nullptr;
    MainWidget *owner;
};
