/*
 * Shows the main window and runs the event loop until the application quits.
 */
#include "genorama.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Genorama window;
    window.show();
    return application.exec();
}
