// Builds the help window from its layout table.
#include "help/HelpForm.h"

#include "window/form/Layout.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/TabStrip.h"

namespace halvex {

namespace {

using namespace layout;
#define C(member) HALVEX_CONTROL(HelpForm, member)

// Design twips in the window's client area. The load and every page replace the strip's and the picture's
// size and place; the button keeps its place, in front of the page.
// clang-format off
const Row<HelpForm> Rows[] = {
    {C(SSTab1), -1, "", 36, 36, 6996, 2232, "", Look::Plain, Hidden},
    {C(Image1), -1, "", 252, 2484, 1848, 948, "", Look::Plain, Hidden},
    {C(SetReal), -1, "", 144, 2412, 912, 300, "Set Real", Look::Button, Hidden},
};
// clang-format on

#undef C

constexpr float ClientWidth = 8424, ClientHeight = 4008;
constexpr int TimerInterval = 1000;

}  // namespace

HelpForm::HelpForm() = default;

HelpForm::~HelpForm() {
    delete Timer1;
    delete Window;  // and with it every control
}

std::unique_ptr<HelpForm> BuildHelpWindow(const tk::Window& owner) {
    auto form = std::make_unique<HelpForm>();
    HelpForm& h = *form;
    h.Window = new tk::Window("HelpForm");
    tk::Window& w = *h.Window;
    w.setCaption(QStringLiteral("Program Help"));
    w.setBackColor(QColor(0, 0, 0));
    w.setForeColor(QColor(255, 255, 0));
    w.setAutoRedraw(false);
    w.setClientSize(ClientWidth, ClientHeight);
    w.setToolWindow(owner);

    BuildControls(h, w, std::span<const Row<HelpForm>>(Rows));

    h.Timer1 = new tk::Timer;
    h.Timer1->setInterval(TimerInterval);
    h.Timer1->setEnabled(true);
    return form;
}

}  // namespace halvex
