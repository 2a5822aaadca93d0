#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

class QBrush;
class QFont;
class QString;
class QTextDocument;
class QUrl;

// Writes the annotation pane's text paragraph by paragraph. Every text goes in as plain
// text, whatever it holds: names and descriptions come from database files, and markup in
// them must show as written, never render, load a file or make a link.
//
// The text is one edit of the document, laid out when the writer goes: a text of the common
// size at once, the rest of a long one (the millions of bases of a large intergenic space)
// by the document while it is shown, a step at a time between the window's events. Until
// then whatever the text's view does, such as moving its cursor to the start, costs nothing
// however long the text.
class AnnotationText
{
public:
    // Empties the document. Links get the given colour and an underline, as in rich text.
    AnnotationText(QTextDocument *document, const QTextCharFormat &textFormat, const QBrush &linkColor);
    ~AnnotationText();
    AnnotationText(const AnnotationText &) = delete;
    AnnotationText &operator=(const AnnotationText &) = delete;

    void addParagraph(const QString &text);
    void addParagraph(const QString &text, const QTextCharFormat &format);
    // Qt breaks a word longer than a line, such as a sequence, into lines in time that grows
    // with the square of its length: each line is first tried at a word boundary, a search
    // to the end of the word, before it is broken anywhere. Only a wrap mode that breaks
    // anywhere skips that search, and it holds for every paragraph of a document alike,
    // breaking the words of descriptions and names too. A paragraph of this many characters
    // is laid out in a few tens of milliseconds, one of a million in minutes.
    static constexpr qsizetype longestParagraph = 1 << 15;

    // A sequence as one paragraph. One longer than longestParagraph goes in paragraphs of a
    // few whole lines each, a line as many characters as the document's width holds of the
    // sequence's widest one: it reads as one paragraph of it would, and takes time in
    // proportion to its length.
    void addSequence(const QString &sequence, const QTextCharFormat &format);
    // A new paragraph that begins with the text as a link to the page.
    void addLink(const QString &text, const QUrl &page);
    // Continues the current paragraph.
    void insert(const QString &text);
    int position() const { return cursor.position(); }

private:
    void startParagraph(const QTextCharFormat &format);
    qsizetype lineLength(const QString &sequence, const QFont &font) const;

    QTextCursor cursor;
    QTextCharFormat textFormat;
    QTextCharFormat linkFormat;
    bool empty = true;
};
