#pragma once

#include "database.h"
#include "fixturedatabase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

// The small genome database the tests of the drawing share: each genome shows one layout
// case of the rows (the numbers are those the tests check), and load() reads a list of
// identifiers from it into a Database of its own.
class ViewFixture
{
public:
    using Gene = FixtureDatabase::Gene;
    using Genome = FixtureDatabase::Genome;

    // A list of the fixture's: 102 and 103 are neighbours in one genome, 703 lies in another,
    // 999 in none.
    static inline const QByteArray mixedList = "102\n999\n103\nNP_703.1\n";

    ViewFixture()
    {
        // Forward: A, B, C, B 120 pixels wide with three Pfam domains; C overlaps B.
        Genome forward = genome(QStringLiteral("NC_000001"), QStringLiteral("Escherichia coli"),
                                QStringLiteral("Bacteria; Proteobacteria; Gammaproteobacteria"), false);
        forward.genes = {gene(QStringLiteral("101"), QStringLiteral("101..1000")),
                         gene(QStringLiteral("102"), QStringLiteral("1201..2400"), QStringLiteral("1"), 399),
                         gene(QStringLiteral("103"), QStringLiteral("2381..3000"), QStringLiteral("1"), 300)};
        forward.pfamLines = threeDomains(QStringLiteral("102"));
        forward.cogLines = {hit(QStringLiteral("101"), QStringLiteral("COG0001"), 100, 10, 200),
                            hit(QStringLiteral("103"), QStringLiteral("COG0002"), 100, 10, 130),
                            hit(QStringLiteral("103"), QStringLiteral("COG0003"), 120, 120, 300)};
        forward.membraneLines = {QStringLiteral("101\t0"), QStringLiteral("103\t2")};
        files.addGenome(forward);

        // The same layout with B on the reverse strand: a row around B is mirrored.
        Genome reverse = genome(QStringLiteral("NC_000002"), QStringLiteral("Bacillus subtilis"),
                                QStringLiteral("Bacteria; Firmicutes; Bacilli"), false);
        reverse.genes = {gene(QStringLiteral("201"), QStringLiteral("101..1000")),
                         gene(QStringLiteral("202"), QStringLiteral("1201..2400"), QStringLiteral("-1"), 399),
                         gene(QStringLiteral("203"), QStringLiteral("2381..3000"))};
        reverse.pfamLines = threeDomains(QStringLiteral("202"));
        files.addGenome(reverse);

        // Circular, with S across the origin: S is read as X, S, T.
        Genome origin
            = genome(QStringLiteral("NC_000003"), QStringLiteral("candidate division WPS-1 bacterium"),
                     QStringLiteral("Bacteria; candidate division WPS-1; unclassified"), true);
        origin.genes = {gene(QStringLiteral("301"), QStringLiteral("101..700")),
                        gene(QStringLiteral("302"), QStringLiteral("4001..4900")),
                        gene(QStringLiteral("303"), QStringLiteral("4951..5000,1..60"))};
        files.addGenome(origin);

        // Circular: the window around 403 is 402, 403, 401, wrapping past the origin.
        Genome wrap = genome(QStringLiteral("NC_000004"), QStringLiteral("Methanococcus maripaludis"),
                             QStringLiteral("Archaea; Euryarchaeota; Methanococci"), true);
        wrap.genes = {gene(QStringLiteral("401"), QStringLiteral("101..700")),
                      gene(QStringLiteral("402"), QStringLiteral("1001..1500")),
                      gene(QStringLiteral("403"), QStringLiteral("4001..4900"))};
        files.addGenome(wrap);

        // 501 ends below one pixel and is narrower than one; 601 and 602 round apart.
        Genome small = genome(QStringLiteral("NC_000005"), QStringLiteral("Escherichia coli"),
                              QStringLiteral("Bacteria; Proteobacteria; Gammaproteobacteria"), false);
        small.genes = {gene(QStringLiteral("501"), QStringLiteral("1..19")),
                       gene(QStringLiteral("502"), QStringLiteral("101..500")),
                       gene(QStringLiteral("601"), QStringLiteral("1001..2019")),
                       gene(QStringLiteral("602"), QStringLiteral("2010..3000"))};
        files.addGenome(small);

        // Seven evenly spaced genes, 45 pixels wide, 5 apart, forward (each with one domain)
        // and reverse.
        Genome row = genome(QStringLiteral("NC_000007"), QStringLiteral("Bacillus subtilis"),
                            QStringLiteral("Bacteria; Firmicutes; Bacilli"), false);
        row.genes = FixtureDatabase::genes(7, 700);
        for (const Gene &each : std::as_const(row.genes))
            row.pfamLines.append(hit(each.gi, QStringLiteral("PF00010"), 100, 10, 90));
        files.addGenome(row);
        Genome reversed = genome(QStringLiteral("NC_000008"), QStringLiteral("Bacillus cereus"),
                                 QStringLiteral("Bacteria; Firmicutes; Bacilli"), false);
        reversed.genes = FixtureDatabase::genes(7, 800);
        for (Gene &each : reversed.genes)
            each.strand = QStringLiteral("-1");
        files.addGenome(reversed);

        // 901 lies on no strand. 1001 has two domains and no protein sequence; 1002, on no
        // strand, has two domains.
        Genome odd = genome(QStringLiteral("NC_000009"), QStringLiteral("Escherichia coli"),
                            QStringLiteral("Bacteria; Proteobacteria; Gammaproteobacteria"), false);
        odd.genes = {gene(QStringLiteral("901"), QStringLiteral("1..900"), QStringLiteral("0")),
                     gene(QStringLiteral("1001"), QStringLiteral("1001..2200"), QStringLiteral("1"), 0),
                     gene(QStringLiteral("1002"), QStringLiteral("2301..3500"), QStringLiteral("0"), 300)};
        odd.pfamLines = {hit(QStringLiteral("1001"), QStringLiteral("PF00001"), 100, 10, 100),
                         hit(QStringLiteral("1001"), QStringLiteral("PF00002"), 100, 150, 250),
                         hit(QStringLiteral("1002"), QStringLiteral("PF00001"), 100, 10, 100),
                         hit(QStringLiteral("1002"), QStringLiteral("PF00002"), 100, 150, 250)};
        files.addGenome(odd);

        files.writeFile(QStringLiteral("description_Pfam.txt"),
                        QStringLiteral("PF00001\tFirst family\nPF00003\tThird family\n"));
        files.writeFile(QStringLiteral("description_COG.txt"), QStringLiteral("COG0001\tFirst COG\n"));
    }

