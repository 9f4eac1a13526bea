/*
 * Connects each event of the main and help windows to its procedure and gives the core a host that
 * reaches the live main window. Every handler is wrapped by Guard, so a failure is printed to
 * standard error instead of leaving the event loop. BuildProgram builds the form, wires it and
 * only then installs the host. The host's methods reach controls through F(), so they work only
 * while the form that BuildMainWindow made first is alive. WireHelpWindow wires a help form that
 * is already built.
 */
#include "window/Wiring.h"

#include <QString>
#include <cstdio>
#include <exception>

#include "core/Core.h"
#include "core/Host.h"
#include "display/Display.h"
#include "help/Help.h"
#include "history/History.h"
#include "scenario/Scenario.h"
#include "window/Window.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Pump.h"
#include "window/toolkit/TabStrip.h"

namespace halvex {

namespace {

// A failure that a procedure does not handle itself must not leave the event loop: report and go on. The
// toolkit's and the core's failure types are std::exceptions; anything else is reported all the same.
template <class F>
auto Guard(F f) {
    // The lambda copies f and takes any arguments by value, so one Guard fits every handler
    // signature used below; any result the handler returns is dropped.
    return [f](auto... args) {
        try {
            f(args...);
        } catch (const std::exception& e) {
            // For example, calling F() before the window is built prints "halvex: the main window
            // has not been built", and the event loop goes on.
            std::fprintf(stderr, "halvex: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "halvex: unknown failure\n");
        }
    };
}

// The core calls back through this host. Each method forwards to the toolkit or to a control of
// F(), converting between std::string and QString.
class WindowHost : public Host {
public:
    void UpdateDisplays() override { halvex::UpdateDisplays(); }
    void DoEvents() override { tk::DoEvents(); }
    void MsgBox(const std::string& text) override { tk::MsgBox(QString::fromStdString(text)); }
    std::string StartCaption() const override { return F().Start->Caption().toStdString(); }
    void SetStartCaption(const std::string& c) override { F().Start->setCaption(QString::fromStdString(c)); }
    // The width is in twips and goes to the playback fill shape unchanged.
    void SetPlaybackFillWidth(float twips) override { F().PlaybackFill->setWidth(twips); }
    int FineTimerValue() const override { return F().FineTimerScroll->Value(); }
    void SetFineTimerValue(int v) override { F().FineTimerScroll->setValue(v); }
    void SetFineTimerCaption(const std::string& c) override {
        F().FineTimerLabel->setCaption(QString::fromStdString(c));
    }
    int CoarseTimerValue() const override { return F().CoarseTimerScroll->Value(); }
    void SetCoarseTimerValue(int v) override { F().CoarseTimerScroll->setValue(v); }
    void SetCoarseTimerCaption(const std::string& c) override {
        F().CoarseTimerLabel->setCaption(QString::fromStdString(c));
    }
};

// A single host at namespace scope, so the address given to SetHost stays valid for the whole
// program.
WindowHost theHost;

// Each of the three handlers is guarded on its own. A failure in one event is reported, and later
// events still reach their handlers.
void WireMouse(tk::Control* c, void (*down)(int, int, float, float), void (*move)(int, int, float, float),
               void (*up)(int, int, float, float)) {
    c->MouseDown = Guard(down);
    c->MouseMove = Guard(move);
    c->MouseUp = Guard(up);
}

}  // namespace

void WireMainWindow(Form& f) {
    tk::Window& w = *f.Halvex;
    w.Load = Guard(Form_Load);
    w.Resize = Guard(Form_Resize);
    w.Activate = Guard(Form_Activate);
    w.Unload = Guard(Form_Unload);
    w.KeyPress = Guard(Form_KeyPress);
    w.PressLost = Guard(Form_PressLost);
    WireMouse(&w, Form_MouseDown, Form_MouseMove, Form_MouseUp);
    WireMouse(f.Earth, Earth_MouseDown, Earth_MouseMove, Earth_MouseUp);
    WireMouse(f.Moon, Moon_MouseDown, Moon_MouseMove, Moon_MouseUp);
    WireMouse(f.Satellite, Satellite_MouseDown, Satellite_MouseMove, Satellite_MouseUp);
    WireMouse(f.LegendFrame, LegendFrame_MouseDown, LegendFrame_MouseMove, LegendFrame_MouseUp);

    for (tk::Frame* panel :
         {f.SimulationControlFrame, f.SimulationPresetsFrame, f.PhysicalParametersFrame, f.AnalyticalToolsFrame,
          f.TimingParametersFrame, f.ScaleParametersFrame, f.OrbitAnalysisFrame, f.PlaybackFrame}) {
        // The panel pointer is captured by value. All eight frames share the Panel_ procedures,
        // and each frame passes itself as the argument.
        panel->MouseDown = Guard([panel](int b, int s, float x, float y) { Panel_MouseDown(*panel, b, s, x, y); });
        panel->MouseMove = Guard([panel](int b, int s, float x, float y) { Panel_MouseMove(*panel, b, s, x, y); });
        panel->MouseUp = Guard([panel](int b, int s, float x, float y) { Panel_MouseUp(*panel, b, s, x, y); });
    }
    // These counts match the array sizes in Form: 5 menu labels, 8 close boxes, 24 parameter boxes
    // and 3 satellite options. Each lambda captures its own copy of i, so it calls its procedure
    // with its own index.
    for (int i = 0; i < 5; ++i) f.MenuLabel[i]->Click = Guard([i] { MenuLabel_Click(i); });
    for (int i = 0; i < 8; ++i) f.HideFrame[i]->Click = Guard([i] { HideFrame_Click(i); });
    for (int i = 0; i < 24; ++i) {
        f.SimPar[i]->KeyUp = Guard([i](int key, int shift) { SimPar_KeyUp(i, key, shift); });
        f.SimPar[i]->UserEdit = Guard([i](bool byKey) { SimPar_UserEdit(i, byKey); });
    }
    for (int i = 0; i < 3; ++i) f.SatOptions[i]->Click = Guard([i] { SatOptions_Click(i); });
    for (int i = 0; i < 42; ++i)
        if (f.DataOption[i]) f.DataOption[i]->Click = Guard([i] { DataOption_Click(i); });
    WireMouse(f.PlaybackBack, PlaybackBack_MouseDown, PlaybackBack_MouseMove, PlaybackBack_MouseUp);
    for (int i = 0; i < 6; ++i) {
        f.PlaybackButton[i]->MouseDown =
            Guard([i](int b, int s, float x, float y) { PlaybackButton_MouseDown(i, b, s, x, y); });
        f.PlaybackButton[i]->MouseUp =
            Guard([i](int b, int s, float x, float y) { PlaybackButton_MouseUp(i, b, s, x, y); });
    }
    f.OrbitAnalysisTimer->Tick = Guard(OrbitAnalysisTimer_Timer);

    // A table of pairs, each a control and its click procedure that takes no arguments, so that
    // all of them can be wired by the single loop below.
    struct Click {
        tk::Control* control;
        void (*handler)();
    };
    const Click clicks[] = {
        {f.GraphImage, GraphImage_Click},
        {f.ClockImage, ClockImage_Click},
        {f.ScreenImage, ScreenImage_Click},
        {f.SunImage, SunImage_Click},
        {f.SatImage, SatImage_Click},
        {f.PlayImage, PlayImage_Click},
        {f.SimulationCombo, SimulationCombo_Click},
        {f.SaveCurrentSimulation, SaveCurrentSimulation_Click},
        {f.DeleteSimulation, DeleteSimulation_Click},
        {f.FreezeScaleCk, FreezeScaleCk_Click},
        {f.ExportSimData, ExportSimData_Click},
        {f.ShowPresetsCheck, ShowPresetsCheck_Click},
        {f.ShowVectorsCheck, ShowVectorsCheck_Click},
        {f.LeaveTrailCheck, LeaveTrailCheck_Click},
        {f.ClearTrails, ClearTrails_Click},
        {f.EnableSunCheck, EnableSunCheck_Click},
        {f.EnableSatelliteCheck, EnableSatelliteCheck_Click},
        {f.LaunchSatButton, LaunchSatButton_Click},
        {f.SaveStartConditions, SaveStartConditions_Click},
        {f.GoToStartConditions, GoToStartConditions_Click},
        {f.DefaultOrbit, DefaultOrbit_Click},
        {f.GoToPresetConditions, GoToPresetConditions_Click},
        {f.PresetCombo, PresetCombo_Click},
        {f.SaveCurrentAsPreset, SaveCurrentAsPreset_Click},
        {f.DeleteCurrentPreset, DeleteCurrentPreset_Click},
        {f.Start, Start_Click},
        {f.QuadrantStop, QuadrantStop_Click},
        {f.IntialCalcConditions, IntialCalcConditions_Click},
        {f.InitialScaleConditions, InitialScaleConditions_Click},
    };
    for (const Click& c : clicks) c.control->Click = Guard(c.handler);

    // Each bar has two procedures: Change for the settled value and Scroll for the value while it
    // is dragged. Both are guarded.
    struct Bar {
        tk::ScrollBar* bar;
        void (*change)();
        void (*scroll)();
    };
    const Bar bars[] = {
        {f.FineTimerScroll, FineTimerScroll_Change, FineTimerScroll_Scroll},
        {f.CoarseTimerScroll, CoarseTimerScroll_Change, CoarseTimerScroll_Scroll},
        {f.ScreenScaleScroll, ScreenScaleScroll_Change, ScreenScaleScroll_Scroll},
        {f.PlanetScaleScroll, PlanetScaleScroll_Change, PlanetScaleScroll_Scroll},
        {f.SatelliteScaleScroll, SatelliteScaleScroll_Change, SatelliteScaleScroll_Scroll},
    };
    for (const Bar& b : bars) {
        b.bar->Change = Guard(b.change);
        b.bar->Scroll = Guard(b.scroll);
    }
}

void WireHelpWindow(HelpForm& h) {
    // The lambdas capture h by reference, so the HelpForm must outlive every event its window can
    // still raise.
    h.Window->Load = Guard([&h] { help::Form_Load(h); });
    h.Window->Activate = Guard([&h] { help::Form_Activate(h); });
    h.Window->Unload = Guard([&h] { help::Form_Unload(h); });
    h.SSTab1->Click = Guard([&h] { help::SSTab1_Click(h); });
    // SetReal_Click takes no form argument, so it is guarded directly rather than through a
    // lambda.
    h.SetReal->Click = Guard(help::SetReal_Click);
    h.Timer1->Tick = Guard([&h] { help::Timer1_Timer(h); });
}

std::unique_ptr<Form> BuildProgram() {
    // This form becomes F() only if no other form is live, so wiring and the host reach this
    // window only when it is the first one built.
    auto form = BuildMainWindow();
    WireMainWindow(*form);
    // The host comes after the wiring. Its methods go through F(), which throws if no form has
    // been built.
    SetHost(&theHost);
    return form;
}

}  // namespace halvex
