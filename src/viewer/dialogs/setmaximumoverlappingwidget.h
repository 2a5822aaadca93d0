#pragma once

#include "thresholdpage.h"

// The "Maximum Overlapping" page: how much of a hit, in percent, may lie under a better one.
class SetMaximumOverlappingWidget : public ThresholdPage
{
    Q_OBJECT

public:
    explicit SetMaximumOverlappingWidget(const int *current, QWidget *parent = nullptr);

public slots:
    void setDefaultPercent();
};
