#include "textbrowser.h"

#include "rightwidget.h"

TextBrowser::TextBrowser(RightWidget *owner) : QTextBrowser(owner), rightWidget(owner)
{
}

void TextBrowser::wheelEvent(QWheelEvent *event)
{
    QTextBrowser::wheelEvent(event);
    rightWidget->storeScrollPositions();
}

// QTextBrowser loads a link that is not external (file:, qrc: or relative) as its new
// content; the annotation pane shows only the text it was given.
void TextBrowser::doSetSource(const QUrl &, QTextDocument::ResourceType)
{
}
