/*
 * Builds one threshold tab. The spin box alone holds the threshold: value() reads it back, and
 * setToDefault() writes the range's default into it, a default copied once at construction.
 */
#include "thresholdpage.h"

#include "valuerange.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

ThresholdPage::ThresholdPage(const Texts &texts, const ValueRange &range, const int *current, QWidget *parent)
    : QWidget(parent), defaultValue(range.defaultValue)
{
    // Created in the keyboard focus order: the spin box before the button.
    questionLabel = new QLabel(texts.question, this);
    explanationLabel = new QLabel(texts.explanation, this);

    spinBox = new QSpinBox(this);
    // The range is set before the value because QSpinBox clamps to whatever range it has. With the
    // default range of 0 to 99, a current 250 would first become 99.
    spinBox->setRange(range.minimum, range.maximum);
    spinBox->setValue(*current);
    spinBox->setSuffix(texts.suffix);

    defaultValueButton = new QPushButton(texts.defaultButton, this);
    defaultValueButton->setDefault(false);

    auto *row = new QHBoxLayout;
    row->addWidget(questionLabel);
    row->addWidget(spinBox);
    row->addWidget(defaultValueButton);
    row->addStretch();

    auto *page = new QVBoxLayout;
    page->addLayout(row);
    page->addWidget(explanationLabel);
    page->addStretch();
    setLayout(page);
}

int ThresholdPage::value() const
{
    return spinBox->value();
}

void ThresholdPage::setToDefault()
{
    spinBox->setValue(defaultValue);
}
