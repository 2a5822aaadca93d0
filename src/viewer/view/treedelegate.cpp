/*
 * Row heights come from the tall-row flag: with height 30, tall rows get 30 and others 16, as 16.5
 * is truncated.
 */
#include "treedelegate.h"

#include "taxonomymodel.h"

TreeDelegate::TreeDelegate(int width, int height, QObject *parent)
    : QItemDelegate(parent), width(width), height(height)
{
}

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (index.data(TaxonomyModel::TallRowRole).toBool())
        return QSize(width, height);
    return QSize(width, int(height * 0.55));
}