    QString root() const { return files.root(); }

    // A database of this fixture with the identifiers loaded (each one a line of the list).
    std::unique_ptr<Database> load(const QStringList &identifiers)
    {
        const QString list = files.writeFile(QStringLiteral("lists/list%1.txt").arg(++listCount),
                                             FixtureDatabase::lines(identifiers));
        auto database = std::make_unique<Database>(files.root(), 10, nullptr);
        if (!database->loadList(list))
            qWarning("Could not load the fixture list: %s", qPrintable(database->errorString()));
        return database;
    }

    static Gene gene(const QString &gi, const QString &location, const QString &strand = QStringLiteral("1"),
                     int proteinLength = 100)
    {
        Gene result;
        result.gi = gi;
        result.accession = QStringLiteral("NP_%1.1").arg(gi);
        result.strand = strand;
        result.location = location;
        result.description = QStringLiteral("protein %1").arg(gi);
        result.sequence = QString(proteinLength, QLatin1Char('M'));
        return result;
    }

    // A hit line that passes the default thresholds: it covers its whole profile.
    static QString hit(const QString &gi, const QString &accession, int score, int start, int end)
    {
        return QStringLiteral("%1\t%2\t1e-20\t%3.5\t%4\t%5\t%6")
            .arg(gi, accession)
            .arg(score)
            .arg(end - start + 1)
            .arg(start)
            .arg(end);
    }

    // A genome folder named after its accession; circular genomes are complete ones.
    static Genome genome(const QString &accession, const QString &organism, const QString &lineage,
                         bool circular)
    {
        Genome result;
        result.folder = accession;
        result.accession = accession;
        result.organism = organism;
        result.lineage = lineage;
        result.definition
            = organism + (circular ? QStringLiteral(", complete genome") : QStringLiteral(" contig 1"));
        return result;
    }

private:
    static QStringList threeDomains(const QString &gi)
    {
        return {hit(gi, QStringLiteral("PF00001"), 100, 10, 120),
                hit(gi, QStringLiteral("PF00002"), 100, 150, 300),
                hit(gi, QStringLiteral("PF00003"), 100, 320, 390)};
    }

    FixtureDatabase files;
    int listCount = 0;
};
