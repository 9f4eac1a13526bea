// The help window's controls by name, and the layout they are built from.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "help/HelpHeadings.h"

namespace tk {
class Window;
class TabStrip;
class Image;
class Button;
class Timer;
}  // namespace tk

namespace halvex {

// The form owns its window (and with it every control) and the timer. A form lives from one opening of the
// help window to its close: each opening builds and loads a new one.
struct HelpForm {
    HelpForm();
    ~HelpForm();
    HelpForm(const HelpForm&) = delete;
    HelpForm& operator=(const HelpForm&) = delete;

    tk::Window* Window = nullptr;  // "HelpForm", captioned "Program Help"
    tk::TabStrip* SSTab1 = nullptr;
    tk::Image* Image1 = nullptr;
    tk::Button* SetReal = nullptr;
    tk::Timer* Timer1 = nullptr;

    // Heading k is tab k's caption and names page k; those beyond the count read stay empty.
    std::array<QString, MaxHelpHeadings> Headings;
    // From the opening that loads it to its close.
    bool Loaded = false;
};

// Creates the help window's controls from its layout, in their initial state, unwired and not shown: a
// fixed-size tool window in front of `owner`.
std::unique_ptr<HelpForm> BuildHelpWindow(const tk::Window& owner);

}  // namespace halvex
