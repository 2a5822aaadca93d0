#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QMap>
#include <QString>

class Database;
class MainWidget;
class QGraphicsScene;

// The colour legend below the neighbourhood pane: one line per colour the last colouring
// used, with how often it was counted, an arrow in its colour, its name and, when colouring
// by single domains or COGs, its description. The rows feed it while they are coloured;
// buildLegend then lays it out.
class BottomWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BottomWidget(MainWidget *parent = nullptr);

    void setRowHeight(int height);
    // The first width and the first colour given for a key stay.
    void setEntryWidth(const QString &key, int width);
    void setEntryColor(const QString &key, const QColor &colour);
    void countEntry(const QString &key);
    void clear();
    void buildLegend(Database *database);
    QGraphicsScene *legendScene() const { return ownScene; }
    // A click on an entry's arrow: the colour dialog for the key, starting at its colour.
    void chooseColor(const QString &key, const QColor &colour);

private:
    void addEntry(const QString &key, int count, int y, const QString &description);
    QString description(const QString &key, Database *database) const;

    int rowHeight = 0;
    int widestArrow = 0;
    QMap<QString, int> entryWidths;
    QMap<QString, QColor> entryColors;
    QMap<QString, int> entryCounts;
    QGraphicsScene *ownScene;
    MainWidget *mainWidget;
};
