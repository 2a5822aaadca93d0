// The commands that change how the loaded genes are shown: hatching, intergenic spaces, the
// colour modes, the neighbourhood radius and the hit thresholds.
#include "genorama.h"

#include "colormode.h"
#include "database.h"
#include "mainwidget.h"
#include "setradiusdialog.h"
#include "setvaluesdialog.h"
#include "valuerange.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The database numbers its annotation types so.
const int membraneAnnotation = 0;
const int domainAnnotation = 1;
const int cogAnnotation = 2;

} // namespace

void Genorama::markGenesOfMembraneProteins(bool on)
{
    if (!hasView())
        return;
    if (!on && database->isAnnotationLoaded(membraneAnnotation)) {
        mainWidget->markMembraneProteins(false);
        showStatus(tr("Genes of presumably membrane proteins are not marked"));
    } else if (on && readAnnotation(membraneAnnotation)) {
        mainWidget->markMembraneProteins(true);
        showStatus(tr("Genes of presumably membrane proteins were marked with hatching"));
    }
    setFocus(Qt::OtherFocusReason);
}

void Genorama::showIntergenes(bool on)
{
    if (!hasView())
        return;
    mainWidget->showIntergenes(on);
    showStatus(on ? tr("Intergenic spaces were shown as lines") : tr("Intergenic spaces are not shown"));
    setFocus(Qt::OtherFocusReason);
}

void Genorama::colorByDomainArchitectures()
{
    colorGenes(domainAnnotation, &MainWidget::colorByDomainArchitectures, false,
               tr("Genes were colored by protein domain architectures"));
}

void Genorama::colorByCOGArchitectures()
{
    colorGenes(cogAnnotation, &MainWidget::colorByCOGArchitectures, false,
               tr("Genes were colored by protein COG architectures"));
}

void Genorama::colorByDomains()
{
    colorGenes(domainAnnotation, &MainWidget::colorByDomains, true, tr("Genes were colored by protein domains"));
}

void Genorama::colorByCOGs()
{
    colorGenes(cogAnnotation, &MainWidget::colorByCOGs, true, tr("Genes were colored by protein COGs"));
}

// The colouring of one mode. Hatching is re-applied before the mode's own message, so that
// the message left is the mode's.
void Genorama::colorGenes(int type, void (MainWidget::*coloring)(), bool marksMembraneProteins,
                          const QString &message)
{
    if (!hasView())
        return;
    const AnnotationCommand command(*this);
    if (!readAnnotation(type)) {
        showColorModeInEffect();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    database->updateColoredGenes(minimumBitScore, minimumRelativeLength, maximumOverlapping,
                                 trustworthyBitScore, type);
    mainWidget->resetAnnotation();
    (mainWidget->*coloring)();
    if (marksMembraneProteins)
        markGenesOfMembraneProteins(markGenesAction->isChecked());
    showStatus(message);
    setFocus(Qt::OtherFocusReason);
}

// Reads an annotation type on its first use after a load. A read that failed, or that went on
// without folders it could not read, is warned about and tried again at the next command that
// needs the type: the folders may be readable by then.
bool Genorama::readAnnotation(int type)
{
    if (database->isAnnotationComplete(type))
        return true;
    const AnnotationCommand command(*this);
    const auto tried = annotationReads.constFind(type);
    if (tried != annotationReads.cend())
        return tried.value();
    const bool read = database->loadAnnotation(type);
    if (!read)
        warnAnnotationNotRead(type);
    const QStringList leftOut = database->unreadableFolders();
    foldersLeftOut.unite(QSet<QString>(leftOut.cbegin(), leftOut.cend()));
    annotationReads.insert(type, read);
    return read;
}

Genorama::AnnotationCommand::AnnotationCommand(Genorama &window) : window(window)
{
    ++window.annotationCommandDepth;
}

Genorama::AnnotationCommand::~AnnotationCommand()
{
    if (--window.annotationCommandDepth > 0)
        return;
    QStringList folders(window.foldersLeftOut.cbegin(), window.foldersLeftOut.cend());
    folders.sort();
    window.foldersLeftOut.clear();
    window.annotationReads.clear();
    window.warnUnreadableFolders(folders);
}

void Genorama::warnAnnotationNotRead(int type)
{
    const QString error = database->errorString();
    switch (type) {
    case membraneAnnotation:
        warn(tr("Could not load a membrane annotation.\n\n%1.").arg(error));
        break;
    case domainAnnotation:
        warn(tr("Could not load a domain annotation.\n\n%1.").arg(error));
        break;
    default:
        warn(tr("Could not load a COG annotation.\n\n%1.").arg(error));
        break;
    }
}

// A mode whose annotation could not be read is not in effect: the menu and the combo box go
// back to the mode the rows are coloured in, quietly, so nothing is coloured again. Before
// the first colouring of a list no mode is in effect, and they keep the mode to try next.
void Genorama::showColorModeInEffect()
{
    const int mode = mainWidget->colorMode();
    const QList<QAction *> modes = colorGenesGroup->actions();
    // The group and the combo box list the modes from the last to the first.
    const int index = int(modes.size()) - 1 - mode;
    if (mode == ColorMode::None || index < 0 || index >= modes.size())
        return;
    modes.at(index)->setChecked(true);
    const QSignalBlocker blocker(colorGenesComboBox);
    colorGenesComboBox->setCurrentIndex(index);
}

void Genorama::reapplyColorMode()
{
    setColorGenesGroup(colorGenesComboBox->currentIndex());
}

void Genorama::setNeighborhoodRadius()
{
    setFocus(Qt::OtherFocusReason);
    SetRadiusDialog dialog(&neighborhoodRadius, &Limits::maximumRadius, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    neighborhoodRadius = dialog.radius();
    // A new index runs modifyNeighborhoodRadius, which lays the rows out and colours them.
    neighborhoodComboBox->setCurrentIndex(neighborhoodRadius - 1);
    if (hasView()) {
        mainWidget->setRadius(neighborhoodRadius);
        mainWidget->relayout();
    }
    showStatus(tr("A number of genes in a neighborhood was tuned to %1 genes").arg(2 * neighborhoodRadius + 1));
}

void Genorama::modifyNeighborhoodRadius(const int &index)
{
    neighborhoodRadius = index + 1;
    if (hasView()) {
        mainWidget->setRadius(neighborhoodRadius);
        mainWidget->relayout();
        showIntergenes(showIntergenesAction->isChecked());
        reapplyColorMode();
    }
    showStatus(tr("A number of genes in a neighborhood was tuned to %1 genes").arg(2 * index + 3));
    setFocus(Qt::OtherFocusReason);
}

void Genorama::setValues()
{
    SetValuesDialog dialog(&minimumBitScore, &minimumRelativeLength, &maximumOverlapping, &trustworthyBitScore,
                           this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    minimumBitScore = dialog.minimumBitScore();
    minimumRelativeLength = dialog.minimumRelativeLength();
    maximumOverlapping = dialog.maximumOverlapping();
    trustworthyBitScore = dialog.trustworthyBitScore();
    if (hasView()) {
        copyThresholdsToView();
        mainWidget->resetAnnotation();
        reapplyColorMode();
    }
    showStatus(tr("Tuned values were saved"));
}

// The view keeps copies of the four thresholds, for the annotation of what is clicked.
void Genorama::copyThresholdsToView()
{
    mainWidget->setMinimumBitScore(minimumBitScore);
    mainWidget->setMinimumRelativeLength(minimumRelativeLength);
    mainWidget->setMaximumOverlapping(maximumOverlapping);
    mainWidget->setTrustworthyBitScore(trustworthyBitScore);
}
