/*
 * Offers a combo box of neighbourhood sizes with Set-default, Save and Cancel buttons, and returns
 * the chosen radius. The caller's radius and maximum are only read through const pointers, and the
 * combo index always stands for the radius minus one.
 */
#include "setradiusdialog.h"

#include "dialoglayout.h"
#include "neighborhoodsizes.h"
#include "valuerange.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SetRadiusDialog::SetRadiusDialog(const int *radius, const int *maximumRadius, QWidget *parent)
    : QDialog(parent)
{
    label = new QLabel(tr("A number of genes in a neighborhood:"), this);

    comboBox = new QComboBox(this);
    addNeighborhoodSizes(comboBox, tr("%1 genes"), *maximumRadius);
    // Radius 3 selects index 2, the item "7 genes". *radius must lie between 1 and *maximumRadius
    // for an item to be selected.
    comboBox->setCurrentIndex(*radius - 1);
    // The box never takes the keyboard focus, so Enter goes to the default Save button.
    comboBox->setFocusPolicy(Qt::NoFocus);

    // Created in the keyboard focus order, which is not the order they are shown in.
    defaultButton = new QPushButton(tr("Set a default number"), this);
    connect(defaultButton, &QPushButton::clicked, this, &SetRadiusDialog::setDefaultRadius);
    cancelButton = new QPushButton(tr("Cancel"), this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(comboBox);

    auto *layout = new QVBoxLayout;
    layout->addLayout(choice);
    layout->addLayout(buttonRow({defaultButton, saveButton, cancelButton}));
    setLayout(layout);

    fixDialog(this, tr("Set Neighborhood"));
}

int SetRadiusDialog::radius() const
{
    return comboBox->currentIndex() + 1;
}

void SetRadiusDialog::setDefaultRadius()
{
    // The default is a radius, so it goes through the same minus-one mapping as the constructor.
    comboBox->setCurrentIndex(Limits::radius.defaultValue - 1);
}
