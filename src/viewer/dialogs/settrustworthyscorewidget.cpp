/*
 * Sets up the trustworthy score tab as a ThresholdPage with its prompt, hint, " bits" suffix and
 * default caption. It uses the trustworthyBitScore limits and starts from *current.
 */
#include "settrustworthyscorewidget.h"

#include "valuerange.h"

#include <QPushButton>

SetTrustworthyScoreWidget::SetTrustworthyScoreWidget(const int *current, QWidget *parent)
    : ThresholdPage({tr("A 'trustworthy' domain/COG score (should be not less than a minimum score):"),
                     tr("Regardless of an overlapping region size, domains/COGs with 'trustworthy' scores "
                        "will be shown."),
                     tr(" bits"), tr("Set a default score")},
                    Limits::trustworthyBitScore, current, parent)
{
    // The same public slot also serves SetValuesDialog's Restore button, which resets all four
    // pages together.
    connect(defaultButton(), &QPushButton::clicked, this, &SetTrustworthyScoreWidget::setDefaultScore);
}

void SetTrustworthyScoreWidget::setDefaultScore()
{
    setToDefault();
}
