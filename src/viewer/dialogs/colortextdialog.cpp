/*
 * Builds the shared body of the colour text dialogs: the subclass's edit above an accept and a
 * cancel button, and the edit's text handed over. The accept button starts disabled. Subclasses
 * connect textChanged to a slot that calls enableAcceptButton, so the button follows the user's
 * text.
 */
#include "colortextdialog.h"

#include "colortextedit.h"
#include "dialoglayout.h"

#include <QPushButton>
#include <QVBoxLayout>

ColorTextDialog::ColorTextDialog(QWidget *parent) : QDialog(parent)
{
}

void ColorTextDialog::build(ColorTextEdit *textEdit, const Texts &texts)
{
    edit = textEdit;
    edit->setExample();

    cancelButton = new QPushButton(texts.cancelButton, this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    acceptButton = new QPushButton(texts.acceptButton, this);
    acceptButton->setDefault(true);
    acceptButton->setEnabled(false);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout;
    layout->addWidget(edit);
    layout->addLayout(buttonRow({acceptButton, cancelButton}));
    setLayout(layout);

    // The dialog takes three quarters of its parent's height, for example 600 of 800 pixels, or
    // its own hint when it has no parent.
    const int height = parentWidget() ? 3 * parentWidget()->height() / 4 : sizeHint().height();
    resize(2 * sizeHint().width(), height);
    setMinimumSize(sizeHint());

    setFocus(Qt::OtherFocusReason);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(texts.title);
}

QString ColorTextDialog::text() const
{
    return edit->userText().trimmed().toUpper();
}

void ColorTextDialog::enableAcceptButton()
{
    // Applied on every change, so text typed after a clear still takes the input font and colour.
    edit->setReadyToInput();
    acceptButton->setEnabled(!edit->userText().isEmpty());
}

void ColorTextDialog::focusInEvent(QFocusEvent *)
{
    if (!edit->toPlainText().isEmpty())
        return;
    edit->setExample();
    acceptButton->setEnabled(false);
}
