/*
 * Asks for one accession on a line edit, with Search and Cancel buttons below. Search is enabled
 * only while the edit holds some text, and accession() returns that text trimmed and upper-cased.
 */
#include "searchgenesdialog.h"

#include "dialoglayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SearchGenesDialog::SearchGenesDialog(QWidget *parent)
    : QDialog(parent), label(new QLabel(tr("An accession of a domain or COG:"), this)),
      lineEdit(new QLineEdit(this)), cancelButton(new QPushButton(tr("Cancel"), this)),
      searchButton(new QPushButton(tr("Search"), this))
{
    connect(lineEdit, &QLineEdit::textChanged, this, &SearchGenesDialog::enableSearchButton);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    searchButton->setDefault(true);
    // The edit starts empty, and textChanged is not emitted for that first state. Calling the slot
    // by hand disables Search until the first character is typed.
    enableSearchButton(lineEdit->text());
    connect(searchButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *question = new QHBoxLayout;
    question->addWidget(label);
    question->addWidget(lineEdit);

    auto *layout = new QVBoxLayout;
    layout->addLayout(question);
    layout->addLayout(buttonRow({searchButton, cancelButton}));
    setLayout(layout);

    // The size is fixed to the hint, so the label and the edit keep the width they have when the
    // dialog opens.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("Search Genes"));
}

QString SearchGenesDialog::accession() const
{
    return lineEdit->text().trimmed().toUpper();
}

void SearchGenesDialog::enableSearchButton(const QString &text)
{
    searchButton->setEnabled(!text.isEmpty());
}
