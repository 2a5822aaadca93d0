/*
 * Opens the file through QFile only after checking that an existing path is a regular file.
 */
#include "regularfile.h"

#include <QFileInfo>

bool RegularFile::open(OpenMode mode)
{
    const QFileInfo file(fileName());
    if (file.exists() && !file.isFile()) {
        setErrorString(tr("Not a regular file"));
        return false;
    }
    return QFile::open(mode);
}
