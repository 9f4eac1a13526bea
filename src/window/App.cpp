/*
 * Builds the form, runs the window's Load handler when one is set, shows the window and returns
 * the Qt event loop's exit code.
 */
#include "window/App.h"

#include <QApplication>

#include "core/State.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex {

int RunProgram() {
    auto form = BuildProgram();
    tk::Window& w = *form->Halvex;
    if (w.Load) w.Load();
    w.Show();
    const int rc = QApplication::exec();
    return rc;
}

}  // namespace halvex
