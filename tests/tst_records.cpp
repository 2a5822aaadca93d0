/*
 * Data-driven tests of how the record types read their text and derive values from it. DomainHit
 * turns a tab-separated hit line into a key, an accession, an e-value and integer fields.
 * ProteinRecord reads a '|'-split header and a location string into coordinates and lengths.
 * GenomeRecord derives the genus, lineage sections, two flags and neighbourhood windows, and
 * KeySet answers membership. Each *_data slot fills a table of named rows, and its partner slot
 * fetches the columns with QFETCH or QTEST, so the column names in both must match exactly.
 */
#include "domainhit.h"
#include "genomerecord.h"
#include "keyset.h"
#include "proteinrecord.h"

#include <QtTest>

// QtTest runs each X slot once per row that X_data adds; slots without a _data partner run once.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void hitLine_data();
    void hitLine();
    void hitNumbersReadAsToInt_data();
    void hitNumbersReadAsToInt();
    void hitCoverage_data();
    void hitCoverage();
    void location_data();
    void location();
    void headerFields();
    void defaultRecords();
    void transmembraneCount_data();
    void transmembraneCount();
    void genus_data();
    void genus();
    void lineageSections();
    void genomeFlags_data();
    void genomeFlags();
    void flagsAreNeverLowered();
    void neighborhood_data();
    void neighborhood();
    void keySetHoldsWhatWasInserted();
};

// Numeric fields that fail to parse read 0, and the score keeps only its integer part.
void TestRecords::hitLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("accession");
    QTest::addColumn<QString>("evalue");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("profileLength");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("full line") << "key\tPF00001\t1.2e-10\t45.7\t250\t10\t60"
                               << "PF00001" << "1.2e-10" << 45 << 250 << 10 << 60;
    QTest::newRow("integer score") << "k\tCOG0001\t0.1\t250\t100\t1\t99"
                                   << "COG0001" << "0.1" << 250 << 100 << 1 << 99;
    // The score is cut at its first '.', so "-2.5" reads as "-2", giving -2 rather than -3.
    QTest::newRow("negative score truncates toward zero") << "k\tPF1\t1\t-2.5\t10\t1\t2"
                                                          << "PF1" << "1" << -2 << 10 << 1 << 2;
    // "1e3" has no '.', so the whole text is parsed as an integer, the 'e' makes the parse fail,
    // and the score is 0.
    QTest::newRow("exponent score reads 0") << "k\tPF1\t1\t1e3\t10\t1\t2"
                                            << "PF1" << "1" << 0 << 10 << 1 << 2;
    // Missing trailing fields read as empty, so their numbers are 0, while the fields that are
    // present still parse.
    QTest::newRow("fewer than seven fields") << "k\tPF1\t1e-5" << "PF1" << "1e-5" << 0 << 0 << 0 << 0;
    QTest::newRow("fields past the seventh ignored") << "k\tPF1\t1\t40\t50\t3\t9\textra\t77"
                                                     << "PF1" << "1" << 40 << 50 << 3 << 9;
    // Fields are taken by position, so adjacent tabs give empty fields instead of shifting the
    // later ones left.
    QTest::newRow("empty fields kept in place") << "k\t\t\t40\t\t3\t9"
                                                << "" << "" << 40 << 0 << 3 << 9;
    // 4294967296 is 2^32 and "99999999999" is past int range, so both fail to parse and read 0.
    QTest::newRow("number beyond 32 bits reads 0") << "k\tPF1\t1\t99999999999.5\t4294967296\t1\t2"
                                                   << "PF1" << "1" << 0 << 0 << 1 << 2;
    QTest::newRow("not numbers") << "k\tPF1\t1\tabc\tx\ty\tz" << "PF1" << "1" << 0 << 0 << 0 << 0;
}

