/*
 * Builds the window's actions, places them in the menus and tool bars, and keeps the colour-mode
 * actions and the colour combo box in step. createActions has to run first, because the menus,
 * tool bars and combo boxes all take the actions or the group it makes. The neighbourhood combo
 * box also needs the radius that readSettings has set. A command in both a menu and a tool bar is
 * one QAction, so its checked state shows in both places. Choosing a mode in the menu moves the
 * combo box, and choosing it in the combo box triggers the mode's action.
 */
#include "genorama.h"

#include "neighborhoodsizes.h"
#include "valuerange.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>

// The icons are resources of the viewer's static library: the linker keeps them only when
// something calls their initialiser. It has to be declared outside any namespace.
static void initIconResources()
{
    Q_INIT_RESOURCE(images);
}

namespace {

// Every action gets a status tip, which Genorama::event shows while the pointer is on the entry
// and replaces with the last command's message afterwards.
QAction *newAction(const QString &text, const QString &statusTip, QObject *parent)
{
    auto *action = new QAction(text, parent);
    action->setStatusTip(statusTip);
    return action;
}

// A tool-bar action shows its status tip as its tool tip as well.
QAction *newToolBarAction(const QString &text, const QString &tip, const QString &icon, QObject *parent)
{
    QAction *action = newAction(text, tip, parent);
    action->setIcon(QIcon(icon));
    action->setToolTip(tip);
    return action;
}

// A checked icon is hard to tell from an unchecked one in a menu: the menus show a check
// box instead, the tool bars the icon.
QAction *newCheckableAction(QAction *action, bool checked)
{
    action->setCheckable(true);
    action->setIconVisibleInMenu(false);
    // The check is set only after the action is made checkable, since QAction ignores setChecked
    // otherwise. Callers connect afterwards, so this first toggle runs no slot, such as Show
    // Intergenic Spaces starting checked.
    action->setChecked(checked);
    return action;
}

// Tool bars get an object name and are fixed in place, so the user cannot drag them elsewhere.
QToolBar *fixedToolBar(QToolBar *toolBar, const QString &objectName)
{
    toolBar->setObjectName(objectName);
    toolBar->setMovable(false);
    return toolBar;
}

} // namespace

