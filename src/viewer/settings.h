#pragma once

#include <QSettings>
#include <QString>

// The one settings store of the program: the main window's values, the colours, the
// splitter and scroll positions. Made afresh for every access, so what one part writes the
// next read sees.
inline QSettings genoramaSettings()
{
    return QSettings(QStringLiteral("Tessaly"), QStringLiteral("Genorama"));
}
