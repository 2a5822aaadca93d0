/*
 * Sets up the minimum score tab as a ThresholdPage with its prompt, hint, " bits" suffix and
 * default caption, using the minimumBitScore limits and starting from *current.
 */
#include "setminimumscorewidget.h"

#include "valuerange.h"

#include <QPushButton>

SetMinimumScoreWidget::SetMinimumScoreWidget(const int *current, QWidget *parent)
    : ThresholdPage({tr("A minimum domain/COG score (should be greater than 24 bits):"),
                     tr("Domains/COGs with scores lower than a minimum score will not be shown."),
                     tr(" bits"), tr("Set a default score")},
                    Limits::minimumBitScore, current, parent)
{
    // The same public slot also serves SetValuesDialog's Restore button.
    connect(defaultButton(), &QPushButton::clicked, this, &SetMinimumScoreWidget::setDefaultScore);
}

void SetMinimumScoreWidget::setDefaultScore()
{
    setToDefault();
}
