#pragma once

#include <QItemDelegate>

// Gives the taxonomy tree its two row heights: superkingdoms and leaves one row high,
// phyla, classes and organisms a little over half of that.
class TreeDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    TreeDelegate(int width, int height, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int width;
    int height;
};
