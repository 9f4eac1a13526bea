// Builds the main window, runs the program until the window closes.
#pragma once

namespace halvex {

int RunProgram();

}  // namespace halvex
