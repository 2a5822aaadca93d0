// The header line of g_X.fasta as the load gives it to a GenomeRecord (fields 2, 3 and 4 of
// the line split at "|"), and the neighbourhood window over the keys of the lines after it.
// Field 5 gives a radius of any int, as an edited settings store could. A window holds
// only the genome's keys, never more than all of them, and a circular window that does not
// cover the genome is 2r + 1 keys with the gene in the middle.
#include "fuzzsupport.h"

#include "genomerecord.h"

#include <QSet>
#include <QStringList>

namespace {

// A few genes are enough: the window rule does not depend on which gene it is, and every
// gene of a long input would make each run quadratic.
const qsizetype checkedGenes = 16;

void checkWindow(const GenomeRecord &genome, const QSet<QString> &keySet, const QString &key, int radius)
{
    const QVector<QString> keys = genome.keys();
    const QVector<QString> window = genome.neighborhood(key, radius);
    fuzz::require(window.size() <= keys.size(), "a window holds at most all keys");
    for (const QString &member : window)
        fuzz::require(keySet.contains(member), "a window holds only the genome's keys");
    if (radius < 0 || keys.isEmpty())
        return;
    const qint64 width = 2 * qint64(radius) + 1;
    if (!genome.isCircular()) {
        fuzz::require(window.size() <= width, "a linear window is at most 2r + 1 keys");
        return;
    }
    if (width >= keys.size()) {
        fuzz::require(window.size() == keys.size(), "a wide circular window covers the genome");
        return;
    }
    fuzz::require(window.size() == width, "a circular window is 2r + 1 keys");
    fuzz::require(!keySet.contains(key) || window.at(radius) == key, "the gene stands in the middle");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArrayView> lines = fuzz::linesOf(fuzz::bytesOf(data, size));
    const QStringList fields = QString::fromUtf8(lines.first()).split(QLatin1Char('|'));
    QVector<QString> keys;
    for (qsizetype i = 1; i < lines.size(); ++i)
        keys.append(QString::fromUtf8(lines.at(i)));

    GenomeRecord genome(fields.value(1), keys);
    genome.setOrganism(fields.value(2));
    genome.setLineage(fields.value(3));
    genome.setDefinition(fields.value(4));
    const QStringList taxonomy = {genome.lineageDomain(), genome.phylum(), genome.taxonomicClass(),
                                  genome.taxonomicOrder(), genome.family(), genome.genus()};
    fuzz::require(!genome.isProkaryotic() || taxonomy.first().startsWith(QLatin1String("Archaea"))
                      || taxonomy.first().startsWith(QLatin1String("Bacteria")),
                  "a prokaryote's lineage begins with its domain");

    const QSet<QString> keySet(keys.cbegin(), keys.cend());
    const int radii[] = {0, 4, 10, fields.value(5).toInt()};
    for (const int radius : radii) {
        checkWindow(genome, keySet, QString(), radius);
        for (qsizetype i = 0; i < qMin(keys.size(), checkedGenes); ++i)
            checkWindow(genome, keySet, keys.at(i), radius);
    }
    return 0;
}
