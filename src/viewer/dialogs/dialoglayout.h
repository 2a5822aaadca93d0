#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <initializer_list>

// The foot row of a dialog: its buttons pushed to the right, in the order given.
inline QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *button : buttons)
        row->addWidget(button);
    return row;
}

// Gives a dialog of fixed contents its final size and title. It takes the keyboard focus
// itself, so that Enter presses its default button and no field is changed by mistake.
inline void fixDialog(QDialog *dialog, const QString &title)
{
    dialog->setFixedSize(dialog->sizeHint());
    dialog->setFocus(Qt::OtherFocusReason);
    dialog->setFocusPolicy(Qt::StrongFocus);
    dialog->setWindowTitle(title);
}