void TestRecords::hitLine()
{
    QFETCH(QString, line);
    const DomainHit hit(line);
    // The key is checked against the first tab section of the same line, so every row covers it
    // without a column.
    QCOMPARE(hit.key(), line.section(QLatin1Char('\t'), 0, 0));
    QTEST(hit.accession(), "accession");
    QTEST(hit.evalue(), "evalue");
    QTEST(hit.score(), "score");
    QTEST(hit.profileLength(), "profileLength");
    QTEST(hit.start(), "start");
    QTEST(hit.end(), "end");
}

// The numbers of a hit line read exactly as QString::toInt reads them.
void TestRecords::hitNumbersReadAsToInt_data()
{
    // The row name is the raw text, covering whitespace, signs, bases, separators, the int limits
    // and values just past them, and multi-byte text.
    QTest::addColumn<QString>("number");
    for (const char *text : {"12", " 12", "12 ", "+12", "-7", "-0", "007", "", "-", "+", "1_000",
                             "0x1A", "1 2", "1,000", "2147483647", "2147483648", "-2147483648",
                             "-2147483649", "99999999999999999999", "\xd9\xa1\xd9\xa2", "\xc2\xa0" "5",
                             "5\xc2\xa0", "12\r", "\v3\f"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestRecords::hitNumbersReadAsToInt()
{
    QFETCH(QString, number);
    // QString::arg fills every %1 with the same text, so one number exercises the profile length,
    // start, end and score together.
    const DomainHit hit(QStringLiteral("k\tPF1\t1\t%1\t%1\t%1\t%1").arg(number));
    QCOMPARE(hit.profileLength(), number.toInt());
    QCOMPARE(hit.start(), number.toInt());
    QCOMPARE(hit.end(), number.toInt());
    // The score compares against the part before the first '.', matching how a fractional score is
    // truncated.
    QCOMPARE(hit.score(), number.section(QLatin1Char('.'), 0, 0).toInt());
}

// length is end - start + 1, and coverage is length * 100 / profileLength, truncated and capped at
// 100. For example, 60 - 10 + 1 = 51 and 5100 / 250 = 20.
void TestRecords::hitCoverage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("coverage");

    QTest::newRow("truncated percent") << "k\tPF1\t1\t45\t250\t10\t60" << 51 << 20;
    QTest::newRow("capped at 100") << "k\tPF1\t1\t45\t250\t1\t300" << 300 << 100;
    // 10 - 60 + 1 = -49 and -4900 / 250 = -19.6, which truncates toward zero to -19, with no
    // clamping below 0.
    QTest::newRow("end before start stays negative") << "k\tPF1\t1\t45\t250\t60\t10" << -49 << -19;
    // A zero profile length gives coverage 0 instead of a division by zero.
    QTest::newRow("zero profile length") << "k\tPF1\t1\t45\t0\t1\t100" << 100 << 0;
    QTest::newRow("length 0") << "k\tPF1\t1\t45\t100\t5\t4" << 0 << 0;
    // -2147483648..2147483647 would span 2^32 positions; the length saturates at the int maximum
    // instead of wrapping.
    QTest::newRow("huge coordinates do not overflow")
        << "k\tPF1\t1\t45\t1\t-2147483648\t2147483647" << 2147483647 << 100;
    // 5 * 100 / -10 = -50: a negative profile length is not rejected.
    QTest::newRow("negative profile length") << "k\tPF1\t1\t45\t-10\t1\t5" << 5 << -50;
}

void TestRecords::hitCoverage()
{
    QFETCH(QString, line);
    const DomainHit hit(line);
    QTEST(hit.length(), "length");
    QTEST(hit.coverage(), "coverage");
}

// The start is the first number, the end is the last, and geneLength is end - start + 1 unless the
// pieces cross the origin.
void TestRecords::location_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("geneLength");

    QTest::newRow("plain segment") << "100..400" << 100 << 400 << 301;
    QTest::newRow("incomplete start") << "<1..206" << 1 << 206 << 206;
    QTest::newRow("complement") << "complement(3300..4100)" << 3300 << 4100 << 801;
    // End below start with a later piece starting at 1 counts across the origin: (4999 - 4500 + 1)
    // + 200 = 700.
    QTest::newRow("across the origin") << "4500..4999,1..200" << 4500 << 200 << 700;
    QTest::newRow("join across the origin") << "join(4500..4999,1..200)" << 4500 << 200 << 700;
    QTest::newRow("single position") << "123" << 123 << 123 << 1;
    // With no later piece at 1, the plain formula stays negative: 100 - 500 + 1 = -399.
    QTest::newRow("backwards without a piece 1") << "500..100" << 500 << 100 << -399;
    QTest::newRow("1 as the first piece") << "1..5,0" << 1 << 0 << 0;
    // Gaps count: 400 - 100 + 1 = 301, not the sum of the two pieces.
    QTest::newRow("gaps between segments count") << "100..200,300..400" << 100 << 400 << 301;
    // With no digits, start and end are 0, so 0 - 0 + 1 = 1.
    QTest::newRow("empty") << "" << 0 << 0 << 1;
    QTest::newRow("no digits") << "complement()" << 0 << 0 << 1;
    // 99999999999 fails to parse, so the end is 0 and the length is 0 - 1 + 1 = 0.
    QTest::newRow("beyond 32 bits") << "1..99999999999" << 1 << 0 << 0;
    // 2147483647 - 0 + 1 would overflow; the length saturates at the int maximum.
    QTest::newRow("span beyond 32 bits") << "0..2147483647" << 0 << 2147483647 << 2147483647;
}

void TestRecords::location()
{
    QFETCH(QString, location);
    // The fields follow the header layout shown in headerFields: index 1 is the key, index 4 the
    // strand and index 5 the location.
    const QStringList fields = {QStringLiteral(">gi"), QStringLiteral("7"), QString(), QString(),
                                QStringLiteral("1"), location};
    const ProteinRecord record(fields, QStringLiteral("MK"));
    QTEST(record.start(), "start");
    QTEST(record.end(), "end");
    QTEST(record.geneLength(), "geneLength");
}

void TestRecords::headerFields()
{
    // After splitting on '|', the fields read as key, "ref", accession, strand, location, locus,
    // frame, description and genome accession; anything past those is not read.
    const QString header = QStringLiteral(">gi|15678042|ref|NP_275157.1|-1|complement(1..600)|MTH_1|"
                                          "0|ribosomal protein L3|NC_000916|ignored");
    const ProteinRecord record(header.split(QLatin1Char('|')), QStringLiteral("MSKKW"));
    QCOMPARE(record.key(), QStringLiteral("15678042"));
    QCOMPARE(record.accession(), QStringLiteral("NP_275157.1"));
    QCOMPARE(record.strand(), QStringLiteral("-1"));
    QCOMPARE(record.location(), QStringLiteral("complement(1..600)"));
    QCOMPARE(record.locus(), QStringLiteral("MTH_1"));
    QCOMPARE(record.frame(), QStringLiteral("0"));
    QCOMPARE(record.description(), QStringLiteral("ribosomal protein L3"));
    QCOMPARE(record.genomeAccession(), QStringLiteral("NC_000916"));
    QCOMPARE(record.sequence(), QStringLiteral("MSKKW"));
    // The protein length is the number of letters in the sequence, here 5.
    QCOMPARE(record.proteinLength(), 5);
    // complement(1..600) gives 600 - 1 + 1 = 600; the complement wrapper does not change the
    // length.
    QCOMPARE(record.geneLength(), 600);
    QVERIFY(!record.isColored());
    QVERIFY(!record.isMembrane());

    // A two-field header leaves every later field empty, and this record is built from the fields
    // alone.
    const ProteinRecord shortHeader(QStringLiteral(">gi|42").split(QLatin1Char('|')));
    QCOMPARE(shortHeader.key(), QStringLiteral("42"));
    QVERIFY(shortHeader.genomeAccession().isEmpty());
}

void TestRecords::defaultRecords()
{
    const DomainHit hit;
    QVERIFY(hit.key().isEmpty() && hit.accession().isEmpty() && hit.evalue().isEmpty());
    QCOMPARE(hit.score(), 0);
    QCOMPARE(hit.start(), 0);
    QCOMPARE(hit.end(), 0);
    // Default coordinates are 0 and 0, so the derived length is 0 - 0 + 1 = 1.
    QCOMPARE(hit.length(), 1);

    const GenomeRecord genome;
    QVERIFY(!genome.isProkaryotic() && !genome.isCompleteGenome());
    QVERIFY(genome.accession().isEmpty() && genome.organism().isEmpty());
    QVERIFY(genome.keys().isEmpty());
    QVERIFY(genome.neighborhood(QStringLiteral("x"), 3).isEmpty());

    const ProteinRecord protein;
    QVERIFY(protein.key().isEmpty() && protein.location().isEmpty() && protein.sequence().isEmpty());
    QCOMPARE(protein.start(), 0);
    QCOMPARE(protein.end(), 0);
    QCOMPARE(protein.geneLength(), 1);
    QCOMPARE(protein.transmembraneCount(), 0);
    QVERIFY(!protein.isColored());
}

// The count must be a whole number; anything else reads 0. A protein counts as membrane only when
// the count is above 0.
void TestRecords::transmembraneCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("membrane");
    QTest::newRow("three helices") << "3" << 3 << true;
    QTest::newRow("zero") << "0" << 0 << false;
    QTest::newRow("two zeros") << "00" << 0 << false;
    QTest::newRow("not a whole number") << "2.5" << 0 << false;
    QTest::newRow("text") << "many" << 0 << false;
}

