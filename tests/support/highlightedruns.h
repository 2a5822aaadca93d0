#pragma once

#include "rightwidget.h"
#include "textbrowser.h"

#include <QBrush>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// The text of every run of the annotation pane with the hit highlight's background, in
// document order.
inline QStringList highlighted(const RightWidget &pane)
{
    QStringList runs;
    const QTextDocument *document = pane.findChild<TextBrowser *>()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().background() == QBrush(Qt::lightGray, Qt::SolidPattern))
                runs.append(fragment.fragment().text());
    return runs;
}
