#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringView>

// Text read from the database as the view shows it. Measuring, drawing and laying out a text
// takes time in its length, and a damaged genome folder can hold fields of millions of
// characters, which shown whole would hold the window for seconds at every load, sorting,
// colouring or click. No real record comes near the bounds below; a longer text shows its
// first characters and an ellipsis, cut between two characters, never inside one. Only what
// is shown is cut: the tree groups and the colours are keyed by the whole text.
//
// The bounds count UTF-16 code units, the measure of what the text costs: a character
// beyond the Basic Multilingual Plane (an emoji, a rare CJK ideograph) takes two of them, a
// letter with a combining accent one for each part. What a user reads as one character is
// one in the counts that the annotation pane shows.
class DatabaseText
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseText)

public:
    // An organism label, a tree node, a table cell or a legend entry.
    static constexpr qsizetype labelLength = 1024;
    // A paragraph of the annotation pane: a field, or a hit's accession and E-value text
    // together. Qt lays a word longer than a line out in time that grows with the square of
    // its length; a paragraph of one word this long takes a few tens of milliseconds.
    static constexpr qsizetype fieldLength = 1 << 15;
    // All the fields and hit rows of one annotation together, so that a gene of many long
    // hits and fields is laid out in the time of two long fields. The sequences are not cut:
    // they take time in proportion to their length.
    static constexpr qsizetype annotationLength = 1 << 16;

    // The text, or its first characters up to labelLength and "…".
    static QString label(const QString &text);
    // The text, or its first characters up to bound, "…" and how many characters it has.
    static QString field(const QString &text, qsizetype bound);
    // The longest length to which each of texts of these lengths may be cut so that they hold
    // at most the budget together: the budget shared evenly, what a shorter text leaves of
    // its share going to the longer ones. The longest of the lengths when they all fit.
    static qsizetype evenShare(QList<qsizetype> lengths, qsizetype budget);

private:
    // The length of the text's longest start of at most bound code units that ends between
    // two characters.
    static qsizetype cutLength(QStringView text, qsizetype bound);
    // The characters as a user counts them: a letter with its combining marks, an emoji of
    // several code points or a flag is one.
    static qsizetype characterCount(QStringView text);
};
