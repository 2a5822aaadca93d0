// The commands that make, arrange and export the view: load, sort and save.
#include "genorama.h"

#include "atomicfileset.h"
#include "database.h"
#include "freedmemory.h"
#include "mainwidget.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void Genorama::load()
{
    if (!database->isValid()) {
        warn(tr("Could not load a text file.\n\nPlease, specify a path to a database\nusing the Database menu."));
        return;
    }
    if (loadPath.isEmpty())
        loadPath = QDir::homePath();
    // "*.*" would hide the files whose names have no dot.
    const QFileInfo chosen(QFileDialog::getOpenFileName(this, tr("Load"), loadPath,
                                                        tr("Text files (*.txt);;All files (*)")));
    const QString path = chosen.canonicalFilePath();
    if (path.isEmpty())
        return;
    loadPath = chosen.canonicalPath();
    if (QFileInfo(path).suffix().toLower() == QLatin1String("ols"))
        showUnavailable();
    else
        loadTextFile(path);
}

void Genorama::loadTextFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QStringList unreadable;
    if (!replaceView(path, tr("A text file '%1' was loaded").arg(name), unreadable))
        warn(tr("Could not load a text file '%1'.\n\n%2.").arg(name, database->errorString()));
    warnUnreadableFolders(unreadable);
}

// The old view goes before the list is read, so a failed load leaves the window without one.
// The folders the load could not read are told by the caller once the outcome is, after the
// new view or the warning of the failure; the annotation reads of the new view have their own.
bool Genorama::replaceView(const QString &listPath, const QString &loadedMessage, QStringList &unreadableFolders)
{
    delete mainWidget;
    mainWidget = nullptr;
    const bool loaded = database->loadList(listPath);
    unreadableFolders = database->unreadableFolders();
    if (!loaded) {
        // Gone are the old view and the old list's records, and nothing took their place.
        giveBackFreedMemory();
        return false;
    }
    showStatus(loadedMessage);
    mainWidget = new MainWidget(database, this);
    mainWidget->setRadius(neighborhoodRadius);
    copyThresholdsToView();
    setCentralWidget(mainWidget);
    sortGenomesByTaxonomy(sortGenomesAction->isChecked());
    return true;
}

bool Genorama::hasView() const
{
    return database->isLoaded() && mainWidget;
}

void Genorama::sortGenomesByTaxonomy(bool on)
{
    if (!hasView())
        return;
    const AnnotationCommand command(*this);
    if (on) {
        mainWidget->showTaxonomyTree();
        showStatus(tr("Genomes were sorted by taxonomy"));
    } else {
        mainWidget->showGenomeTable();
        showStatus(tr("Genomes were sorted by default"));
    }
    mainWidget->relayout();
    showIntergenes(showIntergenesAction->isChecked());
    reapplyColorMode();
    markGenesOfMembraneProteins(markGenesAction->isChecked());
    // Once the new rows are built, what the ones they replaced held and they did not take
    // again goes back: given back before, it would be taken back at once, page by page.
    giveBackFreedMemory();
}

// Qt's dialog adds no suffix: a bare name is taken for a PDF, and only PDFs are written. The
// dialog does not ask about a file it would replace: the save writes two, and both are asked
// about at once below.
void Genorama::save()
{
    if (!hasView())
        return;
    if (savePath.isEmpty())
        savePath = QDir::homePath();
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save"), savePath, tr("PDF (*.pdf);;All files (*)"),
                                                    nullptr, QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("ols")) {
        showUnavailable();
        return;
    }
    if (suffix.isEmpty()) {
        // A name that ends in "." has its dot already.
        fileName += fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("pdf") : QStringLiteral(".pdf");
    } else if (suffix != QLatin1String("pdf")) {
        warnNotSaved(fileName, tr("Please, give the file the suffix .pdf"));
        return;
    }
    if (mayReplace(fileName))
        savePdf(fileName);
}

// The drawing's file and the legend's beside it: a name taken by a folder or anything else
// that is not a file, or two names that lead to one file, are refused before anything is
// written; when either file exists, the user is asked once about the files that would be
// replaced.
bool Genorama::mayReplace(const QString &fileName)
{
    const QString legendName = MainWidget::legendFileName(fileName);
    if (AtomicFileSet::isSameFile(fileName, legendName)) {
        warnNotSaved(fileName, tr("The drawing and its legend would be the same file"));
        return false;
    }
    QStringList existing;
    for (const QString &file : {fileName, legendName}) {
        const QString refusal = AtomicFileSet::refusal(file);
        if (!refusal.isEmpty()) {
            warnNotSaved(file, refusal);
            return false;
        }
        if (QFileInfo::exists(file))
            existing.append(QFileInfo(file).fileName());
    }
    if (existing.isEmpty())
        return true;
    if (existing.size() == 1)
        return confirm(tr("Save"), tr("A file '%1' already exists.\nDo you want to replace it?").arg(existing.first()));
    return confirm(tr("Save"), tr("Files '%1' and '%2' already exist.\nDo you want to replace them?")
                                   .arg(existing.first(), existing.last()));
}

// Either both files are saved or neither is, and the warning names the one that could not be.
void Genorama::savePdf(const QString &fileName)
{
    const QFileInfo file(fileName);
    const PdfExport result = mainWidget->exportPdf(fileName);
    switch (result.outcome) {
    case PdfExport::Saved:
        savePath = file.canonicalPath();
        savedMessage = tr("PDF '%1' was saved").arg(file.fileName());
        showStatus(savedMessage);
        return;
    case PdfExport::DrawingNotSaved:
        warnNotSaved(fileName, result.reason);
        return;
    case PdfExport::LegendNotSaved:
        warnNotSaved(result.legendFileName, result.reason);
        return;
    }
}

// The reason, when there is one, follows the warning after an empty line. A status that
// tells of an earlier save would read as this one's outcome.
void Genorama::warnNotSaved(const QString &fileName, const QString &reason)
{
    if (!savedMessage.isEmpty() && commandMessage == savedMessage)
        showStatus(QString());
    const QString warning = tr("Could not save PDF '%1'.").arg(QFileInfo(fileName).fileName());
    warn(reason.isEmpty() ? warning : warning + QStringLiteral("\n\n") + reason + QLatin1Char('.'));
}

void Genorama::showUnavailable()
{
    warn(tr("Sorry, this option is currently unavailable."));
}
