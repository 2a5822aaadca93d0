/*
 * Lays out the colour legend in a scene of its own, which is parented to the view. While the rows
 * are coloured they give it a row height, each key's arrow width and colour, and one count per
 * key. buildLegend then sorts the keys by count and adds one line per key: a count, a ColorItem
 * arrow, the shortened key and perhaps a description. clear empties all of this before the next
 * colouring. A click on an arrow comes back through chooseColor to the main widget.
 */
#include "bottomwidget.h"

#include "coloritem.h"
#include "colormode.h"
#include "database.h"
#include "databasetext.h"
#include "drawing.h"
#include "mainwidget.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <utility>

BottomWidget::BottomWidget(MainWidget *parent)
    : QGraphicsView(parent), ownScene(new QGraphicsScene(this)), mainWidget(parent)
{
    setScene(ownScene);
    setAlignment(Qt::AlignLeft);
    // Switches to a white background when the palette's base would not let the fixed black and
    // grey texts read.
    Drawing::showOnPaper(this);
}

void BottomWidget::setRowHeight(int height)
{
    rowHeight = height;
}

void BottomWidget::setEntryWidth(const QString &key, int width)
{
    if (!entryWidths.contains(key))
        entryWidths.insert(key, width);
    // Every width counts here, even one for a key that is already stored: widths 40 then 60 for
    // one key keep 40 for its arrow, but widestArrow becomes 60.
    widestArrow = std::max(widestArrow, width);
}

void BottomWidget::setEntryColor(const QString &key, const QColor &colour)
{
    if (!entryColors.contains(key))
        entryColors.insert(key, colour);
}

void BottomWidget::countEntry(const QString &key)
{
    // A new key starts at 0 through operator[], so its first count makes 1.
    ++entryCounts[key];
}

void BottomWidget::clear()
{
    rowHeight = 0;
    widestArrow = 0;
    entryWidths.clear();
    entryColors.clear();
    entryCounts.clear();
    // Deletes every legend item, the ColorItems included, so none may be used after a clear.
    ownScene->clear();
}

// The most frequent colours come first; equal counts keep the keys' ascending order.
void BottomWidget::buildLegend(Database *database)
{
    // QMap walks its keys in ascending order, so counts b:2, a:2, c:5 end up as c, a, b.
    QVector<std::pair<QString, int>> entries;
    for (auto entry = entryCounts.cbegin(); entry != entryCounts.cend(); ++entry)
        entries.append({entry.key(), entry.value()});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &one, const auto &other) { return one.second > other.second; });

    // Each arrow lies above its baseline, from -5 units up to 0, so the first baseline is one row
    // down.
    int y = rowHeight;
    for (const auto &[key, count] : std::as_const(entries)) {
        addEntry(key, count, y, description(key, database));
        y += rowHeight;
    }
    // Makes the scroll range fit the items just added, including the counts at negative x.
    ownScene->setSceneRect(ownScene->itemsBoundingRect());
    // Scrolls to the left end and the top.
    ensureVisible(QRectF(-100500, 0, 0, 0), 50, 50);
}

// Colouring by single domains or COGs, the legend names what each colour stands for, once
// the descriptions of that kind were read. A null text means no description column.
QString BottomWidget::description(const QString &key, Database *database) const
{
    // Without a main widget the mode is None; it does not colour by single hits, so no description
    // column is shown.
    const int mode = mainWidget ? mainWidget->colorMode() : ColorMode::None;
    const int type = ColorMode::annotationType(mode);
    if (!ColorMode::bySingleHits(mode) || !database->hasDescriptions(type))
        return QString();
    const QString text = database->description(key, type);
    if (text.isEmpty())
        return QStringLiteral("(no description)");
    return DatabaseText::label(text) + QStringLiteral("  ");
}

// One legend line with its baseline at y: the count ending at x 0, the arrow, the key and
// the description, if any.
void BottomWidget::addEntry(const QString &key, int count, int y, const QString &description)
{
    const QFontMetricsF metrics(QApplication::font());
    const QString countText = QStringLiteral("  #") + QString::number(count);
    const QRectF countBounds = metrics.boundingRect(countText);
    const int countWidth = int(countBounds.width());
    const int textHeight = int(countBounds.height());
    // Centres the text on the middle of the row: with y 60, rowHeight 30 and a text 16 high,
    // textTop is 60 - 15 - 8 = 37.
    const int textTop = y - rowHeight / 2 - textHeight / 2;

    auto *countItem = new QGraphicsSimpleTextItem(countText);
    countItem->setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    // The leading "  #" keeps the count's text clear of the arrow, which starts at x 20.
    countItem->setPos(-countWidth, textTop);
    ownScene->addItem(countItem);

    // An unknown key gets width 0 and, on the next line, an invalid colour.
    auto *arrow = new ColorItem(entryWidths.value(key), rowHeight, this);
    arrow->setData(Drawing::LegendKey, key);
    arrow->setData(Drawing::LegendColor, entryColors.value(key));
    arrow->setPos(20, y);
    ownScene->addItem(arrow);

    const QString shownKey = DatabaseText::label(key);
    auto *keyItem = new QGraphicsSimpleTextItem(shownKey);
    // Every key starts 10 pixels past the end of the widest arrow, so the keys line up in one
    // column.
    keyItem->setPos(widestArrow + 30, textTop);
    ownScene->addItem(keyItem);

    if (description.isNull())
        return;
    auto *descriptionItem = new QGraphicsSimpleTextItem(description);
    descriptionItem->setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    // The description starts 20 pixels after this key's own measured width, so its x differs from
    // line to line.
    descriptionItem->setPos(int(metrics.boundingRect(shownKey).width() + widestArrow + 50), textTop);
    ownScene->addItem(descriptionItem);
}

void BottomWidget::chooseColor(const QString &key, const QColor &colour)
{
    // Without a main widget a click on an arrow does nothing.
    if (mainWidget)
        mainWidget->chooseColor(key, colour);
}
