#include "rightwidget.h"

#include "accessionlink.h"
#include "annotationtext.h"
#include "colormode.h"
#include "contrast.h"
#include "database.h"
#include "databasetext.h"
#include "mainwidget.h"
#include "textbrowser.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A hit's row is a paragraph: its accession and E-value text share the bound of one.
qsizetype hitShare(const DomainHit &hit)
{
    return DatabaseText::evenShare({hit.accession().size(), hit.evalue().size()}, DatabaseText::fieldLength);
}

} // namespace

RightWidget::RightWidget(MainWidget *owner)
    : QWidget(owner), textFont(QApplication::font()), headerStrip(new QTableWidget(0, 1, this)),
      browser(new TextBrowser(this)), mainWidget(owner)
{
    // "Courier New" is missing on most Linux desktops, and what fontconfig puts in its place
    // depends on every other font installed (a fixed-width face, but not always one of
    // Courier's metrics). So the faces made to Courier's metrics follow it by name, and only
    // where none of them is installed does the hint pick any fixed-width face; either way the
    // columns of a sequence line up.
    sequenceFont.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                              QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS")});
    sequenceFont.setStyleHint(QFont::Monospace);
    highlightFormat.setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    // The highlighted row keeps the palette's text colour where it reads on the grey; a dark
    // palette's light text does not.
    const QColor text = browser->palette().color(QPalette::Text);
    highlightFormat.setForeground(Contrast::ratio(text, Qt::lightGray) >= 4.5 ? text : QColor(Qt::black));
    textFormat.setFont(textFont);
    sequenceFormat.setFont(sequenceFont);

    headerStrip->setHorizontalHeaderLabels({tr("Annotation")});
    headerStrip->horizontalHeader()->setStretchLastSection(true);
    headerStrip->horizontalHeader()->setSectionsClickable(false);
    headerStrip->setMaximumHeight(headerStrip->horizontalHeader()->height());

    const int wrapWidth
        = int(QFontMetricsF(QApplication::font()).boundingRect(QStringLiteral("\t\t\t\t\t\t")).width());
    browser->setOpenExternalLinks(true);
    browser->setLineWrapMode(QTextEdit::FixedPixelWidth);
    browser->setLineWrapColumnOrWidth(wrapWidth);
    startText().addParagraph(tr("Here can be displayed an annotation of genes and intergenic spaces."));
    showFromTop();
    connect(browser->horizontalScrollBar(), &QScrollBar::sliderMoved, this, &RightWidget::saveSliderState);
    connect(browser->verticalScrollBar(), &QScrollBar::sliderMoved, this, &RightWidget::saveSliderState);

    auto *box = new QVBoxLayout(this);
    box->addWidget(headerStrip);
    box->addWidget(browser);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    // Never wider than the wrapped text and a scroll bar and a half.
    setMaximumWidth(int(1.5 * headerStrip->verticalScrollBar()->sizeHint().width() + wrapWidth));
}

QSize RightWidget::sizeHint() const
{
    return {maximumWidth(), QWidget::sizeHint().height()};
}

