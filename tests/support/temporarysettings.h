#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Points the settings store at a folder of its own for as long as it lives, so that a test
// that writes settings can never reach the user's store, however the test is started.
class TemporarySettings
{
public:
    TemporarySettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};
