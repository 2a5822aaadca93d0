// The commands of the Database menu: the search by accession and the database folder.
#include "genorama.h"

#include "database.h"
#include "searchgenesdialog.h"
#include "specifydatabasedialog.h"

#include <QDir>
#include <QTemporaryFile>

// The result file is made for this search alone: created exclusively and readable by the
// user only, in the temporary folder, and removed when the search is over whatever happened.
void Genorama::searchGenes()
{
    if (!database->isValid()) {
        warn(tr("Could not search genes.\n\nPlease, specify a path to a database\nusing the Database menu."));
        return;
    }
    SearchGenesDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    lastAccession = dialog.accession();

    // A temporary folder that does not exist has no canonical path, and the file would be
    // made in the working folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty()) {
        warn(tr("Could not search genes.\n\nThere is no temporary folder."));
        return;
    }
    QTemporaryFile resultFile(QDir(folder).filePath(QStringLiteral("genorama-search-XXXXXX.txt")));
    if (!resultFile.open()) {
        warn(tr("Could not search genes.\n\n%1.").arg(resultFile.errorString()));
        return;
    }
    // The search writes the file by its name.
    resultFile.close();
    // A search that found something is followed by a load, whose walk of the same folders
    // tells those it could not read; a search that found nothing tells them here.
    if (!database->searchAccession(lastAccession, minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                   trustworthyBitScore, resultFile.fileName())) {
        warn(tr("%1.").arg(database->errorString()));
        warnUnreadableFolders(database->unreadableFolders());
        return;
    }
    loadSearchResults(resultFile.fileName());
}

void Genorama::loadSearchResults(const QString &path)
{
    QStringList unreadable;
    if (!replaceView(path, tr("Searched genes were loaded"), unreadable))
        warn(tr("Could not search genes.\n\n%1.").arg(database->errorString()));
    warnUnreadableFolders(unreadable);
}

void Genorama::specifyDatabase()
{
    if (database->path().isEmpty() || !database->exists())
        database->setPath(QString());
    SpecifyDatabaseDialog dialog(currentDatabaseFolder(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    databasePath = dialog.path();
    database->setPath(databasePath);
    showStatus(tr("A database '%1' was specified").arg(currentDatabaseFolder()));
}

// An empty path is no folder at all, not the working one.
QString Genorama::currentDatabaseFolder() const
{
    return database->path().isEmpty() ? QString() : database->canonicalPath();
}
