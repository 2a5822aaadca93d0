#pragma once

#include <QString>
#include <QWidget>

struct ValueRange;
class QLabel;
class QPushButton;
class QSpinBox;

// One tab of the "Advanced Settings" dialog: a question beside a spin box that holds one
// hit threshold within its range, a button that puts the threshold's default back, and an
// explanation below. The four threshold pages differ only in their texts and numbers.
class ThresholdPage : public QWidget
{
    Q_OBJECT

public:
    int value() const;

protected:
    struct Texts
    {
        QString question;
        QString explanation;
        QString suffix;
        QString defaultButton;
    };

    // A current value outside the range is shown, and so returned, as the nearest bound.
    ThresholdPage(const Texts &texts, const ValueRange &range, const int *current, QWidget *parent);

    QPushButton *defaultButton() const { return defaultValueButton; }
    void setToDefault();

private:
    QLabel *questionLabel;
    QLabel *explanationLabel;
    QPushButton *defaultValueButton;
    QSpinBox *spinBox;
    int defaultValue;
};
