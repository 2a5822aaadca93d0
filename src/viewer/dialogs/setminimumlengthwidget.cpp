/*
 * Sets up the minimum length tab as a ThresholdPage with its prompt, hint, " %" suffix and default
 * caption, using the minimumRelativeLength limits and starting from *current.
 */
#include "setminimumlengthwidget.h"

#include "valuerange.h"

#include <QPushButton>

SetMinimumLengthWidget::SetMinimumLengthWidget(const int *current, QWidget *parent)
    : ThresholdPage({tr("A minimum domain/COG length relative to a profile-HMM length:"),
                     tr("Domains/COGs shorter than a minimum length will not be shown."),
                     QStringLiteral(" %"), tr("Set a default percent")},
                    Limits::minimumRelativeLength, current, parent)
{
    // The same public slot also serves SetValuesDialog's Restore button.
    connect(defaultButton(), &QPushButton::clicked, this, &SetMinimumLengthWidget::setDefaultPercent);
}

void SetMinimumLengthWidget::setDefaultPercent()
{
    setToDefault();
}
