#pragma once

#include <QFile>
#include <QString>

// A file that opens only when it is a regular file, links followed. A named pipe would
// block the opening until some program writes into it, and a device such as /dev/zero
// never ends: the program reads neither, whatever name they go by. Anything else that
// exists fails to open with the error text "Not a regular file"; a file that does not exist
// fails as QFile fails. The file is looked at before it is opened: a pipe put in its place
// in between would still block.
class RegularFile : public QFile
{
public:
    explicit RegularFile(const QString &path) : QFile(path) {}

    bool open(OpenMode mode) override;
};
