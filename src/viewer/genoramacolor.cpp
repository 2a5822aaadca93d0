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
#include <QVariant>

#include <optional>

namespace {

// A setting as it stood before a write: its value, or none.
struct EarlierValue
{
    QString key;
    std::optional<QVariant> value;
};

} // namespace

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

// A scheme that did not reach the store changes nothing and is not reported as loaded.
void Genorama::loadColorScheme()
{
    LoadColorSchemeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<ColorScheme::Entry> entries = ColorScheme::entries(dialog.colorScheme());
    if (!entries.isEmpty() && !storeColors(entries))
        return;
    if (hasView())
        reapplyColorMode();
    if (entries.isEmpty())
        warn(tr("Could not load a color scheme."));
    else
        showStatus(tr("A color scheme was loaded"));
}

bool Genorama::storeColor(const QString &key, const QColor &color)
{
    return storeColors({{key, color}});
}

// One write of the store for all the colours: every write saves all the colours stored. What
// the store refuses is taken back: Qt keeps a value it could not write in a cache that every
// settings object of the file reads, so the next colouring would paint it, and the next write
// that the store takes would store it after all.
bool Genorama::storeColors(const QList<ColorScheme::Entry> &colors)
{
    QSettings settings = genoramaSettings();
    QList<EarlierValue> earlier;
    for (const ColorScheme::Entry &color : colors) {
        earlier.append({color.key, settings.contains(color.key) ? std::optional(settings.value(color.key))
                                                                : std::nullopt});
        settings.setValue(color.key, color.color);
    }
    if (saveSettings(settings))
        return true;
    // From the last, so that a key given twice gets back what it had before the first.
    for (auto value = earlier.crbegin(); value != earlier.crend(); ++value) {
        if (value->value)
            settings.setValue(value->key, *value->value);
        else
            settings.remove(value->key);
    }
    return false;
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