void Genorama::createActions()
{
    // Registered before the first icon below names a ':/images' path.
    initIconResources();

    loadAction = newAction(tr("Load..."), tr("Load a text file of protein GIs or IDs written under each other"),
                           this);
    connect(loadAction, &QAction::triggered, this, &Genorama::load);

    saveAction = newToolBarAction(tr("Save"), tr("Save PDF"), QStringLiteral(":/images/save.png"), this);
    // The platform's standard save shortcut, Ctrl+S on most systems.
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &Genorama::save);

    exitAction = newAction(tr("Exit"), tr("Exit the application"), this);
    // Exit closes the window the way its title-bar button does, so closeEvent writes the settings
    // either way.
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    searchGenesAction = newToolBarAction(tr("Search Genes..."),
                                         tr("Search genes of proteins containing a given domain or COG"),
                                         QStringLiteral(":/images/search.png"), this);
    connect(searchGenesAction, &QAction::triggered, this, &Genorama::searchGenes);

    specifyDatabaseAction = newAction(tr("Specify Database..."), tr("Specify a path to a database"), this);
    connect(specifyDatabaseAction, &QAction::triggered, this, &Genorama::specifyDatabase);

    sortGenomesAction = newCheckableAction(
        newToolBarAction(tr("Sort Genomes By Taxonomy"), tr("Sort genomes by taxonomy"),
                         QStringLiteral(":/images/sort.png"), this),
        false);
    // The three options follow toggled, so their slots run on any change of the check, whether it
    // comes from a click or from setChecked. The colour modes below follow triggered, which the
    // exclusive group does not send when it unchecks the previous mode.
    connect(sortGenomesAction, &QAction::toggled, this, &Genorama::sortGenomesByTaxonomy);

    markGenesAction = newCheckableAction(
        newToolBarAction(tr("Mark Genes Of Membrane Proteins"),
                         tr("Mark genes of presumably membrane proteins with hatching"),
                         QStringLiteral(":/images/mark.png"), this),
        false);
    connect(markGenesAction, &QAction::toggled, this, &Genorama::markGenesOfMembraneProteins);

    showIntergenesAction = newCheckableAction(
        newToolBarAction(tr("Show Intergenic Spaces"), tr("Show intergenic spaces"),
                         QStringLiteral(":/images/show.png"), this),
        true);
    connect(showIntergenesAction, &QAction::toggled, this, &Genorama::showIntergenes);

    colorByDomainArchitecturesAction = newCheckableAction(
        newAction(tr("By Domain Architectures"), tr("Each domain architecture is assigned to a specific color"),
                  this),
        false);
    connect(colorByDomainArchitecturesAction, &QAction::triggered, this, &Genorama::colorByDomainArchitectures);

    colorByCOGArchitecturesAction = newCheckableAction(
        newAction(tr("By COG Architectures"), tr("Each COG architecture is assigned to a specific color"), this),
        false);
    connect(colorByCOGArchitecturesAction, &QAction::triggered, this, &Genorama::colorByCOGArchitectures);

    colorByDomainsAction = newCheckableAction(
        newAction(tr("By Domains"), tr("Each domain is assigned to a specific color"), this), false);
    connect(colorByDomainsAction, &QAction::triggered, this, &Genorama::colorByDomains);

    colorByCOGsAction =
        newCheckableAction(newAction(tr("By COGs"), tr("Each COG is assigned to a specific color"), this), false);
    connect(colorByCOGsAction, &QAction::triggered, this, &Genorama::colorByCOGs);

    loadColorSchemeAction =
        newAction(tr("Load Color Scheme..."), tr("Load a color scheme in a simple text format"), this);
    connect(loadColorSchemeAction, &QAction::triggered, this, &Genorama::loadColorScheme);

    colorArchitecturesAction = newAction(tr("Color Architectures..."),
                                         tr("Load protein architectures in a simple text format to be colored"),
                                         this);
    connect(colorArchitecturesAction, &QAction::triggered, this, &Genorama::colorArchitectures);

    setNeighborhoodAction =
        newAction(tr("Set Neighborhood..."), tr("Set a number of genes in a neighborhood"), this);
    connect(setNeighborhoodAction, &QAction::triggered, this, &Genorama::setNeighborhoodRadius);

    advancedSettingsAction = newAction(tr("Advanced Settings..."), tr("Advanced settings"), this);
    connect(advancedSettingsAction, &QAction::triggered, this, &Genorama::setValues);

    aboutAction = newAction(tr("About"), tr("Show the application's About box"), this);
    connect(aboutAction, &QAction::triggered, this, &Genorama::about);

    // The group lists the modes from "By COGs" on, the order of the colour combo box.
    colorGenesGroup = new QActionGroup(this);
    colorGenesGroup->addAction(colorByCOGsAction);
    colorGenesGroup->addAction(colorByDomainsAction);
    colorGenesGroup->addAction(colorByCOGArchitecturesAction);
    colorGenesGroup->addAction(colorByDomainArchitecturesAction);
    // QActionGroup is exclusive by default, so one mode is checked at a time. By COGs starts
    // checked, which matches combo item 0, and setChecked sends no triggered, so no colouring runs
    // at start.
    colorByCOGsAction->setChecked(true);

    // Color and Decolor have no status tip and appear only in the gene menu that showGeneMenu
    // opens.
    colorAction = new QAction(tr("Color"), this);
    connect(colorAction, &QAction::triggered, this, &Genorama::color);

    decolorAction = new QAction(tr("Decolor"), this);
    connect(decolorAction, &QAction::triggered, this, &Genorama::decolor);
}

void Genorama::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("File"));
    fileMenu->addAction(loadAction);
    fileMenu->addAction(saveAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);

    databaseMenu = menuBar()->addMenu(tr("Database"));
    databaseMenu->addAction(searchGenesAction);
    databaseMenu->addSeparator();
    databaseMenu->addAction(specifyDatabaseAction);

    optionsMenu = menuBar()->addMenu(tr("Options"));
    optionsMenu->addAction(sortGenomesAction);
    optionsMenu->addAction(markGenesAction);
    optionsMenu->addAction(showIntergenesAction);
    colorGenesMenu = optionsMenu->addMenu(tr("Color Genes"));
    // The submenu lists the modes in the group's order.
    colorGenesMenu->addActions(colorGenesGroup->actions());
    optionsMenu->addSeparator();
    optionsMenu->addAction(loadColorSchemeAction);
    optionsMenu->addAction(colorArchitecturesAction);
    optionsMenu->addSeparator();
    optionsMenu->addAction(setNeighborhoodAction);
    optionsMenu->addAction(advancedSettingsAction);

    menuBar()->addSeparator();

    helpMenu = menuBar()->addMenu(tr("Help"));
    helpMenu->addAction(aboutAction);
}