void TestRecords::transmembraneCount()
{
    QFETCH(QString, count);
    ProteinRecord record;
    // Setting 7 first proves the second call replaces the earlier value; for "many" the result is
    // 0, not 7.
    record.setTransmembraneCount(QStringLiteral("7"));
    record.setTransmembraneCount(count);
    QTEST(record.transmembraneCount(), "expected");
    QTEST(record.isMembrane(), "membrane");
}

// The genus is the first space-separated word, except that a leading "Candidatus" or "candidate
// division" is skipped, with matching case.
void TestRecords::genus_data()
{
    QTest::addColumn<QString>("organism");
    QTest::addColumn<QString>("genus");
    QTest::newRow("plain name") << "Escherichia coli" << "Escherichia";
    QTest::newRow("Candidatus") << "Candidatus Pelagibacter ubique" << "Pelagibacter";
    QTest::newRow("candidate division") << "candidate division SR1 bacterium" << "SR1";
    QTest::newRow("lower-case candidatus is not special") << "candidatus Foo bar" << "candidatus";
    QTest::newRow("Candidatus alone") << "Candidatus" << "";
    // Splitting on a single space leaves an empty piece after "Candidatus", and that empty piece
    // becomes the genus.
    QTest::newRow("empty pieces count") << "Candidatus  Pelagibacter" << "";
    QTest::newRow("empty") << "" << "";
}

