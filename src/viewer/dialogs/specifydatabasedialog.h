#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// "Specify Database": shows the database folder, explains the layout it must have, and
// lets the user pick another folder. The path is changed through "Browse..." alone, so it
// always names a folder that existed when it was picked, in canonical form; what the
// folder holds is tested only when it is used.
class SpecifyDatabaseDialog : public QDialog
{
    Q_OBJECT

public:
    SpecifyDatabaseDialog(const QString &databasePath, QWidget *parent = nullptr);

    QString path() const;

private slots:
    void enableSaveButton(const QString &text);
    void browse();

private:
    static QString helpText();

    QLabel *helpLabel;
    QLineEdit *pathEdit;
    QPushButton *browseButton;
    QPushButton *cancelButton;
    QPushButton *saveButton;
};
