#include "database.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <functional>

Database::Database(const QString &rootPath, const int &maxRadius, QWidget *parent)
    : QDir(rootPath), QProgressDialog(parent), maxRadius(maxRadius)
{
    // QDir takes an empty path for the working directory; here it means no database.
    if (rootPath.isEmpty())
        setPath(rootPath);
    // A new progress dialog arms a timer that would show it after a few seconds; this one
    // shows only while an operation runs.
    reset();
}

Database::~Database() = default;

bool Database::isAnnotationLoaded(int type) const
{
    switch (type) {
    case 0:
        return membraneLoaded;
    case 1:
        return domainsLoaded;
    case 2:
        return cogsLoaded;
    default:
        return false;
    }
}

bool Database::isAnnotationComplete(int type) const
{
    return isAnnotationLoaded(type) && !partialAnnotations.contains(type);
}

bool Database::hasDescriptions(int type) const
{
    switch (type) {
    case 1:
        return hasPfamDescriptions;
    case 2:
        return hasCogDescriptions;
    default:
        return false;
    }
}

QString Database::description(const QString &accession, int type) const
{
    switch (type) {
    case 1:
        return pfamDescriptions.value(accession);
    case 2:
        return cogDescriptions.value(accession);
    default:
        return QString();
    }
}

// The view asks a dozen questions about one gene in a row, each through here: the map is
// searched once for all of them. A record stays where it is in the map until the next
// load empties it, which forgets the last answer.
const ProteinRecord *Database::protein(const QString &key) const
{
    if (lastProtein && key == lastProteinKey)
        return lastProtein;
    const auto record = proteinIndex.constFind(key);
    if (record == proteinIndex.cend())
        return nullptr;
    lastProteinKey = key;
    lastProtein = &proteins.at(record.value());
    return lastProtein;
}

// The view asks for a gene's organism and neighbourhood at every layout, once per row: the
// record is read where it stands, not copied member by member.
const GenomeRecord &Database::genomeOf(const ProteinRecord &record) const
{
    static const GenomeRecord none;
    const auto genome = genomes.constFind(record.genomeAccession());
    return genome == genomes.cend() ? none : genome.value();
}

template <typename Value, typename Getter>
Value Database::fromProtein(const QString &key, Getter getter, Value absent) const
{
    const ProteinRecord *record = protein(key);
    return record ? Value(std::invoke(getter, *record)) : absent;
}

template <typename Value, typename Getter>
Value Database::fromGenome(const QString &key, Getter getter) const
{
    const ProteinRecord *record = protein(key);
    return record ? Value(std::invoke(getter, genomeOf(*record))) : Value();
}

bool Database::isColored(const QString &key) const
{
    return fromProtein<bool>(key, &ProteinRecord::isColored);
}

bool Database::isMembrane(const QString &key) const
{
    return fromProtein<bool>(key, &ProteinRecord::isMembrane);
}

int Database::strand(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::strandNumber);
}

int Database::start(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::start, -1);
}

int Database::end(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::end, -1);
}

int Database::geneLength(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::geneLength);
}

int Database::proteinLength(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::proteinLength);
}

int Database::transmembraneCount(const QString &key) const
{
    return fromProtein<int>(key, &ProteinRecord::transmembraneCount);
}

QString Database::lineageDomain(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::lineageDomain);
}

QString Database::phylum(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::phylum);
}

QString Database::taxonomicClass(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::taxonomicClass);
}

QString Database::taxonomicOrder(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::taxonomicOrder);
}

QString Database::family(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::family);
}

QString Database::genus(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::genus);
}

QString Database::organism(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::organism);
}

QString Database::definition(const QString &key) const
{
    return fromGenome<QString>(key, &GenomeRecord::definition);
}

QString Database::genomeAccession(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::genomeAccession);
}

QString Database::proteinAccession(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::accession);
}

QString Database::location(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::location);
}

QString Database::locus(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::locus);
}

QString Database::frame(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::frame);
}

QString Database::proteinDescription(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::description);
}

QString Database::sequence(const QString &key) const
{
    return fromProtein<QString>(key, &ProteinRecord::sequence);
}

QVector<QString> Database::neighborhood(const QString &key, const int &radius) const
{
    const ProteinRecord *record = protein(key);
    return record ? genomeOf(*record).neighborhood(key, radius) : QVector<QString>();
}

QVector<QString> Database::neighborhood(const QString &key) const
{
    return neighborhood(key, maxRadius);
}

