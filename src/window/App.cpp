#include "window/App.h"

#include <QApplication>
#include <QWidget>

namespace halvex {

int RunProgram() {
    QWidget w;
    w.setWindowTitle(QStringLiteral("Halvex v1.0 Tresk"));
    w.resize(1147, 938);
    w.show();
    return QApplication::exec();
}

}  // namespace halvex
