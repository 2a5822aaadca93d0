/*
 * Shows help on the expected folder layout, a read-only path field that only the Browse chooser
 * changes, and Save and Cancel buttons. Save is enabled while the path is not empty, checked once
 * at start and then on every path change.
 */
#include "specifydatabasedialog.h"

#include "dialoglayout.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SpecifyDatabaseDialog::SpecifyDatabaseDialog(const QString &databasePath, QWidget *parent)
    : QDialog(parent),
      helpLabel(new QLabel(helpText(), this)),
      pathEdit(new QLineEdit(this)), browseButton(new QPushButton(tr("Browse..."), this)),
      cancelButton(new QPushButton(tr("Cancel"), this)), saveButton(new QPushButton(tr("Save"), this))
{
    // Plain text format keeps any translation of the help from being read as rich text.
    helpLabel->setTextFormat(Qt::PlainText);
    // Read-only, so the path can come only from the starting value or the chooser, which returns
    // existing folders.
    pathEdit->setReadOnly(true);
    pathEdit->setText(databasePath);
    connect(pathEdit, &QLineEdit::textChanged, this, &SpecifyDatabaseDialog::enableSaveButton);

    connect(browseButton, &QPushButton::clicked, this, &SpecifyDatabaseDialog::browse);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    saveButton->setDefault(true);
    // The starting path was set before the connect, so no signal reached the slot. The state is
    // set by hand here, and an empty starting path leaves Save disabled.
    enableSaveButton(databasePath);
    connect(saveButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *folder = new QHBoxLayout;
    folder->addWidget(pathEdit);
    folder->addWidget(browseButton);

    auto *help = new QVBoxLayout;
    help->addWidget(helpLabel);
    help->addLayout(folder);

    auto *layout = new QVBoxLayout;
    layout->addLayout(help);
    layout->addLayout(buttonRow({saveButton, cancelButton}));
    setLayout(layout);

    fixDialog(this, tr("Specify Database"));
}

QString SpecifyDatabaseDialog::helpText()
{
    return tr("Specify a folder containing child folders named, for example, Accession1 and Accession2.\n"
              "Each of child folders has to contain 7 files named, for example, respectively:\n\n"
              "a_Accession1.gis\t\ta_Accession2.gis\n"
              "a_Accession1.ids\t\ta_Accession2.ids\n"
              "c_Accession1.txt\t\tc_Accession2.txt\n"
              "d_Accession1.txt\t\td_Accession2.txt\n"
              "g_Accession1.fasta\t\tg_Accession2.fasta\n"
              "m_Accession1.txt\t\tm_Accession2.txt\n"
              "p_Accession1.fasta\t\tp_Accession2.fasta");
}

QString SpecifyDatabaseDialog::path() const
{
    return pathEdit->text();
}

void SpecifyDatabaseDialog::enableSaveButton(const QString &text)
{
    saveButton->setEnabled(!text.isEmpty());
}

// The chooser always starts in the home folder, whatever folder is shown.
void SpecifyDatabaseDialog::browse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Specify Folder"), QDir::homePath(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string and leaves the path unchanged. canonicalPath
    // resolves links and ".." parts.
    if (!folder.isEmpty())
        pathEdit->setText(QDir(folder).canonicalPath());
    // Brings this dialog back to the front once the chooser has closed.
    activateWindow();
}
