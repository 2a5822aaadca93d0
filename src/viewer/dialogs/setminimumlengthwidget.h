#pragma once

#include "thresholdpage.h"

// The "Minimum Length" page: hits shorter than it, in percent of their profile, are not shown.
class SetMinimumLengthWidget : public ThresholdPage
{
    Q_OBJECT

public:
    explicit SetMinimumLengthWidget(const int *current, QWidget *parent = nullptr);

public slots:
    void setDefaultPercent();
};
