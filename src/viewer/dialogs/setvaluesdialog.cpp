/*
 * Shows the four threshold pages as tabs, each started from the caller's value it points to, above
 * Restore, Save and Cancel buttons. Each getter reads its page's value. Restore resets all four
 * pages through the public slots each page also connects to its own default button, without
 * closing the dialog. The buttons are members declared, and so initialised, in the order restore,
 * cancel, save. That is their keyboard focus order, while the row shows Restore, Save, Cancel.
 */
#include "setvaluesdialog.h"

#include "dialoglayout.h"
#include "setmaximumoverlappingwidget.h"
#include "setminimumlengthwidget.h"
#include "setminimumscorewidget.h"
#include "settrustworthyscorewidget.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

SetValuesDialog::SetValuesDialog(const int *minimumBitScore, const int *minimumRelativeLength,
                                 const int *maximumOverlapping, const int *trustworthyBitScore, QWidget *parent)
    : QDialog(parent), minimumScorePage(new SetMinimumScoreWidget(minimumBitScore, this)),
      minimumLengthPage(new SetMinimumLengthWidget(minimumRelativeLength, this)),
      maximumOverlappingPage(new SetMaximumOverlappingWidget(maximumOverlapping, this)),
      trustworthyScorePage(new SetTrustworthyScoreWidget(trustworthyBitScore, this)),
      tabWidget(new QTabWidget(this)), restoreButton(new QPushButton(tr("Restore default settings"), this)),
      cancelButton(new QPushButton(tr("Cancel"), this)), saveButton(new QPushButton(tr("Save"), this))
{
    // The tab order here matches the order of the constructor's arguments and of the getters.
    tabWidget->addTab(minimumScorePage, tr("Minimum Score"));
    tabWidget->addTab(minimumLengthPage, tr("Minimum Length"));
    tabWidget->addTab(maximumOverlappingPage, tr("Maximum Overlapping"));
    tabWidget->addTab(trustworthyScorePage, tr("Trustworthy Score"));

    connect(restoreButton, &QPushButton::clicked, this, &SetValuesDialog::setDefaultValues);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    layout->addLayout(buttonRow({restoreButton, saveButton, cancelButton}));
    setLayout(layout);

    fixDialog(this, tr("Advanced Settings"));
}

int SetValuesDialog::minimumBitScore() const
{
    return minimumScorePage->value();
}

int SetValuesDialog::minimumRelativeLength() const
{
    return minimumLengthPage->value();
}

int SetValuesDialog::maximumOverlapping() const
{
    return maximumOverlappingPage->value();
}

int SetValuesDialog::trustworthyBitScore() const
{
    return trustworthyScorePage->value();
}

// Only the pages change here; the values still reach the caller through the getters, and Save or
// Cancel decides whether they are taken.
void SetValuesDialog::setDefaultValues()
{
    minimumScorePage->setDefaultScore();
    minimumLengthPage->setDefaultPercent();
    maximumOverlappingPage->setDefaultPercent();
    trustworthyScorePage->setDefaultScore();
}
