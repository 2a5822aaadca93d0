#pragma once

#include <QChar>
#include <QString>

// Text read from the database as a label, a tree node, a table cell or a legend entry shows
// it. Measuring and drawing a text takes time in its length: a field of millions of
// characters, as a damaged genome folder can hold, would hold the window for many seconds at
// every load, sorting and colouring. No real organism, taxon, accession or description comes
// near this bound; a longer text shows its first characters and an ellipsis. Only what is
// measured and drawn is cut: the tree groups and the colours are keyed by the whole text.
namespace DatabaseText {

constexpr qsizetype shownLength = 1024;

inline QString shown(const QString &text)
{
    if (text.size() <= shownLength)
        return text;
    return text.left(shownLength) + QChar(0x2026); // …
}

} // namespace DatabaseText
