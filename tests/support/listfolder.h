#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Identifier lists, each written to a file of its own in a temporary folder outside any
// database root.
class ListFolder
{
public:
    QString write(const QByteArray &content)
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("list%1.txt").arg(++count));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    QString write(const QString &content) { return write(content.toUtf8()); }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    int count = 0;
};