void TestRecords::genus()
{
    QFETCH(QString, organism);
    GenomeRecord genome;
    genome.setOrganism(organism);
    QTEST(genome.genus(), "genus");
}

void TestRecords::lineageSections()
{
    // Sections split on "; " are, in order, domain, phylum, class, order and family; sections past
    // the end read empty.
    GenomeRecord genome;
    genome.setLineage(QStringLiteral("Bacteria; Proteobacteria; Gammaproteobacteria"));
    QCOMPARE(genome.lineageDomain(), QStringLiteral("Bacteria"));
    QCOMPARE(genome.phylum(), QStringLiteral("Proteobacteria"));
    QCOMPARE(genome.taxonomicClass(), QStringLiteral("Gammaproteobacteria"));
    QVERIFY(genome.taxonomicOrder().isEmpty());
    QVERIFY(genome.family().isEmpty());

    // Only "; " separates sections: a bare ";" stays inside its section.
    genome.setLineage(QStringLiteral("Archaea;Euryarchaeota; Methanobacteria"));
    QCOMPARE(genome.lineageDomain(), QStringLiteral("Archaea;Euryarchaeota"));
    QCOMPARE(genome.phylum(), QStringLiteral("Methanobacteria"));
}

// Only "Bacteria" or "Archaea" with that capitalisation make a genome prokaryotic. "complete
// genome" or "complete sequence" make it complete, but "complete cds" anywhere in the text
// prevents that.
void TestRecords::genomeFlags_data()
{
    QTest::addColumn<QString>("lineage");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("prokaryotic");
    QTest::addColumn<bool>("complete");

    QTest::newRow("bacterial complete genome")
        << "Bacteria; Proteobacteria" << "Escherichia coli K-12, complete genome" << true << true;
    QTest::newRow("archaeal complete sequence")
        << "Archaea; Euryarchaeota" << "plasmid pX, complete sequence" << true << true;
    QTest::newRow("complete cds wins")
        << "Bacteria" << "gene X, complete cds; complete genome" << true << false;
    QTest::newRow("capital C is no match") << "Bacteria" << "Complete genome" << true << false;
    QTest::newRow("eukaryote") << "Eukaryota; Fungi" << "chromosome I, complete sequence" << false << true;
    QTest::newRow("draft") << "Bacteria" << "contig 7, whole genome shotgun sequence" << true << false;
    QTest::newRow("lower-case lineage") << "bacteria; x" << "complete genome" << false << true;
}

