#include "annotationtext.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFontMetricsF>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

#include <vector>

namespace {

// The text of a gene's annotation, sequences and all, stays below this many characters but
// for the largest genes; so much is laid out before the text shows, so that the scroll range
// is whole from the start.
const int immediateLayout = 1 << 18;
// A paragraph holds this many lines of a sequence: a paragraph for each line would cost more
// to insert than to lay out.
const qsizetype linesPerParagraph = 16;

// The character of the text that the font draws widest.
QChar widestCharacter(const QString &text, const QFontMetricsF &metrics)
{
    std::vector<bool> seen(0x10000);
    QChar widest;
    qreal widestAdvance = -1;
    for (const QChar character : text) {
        if (seen[character.unicode()])
            continue;
        seen[character.unicode()] = true;
        const qreal advance = metrics.horizontalAdvance(character);
        if (advance > widestAdvance) {
            widest = character;
            widestAdvance = advance;
        }
    }
    return widest;
}

// The width of the lines of a paragraph without margins of its own, as the document lays
// them out: the page less the margins, borders and padding of the document's frame.
qreal lineWidth(const QTextDocument *document)
{
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    return document->pageSize().width() - frame.leftMargin() - frame.rightMargin()
           - 2 * (frame.border() + frame.padding());
}

} // namespace

AnnotationText::AnnotationText(QTextDocument *document, const QTextCharFormat &textFormat,
                               const QBrush &linkColor)
    : cursor(document), textFormat(textFormat), linkFormat(textFormat)
{
    cursor.beginEditBlock();
    document->clear();
    cursor.movePosition(QTextCursor::Start);
    linkFormat.setAnchor(true);
    linkFormat.setForeground(linkColor);
    linkFormat.setFontUnderline(true);
}

AnnotationText::~AnnotationText()
{
    cursor.endEditBlock();
    QTextDocument *document = cursor.document();
    document->documentLayout()->blockBoundingRect(
        document->findBlock(qMin(immediateLayout, document->characterCount() - 1)));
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

void AnnotationText::addSequence(const QString &sequence, const QTextCharFormat &format)
{
    if (sequence.size() <= longestParagraph) {
        addParagraph(sequence, format);
        return;
    }
    startParagraph(format);
    const qsizetype length = lineLength(sequence, format.font()) * linesPerParagraph;
    QString paragraphs;
    paragraphs.reserve(sequence.size() + sequence.size() / length + 1);
    for (qsizetype from = 0; from < sequence.size(); from += length) {
        if (from > 0)
            paragraphs.append(QChar::ParagraphSeparator);
        paragraphs.append(QStringView(sequence).mid(from, length));
    }
    cursor.insertText(paragraphs, format);
}

// Laid out by Qt: a line of the widest character repeated, broken where it no longer fits.
qsizetype AnnotationText::lineLength(const QString &sequence, const QFont &font) const
{
    const QTextDocument *document = cursor.document();
    QPaintDevice *device = document->documentLayout()->paintDevice();
    const QFontMetricsF metrics(font, device);
    const QChar widest = widestCharacter(sequence, metrics);
    const qreal width = lineWidth(document);
    const qreal advance = metrics.horizontalAdvance(widest);
    if (sequence.isEmpty() || width <= 0 || advance <= 0)
        return qMax<qsizetype>(1, sequence.size());
    // Longer than a line, as far as the metrics tell; the layout has the last word.
    QTextLayout probe(QString(qMin<qsizetype>(sequence.size(), qsizetype(width / advance) * 2 + 2), widest),
                      font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(width);
    probe.endLayout();
    return qMax<qsizetype>(1, line.textLength());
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
