#include "databasetext.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A cut looks this far back for the start of the character it would split: further than any
// character of text, a letter under a few marks or an emoji sequence, reaches. Only inside
// a character that began further back, such as a letter under hundreds of marks, is the cut
// made between two of its code points instead.
const qsizetype longestCharacter = 256;

// Every code unit below U+0300 (ASCII, Latin-1 and the Latin extensions: what the NCBI's
// files hold) is a character of its own, whatever stands around it, but for a CR before an
// LF: the first combining mark, U+0300, and every joiner lie above it. Text of such units
// alone needs no search for the bounds of its characters.
bool standsAlone(QChar unit)
{
    return unit.unicode() < 0x300 && unit != u'\r' && unit != u'\n';
}

QTextBoundaryFinder characterFinder(QStringView text)
{
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
}

} // namespace

QString DatabaseText::label(const QString &text)
{
    if (text.size() <= labelLength)
        return text;
    return text.left(cutLength(text, labelLength)) + QChar(0x2026); // …
}

QString DatabaseText::field(const QString &text, qsizetype bound)
{
    if (text.size() <= bound)
        return text;
    return tr("%1… (%2 characters)").arg(text.left(cutLength(text, bound)), QString::number(characterCount(text)));
}

// Other text than that of units that stand alone is walked by Qt's search for the bounds of
// characters, at about 15 ns a code unit: 0.6 ms for a field of 40,000.
qsizetype DatabaseText::characterCount(QStringView text)
{
    if (std::all_of(text.begin(), text.end(), standsAlone))
        return text.size();
    QTextBoundaryFinder finder = characterFinder(text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

qsizetype DatabaseText::evenShare(QList<qsizetype> lengths, qsizetype budget)
{
    std::sort(lengths.begin(), lengths.end());
    for (qsizetype index = 0; index < lengths.size(); ++index) {
        const qsizetype rest = lengths.size() - index;
        if (lengths.at(index) > budget / rest)
            return budget / rest;
        budget -= lengths.at(index);
    }
    return lengths.isEmpty() ? budget : lengths.constLast();
}

qsizetype DatabaseText::cutLength(QStringView text, qsizetype bound)
{
    if (bound >= text.size())
        return text.size();
    if (bound <= 0)
        return 0;
    if (standsAlone(text.at(bound - 1)) && standsAlone(text.at(bound)))
        return bound;
    // Whether a character ends at the bound depends on the code unit after it and on those
    // before, not on any further on.
    qsizetype from = std::max<qsizetype>(0, bound - longestCharacter);
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    QTextBoundaryFinder finder = characterFinder(text.sliced(from, bound + 1 - from));
    finder.setPosition(bound - from);
    if (finder.isAtBoundary())
        return bound;
    const qsizetype start = finder.toPreviousBoundary();
    if (start > 0 || from == 0)
        return from + start;
    return text.at(bound).isLowSurrogate() && text.at(bound - 1).isHighSurrogate() ? bound - 1 : bound;
}
