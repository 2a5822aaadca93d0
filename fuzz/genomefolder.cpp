// A whole genome folder made from the input, beside a fixed, valid one, under a database
// root, and the data layer's whole road over it: the load of a list, the three annotation
// types, the sequences of every gene the folder names, and the search by accession. No
// broken folder may make the annotation reads fail (every file is there and readable), nor
// the load but for a protein file out of step with its identifier files, and none may change
// what the valid genome gives: every answer about its genes must be the one it gives alone.
//
// The input is cut at the line "%%" into the pieces below, in this order; missing pieces
// are empty files.
#include "fuzzsupport.h"

#include "database.h"
#include "saturated.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

const char *const pieceNames[] = {"list.txt",   "a_NC_000001.gis", "a_NC_000001.ids",
                                  "p_NC_000001.fasta", "g_NC_000001.fasta", "d_NC_000001.txt",
                                  "c_NC_000001.txt",   "m_NC_000001.txt",   "description_Pfam.txt",
                                  "description_COG.txt"};
const int maxRadius = 10;

// The valid genome: three genes of a circular genome of 100 bases, one on the reverse
// strand and one across the origin, each with a helix count and hits of both kinds. Its
// folder sorts after the broken one, so that what the later folder gives wins wherever two
// folders name the same gene.
const QStringList goodKeys = {QStringLiteral("900001"), QStringLiteral("900002"), QStringLiteral("900003")};
const char goodFolder[] = "NC_999999";
const char *const goodFiles[][2] = {
    {"a_NC_999999.gis", "900001\n900002\n900003\n"},
    {"a_NC_999999.ids", "YP_900001.1\nYP_900002.1\nYP_900003.1\n"},
    {"p_NC_999999.fasta",
     ">gi|900001|ref|YP_900001.1|1|1..30|G_1|0|first protein|NC_999999\nMKVLA\n\n"
     ">gi|900002|ref|YP_900002.1|-1|41..70|G_2|0|second protein|NC_999999\nMSTW\n\n"
     ">gi|900003|ref|YP_900003.1|1|95..100,1..5|G_3|0|third protein|NC_999999\nMQ\n\n"},
    {"g_NC_999999.fasta",
     ">999999|NC_999999|Testus validus|Bacteria; Firmicutes; Bacilli|Testus validus, complete genome\n"
     "atgaaagtgctggcgtaagcttcgatcgatgcaatgcatgcaaaaacccgggtttaaaccctggcaagttcaatcgaggccttacgatcgagctttaag\n"},
    {"d_NC_999999.txt", "900001\tPF00001\t1e-20\t80.5\t100\t1\t90\n900002\tPF00002\t1e-9\t40\t50\t1\t40\n"
                        "900003\tPF00001\t1e-3\t20.0\t100\t1\t2\n"},
    {"c_NC_999999.txt", "900001\tCOG0001\t1e-30\t120\t100\t1\t95\n900002\tCOG0002\t1e-5\t60\t80\t2\t70\n"
                        "900003\tCOG0003\t1e-2\t35\t10\t1\t9\n"},
    {"m_NC_999999.txt", "900001\t1\n900002\t2\n900003\t3\n"},
};

// Everything the view can ask about a gene, but its colour flag, which the list decides.
QStringList answersAbout(const Database &database, const QString &key)
{
    QStringList answers = {
        QString::number(database.contains(key)),      QString::number(database.isMembrane(key)),
        QString::number(database.strand(key)),        QString::number(database.start(key)),
        QString::number(database.end(key)),           QString::number(database.geneLength(key)),
        QString::number(database.proteinLength(key)), QString::number(database.transmembraneCount(key)),
        database.lineageDomain(key), database.phylum(key), database.taxonomicClass(key),
        database.taxonomicOrder(key), database.family(key), database.genus(key), database.organism(key),
        database.definition(key), database.genomeAccession(key), database.proteinAccession(key),
        database.location(key), database.locus(key), database.frame(key), database.proteinDescription(key),
        database.sequence(key), database.domainArchitecture(key, 33, 33, 50, 250),
        database.cogArchitecture(key, 33, 33, 50, 250), database.domainArchitecture(key, 0, 0, 100, 0),
        database.cogArchitecture(key, 0, 0, 100, 0), database.geneSequence(key),
        database.intergeneSequence(key, saturatedInt(qint64(database.end(key)) + 1),
                                   saturatedInt(qint64(database.start(key)) - 1)),
        database.intergeneSequence(key, database.start(key), database.end(key))};
    answers += database.neighborhood(key).toList();
    answers += database.neighborhood(key, 1).toList();
    return answers;
}

// The keys that the protein file of the broken folder names, so that every gene it could
// have loaded is asked about.
QSet<QString> keysNamedIn(QByteArrayView proteinFile)
{
    QSet<QString> keys;
    for (const QByteArrayView line : fuzz::linesOf(proteinFile)) {
        if (line.startsWith('>'))
            keys.insert(QString::fromUtf8(line).section(QLatin1Char('|'), 1, 1));
    }
    return keys;
}

QString firstAccessionIn(QByteArrayView hitFile)
{
    return QString::fromUtf8(fuzz::linesOf(hitFile).first()).section(QLatin1Char('\t'), 1, 1);
}

