// The help window: opening and closing it from the main window, and its procedures.
#pragma once

#include <functional>

#include "help/HelpForm.h"

namespace halvex {

// The Help menu entry that opens the help window and stays disabled while it is open.
inline constexpr int HelpMenuEntry = 4;

// Shows the help window, not modal. A window that is not loaded is built afresh, given its events by
// `wire`, loaded and shown; its first activation shows its page. A loaded window is only shown.
void ShowHelpWindow(const std::function<void(HelpForm&)>& wire);

// Closes the help window when it is loaded; its close handler enables the Help entry again.
void CloseHelpWindow();

// The loaded help window; null before the first opening and after a close.
HelpForm* LoadedHelpWindow();

namespace help {

// The help window's procedures.
void Form_Load(HelpForm& h);
void Form_Activate(HelpForm& h);
void SSTab1_Click(HelpForm& h);
void SetReal_Click();
void Timer1_Timer(HelpForm& h);
void Form_Unload(HelpForm& h);

}  // namespace help

}  // namespace halvex
