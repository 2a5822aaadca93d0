#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Set Neighborhood": how many genes to draw on each side of a listed gene, offered as the
// sizes of the whole neighbourhood (3, 5, ... genes) for the radii 1 to the maximum.
class SetRadiusDialog : public QDialog
{
    Q_OBJECT

public:
    SetRadiusDialog(const int *radius, const int *maximumRadius, QWidget *parent = nullptr);

    int radius() const;

private slots:
    void setDefaultRadius();

private:
    QLabel *label;
    QPushButton *defaultButton;
    QPushButton *cancelButton;
    QPushButton *saveButton;
    QComboBox *comboBox;
};
