/*
 * Supplies the grey example the edit shows first: three architectures, two of them with comments.
 */
#include "colorarchitecturesedit.h"

ColorArchitecturesEdit::ColorArchitecturesEdit(QWidget *parent)
    : ColorTextEdit(QStringLiteral("PF04277") + QStringLiteral("\nPF00682|PF02436|PF00364\tSome comments...")
                        + QStringLiteral("\nPF03977\tSome comments..."),
                    parent)
{
}
