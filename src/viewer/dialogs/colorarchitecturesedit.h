#pragma once

#include "colortextedit.h"

// The edit of "Color Architectures": one architecture a line, accessions joined by "|",
// each optionally followed by a tab and a comment.
class ColorArchitecturesEdit : public ColorTextEdit
{
    Q_OBJECT

public:
    explicit ColorArchitecturesEdit(QWidget *parent = nullptr);
};
