#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QString>

class Database;
class TaxonomyItem;

// The taxonomy tree of the requested genes (superkingdom, phylum, class, organism, then one
// leaf per gene) for a tree view. The scene reads the same model to lay its rows out level
// with the leaves, so the two always agree.
class TaxonomyModel : public QAbstractItemModel
{
public:
    // The organism name of a node and the gene key of a leaf, which shows no text.
    static constexpr int NameRole = Qt::AccessibleTextRole;
    static constexpr int RootRole = Qt::UserRole;
    // True for the tall rows, superkingdoms and leaves. Only the tree's own delegate reads
    // this role, and it turns the flag into one of its two row heights.
    static constexpr int TallRowRole = Qt::SizeHintRole;

    explicit TaxonomyModel(QObject *parent = nullptr);
    ~TaxonomyModel() override;

    // Fills the tree once, before the model is shown; it emits no model signals.
    void build(Database *database);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A phylum or class called "Candidatus X" is X, one called "candidate division X" is X.
    static QString withoutCandidatePrefix(const QString &taxon);

private:
    // What building looks up for every requested key, kept while the tree is built: each
    // node's children by name, and for each organism the keys that its leaves' rows show
    // (the leaves' own keys and their widest neighbourhoods). Looking through the children
    // and asking every leaf for its neighbourhood again made building a tree quadratic in
    // the genes of one organism.
    struct BuildIndex
    {
        QHash<const TaxonomyItem *, QHash<QString, TaxonomyItem *>> children;
        QHash<const TaxonomyItem *, QSet<QString>> shown;
    };

    TaxonomyItem *itemOf(const QModelIndex &index) const;
    static TaxonomyItem *descend(TaxonomyItem *node, int type, const QString &name, BuildIndex &built);
    static void addLeaf(TaxonomyItem *organism, const QString &key, Database *database, BuildIndex &built);

    TaxonomyItem *root;
};