void Genorama::createToolBars()
{
    // The combo boxes and their labels are built first, because the options tool bar takes them as
    // widgets below. The colour combo box also reads the group that createActions made.
    createColorGenesComboBox();
    createNeighborhoodComboBox();

    fileToolBar = fixedToolBar(addToolBar(tr("File")), QStringLiteral("fileToolBar"));
    fileToolBar->addAction(saveAction);
    fileToolBar->addSeparator();

    databaseToolBar = fixedToolBar(addToolBar(tr("Database")), QStringLiteral("databaseToolBar"));
    databaseToolBar->addAction(searchGenesAction);
    databaseToolBar->addSeparator();

    optionsToolBar = fixedToolBar(addToolBar(tr("Options")), QStringLiteral("optionsToolBar"));
    optionsToolBar->addAction(sortGenomesAction);
    optionsToolBar->addAction(markGenesAction);
    optionsToolBar->addAction(showIntergenesAction);
    optionsToolBar->addSeparator();
    optionsToolBar->addWidget(colorGenesLabel);
    optionsToolBar->addWidget(colorGenesComboBox);
    optionsToolBar->addSeparator();
    optionsToolBar->addWidget(neighborhoodLabel);
    optionsToolBar->addWidget(neighborhoodComboBox);
}

void Genorama::createColorGenesComboBox()
{
    colorGenesLabel = new QLabel(tr("Color Genes:"), this);

    colorGenesComboBox = new QComboBox(this);
    colorGenesComboBox->setObjectName(QStringLiteral("colorGenesComboBox"));
    const QList<QAction *> modes = colorGenesGroup->actions();
    for (QAction *mode : modes) {
        colorGenesComboBox->addItem(mode->text());
        // Each item carries its mode's tip. StatusTipRole makes the item send it as a status tip
        // while hovered in the open list, and ToolTipRole shows it as a tool tip.
        const int index = colorGenesComboBox->count() - 1;
        colorGenesComboBox->setItemData(index, mode->statusTip(), Qt::StatusTipRole);
        colorGenesComboBox->setItemData(index, mode->statusTip(), Qt::ToolTipRole);
    }
    // Item 0 is By COGs, the mode checked in createActions. The index is set before the connection
    // below, so it starts no colouring.
    colorGenesComboBox->setCurrentIndex(0);
    // Clicking the combo box does not take keyboard focus from the window.
    colorGenesComboBox->setFocusPolicy(Qt::NoFocus);

    connect(colorGenesGroup, &QActionGroup::triggered, this, &Genorama::setColorGenesComboBox);
    connect(colorGenesComboBox, &QComboBox::currentIndexChanged, this, &Genorama::setColorGenesGroup);
}

void Genorama::createNeighborhoodComboBox()
{
    const QString tip = tr("Set a number of genes in a neighborhood");
    neighborhoodLabel = new QLabel(tr("Neighborhood:"), this);
    neighborhoodLabel->setStatusTip(tip);
    neighborhoodLabel->setToolTip(tip);

    neighborhoodComboBox = new QComboBox(this);
    neighborhoodComboBox->setObjectName(QStringLiteral("neighborhoodComboBox"));
    addNeighborhoodSizes(neighborhoodComboBox, tr("%1 genes"), Limits::maximumRadius);
    // The item index is the radius minus one, so the default radius 4 selects item 3. readSettings
    // keeps the radius within Limits::radius, and setting it before the connection below sends no
    // change to modifyNeighborhoodRadius.
    neighborhoodComboBox->setCurrentIndex(neighborhoodRadius - 1);
    neighborhoodComboBox->setFocusPolicy(Qt::NoFocus);

    connect(neighborhoodComboBox, &QComboBox::currentIndexChanged, this, &Genorama::modifyNeighborhoodRadius);
}

// Only the combo box follows a menu choice: its signals are blocked meanwhile, because
// letting it trigger the same action again would run the colour command a second time. A
// mode that could not be applied is unchecked again by then, and the combo box already
// shows the mode in effect.
void Genorama::setColorGenesComboBox(QAction *action)
{
    if (!action->isChecked())
        return;
    // Items were made from the action texts in createColorGenesComboBox, so the text finds the
    // mode's item. A text that is not found leaves the combo box alone.
    const int index = colorGenesComboBox->findText(action->text());
    if (index < 0)
        return;
    const QSignalBlocker blocker(colorGenesComboBox);
    colorGenesComboBox->setCurrentIndex(index);
}

void Genorama::setColorGenesGroup(const int &index)
{
    const QList<QAction *> modes = colorGenesGroup->actions();
    // A combo box with no current item reports -1. That index, or one past the last mode, does
    // nothing.
    if (index < 0 || index >= modes.size())
        return;
    QAction *mode = modes.at(index);
    mode->setChecked(true);
    // activate sends triggered as a menu click would, so the mode's slot runs and the group
    // reports the mode to setColorGenesComboBox. Because the mode is now the checked action of its
    // exclusive group, activate keeps it checked instead of toggling it off.
    mode->activate(QAction::Trigger);
}
