/*
 * Sets up the overlapping tab as a ThresholdPage with its prompt, hint, " %" suffix and
 * default-button caption. It takes the maximumOverlapping limits and starts from *current.
 */
#include "setmaximumoverlappingwidget.h"

#include "valuerange.h"

#include <QPushButton>

SetMaximumOverlappingWidget::SetMaximumOverlappingWidget(const int *current, QWidget *parent)
    : ThresholdPage({tr("Lower-scored domains will be shown even if they overlap with higher-scored "
                        "domains by:"),
                     tr("To hide all lower-scored overlapping domains, tune 0 %.\n"
                        "To show all lower-scored overlapping domains, tune 100 %."),
                     QStringLiteral(" %"), tr("Set a default percent")},
                    Limits::maximumOverlapping, current, parent)
{
    // The slot is public so that SetValuesDialog's Restore button resets this page the same way.
    connect(defaultButton(), &QPushButton::clicked, this, &SetMaximumOverlappingWidget::setDefaultPercent);
}

void SetMaximumOverlappingWidget::setDefaultPercent()
{
    setToDefault();
}
