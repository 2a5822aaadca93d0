#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The colours of a colour scheme text: on each line a colour and an accession or
// architecture, in either order, separated by a tab and optionally followed by a tab and a
// comment. The keys become settings keys beside the program's own, so only accessions of
// letters, digits, "_", "." and "-", alone or joined by "|", are taken; any other line is
// skipped.
class ColorScheme
{
public:
    struct Entry
    {
        QString key;
        QColor color;
    };

    static QList<Entry> entries(const QString &text);

private:
    static bool isKey(const QString &text);
    static QColor namedColor(const QString &name);
};
