/*
 * Keeps a node's children in append order, and each child stores its index at append time, so
 * row() needs no search. Lookups by row give null when nothing matches, and lookups by name give
 * the first child with that name or null. Destroying a node deletes its whole subtree.
 */
#include "taxonomyitem.h"

TaxonomyItem::TaxonomyItem(int type, const QString &name, TaxonomyItem *parent)
    : nodeType(type), nodeName(name), parentNode(parent)
{
}

TaxonomyItem::~TaxonomyItem()
{
    qDeleteAll(children);
}

TaxonomyItem *TaxonomyItem::child(int row) const
{
    // Negative or past-the-end rows give null instead of reaching at().
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int TaxonomyItem::childCount() const
{
    return int(children.size());
}

int TaxonomyItem::row() const
{
    return parentNode ? position : -1;
}

void TaxonomyItem::appendChild(TaxonomyItem *child)
{
    // Set before the append, so the first child gets 0.
    child->position = int(children.size());
    children.append(child);
}

QVector<QString> TaxonomyItem::childNames() const
{
    QVector<QString> names;
    names.reserve(children.size());
    for (const TaxonomyItem *child : children)
        names.append(child->nodeName);
    return names;
}

TaxonomyItem *TaxonomyItem::childNamed(const QString &name) const
{
    for (TaxonomyItem *child : children)
        if (child->nodeName == name)
            return child;
    return nullptr;
}

bool TaxonomyItem::hasChild(const QString &name) const
{
    return childNamed(name) != nullptr;
}