void TestRecords::genomeFlags()
{
    QFETCH(QString, lineage);
    QFETCH(QString, definition);
    GenomeRecord genome;
    genome.setLineage(lineage);
    genome.setDefinition(definition);
    QTEST(genome.isProkaryotic(), "prokaryotic");
    QTEST(genome.isCompleteGenome(), "complete");
}

// Both flags are raised by the setters and never cleared by later calls, although the lineage text
// itself is replaced.
void TestRecords::flagsAreNeverLowered()
{
    GenomeRecord genome;
    genome.setLineage(QStringLiteral("Bacteria"));
    genome.setDefinition(QStringLiteral("complete genome"));
    genome.setLineage(QStringLiteral("Eukaryota"));
    genome.setDefinition(QStringLiteral("partial"));
    QVERIFY(genome.isProkaryotic());
    QVERIFY(genome.isCompleteGenome());
    QCOMPARE(genome.lineage(), QStringLiteral("Eukaryota"));
}

namespace {

// Builds the keys "k0" to "k(count-1)" in order, used as a genome's gene list.
QVector<QString> keyList(int count)
{
    QVector<QString> keys;
    for (int i = 0; i < count; ++i)
        keys.append(QStringLiteral("k%1").arg(i));
    return keys;
}

// Builds keys for the given indices in the order listed, so each expected window is written as
// positions.
QVector<QString> positions(const QList<int> &indices)
{
    QVector<QString> keys;
    for (int index : indices)
        keys.append(QStringLiteral("k%1").arg(index));
    return keys;
}

} // namespace

