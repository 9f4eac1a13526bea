// The menu bar, the panels' close boxes, the legend icons, the Show Presets and Show Vectors boxes, and
// dragging any panel.
#include <algorithm>
#include <array>

#include "core/State.h"
#include "display/Display.h"
#include "display/Docking.h"
#include "help/Help.h"
#include "window/Window.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex {

namespace {

constexpr int HelpEntry = HelpMenuEntry;
using docking::Margin;
using docking::PanelGap;
using docking::StripGap;

// The panel of each close box, by index.
tk::Frame* PanelOf(int index) {
    Form& f = F();
    tk::Frame* const panels[] = {f.SimulationControlFrame, f.SimulationPresetsFrame, f.PhysicalParametersFrame,
                                 f.AnalyticalToolsFrame,   f.TimingParametersFrame,  f.ScaleParametersFrame,
                                 f.OrbitAnalysisFrame,     f.PlaybackFrame};
    return panels[index];
}

// From a panel's top to the foot of its close box.
float TitleRowHeight(const tk::Frame& panel) {
    for (int i = 0; i < 8; ++i)
        if (PanelOf(i) == &panel) {
            const tk::Image& close = *F().HideFrame[i];
            return close.Top() + close.Height();
        }
    return 0;
}

float BelowMenuBar() {
    const tk::Frame& menu = *F().MenuFrame;
    return menu.Top() + menu.Height();
}

void Dock(tk::Frame& panel, float left, float top) {
    panel.setTop(top);
    panel.setLeft(left);
}

void Show(tk::Frame& panel) {
    panel.setVisible(true);
    panel.ZOrder();
}

// The Timing and Scales panels share one place above the strip's right end: the later one lies in front.
void ToggleAboveStrip(tk::Frame& panel) {
    if (panel.Visible()) {
        panel.setVisible(false);
        return;
    }
    const tk::Frame& strip = *F().LegendFrame;
    Dock(panel, strip.Width() - panel.Width(), strip.Top() - panel.Height() - StripGap);
    Show(panel);
}

}  // namespace

void MenuLabel_Click(int index) {
    if (index < 0 || index >= MenuEntryCount) return;
    Form& f = F();
    std::array<bool, MenuEntryCount>& placed = F().state.PanelPlaced;
    tk::Frame& control = *f.SimulationControlFrame;
    switch (index) {
        case 0:
            if (!placed[0]) Dock(control, Margin, BelowMenuBar());
            Show(control);
            break;
        case 1:
            // Always under the Simulation Control panel where it stands now, shown or not.
            Dock(*f.SimulationPresetsFrame, control.Left(), control.Top() + control.Height());
            f.ShowPresetsCheck->setValue(1);
            Show(*f.SimulationPresetsFrame);
            break;
        case 2:
            if (!placed[2])
                Dock(*f.PhysicalParametersFrame, control.Left() + control.Width() + PanelGap, BelowMenuBar());
            Show(*f.PhysicalParametersFrame);
            break;
        case 3:
            // Beside where the Physical Parameters panel docks, whether or not it stands there.
            if (!placed[3])
                Dock(*f.AnalyticalToolsFrame,
                     control.Left() + control.Width() + 2 * PanelGap + f.PhysicalParametersFrame->Width(),
                     BelowMenuBar());
            Show(*f.AnalyticalToolsFrame);
            break;
        case HelpEntry:
            // Not modal; its close enables the entry again.
            ShowHelpWindow(WireHelpWindow);
            break;
    }
    S.EditingParam = -1;
    UpdateDisplays();
    placed[static_cast<size_t>(index)] = true;
    f.MenuLabel[index]->setEnabled(false);
}

void HideFrame_Click(int index) {
    if (index < 0 || index > 7) return;
    Form& f = F();
    PanelOf(index)->setVisible(false);
    if (index == 1) f.ShowPresetsCheck->setValue(0);
    if (index == 6) f.OrbitAnalysisTimer->setEnabled(false);
    if (index < HelpEntry) f.MenuLabel[index]->setEnabled(true);
}

void GraphImage_Click() {
    Form& f = F();
    tk::Frame& panel = *f.OrbitAnalysisFrame;
    if (panel.Visible()) {
        panel.setVisible(false);
        f.OrbitAnalysisTimer->setEnabled(false);
        return;
    }
    Dock(panel, f.Halvex->Width() - panel.Width() - Margin, BelowMenuBar());
    panel.setVisible(true);
    f.OrbitAnalysisTimer->setEnabled(true);
    panel.ZOrder();
}

void ClockImage_Click() { ToggleAboveStrip(*F().TimingParametersFrame); }

void ScreenImage_Click() { ToggleAboveStrip(*F().ScaleParametersFrame); }

// Goes by the Sun's state, not by the box: the box's own handler switches the Sun.
void SunImage_Click() { F().EnableSunCheck->setValue(S.SunEnabled ? 0 : 1); }

// The box is ticked exactly while the Simulation Files panel is open; each raises the other at most once,
// as an assignment of the value already held raises nothing.
void ShowPresetsCheck_Click() {
    if (F().ShowPresetsCheck->Value() == 1)
        MenuLabel_Click(1);
    else
        HideFrame_Click(1);
}

void ShowVectorsCheck_Click() {
    Form& f = F();
    const bool on = f.ShowVectorsCheck->Value() == 1;
    for (int i = 0; i < 6; ++i) f.VelVector[i]->setVisible(on);
    for (int i = 6; i < 9; ++i) f.VelVector[i]->setVisible(on && bool(S.SatelliteEnabled));
}

// A press on the panel itself (a control inside takes its own presses) grabs it with any button.
void Panel_MouseDown(tk::Frame& panel, int, int, float x, float y) {
    panel.ZOrder();
    S.DragActive = true;
    S.GrabX = x;
    S.GrabY = y;
}

// The grabbed point stays under the pointer, but the panel's title row (down to the foot of its close box) stays
// inside the window, so that its title and close box can always be reached again.
void Panel_MouseMove(tk::Frame& panel, int, int, float x, float y) {
    if (!S.DragActive) return;
    const tk::Window& window = *F().Halvex;
    const float titleRow = TitleRowHeight(panel);
    panel.setLeft(std::clamp(panel.Left() + (x - S.GrabX), 0.0f, std::max(0.0f, window.ScaleWidth() - panel.Width())));
    panel.setTop(std::clamp(panel.Top() + (y - S.GrabY), 0.0f, std::max(0.0f, window.ScaleHeight() - titleRow)));
}

void Panel_MouseUp(tk::Frame&, int, int, float, float) { S.DragActive = false; }

// A release taken by a modal box ends the drag all the same, whatever was dragged: later plain moves must
// carry nothing.
void Form_PressLost() { S.DragActive = false; }

}  // namespace halvex
