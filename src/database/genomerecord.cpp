#include "genomerecord.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

GenomeRecord::GenomeRecord(const QString &accession, const QVector<QString> &keys)
    : genomeAccession(accession), geneKeys(keys), byKey(int(keys.size()))
{
    std::iota(byKey.begin(), byKey.end(), 0);
    // The keys of a genome mostly come in ascending order already.
    const auto before = [&keys](int a, int b) { return keys.at(a) < keys.at(b); };
    if (!std::is_sorted(byKey.cbegin(), byKey.cend(), before))
        std::stable_sort(byKey.begin(), byKey.end(), before);
}

// The genus and the lineage's sections are cut out once, when the text is set, not at every
// question: a damaged genome folder can hold an organism or a lineage of millions of
// characters, and the view asks for them at every layout.
void GenomeRecord::setOrganism(const QString &organism)
{
    organismName = organism;
    const QStringList words = organism.split(QLatin1Char(' '));
    if (organism.startsWith(QLatin1String("Candidatus")))
        genusName = words.value(1);
    else if (organism.startsWith(QLatin1String("candidate division")))
        genusName = words.value(2);
    else
        genusName = words.value(0);
}

// The flags are only ever raised: a second call never lowers what the first one set.
void GenomeRecord::setLineage(const QString &lineage)
{
    lineageText = lineage;
    lineageSections = lineage.split(QLatin1String("; "));
    if (lineage.startsWith(QLatin1String("Archaea")) || lineage.startsWith(QLatin1String("Bacteria")))
        prokaryotic = true;
}

void GenomeRecord::setDefinition(const QString &definition)
{
    definitionLine = definition;
    if (definition.contains(QLatin1String("complete"))
        && !definition.contains(QLatin1String("complete cds")))
        completeGenome = true;
}

QString GenomeRecord::lineageSection(int section) const
{
    return lineageSections.value(section);
}

// The radius may come from an edited settings store, so the window arithmetic is done in
// 64 bits: any int radius gives a window of at most all keys, never an overflow.
QVector<QString> GenomeRecord::neighborhood(const QString &key, const int &radius) const
{
    if (geneKeys.isEmpty())
        return QVector<QString>();
    const qint64 position = positionOf(key);
    return isCircular() ? circularWindow(position, radius) : linearWindow(position, radius);
}

// The first position of the key, -1 when it is not one of the genome's.
qsizetype GenomeRecord::positionOf(const QString &key) const
{
    const auto found = std::lower_bound(byKey.cbegin(), byKey.cend(), key,
                                        [this](int position, const QString &wanted) {
                                            return geneKeys.at(position) < wanted;
                                        });
    return found != byKey.cend() && geneKeys.at(*found) == key ? *found : -1;
}

QVector<QString> GenomeRecord::circularWindow(qint64 position, qint64 radius) const
{
    const qint64 count = geneKeys.size();
    QVector<QString> window;
    if (2 * radius + 1 >= count) {
        const qint64 centre = count / 2;
        if (position == centre || count <= 2)
            return geneKeys;
        const qint64 first = position > centre ? position - centre : position - centre + count;
        appendPositions(window, first, count - 1);
        appendPositions(window, 0, first - 1);
        return window;
    }
    const qint64 low = position - radius;
    const qint64 high = position + radius;
    if (low < 0) {
        appendPositions(window, low + count, count - 1);
        appendPositions(window, 0, high);
    } else if (high >= count) {
        appendPositions(window, low, count - 1);
        appendPositions(window, 0, high - count);
    } else {
        appendPositions(window, low, high);
    }
    return window;
}

QVector<QString> GenomeRecord::linearWindow(qint64 position, qint64 radius) const
{
    QVector<QString> window;
    appendPositions(window, qMax<qint64>(0, position - radius),
                    qMin<qint64>(geneKeys.size() - 1, position + radius));
    return window;
}

void GenomeRecord::appendPositions(QVector<QString> &window, qint64 first, qint64 last) const
{
    first = qMax<qint64>(first, 0);
    last = qMin<qint64>(last, geneKeys.size() - 1);
    for (qint64 i = first; i <= last; ++i)
        window.append(geneKeys.at(i));
}
