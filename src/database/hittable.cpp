#include "hittable.h"

HitTable::Hit HitTable::hitOf(const DomainHit::Fields &fields)
{
    return Hit{proteinKey, text(fields.accession), text(fields.evalue), fields.score,
               fields.profileLength, fields.start, fields.end};
}

HitTable::Hit HitTable::hitOf(const DomainHit &hit, const QString &holderKey)
{
    return Hit{hit.key() == holderKey ? proteinKey : text(hit.key()), text(hit.accession()), text(hit.evalue()),
               hit.score(), hit.profileLength(), hit.start(), hit.end()};
}

DomainHit HitTable::toDomainHit(const Hit &hit, const QString &holderKey) const
{
    return DomainHit(hit.key == proteinKey ? holderKey : texts.at(hit.key), texts.at(hit.accession),
                     texts.at(hit.evalue), hit.hitScore, hit.hitProfileLength, hit.hitStart, hit.hitEnd);
}

int HitTable::text(QByteArrayView utf8)
{
    // fromRawData wraps the bytes without copying them for the lookup alone; the bytes are copied
    // into the hash only when the text is new.
    const auto known = textNumbers.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known != textNumbers.cend())
        return known.value();
    const int number = int(texts.size());
    texts.append(QString::fromUtf8(utf8));
    textNumbers.insert(utf8.toByteArray(), number);
    return number;
}

// Texts given as they stand are few (the hits set on one record) and are not looked up.
int HitTable::text(const QString &text)
{
    texts.append(text);
    return int(texts.size() - 1);
}
