#pragma once

#include "thresholdpage.h"

// The "Minimum Score" page: hits scoring below it are not shown.
class SetMinimumScoreWidget : public ThresholdPage
{
    Q_OBJECT

public:
    explicit SetMinimumScoreWidget(const int *current, QWidget *parent = nullptr);

public slots:
    void setDefaultScore();
};
