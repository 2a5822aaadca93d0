#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

class QBrush;
class QString;
class QTextDocument;
class QUrl;

// Writes the annotation pane's text paragraph by paragraph. Every text goes in as plain
// text, whatever it holds: names and descriptions come from database files, and markup in
// them must show as written, never render, load a file or make a link.
class AnnotationText
{
public:
    // Empties the document. Links get the given colour and an underline, as in rich text.
    AnnotationText(QTextDocument *document, const QTextCharFormat &textFormat, const QBrush &linkColor);

    void addParagraph(const QString &text);
    void addParagraph(const QString &text, const QTextCharFormat &format);
    // A new paragraph that begins with the text as a link to the page.
    void addLink(const QString &text, const QUrl &page);
    // Continues the current paragraph.
    void insert(const QString &text);
    int position() const { return cursor.position(); }

private:
    void startParagraph(const QTextCharFormat &format);

    QTextCursor cursor;
    QTextCharFormat textFormat;
    QTextCharFormat linkFormat;
    bool empty = true;
};
