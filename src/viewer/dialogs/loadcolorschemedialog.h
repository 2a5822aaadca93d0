#pragma once

#include "colortextdialog.h"

// "Load Color Scheme": colours for accessions and architectures, to be stored.
class LoadColorSchemeDialog : public ColorTextDialog
{
    Q_OBJECT

public:
    explicit LoadColorSchemeDialog(QWidget *parent);

    QString colorScheme() const;

private slots:
    void enableSaveButton();
};
