/*
 * Checks how the database cuts gene and intergene sequences out of a genome's nucleotides.
 * initTestCase builds one fixture genome of 300 generated bases with seventeen genes, each with a
 * location text chosen for one case: segments, strands, wrapping across the origin, cuts at the
 * end, malformed text. It then loads a list once. The data-driven tests compare each answer with
 * the same bases cut by basesOf. Two further tests build their own fixture, one for genome files
 * in odd layouts and one for a second folder whose name ends with the accession.
 */
#include "database.h"
#include "fixturedatabase.h"
#include "listfolder.h"

#include <QtTest>

#include <memory>

namespace {

// 300 bases that differ from place to place, so that every offset error shows.
QString genomeBases()
{
    // Built afresh on every call, so every caller sees the same bases. The generator is fixed, so
    // nothing depends on a random seed.
    QString bases;
    // quint32 arithmetic wraps modulo 2^32, so each step stays defined and repeats the same series
    // on every platform.
    quint32 state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245 + 12345;
        // Bits 16 and 17 of the state pick one of the four lower-case letters, so the text holds
        // only a, c, g and t.
        bases.append(QLatin1Char("acgt"[(state >> 16) & 3]));
    }
    return bases;
}

QString basesOf(int first, int last)
{
    // Coordinates are 1-based and inclusive, as in the location texts. For example, basesOf(100,
    // 200) takes 101 characters from index 99.
    return genomeBases().mid(first - 1, last - first + 1);
}

} // namespace

class TestSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geneSequence_data();
    void geneSequence();
    void intergeneSequence_data();
    void intergeneSequence();
    void reverseComplement_data();
    void reverseComplement();
    void parseCoordinate_data();
    void parseCoordinate();
    void genomeFileOutOfLayout_data();
    void genomeFileOutOfLayout();
    void folderEndingWithTheAccession();

private:
    // The returned string is what loadList is given.
    QString listOf(const QString &content) { return lists.write(content); }

    FixtureDatabase fixture;
    ListFolder lists;
    std::unique_ptr<Database> database;
    QVector<FixtureDatabase::Gene> genes;
};

void TestSequences::initTestCase()
{
    // Each pair is a strand and a location. The pair at index i becomes gene i + 1, so its gi is
    // the key used in geneSequence_data.
    const QList<QPair<QString, QString>> locations = {
        {"1", "100..200"}, {"1", "<1..>50"},      {"1", "7"},           {"-1", "10..20,30..40"},
        {"0", "10..20"},   {"x", "10..20"},        {"1", "290..300,1..10"}, {"1", "200..100"},
        {"1", "290..400"}, {"1", "400..500"},      {"-1", "1..12"},       {"1", ""},
        {"1", "2147483647..2147483647"}, {"1", "0..5"}, {"1", "complement(3..9)"},
        {"1", "1..100,100..150"}, {"-1", "1..200,101..300"}};
    for (int i = 0; i < locations.size(); ++i) {
        FixtureDatabase::Gene gene;
        gene.gi = QString::number(i + 1);
        gene.accession = QStringLiteral("NP_%1.1").arg(i + 1);
        gene.strand = locations.at(i).first;
        gene.location = locations.at(i).second;
        genes.append(gene);
    }
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_1");
    genome.genes = genes;
    genome.nucleotides = genomeBases();
    fixture.addGenome(genome);

    // The database is built after addGenome, once the fixture files exist.
    database = std::make_unique<Database>(fixture.root(), 20, nullptr);
    // Only gene 1 is listed, yet the rows below ask for every gene of NC_1 by gi. Only key 404,
    // which no genome has, gives nothing.
    QVERIFY(database->loadList(listOf(QStringLiteral("1\n"))));
}

