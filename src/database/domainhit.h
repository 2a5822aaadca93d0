#pragma once

#include <QByteArrayView>
#include <QString>

// One line of a Pfam (d_X.txt) or COG (c_X.txt) hit file.
class DomainHit
{
public:
    // A hit line cut at its tabs, the numbers read and the texts left as the line's bytes.
    struct Fields
    {
        QByteArrayView key;
        QByteArrayView accession;
        QByteArrayView evalue;
        int score = 0;
        int profileLength = 0;
        int start = 0;
        int end = 0;
    };

    explicit DomainHit(const QString &line = QString());
    // The same from the line's UTF-8 bytes, as the readers of hit files have it.
    explicit DomainHit(QByteArrayView line);
    DomainHit(const QString &key, const QString &accession, const QString &evalue, int score,
              int profileLength, int start, int end);

    static Fields fieldsOf(QByteArrayView line);
    static int lengthOf(int start, int end);
    static int coverageOf(int start, int end, int profileLength);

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
