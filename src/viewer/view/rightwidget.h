#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

class AnnotationText;
class Database;
class DomainHit;
class MainWidget;
class QTableWidget;
class TextBrowser;

// The annotation pane right of the drawing: a header strip over a read-only text of the last
// clicked gene, segment or intergenic space. A fresh pane is made for every such click, so a
// pane shows at most one annotation in its life. Texts read from database files go in as
// plain text; only Pfam and COG accessions become links.
class RightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RightWidget(MainWidget *owner);

    // As wide as the pane may grow, so that a splitter that has no position of the user's
    // to restore shows the wrapped text whole.
    QSize sizeHint() const override;

    void showGene(const QString &key, const int &minimumBitScore, const int &minimumRelativeLength,
                  const int &maximumOverlapping, const int &trustworthyBitScore, const int &row,
                  Database *database);
    void showIntergene(const QString &key, const int &first, const int &last, Database *database);
    // Hit index of the table that the central widget's colour mode colours by; an index that
    // has no row there highlights nothing.
    void highlightHit(const int &index);

    int row() const { return shownRow; }
    QString geneId() const { return shownGeneKey; }
    QString domainArchitecture() const { return shownDomainArchitecture; }
    QString cogArchitecture() const { return shownCogArchitecture; }

    void storeScrollPositions();
    void restoreScrollPositions();

private slots:
    void saveSliderState(int);

private:
    // Document positions of one hit row, from its E-value to the row's end.
    struct RowRange
    {
        int first;
        int last;
    };
    enum Section { PfamSection, CogSection };

    AnnotationText startText();
    static qsizetype annotationShare(const QStringList &fields, const QList<DomainHit> &hits);
    void addField(AnnotationText &text, const QString &label, const QString &value, qsizetype share) const;
    void addGenome(AnnotationText &text, const QStringList &genome, qsizetype share) const;
    static QStringList genomeFields(const QString &key, Database *database);
    void addHits(AnnotationText &text, Section section, const QList<DomainHit> &hits, qsizetype share);
    void addSequence(AnnotationText &text, const QString &label, const QString &sequence) const;
    void showFromTop();

    int shownRow = 0;
    QString shownGeneKey;
    QString shownDomainArchitecture;
    QString shownCogArchitecture;
    QFont textFont;
    QFont sequenceFont;
    QTextCharFormat highlightFormat;
    QTextCharFormat textFormat;
    QTextCharFormat sequenceFormat;
    QTableWidget *headerStrip;
    TextBrowser *browser;
    MainWidget *mainWidget;
    // Filled by showGene, one list per section, in the order of the table rows.
    QList<RowRange> hitRows[2];
};
