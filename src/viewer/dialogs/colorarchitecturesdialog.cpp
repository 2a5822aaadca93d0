/*
 * Fills the shared ColorTextDialog with its own edit and texts. The Color button is re-checked on
 * every change of the edit's text.
 */
#include "colorarchitecturesdialog.h"

#include "colorarchitecturesedit.h"

ColorArchitecturesDialog::ColorArchitecturesDialog(QWidget *parent) : ColorTextDialog(parent)
{
    build(new ColorArchitecturesEdit(this), {tr("Color"), tr("Cancel"), tr("Color Architectures")});
    connect(textEdit(), &QTextEdit::textChanged, this, &ColorArchitecturesDialog::enableColorButton);
}

QString ColorArchitecturesDialog::architectures() const
{
    return text();
}

void ColorArchitecturesDialog::enableColorButton()
{
    enableAcceptButton();
}
