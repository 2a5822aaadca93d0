#include "colortextedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

QFont typewriterFont(const QString &family)
{
    QFont font;
    font.setFamily(family);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDevice);
    return font;
}

bool isModifierOnly(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

ColorTextEdit::ColorTextEdit(const QString &exampleText, QWidget *parent)
    : QTextEdit(parent), exampleFont(typewriterFont(QStringLiteral("Courier"))),
      inputFont(typewriterFont(QStringLiteral("Courier New"))), example(exampleText)
{
    setAcceptRichText(false);
    document()->setUndoRedoEnabled(false);
}

QString ColorTextEdit::userText() const
{
    return showingExample ? QString() : document()->toPlainText();
}

// The append emits textChanged(), on which the dialog switches to the input format; the
// example's format is set once more afterwards so that it stays the current one.
void ColorTextEdit::setExample()
{
    showingExample = true;
    setCurrentFont(exampleFont);
    setTextColor(Qt::gray);
    append(example);
    setCurrentFont(exampleFont);
    setTextColor(Qt::gray);
}

// The user's text takes the palette's colour, so that it reads on a dark desktop too; the
// grey example stays dimmer than it on a light or a dark base.
void ColorTextEdit::setReadyToInput()
{
    setCurrentFont(inputFont);
    setTextColor(palette().color(QPalette::Text));
}

void ColorTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isModifierOnly(event))
        dropExample();
    QTextEdit::keyPressEvent(event);
}

void ColorTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        dropExample();
    QTextEdit::inputMethodEvent(event);
}

void ColorTextEdit::insertFromMimeData(const QMimeData *source)
{
    dropExample();
    QTextEdit::insertFromMimeData(source);
}

void ColorTextEdit::mousePressEvent(QMouseEvent *event)
{
    if (showingExample) {
        dropExample();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void ColorTextEdit::dropExample()
{
    if (!showingExample)
        return;
    showingExample = false;
    clear();
    setReadyToInput();
}