void RightWidget::showGene(const QString &key, const int &minimumBitScore, const int &minimumRelativeLength,
                           const int &maximumOverlapping, const int &trustworthyBitScore, const int &row,
                           Database *database)
{
    shownRow = row;
    shownGeneKey = key;
    shownDomainArchitecture = database->domainArchitecture(key, minimumBitScore, minimumRelativeLength,
                                                           maximumOverlapping, trustworthyBitScore);
    shownCogArchitecture = database->cogArchitecture(key, minimumBitScore, minimumRelativeLength,
                                                     maximumOverlapping, trustworthyBitScore);
    const QString aminoAcids = database->sequence(key);
    const QStringList genome = genomeFields(key, database);
    const QString accession = database->proteinAccession(key);
    const QString locus = database->locus(key);
    const QString description = database->proteinDescription(key);
    const QString frame = database->frame(key);
    const QString location = database->location(key);
    const bool cogsRead = database->isAnnotationLoaded(2);
    const bool domainsRead = database->isAnnotationLoaded(1);
    const QList<DomainHit> cogs = cogsRead ? database->cogs(key, minimumBitScore, minimumRelativeLength,
                                                            maximumOverlapping, trustworthyBitScore)
                                           : QList<DomainHit>();
    const QList<DomainHit> domains = domainsRead ? database->domains(key, minimumBitScore, minimumRelativeLength,
                                                                     maximumOverlapping, trustworthyBitScore)
                                                 : QList<DomainHit>();
    const QStringList protein = {key, accession, locus, description, frame, location};
    const qsizetype share = annotationShare(genome + protein, cogs + domains);

    AnnotationText text = startText();
    addGenome(text, genome, share);
    text.addParagraph(QString());
    addField(text, tr("Gi:\t%1"), key, share);
    addField(text, tr("Id:\t%1"), accession, share);
    addField(text, tr("Locus:\t%1"), locus, share);
    addField(text, tr("Description:\t%1"), description, share);
    text.addParagraph(QString());
    addField(text, tr("Frame:\t%1"), frame, share);
    const int strand = database->strand(key);
    if (strand > 0)
        text.addParagraph(tr("Strand:\t\"+\" (5'-3')"));
    else if (strand < 0)
        text.addParagraph(tr("Strand:\t\"-\" (3'-5')"));
    addField(text, tr("Coords:\t%1"), location, share);
    text.addParagraph(tr("Length:\t%1 amino acids").arg(aminoAcids.size()));
    text.addParagraph(QString());

    const int helices = database->transmembraneCount(key);
    if (helices > 0) {
        text.addParagraph(helices == 1
                              ? tr("TMHMM predicted one transmembrane helix in the protein.")
                              : tr("TMHMM predicted %1 transmembrane helices in the protein.").arg(helices));
        text.addParagraph(QString());
    }
    if (cogsRead)
        addHits(text, CogSection, cogs, share);
    if (domainsRead)
        addHits(text, PfamSection, domains, share);

    addSequence(text, tr("Amino Acid Sequence:"), aminoAcids);
    text.addParagraph(QString());
    addSequence(text, tr("Nucleotide Sequence:"), database->geneSequence(key));
    showFromTop();
}

void RightWidget::showIntergene(const QString &key, const int &first, const int &last, Database *database)
{
    const QString bases = database->intergeneSequence(key, first, last);
    const QStringList genome = genomeFields(key, database);
    AnnotationText text = startText();
    addGenome(text, genome, annotationShare(genome, {}));
    text.addParagraph(QString());
    addSequence(text, tr("Nucleotide Sequence (5'-3'):"), bases);
    text.addParagraph(QString());
    addSequence(text, tr("Nucleotide Sequence (3'-5'):"), Database::reverseComplement(bases));
    showFromTop();
}

void RightWidget::highlightHit(const int &index)
{
    if (!mainWidget)
        return;
    const int mode = mainWidget->colorMode();
    if (mode < ColorMode::DomainArchitectures || mode > ColorMode::Cogs)
        return;
    const QList<RowRange> &rows = hitRows[ColorMode::annotationType(mode) == 2 ? CogSection : PfamSection];
    if (index < 0 || index >= rows.size())
        return;
    QTextCursor cursor(browser->document());
    cursor.setPosition(rows.at(index).first);
    cursor.setPosition(rows.at(index).last, QTextCursor::KeepAnchor);
    cursor.setCharFormat(highlightFormat);
}

// The positions are kept by the central widget for all its panes; a pane without one keeps none.
void RightWidget::storeScrollPositions()
{
    if (mainWidget)
        mainWidget->positionMemory().setScrollPositions(browser->horizontalScrollBar()->sliderPosition(),
                                                        browser->verticalScrollBar()->sliderPosition());
}

void RightWidget::restoreScrollPositions()
{
    if (!mainWidget)
        return;
    const PositionMemory &memory = mainWidget->positionMemory();
    browser->horizontalScrollBar()->setSliderPosition(memory.horizontalScrollPosition());
    browser->verticalScrollBar()->setSliderPosition(memory.verticalScrollPosition());
}

void RightWidget::saveSliderState(int)
{
    storeScrollPositions();
}

