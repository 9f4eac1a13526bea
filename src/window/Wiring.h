// Connects the main window's controls to the program's procedures and gives the core its host.
#pragma once

#include <memory>

namespace halvex {

struct Form;
struct HelpForm;

// Every control event of the main window goes to its procedure.
void WireMainWindow(Form& f);

// Every event of the help window goes to its procedure.
void WireHelpWindow(HelpForm& h);

// Builds the main window, wires it and installs the core's host: the program without its start.
std::unique_ptr<Form> BuildProgram();

}  // namespace halvex
