#pragma once

#include "domainhit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSharedData>
#include <QString>
#include <QVector>

// The hits of many proteins side by side, as a few numbers each: an annotation read keeps
// the hits of all loaded proteins of one type in one table, which the records share, so a
// hit costs no allocation of its own. Accessions and E-values repeat from hit to hit and
// stand once in the table's texts; a hit's gene key is its protein's, unless it was given
// another.
class HitTable : public QSharedData
{
public:
    // The key of a hit is that of the protein that holds it.
    static constexpr int proteinKey = -1;

    struct Hit
    {
        int key;
        int accession;
        int evalue;
        int hitScore;
        int hitProfileLength;
        int hitStart;
        int hitEnd;

        int score() const { return hitScore; }
        int start() const { return hitStart; }
        int end() const { return hitEnd; }
        int length() const { return DomainHit::lengthOf(hitStart, hitEnd); }
        int coverage() const { return DomainHit::coverageOf(hitStart, hitEnd, hitProfileLength); }
    };

    // A hit read from a hit file, its key the protein's.
    Hit hitOf(const DomainHit::Fields &fields);
    // A hit as it stands, with its own texts.
    Hit hitOf(const DomainHit &hit, const QString &holderKey);
    void append(const Hit &hit) { hits.append(hit); }
    qsizetype size() const { return hits.size(); }
    const Hit &at(qsizetype index) const { return hits.at(index); }

    DomainHit toDomainHit(const Hit &hit, const QString &holderKey) const;
    QString accession(const Hit &hit) const { return texts.at(hit.accession); }

private:
    int text(QByteArrayView utf8);
    int text(const QString &text);

    QVector<Hit> hits;
    QVector<QString> texts;
    // The number of each text read from a file, by its bytes.
    QHash<QByteArray, int> textNumbers;
};
