/*
 * Creates the QApplication first, since Qt widgets need one to exist.
 */
#include "ui/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication();
    return RunApplication();
}