QList<DomainHit> Database::domains(const QString &key, const int &minimumBitScore,
                                   const int &minimumRelativeLength, const int &maximumOverlapping,
                                   const int &trustworthyBitScore) const
{
    const ProteinRecord *record = protein(key);
    return record ? record->domains(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                    trustworthyBitScore)
                  : QList<DomainHit>();
}

QList<DomainHit> Database::cogs(const QString &key, const int &minimumBitScore,
                                const int &minimumRelativeLength, const int &maximumOverlapping,
                                const int &trustworthyBitScore) const
{
    const ProteinRecord *record = protein(key);
    return record ? record->cogs(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                 trustworthyBitScore)
                  : QList<DomainHit>();
}

QString Database::domainArchitecture(const QString &key, const int &minimumBitScore,
                                     const int &minimumRelativeLength, const int &maximumOverlapping,
                                     const int &trustworthyBitScore) const
{
    const ProteinRecord *record = protein(key);
    return record ? record->domainArchitecture(minimumBitScore, minimumRelativeLength,
                                               maximumOverlapping, trustworthyBitScore)
                  : QString();
}

QString Database::cogArchitecture(const QString &key, const int &minimumBitScore,
                                  const int &minimumRelativeLength, const int &maximumOverlapping,
                                  const int &trustworthyBitScore) const
{
    const ProteinRecord *record = protein(key);
    return record ? record->cogArchitecture(minimumBitScore, minimumRelativeLength,
                                            maximumOverlapping, trustworthyBitScore)
                  : QString();
}

bool Database::fail(const QString &message)
{
    errorText = message;
    return false;
}

// A database error names the file where the user finds it, and what went wrong there.
bool Database::failIn(const QString &file, const QString &reason)
{
    return fail(tr("Database error in %1: %2").arg(shownPath(file), reason));
}

// What a reader returns when its file did not open: true, the folder left out, when the
// folder itself cannot be read, for the operation to go on with the others; false with a
// database error when the folder can be read and the file cannot.
bool Database::skipFolderOrFail(const QFile &file)
{
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    if (isReadableFolder(folder))
        return failIn(file.fileName(), file.errorString());
    leaveOut(folder);
    return true;
}

// A folder reached under several paths, as itself and through links, is named once, where the
// user mends it: by its own path in the database folder, or, when it lies elsewhere and only
// links lead to it, by the first of them.
void Database::leaveOut(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString target = canonical.isEmpty() ? folder : canonical;
    const QString own = pathInDatabase(target);
    const QString shown = own.isEmpty() ? shownPath(folder) : own;
    QString &named = unreadableFolderNames[target];
    if (named.isEmpty() || shown < named)
        named = shown;
}

QStringList Database::unreadableFolders() const
{
    QStringList folders = unreadableFolderNames.values();
    folders.sort();
    return folders;
}

// The database folder, canonical; empty when none is specified or it does not exist. An empty
// path would otherwise stand for the working directory.
QString Database::rootFolder() const
{
    return path().isEmpty() ? QString() : canonicalPath();
}

// The path of a file or folder below the database folder; empty for the database folder itself
// and for one elsewhere.
QString Database::pathInDatabase(const QString &file) const
{
    const QString root = rootFolder();
    if (root.isEmpty())
        return QString();
    const QString relative = QDir(root).relativeFilePath(file);
    const bool below = relative != QLatin1String(".") && relative != QLatin1String("..")
                    && !relative.startsWith(QLatin1String("../"));
    return below ? relative : QString();
}

// A file or folder of the database by its path below the database folder; one elsewhere (the
// folder was changed since the load) by its whole path.
QString Database::shownPath(const QString &file) const
{
    const QString relative = pathInDatabase(file);
    return relative.isEmpty() ? file : relative;
}

Database::Progress::Progress(Database &database) : dialog(database)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Database::Progress::~Progress()
{
    dialog.reset();
    QApplication::restoreOverrideCursor();
}

void Database::Progress::show(int count, const QString &label)
{
    dialog.setRange(0, count);
    dialog.setCancelButtonText(QString());
    dialog.setFixedSize(dialog.sizeHint());
    dialog.setLabelText(label);
    dialog.setModal(true);
    dialog.forceShow();
}

void Database::Progress::advance()
{
    dialog.setValue(++done);
}

void Database::Progress::finish()
{
    dialog.setValue(dialog.maximum());
}
