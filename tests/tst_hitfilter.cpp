/*
 * Checks how HitFilter picks domain hits and how ProteinRecord's queries use it. hitsOf turns
 * short space-separated descriptions into DomainHit objects. filter_data gives, for each case, the
 * hits, four thresholds and the expected architecture string. filter builds a HitFilter from the
 * thresholds, applies it and compares HitFilter::architecture of what is kept. recordQueries feeds
 * hits to a ProteinRecord and checks that each query filters again with the thresholds it is
 * given.
 */
#include "hitfilter.h"
#include "proteinrecord.h"

#include <QtTest>

namespace {

// "ACCESSION start end score" or "ACCESSION start end score profileLength"; without a
// profile length the hit covers its whole profile.
QVector<DomainHit> hitsOf(const QStringList &descriptions)
{
    // Each description becomes a tab-separated line: a fixed 7, the accession, a fixed 1e-5, then
    // score, profile length, start and end. The length is end minus start plus one, so "A 10 100
    // 50" gives 91 and a default profile of 91. A reversed range such as 50..49 gives 0, which
    // qMax lifts to a profile of 1 unless a profile is given.
    QVector<DomainHit> hits;
    for (const QString &description : descriptions) {
        const QStringList parts = description.split(QLatin1Char(' '));
        const int length = parts.value(2).toInt() - parts.value(1).toInt() + 1;
        const QString profile = parts.size() > 4 ? parts.at(4) : QString::number(qMax(length, 1));
        hits.append(DomainHit(QStringLiteral("7\t%1\t1e-5\t%2\t%3\t%4\t%5")
                                  .arg(parts.value(0), parts.value(3), profile, parts.value(1),
                                       parts.value(2))));
    }
    return hits;
}

} // namespace

class TestHitFilter : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void recordQueries();
};

void TestHitFilter::filter_data()
{
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<QList<int>>("thresholds");
    QTest::addColumn<QString>("architecture");

    // The four numbers go to the HitFilter constructor in order. The rows treat them as the least
    // score (32 fails, 33 passes), the least percent of the profile covered, the overlap percent
    // above which the weaker hit goes, and the score from which a hit survives any overlap.
    const QList<int> usual = {33, 33, 50, 250};
    QTest::newRow("partial overlap keeps both") << QStringList{"A 10 100 50", "B 80 200 60"} << usual << "A|B";
    // A spans 91 positions and B's 20..90 lies inside it. That overlap is 71 of 91, about 78
    // percent, which is over 50, so the weaker A goes.
    QTest::newRow("heavy overlap drops the weaker") << QStringList{"A 10 100 50", "B 20 90 60"} << usual << "B";
    QTest::newRow("trustworthy score survives") << QStringList{"A 10 100 260", "B 20 90 300"} << usual << "A|B";
    QTest::newRow("just below trustworthy") << QStringList{"A 10 100 249", "B 20 90 300"} << usual << "B";
    QTest::newRow("equal scores never suppress") << QStringList{"A 10 100 60", "B 10 100 60"} << usual << "A|B";
    QTest::newRow("exactly 50 percent stays") << QStringList{"A 1 100 50", "B 51 200 60"} << usual << "A|B";
    // A covers 1..100. Starting at 50, B shares 50..100, which is 51 of A's 100 positions and one
    // over the bar; starting at 51 it shares exactly 50 and A stays.
    QTest::newRow("51 percent is dropped") << QStringList{"A 1 100 50", "B 50 200 60"} << usual << "B";
    QTest::newRow("touching ends overlap by one") << QStringList{"A 10 100 50", "B 100 200 60"} << usual << "A|B";
    // A profile of 355 leaves B's 71 positions about 20 percent covered, under 33. B is not kept,
    // yet it still removes A.
    QTest::newRow("suppressor not kept itself")
        << QStringList{"A 10 100 50", "B 20 90 100 355"} << usual << "";
    QTest::newRow("suppressor dropped for overlap")
        << QStringList{"A 10 100 50", "B 20 90 60", "C 15 95 70"} << usual << "C";
    QTest::newRow("ordered by start") << QStringList{"A 300 400 50", "B 5 100 50"} << usual << "B|A";
    QTest::newRow("equal starts keep file order")
        << QStringList{"C 300 400 50", "A 5 100 50", "B 5 60 50"} << QList<int>{33, 33, 100, 250} << "A|B|C";
    QTest::newRow("score 32 is not kept") << QStringList{"A 10 100 32"} << usual << "";
    QTest::newRow("score at the threshold passes") << QStringList{"A 10 100 33"} << usual << "A";
    QTest::newRow("coverage 32 is not kept") << QStringList{"A 1 32 50 100"} << usual << "";
    QTest::newRow("coverage at the threshold passes") << QStringList{"A 1 33 50 100"} << usual << "A";
    QTest::newRow("overlap threshold 0 drops any overlap")
        << QStringList{"A 10 100 50", "B 100 200 60"} << QList<int>{33, 33, 0, 250} << "B";
    QTest::newRow("a single hit has no bar") << QStringList{"PF00001 1 90 40"} << usual << "PF00001";
    QTest::newRow("no hits") << QStringList() << usual << "";
    QTest::newRow("zero profile length is never kept") << QStringList{"A 1 100 50 0"} << usual << "";
    QTest::newRow("zero profile length, no coverage bar")
        << QStringList{"A 1 100 50 0"} << QList<int>{33, 0, 50, 250} << "A";
    // A coverage bar of -100 lets the zero-length A pass that check. Next to the stronger B it
    // still goes; alone it stays.
    QTest::newRow("length 0 counts as wholly overlapped")
        << QStringList{"A 50 49 40 10", "B 40 60 60"} << QList<int>{33, -100, 50, 250} << "B";
    QTest::newRow("length 0 without a stronger neighbour")
        << QStringList{"A 50 49 40 10"} << QList<int>{33, -100, 50, 250} << "A";
}

