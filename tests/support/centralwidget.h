#pragma once

#include "mainwidget.h"
#include "rightwidget.h"

#include <QList>
#include <QString>
#include <QTextBrowser>

// Sets a central widget up as the main window does after a load: the radius (4 by
// default), the default thresholds, the genome table, the rows laid out.
inline void setUpCentralWidget(MainWidget &widget, int radius = 4)
{
    widget.setRadius(radius);
    widget.setMinimumBitScore(33);
    widget.setMinimumRelativeLength(33);
    widget.setMaximumOverlapping(50);
    widget.setTrustworthyBitScore(250);
    widget.showGenomeTable();
    widget.relayout();
}

// Colours the rows in the mode: 0 domain architectures, 1 COG architectures, 2 domains, 3 COGs.
inline void colorBy(MainWidget &widget, int mode)
{
    const QList<void (MainWidget::*)()> colorings
        = {&MainWidget::colorByDomainArchitectures, &MainWidget::colorByCOGArchitectures,
           &MainWidget::colorByDomains, &MainWidget::colorByCOGs};
    (widget.*colorings.at(mode))();
}

// The annotation pane the widget shows now; every reset replaces it.
inline RightWidget *annotationPane(const MainWidget &widget)
{
    return widget.findChild<RightWidget *>();
}

// The plain text the annotation pane shows now.
inline QString shownText(const MainWidget &widget)
{
    return annotationPane(widget)->findChild<QTextBrowser *>()->toPlainText();
}

// A fresh annotation pane showing the gene under the default thresholds, as a click does.
inline RightWidget *showGene(MainWidget &widget, const QString &key, Database *database, int row = 0)
{
    widget.resetAnnotation();
    RightWidget *pane = annotationPane(widget);
    pane->showGene(key, 33, 33, 50, 250, row, database);
    return pane;
}
