// The user's colouring choices: genes coloured by pointing at them, architectures typed in,
// and the architecture last taken away. The rows read them whenever they are coloured.
#include "database.h"

#include <QStringList>

// One architecture a line; a TAB starts a comment. The text arrives trimmed and in upper
// case from its dialog, so nothing here changes case.
void Database::setArchitecturesToColor(const QString &text)
{
    architectureList.clear();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString architecture = line.section(QLatin1Char('\t'), 0, 0).trimmed();
        if (!architecture.isEmpty())
            architectureList.append(architecture);
    }
}

QList<QString> Database::architecturesToColor() const
{
    return coloredGenes.values() + architectureList;
}

void Database::setColored(const QString &key, bool on)
{
    setColoredAt(recordOf(key), on);
}

// A row asks for the place of a gene right after its other questions about it: the record
// found last serves.
qsizetype Database::recordOf(const QString &key) const
{
    const ProteinRecord *record = protein(key);
    return record ? record - proteins.constData() : -1;
}

bool Database::isColoredAt(qsizetype record) const
{
    return record >= 0 && record < proteins.size() && proteins.at(record).isColored();
}

void Database::setColoredAt(qsizetype record, bool on)
{
    if (record >= 0 && record < proteins.size())
        proteins[record].setColored(on);
}

void Database::addColoredGene(const QString &key, const QString &architecture)
{
    if (!key.isEmpty() && !architecture.isEmpty())
        coloredGenes.insert(key, architecture);
}

void Database::removeColoredArchitecture(const QString &architecture)
{
    for (auto gene = coloredGenes.begin(); gene != coloredGenes.end();) {
        if (gene.value() == architecture)
            gene = coloredGenes.erase(gene);
        else
            ++gene;
    }
    architectureList.removeAll(architecture);
    lastDecoloredArchitecture = architecture;
}

// A gene with no architecture under the new thresholds keeps the one it was coloured by.
void Database::updateColoredGenes(const int &minimumBitScore, const int &minimumRelativeLength,
                                  const int &maximumOverlapping, const int &trustworthyBitScore,
                                  int type)
{
    if (type != 1 && type != 2)
        return;
    for (auto gene = coloredGenes.begin(); gene != coloredGenes.end(); ++gene) {
        const ProteinRecord *record = protein(gene.key());
        if (!record)
            continue;
        const QString architecture =
            type == 1 ? record->domainArchitecture(minimumBitScore, minimumRelativeLength,
                                                   maximumOverlapping, trustworthyBitScore)
                      : record->cogArchitecture(minimumBitScore, minimumRelativeLength,
                                                maximumOverlapping, trustworthyBitScore);
        if (!architecture.isEmpty())
            gene.value() = architecture;
    }
}
