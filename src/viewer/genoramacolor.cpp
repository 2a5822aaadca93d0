// The commands that choose colours: the architectures to colour, a typed colour scheme, the
// gene menu's Color and Decolor, and the colour of a legend entry.
#include "genorama.h"

#include "colorarchitecturesdialog.h"
#include "colormode.h"
#include "colorscheme.h"
#include "database.h"
#include "loadcolorschemedialog.h"
#include "mainwidget.h"
#include "settings.h"

#include <QColor>
#include <QColorDialog>
#include <QMenu>
#include <QPoint>

void Genorama::colorArchitectures()
{
    ColorArchitecturesDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!hasView()) {
        warn(tr("Could not load protein architectures.\n\nThere is nothing to color."));
        return;
    }
    database->setArchitecturesToColor(dialog.architectures());
    reapplyColorMode();
    showStatus(tr("Loaded protein architectures were colored"));
}

// One write of the store for the whole scheme: every write saves all the colours stored. A
// scheme that did not reach the store changes nothing and is not reported as loaded.
void Genorama::loadColorScheme()
{
    LoadColorSchemeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<ColorScheme::Entry> entries = ColorScheme::entries(dialog.colorScheme());
    if (!entries.isEmpty()) {
        QSettings settings = genoramaSettings();
        for (const ColorScheme::Entry &entry : entries)
            settings.setValue(entry.key, entry.color);
        if (!saveSettings(settings))
            return;
    }
    if (hasView())
        reapplyColorMode();
    if (entries.isEmpty())
        warn(tr("Could not load a color scheme."));
    else
        showStatus(tr("A color scheme was loaded"));
}

bool Genorama::storeColor(const QString &key, const QColor &color)
{
    QSettings settings = genoramaSettings();
    settings.setValue(key, color);
    return saveSettings(settings);
}

void Genorama::showGeneMenu(const QPoint &screenPosition)
{
    QMenu menu(this);
    menu.addAction(colorAction);
    menu.addAction(decolorAction);
    menu.exec(screenPosition);
}

void Genorama::chooseColor(const QString &key, const QColor &color)
{
    const QColor chosen = QColorDialog::getColor(color, this, tr("Set Color"), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid() || !storeColor(key, chosen))
        return;
    reapplyColorMode();
}

// Color and Decolor act on the gene whose annotation is shown.
void Genorama::color()
{
    if (!hasView())
        return;
    const QString architecture = mainWidget->currentArchitecture();
    database->addColoredGene(mainWidget->currentGeneId(), architecture);
    // Before the first colouring of a list no mode is in effect, and no hits were looked at.
    const int mode = mainWidget->colorMode();
    if (architecture.isEmpty() && mode != ColorMode::None) {
        if (ColorMode::annotationType(mode) == 2)
            warn(tr("Could not color a selected gene.\n\nNo significant COGs matches."));
        else
            warn(tr("Could not color a selected gene.\n\nNo significant Pfam-A matches."));
    }
    reapplyColorMode();
}

void Genorama::decolor()
{
    if (!hasView())
        return;
    database->removeColoredArchitecture(mainWidget->currentArchitecture());
    reapplyColorMode();
}