void TestSequences::geneSequence_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sequence");

    QTest::newRow("one segment") << "1" << basesOf(100, 200);
    QTest::newRow("incomplete ends") << "2" << basesOf(1, 50);
    QTest::newRow("single coordinate") << "3" << basesOf(7, 7);
    // On the reverse strand, the later segment comes first and each segment is
    // reverse-complemented on its own.
    QTest::newRow("two segments on the reverse strand")
        << "4" << Database::reverseComplement(basesOf(30, 40)) + Database::reverseComplement(basesOf(10, 20));
    QTest::newRow("strand 0") << "5" << "";
    QTest::newRow("strand not a number") << "6" << "";
    // A join across the origin keeps the order of its segments: the genome's last eleven bases,
    // then its first ten.
    QTest::newRow("across the origin") << "7" << basesOf(290, 300) + basesOf(1, 10);
    QTest::newRow("last before first") << "8" << "";
    // 290..400 runs past the 300 bases and is cut to 290..300, not refused.
    QTest::newRow("past the end is cut") << "9" << basesOf(290, 300);
    QTest::newRow("starting past the end") << "10" << "";
    QTest::newRow("reverse strand") << "11" << Database::reverseComplement(basesOf(1, 12));
    QTest::newRow("empty location") << "12" << "";
    QTest::newRow("huge coordinate") << "13" << "";
    // A start of 0 is read as base 1.
    QTest::newRow("coordinate 0 starts at base 1") << "14" << basesOf(1, 5);
    // A location wrapped in complement(...) is not read, so it gives nothing, though the strand is
    // 1.
    QTest::newRow("text around a coordinate") << "15" << "";
    // Segments may share a base: base 100 comes out twice.
    QTest::newRow("overlapping segments") << "16" << basesOf(1, 100) + basesOf(100, 150);
    // 1..200 and 101..300 add up to 301 bases, one more than the genome holds, so the answer is
    // empty.
    QTest::newRow("segments covering more than the genome") << "17" << "";
    QTest::newRow("key not loaded") << "404" << "";
}

void TestSequences::geneSequence()
{
    QFETCH(QString, key);
    QTEST(database->geneSequence(key), "sequence");
}

void TestSequences::intergeneSequence_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("sequence");

    QTest::newRow("within the genome") << 201 << 260 << basesOf(201, 260);
    QTest::newRow("one base") << 9 << 9 << basesOf(9, 9);
    // With first after last, the range runs through the origin. 5..300 then 1..4 gives all 300
    // bases, starting at base 5.
    QTest::newRow("rotated whole genome") << 5 << 4 << basesOf(5, 300) + basesOf(1, 4);
    QTest::newRow("through the origin near the end") << 295 << 3 << basesOf(295, 300) + basesOf(1, 3);
    QTest::newRow("past the end") << 280 << 900 << basesOf(280, 300);
    // A first coordinate past the end still wraps, so only bases 1 and 2 are left.
    QTest::newRow("wrap from past the end") << 400 << 2 << basesOf(1, 2);
}

void TestSequences::intergeneSequence()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QTEST(database->intergeneSequence(QStringLiteral("1"), first, last), "sequence");
    // A gi that no loaded genome has gives an empty sequence for every range.
    QVERIFY(database->intergeneSequence(QStringLiteral("404"), first, last).isEmpty());
}

void TestSequences::reverseComplement_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("complement");
    // Lower-case bases are complemented and reversed; n stays n: acgtn becomes nacgt.
    QTest::newRow("lower case") << "acgtn" << "nacgt";
    // Upper-case letters are not complemented: each comes out as n.
    QTest::newRow("upper case") << "ACGT" << "nnnn";
    QTest::newRow("empty") << "" << "";
}

void TestSequences::reverseComplement()
{
    QFETCH(QString, sequence);
    QTEST(Database::reverseComplement(sequence), "complement");
}

void TestSequences::parseCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "120" << 120;
    // The < and > marks of incomplete ends are dropped, in any order or number.
    QTest::newRow("incomplete marks") << "<1" << 1;
    QTest::newRow("both marks") << "><50" << 50;
    // Text that is not a plain number, including the empty string, parses to 0.
    QTest::newRow("not a number") << "join(5" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestSequences::parseCoordinate()
{
    QFETCH(QString, text);
    QTEST(Database::parseCoordinate(text), "value");
}

