#pragma once

#include "colortextedit.h"

// The edit of "Load Color Scheme": one colour and one accession or architecture a line, in
// either order and separated by a tab, each optionally followed by a tab and a comment.
class LoadColorSchemeEdit : public ColorTextEdit
{
    Q_OBJECT

public:
    explicit LoadColorSchemeEdit(QWidget *parent = nullptr);
};
