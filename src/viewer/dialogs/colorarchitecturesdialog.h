#pragma once

#include "colortextdialog.h"

// "Color Architectures": a list of protein architectures whose genes are to be coloured.
class ColorArchitecturesDialog : public ColorTextDialog
{
    Q_OBJECT

public:
    explicit ColorArchitecturesDialog(QWidget *parent);

    QString architectures() const;

private slots:
    void enableColorButton();
};
