#include "taxonomymodel.h"

#include "database.h"
#include "databasetext.h"
#include "taxonomyitem.h"

#include <QFont>

namespace {

// Superkingdoms and phyla bold, organisms italic; a taxon nobody could name gets no font.
QVariant fontOf(const TaxonomyItem *item)
{
    if (item->name() == QLatin1String("unknown"))
        return QVariant();
    QFont font;
    if (item->type() == TaxonomyItem::Superkingdom || item->type() == TaxonomyItem::Phylum)
        font.setWeight(QFont::Bold);
    if (item->type() == TaxonomyItem::Organism)
        font.setItalic(true);
    return font;
}

} // namespace

TaxonomyModel::TaxonomyModel(QObject *parent)
    : QAbstractItemModel(parent), root(new TaxonomyItem(TaxonomyItem::Root, tr("Taxonomy Tree"), nullptr))
{
}

TaxonomyModel::~TaxonomyModel()
{
    delete root;
}

QString TaxonomyModel::withoutCandidatePrefix(const QString &taxon)
{
    if (taxon.startsWith(QLatin1String("Candidatus")))
        return taxon.section(QLatin1Char(' '), 1, 1);
    if (taxon.startsWith(QLatin1String("candidate division")))
        return taxon.section(QLatin1Char(' '), 2, 2);
    return taxon;
}

// The requested genes are visited in the order of the list, so that of several listed genes
// that lie near one another the first listed keeps the row.
void TaxonomyModel::build(Database *database)
{
    const auto named = [](const QString &name) { return name.isEmpty() ? tr("unknown") : name; };
    const QVector<QString> keys = database->requestedIds();
    BuildIndex built;
    for (const QString &key : keys) {
        TaxonomyItem *node
            = descend(root, TaxonomyItem::Superkingdom, named(database->lineageDomain(key)), built);
        node = descend(node, TaxonomyItem::Phylum, named(withoutCandidatePrefix(database->phylum(key))),
                       built);
        node = descend(node, TaxonomyItem::Class, named(withoutCandidatePrefix(database->taxonomicClass(key))),
                       built);
        node = descend(node, TaxonomyItem::Organism, named(database->organism(key)), built);
        addLeaf(node, key, database, built);
    }
}

TaxonomyItem *TaxonomyModel::descend(TaxonomyItem *node, int type, const QString &name, BuildIndex &built)
{
    TaxonomyItem *&child = built.children[node][name];
    if (!child) {
        child = new TaxonomyItem(type, name, node);
        node->appendChild(child);
    }
    return child;
}

// A gene within the widest neighbourhood of a leaf already under this organism is drawn in
// that leaf's row and gets none of its own. A key the database does not hold has no
// neighbourhood: only a leaf of the same key hides it.
void TaxonomyModel::addLeaf(TaxonomyItem *organism, const QString &key, Database *database, BuildIndex &built)
{
    QSet<QString> &shown = built.shown[organism];
    if (shown.contains(key))
        return;
    organism->appendChild(new TaxonomyItem(TaxonomyItem::Leaf, key, organism));
    shown.insert(key);
    const QVector<QString> window = database->neighborhood(key);
    for (const QString &near : window)
        shown.insert(near);
}

TaxonomyItem *TaxonomyModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TaxonomyItem *>(index.internalPointer()) : root;
}

QModelIndex TaxonomyModel::index(int row, int column, const QModelIndex &parent) const
{
    TaxonomyItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TaxonomyModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TaxonomyItem *parentItem = itemOf(index)->parent();
    if (parentItem == root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int TaxonomyModel::rowCount(const QModelIndex &parent) const
{
    return itemOf(parent)->childCount();
}

int TaxonomyModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant TaxonomyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TaxonomyItem *item = itemOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->type() == TaxonomyItem::Leaf ? QString() : DatabaseText::label(item->name());
    case NameRole:
        return item->name();
    case Qt::FontRole:
        return fontOf(item);
    case TallRowRole:
        return item->type() == TaxonomyItem::Superkingdom || item->type() == TaxonomyItem::Leaf;
    case RootRole:
        return item->type() == TaxonomyItem::Root;
    default:
        return QVariant();
    }
}

QVariant TaxonomyModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return root->name();
}