// A window holds up to radius keys on each side of the key; circular genomes wrap and linear ones
// clip. When 2r + 1 covers the whole list, every key appears once, rotated so the key sits at
// index n / 2.
void TestRecords::neighborhood_data()
{
    QTest::addColumn<bool>("circular");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QVector<QString>>("window");

    QTest::newRow("circular, first key") << true << 10 << "k0" << 2 << positions({8, 9, 0, 1, 2});
    QTest::newRow("linear, first key") << false << 10 << "k0" << 2 << positions({0, 1, 2});
    QTest::newRow("circular, last key") << true << 10 << "k9" << 2 << positions({7, 8, 9, 0, 1});
    QTest::newRow("linear, last key") << false << 10 << "k9" << 2 << positions({7, 8, 9});
    QTest::newRow("circular, middle") << true << 10 << "k5" << 2 << positions({3, 4, 5, 6, 7});
    QTest::newRow("linear, middle") << false << 10 << "k5" << 2 << positions({3, 4, 5, 6, 7});
    QTest::newRow("circular, whole list rotated, even")
        << true << 4 << "k0" << 2 << positions({2, 3, 0, 1});
    QTest::newRow("circular, whole list rotated, odd")
        << true << 5 << "k3" << 3 << positions({1, 2, 3, 4, 0});
    QTest::newRow("circular, key already at the centre")
        << true << 5 << "k2" << 3 << positions({0, 1, 2, 3, 4});
    QTest::newRow("circular, two keys") << true << 2 << "k1" << 1 << positions({0, 1});
    QTest::newRow("circular, 2r+1 equals n") << true << 5 << "k0" << 2 << positions({3, 4, 0, 1, 2});
    QTest::newRow("linear, radius larger than the list")
        << false << 4 << "k1" << 10 << positions({0, 1, 2, 3});
    // An absent key acts as if it stood at index -1: a window of -3..1 wraps to 7, 8, 9, 0, 1,
    // while the linear window clips to 0, 1.
    QTest::newRow("circular, absent key") << true << 10 << "x" << 2 << positions({7, 8, 9, 0, 1});
    QTest::newRow("linear, absent key") << false << 10 << "x" << 2 << positions({0, 1});
    QTest::newRow("circular, absent key, whole list")
        << true << 4 << "x" << 2 << positions({1, 2, 3, 0});
    QTest::newRow("linear, absent key, whole list") << false << 3 << "x" << 5 << positions({0, 1, 2});
    QTest::newRow("empty list") << true << 0 << "k0" << 2 << QVector<QString>();
    QTest::newRow("radius 0") << true << 10 << "k4" << 0 << positions({4});
    // A negative radius gives an empty window, and int max and int min radii must not overflow.
    QTest::newRow("negative radius") << true << 10 << "k4" << -3 << QVector<QString>();
    QTest::newRow("largest radius") << true << 3 << "k0" << 2147483647 << positions({2, 0, 1});
    QTest::newRow("smallest radius") << false << 3 << "k0" << int(0x80000000) << QVector<QString>();
}

void TestRecords::neighborhood()
{
    QFETCH(bool, circular);
    QFETCH(int, count);
    QFETCH(QString, key);
    QFETCH(int, radius);

    // The lineage makes the genome prokaryotic, and "complete genome" then makes it circular,
    // while "contig" leaves it linear; the check below confirms this before the window is
    // compared.
    GenomeRecord genome(QStringLiteral("NC_1"), keyList(count));
    genome.setLineage(QStringLiteral("Bacteria; Firmicutes"));
    genome.setDefinition(circular ? QStringLiteral("complete genome") : QStringLiteral("contig"));
    QCOMPARE(genome.isCircular(), circular);
    QTEST(genome.neighborhood(key, radius), "window");
}

// Keys of every length around the eight-byte words the quick test reads, and their
// neighbours by one byte, which must never be taken for them.
void TestRecords::keySetHoldsWhatWasInserted()
{
    QList<QByteArray> members;
    // Prefixes of lengths 1 to 40 of a single digit string.
    for (const int length : {1, 7, 8, 9, 15, 16, 17, 40})
        members.append(QByteArray("1234567890123456789012345678901234567890").left(length));
    members.append(QByteArray("NP_\xC3\xA9"));
    KeySet keys;
    QVERIFY(keys.isEmpty());
    // An empty key is not a member, whether the set is empty or filled.
    QVERIFY(!keys.contains(""));
    for (const QByteArray &key : members)
        keys.insert(key);
    // A key inserted again keeps its first number.
    QCOMPARE(keys.insert(members.at(2)), 2);
    for (const QByteArray &key : members) {
        QVERIFY2(keys.contains(key), key.constData());
        // Keys one byte longer, and keys of the same length differing in the last byte, must both
        // miss; for a one-byte key the second probe is just "x".
        QVERIFY(!keys.contains(key + '0'));
        QVERIFY(!keys.contains(key.chopped(1) + 'x'));
    }
    QVERIFY(!keys.contains(""));
    keys.clear();
    QVERIFY(keys.isEmpty());
    QVERIFY(!keys.contains(members.first()));
}

// The test needs no application object, and the .moc include is required because the Q_OBJECT
// class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
