#pragma once

#include <QTextBrowser>

class RightWidget;

// The read-only text of the annotation pane. Links go to the system's web browser; the pane
// itself never navigates, so no link, however it got into the text, can load a file into it.
// Every wheel turn over the text has the pane remember where it is scrolled.
class TextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TextBrowser(RightWidget *owner);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    RightWidget *rightWidget;
};
