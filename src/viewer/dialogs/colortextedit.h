#pragma once

#include <QFont>
#include <QString>
#include <QTextEdit>

// The edit of a colour text dialog: it shows a grey example of the expected text until the
// user's first input of any kind (a key, a paste or drop, a mouse press) replaces it. A
// flag, not the look of the text, tells that the example is shown, so the example is never
// handed over as the user's text. It takes plain text only: a table pasted from a
// spreadsheet keeps its tabs.
class ColorTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    bool showsExample() const { return showingExample; }
    // The user's text; empty while the example is shown.
    QString userText() const;

public slots:
    void setExample();
    void setReadyToInput();

protected:
    ColorTextEdit(const QString &example, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    // A press on the example only takes it away; on the user's own text it places the cursor
    // and starts a selection, as in any edit.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void dropExample();

    QFont exampleFont;
    QFont inputFont;
    QString example;
    bool showingExample = false;
};
