#pragma once

#include <QList>
#include <QString>
#include <QVector>

// One node of the taxonomy tree: the root, a superkingdom, phylum, class or organism, or a
// leaf standing for one requested gene. A node owns its children.
class TaxonomyItem
{
public:
    enum NodeType { Root = 0, Superkingdom = 1, Phylum = 2, Class = 3, Organism = 8, Leaf = 9 };

    TaxonomyItem(int type, const QString &name, TaxonomyItem *parent);
    ~TaxonomyItem();
    TaxonomyItem(const TaxonomyItem &) = delete;
    TaxonomyItem &operator=(const TaxonomyItem &) = delete;

    int type() const { return nodeType; }
    QString name() const { return nodeName; }
    TaxonomyItem *parent() const { return parentNode; }
    TaxonomyItem *child(int row) const;
    int childCount() const;
    // The position among the parent's children; -1 for the root.
    int row() const;
    void appendChild(TaxonomyItem *child);
    QVector<QString> childNames() const;
    TaxonomyItem *childNamed(const QString &name) const;
    bool hasChild(const QString &name) const;

private:
    int nodeType;
    QString nodeName;
    TaxonomyItem *parentNode;
    QList<TaxonomyItem *> children;
    // Children are only ever appended, so each knows its place without a search.
    int position = -1;
};
