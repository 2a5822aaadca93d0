/*
 * Fills the shared ColorTextDialog with its own edit and texts. The Save button is re-checked on
 * every change of the edit's text.
 */
#include "loadcolorschemedialog.h"

#include "loadcolorschemeedit.h"

LoadColorSchemeDialog::LoadColorSchemeDialog(QWidget *parent) : ColorTextDialog(parent)
{
    build(new LoadColorSchemeEdit(this), {tr("Save"), tr("Cancel"), tr("Load Color Scheme")});
    connect(textEdit(), &QTextEdit::textChanged, this, &LoadColorSchemeDialog::enableSaveButton);
}

QString LoadColorSchemeDialog::colorScheme() const
{
    return text();
}

void LoadColorSchemeDialog::enableSaveButton()
{
    enableAcceptButton();
}
