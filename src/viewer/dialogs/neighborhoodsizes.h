#pragma once

#include <QComboBox>
#include <QString>

// Fills a combo box with the neighbourhood sizes for the radii 1 to maximumRadius (3, 5, 7
// ... genes: the listed gene and radius genes on each side), so that index i stands for
// radius i + 1 in every box that offers them. The sizes below 10 are padded to line up with
// the two-digit ones. pattern is the caller's translation of "%1 genes".
inline void addNeighborhoodSizes(QComboBox *box, const QString &pattern, int maximumRadius)
{
    for (int radius = 1; radius <= maximumRadius; ++radius) {
        const int genes = 2 * radius + 1;
        box->addItem(pattern.arg(genes, genes <= 9 ? 3 : 0));
    }
}
