#include "annotationtext.h"

#include <QBrush>
#include <QString>
#include <QTextDocument>
#include <QUrl>

AnnotationText::AnnotationText(QTextDocument *document, const QTextCharFormat &textFormat,
                               const QBrush &linkColor)
    : cursor(document), textFormat(textFormat), linkFormat(textFormat)
{
    document->clear();
    cursor.movePosition(QTextCursor::Start);
    linkFormat.setAnchor(true);
    linkFormat.setForeground(linkColor);
    linkFormat.setFontUnderline(true);
}

void AnnotationText::addParagraph(const QString &text)
{
    addParagraph(text, textFormat);
}

void AnnotationText::addParagraph(const QString &text, const QTextCharFormat &format)
{
    startParagraph(format);
    cursor.insertText(text, format);
}

void AnnotationText::addLink(const QString &text, const QUrl &page)
{
    startParagraph(textFormat);
    QTextCharFormat format = linkFormat;
    format.setAnchorHref(page.toString(QUrl::FullyEncoded));
    cursor.insertText(text, format);
}

void AnnotationText::insert(const QString &text)
{
    cursor.insertText(text, textFormat);
}

// The cleared document holds one empty paragraph, which the first text fills. A paragraph
// takes the format of its text, so that an empty one is as tall as a line of that text.
void AnnotationText::startParagraph(const QTextCharFormat &format)
{
    if (empty)
        cursor.setBlockCharFormat(format);
    else
        cursor.insertBlock(QTextBlockFormat(), format);
    empty = false;
}