class Fixture
{
public:
    Fixture()
    {
        fuzz::ensureApplication();
        const QDir root(folder.path());
        root.mkdir(QString::fromLatin1(goodFolder));
        for (const auto &file : goodFiles)
            fuzz::writeFile(root.filePath(QString::fromLatin1(goodFolder) + QLatin1Char('/')
                                          + QString::fromLatin1(file[0])),
                            file[1]);
        referenceAnswers = answersOfTheGoodGenome(folder.path());
        root.mkdir(QStringLiteral("NC_000001"));
    }

    QString root() const { return folder.path(); }
    QString piecePath(int piece) const
    {
        const QString name = QString::fromLatin1(pieceNames[piece]);
        return QDir(folder.path()).filePath(piece >= 1 && piece <= 7 ? QStringLiteral("NC_000001/") + name : name);
    }
    QString listPath() const { return piecePath(0); }
    QString resultPath() const { return QDir(folder.path()).filePath(QStringLiteral("result.txt")); }

    void checkGoodGenome(const Database &database) const
    {
        for (const QString &key : goodKeys)
            fuzz::require(answersAbout(database, key) == referenceAnswers.value(key),
                          "a broken folder changes nothing of a valid genome");
    }

    QStringList goodSearchResult;

private:
    QMap<QString, QStringList> answersOfTheGoodGenome(const QString &path)
    {
        Database database(path, maxRadius, nullptr);
        const QString list = QDir(path).filePath(QStringLiteral("list.txt"));
        fuzz::writeFile(list, "900001\n");
        fuzz::require(database.loadList(list), "the valid genome loads");
        for (int type = 0; type <= 2; ++type)
            fuzz::require(database.loadAnnotation(type), "the valid genome's annotations load");
        QMap<QString, QStringList> answers;
        for (const QString &key : goodKeys)
            answers.insert(key, answersAbout(database, key));
        fuzz::require(database.searchAccession(QStringLiteral("PF00001"), 33, 33, 50, 250, resultPath()),
                      "the valid genome is found by its accession");
        QFile result(resultPath());
        fuzz::require(result.open(QIODevice::ReadOnly), "the search result can be read");
        goodSearchResult = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return answers;
    }

    QTemporaryDir folder;
    QMap<QString, QStringList> referenceAnswers;
};

void search(Database &database, const Fixture &fixture, const QString &accession)
{
    QFile::remove(fixture.resultPath());
    if (!database.searchAccession(accession, 33, 33, 50, 250, fixture.resultPath())) {
        fuzz::require(database.errorString() == QLatin1String("Nothing found in the database"),
                      "a search fails only for finding nothing");
        fuzz::require(!QFile::exists(fixture.resultPath()), "a search that finds nothing leaves no file");
        return;
    }
    QFile result(fixture.resultPath());
    fuzz::require(result.open(QIODevice::ReadOnly) && result.size() > 0, "a search that finds writes keys");
    const QStringList keys = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (accession == QLatin1String("PF00001")) {
        for (const QString &key : fixture.goodSearchResult)
            fuzz::require(keys.contains(key), "the valid genome is still found beside a broken one");
    }
}

// The one failure a broken folder may cause: a listed gene whose line in the protein file
// holds another gene than the identifier files say, or no header at all, or whose header is
// not followed by a sequence line.
const QRegularExpression outOfStep(QRegularExpression::anchoredPattern(
    QStringLiteral("Database error in NC_000001/p_NC_000001\\.fasta: Line [0-9]+ is out of step with "
                   "a_NC_000001\\.(gis|ids)")));

// After a load: the annotations, and everything about every gene either folder could have
// given.
void askEverything(Database &database, const Fixture &fixture, QByteArrayView proteinFile)
{
    for (int type = 0; type <= 2; ++type)
        fuzz::require(database.loadAnnotation(type), "annotations of readable files load");
    QSet<QString> keys = keysNamedIn(proteinFile);
    for (const QString &id : database.requestedIds())
        keys.insert(id);
    for (const QString &key : std::as_const(keys))
        answersAbout(database, key);
    fixture.checkGoodGenome(database);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Fixture fixture;
    const QList<QByteArrayView> pieces = fuzz::piecesOf(fuzz::bytesOf(data, size));
    // A GI of the valid genome begins every list, so that each load has something to find;
    // at the start it also keeps the list UTF-8, whatever byte order mark the input begins with.
    fuzz::writeFile(fixture.listPath(), QByteArray("900001\n") + pieces.value(0).toByteArray());
    for (int piece = 1; piece < int(std::size(pieceNames)); ++piece)
        fuzz::writeFile(fixture.piecePath(piece), pieces.value(piece));

    // One Database serves every input, as one serves the whole life of the program; each
    // load starts it afresh.
    static Database database(fixture.root(), maxRadius, nullptr);
    // The dialog still shows, advances and hides on every operation, but is not painted:
    // nothing of what it draws comes from the files, and painting would take most of the time.
    database.setUpdatesEnabled(false);
    if (database.loadList(fixture.listPath()))
        askEverything(database, fixture, pieces.value(3));
    else
        fuzz::require(outOfStep.match(database.errorString()).hasMatch(),
                      "a list that names a valid gene loads, unless the broken protein file is out of step");

    search(database, fixture, QStringLiteral("PF00001"));
    search(database, fixture, firstAccessionIn(pieces.value(5)));
    search(database, fixture, firstAccessionIn(pieces.value(6)));
    return 0;
}
