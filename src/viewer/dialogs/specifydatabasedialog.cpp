#include "specifydatabasedialog.h"

#include "dialoglayout.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The help names the files of two example genome folders in two columns parted by tabs.
// Tab stops cannot keep columns of names of different lengths in line, so the lines with
// columns are shown as the rows of a table and the other lines as paragraphs.
QString withColumnsAsTable(const QString &text)
{
    QString html;
    bool inTable = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (cells.size() > 1) {
            if (!inTable)
                html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
            inTable = true;
            html += QStringLiteral("<tr>");
            for (const QString &cell : cells)
                html += QStringLiteral("<td style=\"padding-right: 40px\">") + cell.toHtmlEscaped()
                        + QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
            continue;
        }
        if (inTable)
            html += QStringLiteral("</table>");
        inTable = false;
        const QString paragraph = line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped();
        html += QStringLiteral("<p style=\"margin: 0\">") + paragraph + QStringLiteral("</p>");
    }
    if (inTable)
        html += QStringLiteral("</table>");
    return html;
}

} // namespace

SpecifyDatabaseDialog::SpecifyDatabaseDialog(const QString &databasePath, QWidget *parent)
    : QDialog(parent),
      helpLabel(new QLabel(withColumnsAsTable(helpText()), this)),
      pathEdit(new QLineEdit(this)), browseButton(new QPushButton(tr("Browse..."), this)),
      cancelButton(new QPushButton(tr("Cancel"), this)), saveButton(new QPushButton(tr("Save"), this))
{
    helpLabel->setTextFormat(Qt::RichText);
    pathEdit->setReadOnly(true);
    pathEdit->setText(databasePath);
    connect(pathEdit, &QLineEdit::textChanged, this, &SpecifyDatabaseDialog::enableSaveButton);

    connect(browseButton, &QPushButton::clicked, this, &SpecifyDatabaseDialog::browse);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    saveButton->setDefault(true);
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
    if (!folder.isEmpty())
        pathEdit->setText(QDir(folder).canonicalPath());
    activateWindow();
}
