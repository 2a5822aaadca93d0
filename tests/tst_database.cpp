#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

enum Operation { LoadList, ReadMembrane, ReadCogs, Search };

} // namespace

// The state and per-gene queries of a database that has loaded nothing, and the progress
// dialog of its long operations.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void freshDatabase();
    void queriesOfAKeyNotLoaded();
    void progressPerFolder_data();
    void progressPerFolder();
};

void TestDatabase::freshDatabase()
{
    QTemporaryDir root;
    Database database(root.path(), 10, nullptr);
    QCOMPARE(database.path(), root.path());
    QCOMPARE(database.maximumRadius(), 10);
    QVERIFY(!database.isLoaded());
    QVERIFY(!database.isVisible());
    for (int type = -1; type <= 3; ++type) {
        QVERIFY(!database.isAnnotationLoaded(type));
        QVERIFY(!database.hasDescriptions(type));
        QVERIFY(database.description(QStringLiteral("PF00001"), type).isEmpty());
    }
    QVERIFY(database.errorString().isNull());
    QVERIFY(database.decoloredArchitecture().isNull());
    QVERIFY(database.requestedIds().isEmpty());
    QVERIFY(database.requestedKeys().isEmpty());

    // The dialog stays hidden, also past the delay after which a progress dialog would
    // show itself.
    QTest::qWait(4500);
    QVERIFY(!database.isVisible());
}

void TestDatabase::queriesOfAKeyNotLoaded()
{
    Database database(QString(), 10, nullptr);
    const QString key = QStringLiteral("15678042");
    QVERIFY(!database.contains(key));
    QVERIFY(!database.isColored(key));
    QVERIFY(!database.isMembrane(key));
    QCOMPARE(database.strand(key), 0);
    QCOMPARE(database.start(key), -1);
    QCOMPARE(database.end(key), -1);
    QCOMPARE(database.geneLength(key), 0);
    QCOMPARE(database.proteinLength(key), 0);
    QCOMPARE(database.transmembraneCount(key), 0);
    const QList<QString> texts = {
        database.lineageDomain(key),    database.phylum(key),           database.taxonomicClass(key),
        database.taxonomicOrder(key),   database.family(key),           database.genus(key),
        database.organism(key),         database.definition(key),       database.genomeAccession(key),
        database.proteinAccession(key), database.location(key),         database.locus(key),
        database.frame(key),            database.proteinDescription(key), database.sequence(key)};
    for (const QString &text : texts)
        QVERIFY(text.isEmpty());
    QVERIFY(database.neighborhood(key).isEmpty());
    QVERIFY(database.neighborhood(key, 4).isEmpty());
    // Asking inserts nothing.
    QVERIFY(!database.contains(key));
}

void TestDatabase::progressPerFolder_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("values");

    // One step per folder, then the whole range once more at the end. Loading steps once per
    // folder scanned, then once per folder read (two hold a listed gene), in a range of the
    // two keys and the three folders.
    QTest::newRow("loading a list") << int(LoadList) << "Loading..." << QList<int>{1, 2, 3, 4, 5, 5};
    QTest::newRow("reading the membranes") << int(ReadMembrane) << "Hatching..." << QList<int>{1, 2, 2};
    QTest::newRow("reading the COGs") << int(ReadCogs) << "Coloring..." << QList<int>{1, 2, 2};
    QTest::newRow("searching") << int(Search) << "Searching..." << QList<int>{1, 2, 3, 3};
}

// While an operation works through the genome folders its dialog is shown, modal, without a
// Cancel button, under the wait cursor, and moves on by one after each folder; it is reset
// at the end.
void TestDatabase::progressPerFolder()
{
    QFETCH(int, operation);
    QFETCH(QString, label);
    QFETCH(QList<int>, values);

    FixtureDatabase fixture;
    for (int genome = 1; genome <= 3; ++genome) {
        FixtureDatabase::Genome folder;
        folder.folder = folder.accession = QStringLiteral("NC_%1").arg(genome);
        folder.genes = FixtureDatabase::genes(3, 10 * genome);
        folder.cogLines = QStringList{QStringLiteral("%1\tCOG0001\t1e-9\t60\t80\t1\t80").arg(10 * genome)};
        fixture.addGenome(folder);
    }
    ListFolder lists;
    const QString list = lists.write(QStringLiteral("10\n20\n"));
    Database database(fixture.root(), 10, nullptr);
    if (operation != LoadList && operation != Search)
        QVERIFY(database.loadList(list));

    QList<int> seen;
    QStringList faults;
    auto *bar = database.findChild<QProgressBar *>();
    QVERIFY(bar);
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        // The last folder brings the value to the end of the range, where the dialog closes
        // itself; the operation then sets it there once more.
        const bool end = seen.contains(value);
        seen.append(value);
        if (end)
            return;
        if (!database.isVisible() || !database.isModal())
            faults << QStringLiteral("hidden or not modal at %1").arg(value);
        if (database.findChild<QPushButton *>())
            faults << QStringLiteral("a Cancel button at %1").arg(value);
        if (database.labelText() != label || database.maximum() != values.last())
            faults << QStringLiteral("label or range at %1").arg(value);
        if (!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::WaitCursor)
            faults << QStringLiteral("no wait cursor at %1").arg(value);
    });

    const QString result = QDir(lists.path()).filePath(QStringLiteral("result.txt"));
    const bool done = operation == LoadList       ? database.loadList(list)
                      : operation == ReadMembrane ? database.loadAnnotation(0)
                      : operation == ReadCogs     ? database.loadAnnotation(2)
                                                  : database.searchAccession(QStringLiteral("COG0001"), 33, 33,
                                                                             50, 250, result);
    QVERIFY2(done, qPrintable(database.errorString()));
    QCOMPARE(seen, values);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QVERIFY(!database.isVisible());
    QCOMPARE(database.value(), -1);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
