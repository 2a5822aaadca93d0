#pragma once

#include <QByteArrayView>
#include <QString>

// One line of a Pfam (d_X.txt) or COG (c_X.txt) hit file.
class DomainHit
{
public:
    explicit DomainHit(const QString &line = QString());
    // The same from the line's UTF-8 bytes, as the readers of hit files have it.
    explicit DomainHit(QByteArrayView line);

    QString key() const { return hitKey; }
    QString accession() const { return hitAccession; }
    QString evalue() const { return hitEvalue; }
    int score() const { return hitScore; }
    int profileLength() const { return hitProfileLength; }
    int start() const { return hitStart; }
    int end() const { return hitEnd; }

    int length() const;
    int coverage() const;

private:
    QString hitKey;
    QString hitAccession;
    QString hitEvalue;
    int hitScore = 0;
    int hitProfileLength = 0;
    int hitStart = 0;
    int hitEnd = 0;
};