void TestSequences::genomeFileOutOfLayout_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("gene");
    QTest::addColumn<QString>("intergene");

    // In a 10-base file acgtacgtaa, gene 1..4 is acgt. Intergene 8..2 wraps: bases 8 to 10 give
    // taa, bases 1 and 2 give ac, so taaac. The carriage returns are not taken as bases.
    QTest::newRow("CRLF line ends") << ">0|NC_2|x|Bacteria|complete genome\r\nacgtacgtaa\r\n" << "acgt" << "taaac";
    QTest::newRow("no line end at all") << ">0|NC_2|x|Bacteria|complete genome\nacgtacgtaa" << "acgt" << "taaac";
    // A header with no sequence gives empty answers, not a failure to load.
    QTest::newRow("header only") << ">0|NC_2|x|Bacteria|complete genome\n" << "" << "";
    QTest::newRow("header without a line end") << ">0|NC_2|x|Bacteria|complete genome" << "" << "";
    QTest::newRow("empty file") << "" << "" << "";
    QTest::newRow("blank lines after") << ">0|NC_2|x|y|z\nacgtacgtaa\n\n  \n" << "acgt" << "taaac";
}

void TestSequences::genomeFileOutOfLayout()
{
    QFETCH(QString, content);
    FixtureDatabase other;
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_2");
    // One gene, gi 1, given 1..4 so its bases are the file's first four.
    genome.genes = FixtureDatabase::genes(1, 1);
    genome.genes[0].location = QStringLiteral("1..4");
    other.addGenome(genome);
    // Written after addGenome, so the row's content replaces the genome file that addGenome wrote.
    other.writeFile(QStringLiteral("NC_2/g_NC_2.fasta"), content);
    // A database of its own, so the shared fixture of initTestCase is left alone.
    Database local(other.root(), 10, nullptr);
    QVERIFY(local.loadList(listOf(QStringLiteral("1\n"))));
    QTEST(local.geneSequence(QStringLiteral("1")), "gene");
    QTEST(local.intergeneSequence(QStringLiteral("1"), 8, 2), "intergene");
}

// A genome's own folder gives its sequences, also where a folder whose name ends with its
// accession (RefSeq's A/NZ_NC_3 beside NC_3) sorts before it; that folder gives its own.
void TestSequences::folderEndingWithTheAccession()
{
    FixtureDatabase other;
    FixtureDatabase::Genome genome;
    genome.folder = genome.accession = QStringLiteral("NC_3");
    genome.genes = FixtureDatabase::genes(1, 1);
    genome.genes[0].location = QStringLiteral("1..4");
    other.addGenome(genome);
    FixtureDatabase::Genome longer;
    longer.folder = QStringLiteral("A/NZ_NC_3");
    longer.accession = QStringLiteral("NZ_NC_3");
    longer.nucleotides = QStringLiteral("ttgca");
    longer.genes = FixtureDatabase::genes(1, 2);
    longer.genes[0].location = QStringLiteral("2..5");
    other.addGenome(longer);

    Database local(other.root(), 10, nullptr);
    // Both genes are listed, so both folders are read.
    QVERIFY(local.loadList(listOf(QStringLiteral("1\n2\n"))));
    // NC_3 is given no nucleotides, so it keeps the fixture's own, whose first bases the checks
    // expect to be acgt.
    QCOMPARE(local.geneSequence(QStringLiteral("1")), QStringLiteral("acgt"));
    QCOMPARE(local.intergeneSequence(QStringLiteral("1"), 2, 3), QStringLiteral("cg"));
    // Bases 2..5 of ttgca give tgca, so gene 2 is read from A/NZ_NC_3's own file.
    QCOMPARE(local.geneSequence(QStringLiteral("2")), QStringLiteral("tgca"));
}

QTEST_MAIN(TestSequences)
#include "tst_sequences.moc"
