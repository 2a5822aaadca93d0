#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// "Search Genes": asks for the accession of a Pfam domain or a COG to search the database
// for. The line edit has the focus when the dialog opens, so the user can type at once.
class SearchGenesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SearchGenesDialog(QWidget *parent = nullptr);

    // Trimmed and upper-cased: the search tells COGs by their leading "COG".
    QString accession() const;

private slots:
    void enableSearchButton(const QString &text);

private:
    QLabel *label;
    QLineEdit *lineEdit;
    QPushButton *cancelButton;
    QPushButton *searchButton;
};
