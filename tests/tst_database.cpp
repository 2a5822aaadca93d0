#include "database.h"

#include <QtTest>

// The state and per-gene queries of a database that has loaded nothing.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void freshDatabase();
    void queriesOfAKeyNotLoaded();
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

QTEST_MAIN(TestDatabase)
#include "tst_database.moc"
