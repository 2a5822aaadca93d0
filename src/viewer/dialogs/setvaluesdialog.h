#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class SetMaximumOverlappingWidget;
class SetMinimumLengthWidget;
class SetMinimumScoreWidget;
class SetTrustworthyScoreWidget;

// "Advanced Settings": the four hit thresholds, one tab each. The getters hold what the
// user chose once the dialog was accepted; the caller keeps its own values otherwise.
class SetValuesDialog : public QDialog
{
    Q_OBJECT

public:
    SetValuesDialog(const int *minimumBitScore, const int *minimumRelativeLength,
                    const int *maximumOverlapping, const int *trustworthyBitScore, QWidget *parent = nullptr);

    int minimumBitScore() const;
    int minimumRelativeLength() const;
    int maximumOverlapping() const;
    int trustworthyBitScore() const;

private slots:
    void setDefaultValues();

private:
    SetMinimumScoreWidget *minimumScorePage;
    SetMinimumLengthWidget *minimumLengthPage;
    SetMaximumOverlappingWidget *maximumOverlappingPage;
    SetTrustworthyScoreWidget *trustworthyScorePage;
    QTabWidget *tabWidget;
    QPushButton *restoreButton;
    QPushButton *cancelButton;
    QPushButton *saveButton;
};