void TestHitFilter::filter()
{
    QFETCH(QStringList, hits);
    QFETCH(QList<int>, thresholds);
    const HitFilter filter(thresholds.at(0), thresholds.at(1), thresholds.at(2), thresholds.at(3));
    const QList<DomainHit> kept = filter.apply(hitsOf(hits));
    QTEST(HitFilter::architecture(kept), "architecture");
}

void TestHitFilter::recordQueries()
{
    ProteinRecord record(QStringLiteral(">gi|7||NP_7.1|1|1..900||0|x|NC_1").split(QLatin1Char('|')));
    QVERIFY(record.domains(33, 33, 50, 250).isEmpty());
    QVERIFY(record.domainArchitecture(33, 33, 50, 250).isEmpty());

    // The hits are given out of order and come back ordered by start: PF00001 at 10, then PF00002
    // at 120.
    record.setDomainHits(hitsOf({"PF00002 120 200 60", "PF00001 10 100 50"}));
    record.setCogHits(hitsOf({"COG0001 1 290 120"}));
    QCOMPARE(record.domainArchitecture(33, 33, 50, 250), QStringLiteral("PF00001|PF00002"));
    QCOMPARE(record.cogArchitecture(33, 33, 50, 250), QStringLiteral("COG0001"));
    const QList<DomainHit> domains = record.domains(33, 33, 50, 250);
    QCOMPARE(domains.size(), 2);
    QCOMPARE(domains.first().start(), 10);
    // New thresholds act at the next call: nothing is cached.
    QCOMPARE(record.domainArchitecture(55, 33, 50, 250), QStringLiteral("PF00002"));
    // Replacing a list replaces it whole.
    record.setDomainHits(hitsOf({"PF00003 1 50 40"}));
    QCOMPARE(record.domainArchitecture(33, 33, 50, 250), QStringLiteral("PF00003"));
}

QTEST_APPLESS_MAIN(TestHitFilter)
#include "tst_hitfilter.moc"
