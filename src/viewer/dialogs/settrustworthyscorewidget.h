#pragma once

#include "thresholdpage.h"

// The "Trustworthy Score" page: hits scoring at least this are shown however they overlap.
class SetTrustworthyScoreWidget : public ThresholdPage
{
    Q_OBJECT

public:
    explicit SetTrustworthyScoreWidget(const int *current, QWidget *parent = nullptr);

public slots:
    void setDefaultScore();
};
