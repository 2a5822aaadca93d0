/*
 * Supplies the grey example scheme: colour before key and key before colour, a three-accession
 * architecture, and optional trailing comments.
 */
#include "loadcolorschemeedit.h"

LoadColorSchemeEdit::LoadColorSchemeEdit(QWidget *parent)
    : ColorTextEdit(QStringLiteral("#c83737\tPF04277") + QStringLiteral("\n#c83737\tCOG3630")
                        + QStringLiteral("\n#008080\tPF00682|PF02436|PF00364")
                        + QStringLiteral("\n#008080\tCOG5016\tSome comments...")
                        + QStringLiteral("\nPF03977\t#ff9955\tSome comments...")
                        + QStringLiteral("\nCOG1883\t#ff9955\tSome comments..."),
                    parent)
{
}