// Every annotation replaces the whole text, and with it the table rows it had.
AnnotationText RightWidget::startText()
{
    hitRows[PfamSection].clear();
    hitRows[CogSection].clear();
    return AnnotationText(browser->document(), textFormat, browser->palette().link());
}

// The length that no text of the annotation shows more of: each field is bounded as a
// paragraph, each hit's accession and E-value together, and all of them together as an
// annotation, each text getting as much of the bounds as the others leave it.
qsizetype RightWidget::annotationShare(const QStringList &fields, const QList<DomainHit> &hits)
{
    QList<qsizetype> lengths;
    for (const QString &field : fields)
        lengths.append(std::min(field.size(), DatabaseText::fieldLength));
    for (const DomainHit &hit : hits) {
        const qsizetype row = hitShare(hit);
        lengths << std::min(hit.accession().size(), row) << std::min(hit.evalue().size(), row);
    }
    return DatabaseText::evenShare(lengths, DatabaseText::annotationLength);
}

// The value under its label, as much of it as the share and a field's bound allow.
void RightWidget::addField(AnnotationText &text, const QString &label, const QString &value, qsizetype share) const
{
    text.addParagraph(label.arg(DatabaseText::field(value, std::min(share, DatabaseText::fieldLength))));
}

// The genome's fields as genomeFields gives them.
void RightWidget::addGenome(AnnotationText &text, const QStringList &genome, qsizetype share) const
{
    const QStringList labels = {tr("Accession:\t%1"), tr("Domain:\t%1"), tr("Phylum:\t%1"), tr("Class:\t%1"),
                                tr("Order:\t%1"),     tr("Family:\t%1"), tr("Definition:\t%1")};
    for (qsizetype field = 0; field < labels.size(); ++field)
        addField(text, labels.at(field), genome.value(field), share);
}

QStringList RightWidget::genomeFields(const QString &key, Database *database)
{
    return {database->genomeAccession(key), database->lineageDomain(key),  database->phylum(key),
            database->taxonomicClass(key),  database->taxonomicOrder(key), database->family(key),
            database->definition(key)};
}

// A table of the filtered hits, each row an accession (a link when it has a page) and its
// figures; where each row's figures lie is kept for highlightHit.
void RightWidget::addHits(AnnotationText &text, Section section, const QList<DomainHit> &hits, qsizetype share)
{
    const bool cogs = section == CogSection;
    text.addParagraph(cogs ? tr("COG Annotation:") : tr("Domain Annotation:"));
    if (hits.isEmpty()) {
        text.addParagraph(cogs ? tr("No significant COGs matches.") : tr("No significant Pfam-A matches."));
        text.addParagraph(QString());
        return;
    }
    text.addParagraph(QStringLiteral("\tE-value\tScore\tStart\tEnd\tProfile %"));
    for (const DomainHit &hit : hits) {
        const qsizetype bound = std::min(hitShare(hit), share);
        const QUrl page = AccessionLink::pageOf(hit.accession());
        // Only an accession of a page's pattern has one: it is short.
        if (page.isEmpty())
            text.addParagraph(DatabaseText::field(hit.accession(), bound));
        else
            text.addLink(hit.accession(), page);
        const int first = text.position() + 1;
        text.insert(QStringLiteral("\t%1\t%2\t%3\t%4\t%5")
                        .arg(DatabaseText::field(hit.evalue(), bound), QString::number(hit.score()),
                             QString::number(hit.start()), QString::number(hit.end()),
                             QString::number(hit.coverage())));
        hitRows[section].append({first, text.position()});
    }
    text.addParagraph(QString());
}

void RightWidget::addSequence(AnnotationText &text, const QString &label, const QString &sequence) const
{
    text.addParagraph(label);
    text.addSequence(sequence, sequenceFormat);
}

// A new text is read from its beginning, whatever the browser's own cursor made visible.
void RightWidget::showFromTop()
{
    browser->moveCursor(QTextCursor::Start);
    browser->horizontalScrollBar()->setValue(0);
    browser->verticalScrollBar()->setValue(0);
}
