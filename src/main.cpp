// Halvex: starts the main window.
#include <QApplication>

#include "window/App.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvex"));
    QApplication::setApplicationName(QStringLiteral("Halvex"));
    // The QApplication above must outlive RunProgram, and RunProgram's result becomes the process
    // exit code.
    return halvex::RunProgram();
}
