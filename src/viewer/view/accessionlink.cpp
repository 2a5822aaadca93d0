/*
 * Maps an accession to its public page by matching the whole text against the Pfam and COG
 * patterns; any other text gets an empty URL.
 */
#include "accessionlink.h"

#include <QRegularExpression>
#include <QString>

namespace {

const char pfamPage[] = "https://www.ebi.ac.uk/interpro/entry/pfam/%1/";
const char cogPage[] = "https://www.ncbi.nlm.nih.gov/research/cog/cog/%1/";

} // namespace

QUrl AccessionLink::pageOf(const QString &accession)
{
    // Static, so each pattern is compiled once; anchored, so a text with extra characters around
    // an accession does not match.
    static const QRegularExpression pfam(QRegularExpression::anchoredPattern(QStringLiteral("PF[0-9]{5}")));
    static const QRegularExpression cog(QRegularExpression::anchoredPattern(QStringLiteral("COG[0-9]{4}")));
    if (pfam.match(accession).hasMatch())
        return QUrl(QString::fromLatin1(pfamPage).arg(accession));
    if (cog.match(accession).hasMatch())
        return QUrl(QString::fromLatin1(cogPage).arg(accession));
    return QUrl();
}
