#pragma once

#include <QDialog>
#include <QString>

class ColorTextEdit;
class QPushButton;

// A dialog that takes a short text driving the colouring, typed or pasted into its edit.
// Its accept button is enabled only while the edit holds the user's text, and the text is
// handed over trimmed and upper-cased, which the readers of both kinds of text rely on.
class ColorTextDialog : public QDialog
{
    Q_OBJECT

protected:
    struct Texts
    {
        QString acceptButton;
        QString cancelButton;
        QString title;
    };

    explicit ColorTextDialog(QWidget *parent);

    // Called once by the subclass's constructor with its own edit, made with this dialog as
    // parent, and its translated texts.
    void build(ColorTextEdit *textEdit, const Texts &texts);
    ColorTextEdit *textEdit() const { return edit; }
    QString text() const;
    void enableAcceptButton();

    // The example comes back whenever the dialog itself is given the focus while the edit
    // is empty, for instance by a click on its background.
    void focusInEvent(QFocusEvent *event) override;

private:
    ColorTextEdit *edit = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *acceptButton = nullptr;
};
