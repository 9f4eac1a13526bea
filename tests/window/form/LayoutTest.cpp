// The main window as laid out: every control by name, kind, container, caption and initial state; design figures.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

#include "window/form/Form.h"
#include "window/pictures/Pictures.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace {

using namespace halvex;

// Kinds the inventory expects. kindOf maps each toolkit class to one of these, and Line is its
// fallback, so any control whose class none of its casts matches is reported as a Line.
enum class K { Window, Frame, Label, TextBox, Button, Check, Option, Scroll, Combo, Image, PicBox, Shape, Line };

// A NaN in a Geo field means the design gives no figure there. The geometry check skips such
// fields with std::isnan, because NaN never compares equal, not even to itself.
constexpr float Any = std::numeric_limits<float>::quiet_NaN();
// Means no value is expected. It is also the value_or fallback in the state check, so a control
// that has no value reads as NoValue and fails against any real expected value.
constexpr int NoValue = std::numeric_limits<int>::min();
using Geo = std::array<float, 4>;  // Left, Top, Width, Height (lines: X1, Y1, X2, Y2); Any: not given

// One row of the inventory. The defaults mean visible, enabled, no value check and no geometry
// check, so a row such as {"VelVector(0)", K::Line, "Halvex"} checks only the name, kind and
// container.
struct Item {
    const char* name;
    K kind;
    // The container's name, matched as a string against the control's Parent()->Name(). It is ""
    // only for the window, which has no parent.
    const char* parent;
    const char* caption = nullptr;  // label, button, box, frame caption or text box text; nullptr: written later
    bool visible = true;
    bool enabled = true;
    int value = NoValue;  // check box, option (0/1), scroll bar
    // With nullopt no geometry is checked at all. Inside a Geo, any Any field is skipped on its
    // own, so a row can pin only the width, as the close boxes do with {Any, Any, 252, 252}.
    std::optional<Geo> geometry = std::nullopt;
};

// Short aliases for panel names used as parents in the rows below. Each must spell exactly the
// Name() of a frame row, because parents are compared as strings.
const char* const SC = "SimulationControlFrame";
const char* const SF = "SimulationPresetsFrame";
const char* const PP = "PhysicalParametersFrame";
const char* const AT = "AnalyticalToolsFrame";
const char* const TI = "TimingParametersFrame";
const char* const SS = "ScaleParametersFrame";
const char* const OD = "OrbitAnalysisFrame";
const char* const PB = "PlaybackFrame";

// Every control of the window, as the design gives it.
const Item Inventory[] = {
    {"Halvex", K::Window, "", "Halvex v1.0 Tresk", false},
    {"MenuFrame", K::Frame, "Halvex", "", true, true, NoValue, Geo{72, 0, 8004, 336}},
    {"MenuLabel(0)", K::Label, "MenuFrame", "Simulation Control", true, true, NoValue, Geo{-36, 36, 1848, 300}},
    {"MenuLabel(1)", K::Label, "MenuFrame", "Simulation Files", true, true, NoValue, Geo{1992, 36, 1500, 300}},
    {"MenuLabel(2)", K::Label, "MenuFrame", "Physical Parameters", true, true, NoValue, Geo{3660, 36, 1956, 300}},
    {"MenuLabel(3)", K::Label, "MenuFrame", "Analysis Tools", true, true, NoValue, Geo{5772, 36, 1452, 300}},
    {"MenuLabel(4)", K::Label, "MenuFrame", "Help", true, true, NoValue, Geo{7368, 36, 516, 300}},
    {"SimulationControlFrame", K::Frame, "Halvex", " Simulation Control ", false, true, NoValue,
     Geo{72, 360, 2784, 3360}},
    {"SimulationPresetsFrame", K::Frame, "Halvex", " Simulation Files ", false, true, NoValue,
     Geo{72, 3708, 2784, 3456}},
    {"PhysicalParametersFrame", K::Frame, "Halvex", " Physical Parameters ", false, true, NoValue,
     Geo{2952, 360, 7068, 3684}},
    {"AnalyticalToolsFrame", K::Frame, "Halvex", " Analysis Tools ", false, true, NoValue, Geo{8352, 4308, 4404, 2424}},
    {"TimingParametersFrame", K::Frame, "Halvex", " Timing ", false, true, NoValue, Geo{10404, 396, 1812, 3576}},
    {"ScaleParametersFrame", K::Frame, "Halvex", " Scales ", false, true, NoValue, Geo{5592, 4188, 2604, 3360}},
    {"OrbitAnalysisFrame", K::Frame, "Halvex", " Orbit Data ", false, true, NoValue, Geo{2688, 4488, 9012, 6672}},
    {"PlaybackFrame", K::Frame, "Halvex", "", false, true, NoValue, Geo{60, 7968, 4500, 840}},
    {"LegendFrame", K::Frame, "Halvex", "", true, true, NoValue, Geo{60, 7212, 5196, 480}},
    {"Earth", K::Image, "Halvex", nullptr, true, true, NoValue, Geo{3132, 4668, 504, 504}},
    {"Moon", K::Image, "Halvex", nullptr, true, true, NoValue, Geo{3480, 4236, 300, 300}},
    {"Satellite", K::Image, "Halvex", nullptr, false, true, NoValue, Geo{3228, 5424, 996, 744}},
    {"Sun", K::Image, "Halvex", nullptr, false, true, NoValue, Geo{9624, 7764, 1608, 1608}},
    {"IdealOrbit", K::Shape, "Halvex", nullptr, true, true, NoValue, Geo{3036, 1800, 6996, 6996}},
    {"VelVector(0)", K::Line, "Halvex"},
    {"VelVector(1)", K::Line, "Halvex"},
    {"VelVector(2)", K::Line, "Halvex"},
    {"VelVector(3)", K::Line, "Halvex"},
    {"VelVector(4)", K::Line, "Halvex"},
    {"VelVector(5)", K::Line, "Halvex"},
    {"VelVector(6)", K::Line, "Halvex", nullptr, false},
    {"VelVector(7)", K::Line, "Halvex", nullptr, false},
    {"VelVector(8)", K::Line, "Halvex", nullptr, false},
    // legend strip
    {"SunImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{1848, 60, 456, 408}},
    {"SatImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{2376, 24, 444, 432}},
    {"PlayImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{2904, 24, 480, 396}},
    {"GraphImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{3492, 36, 540, 360}},
    {"ScreenImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{4140, 0, 504, 504}},
    {"ClockImage", K::Image, "LegendFrame", nullptr, true, true, NoValue, Geo{4716, 0, 480, 480}},
    {"ScaleLegend", K::Line, "LegendFrame", nullptr, true, true, NoValue, Geo{60, 360, 996, 360}},
    {"ScaleLegendLabel", K::Label, "LegendFrame", nullptr, true, true, NoValue, Geo{60, 72, 1488, 252}},
    // close boxes
    {"HideFrame(0)", K::Image, SC, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(1)", K::Image, SF, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(2)", K::Image, PP, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(3)", K::Image, AT, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(4)", K::Image, TI, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(5)", K::Image, SS, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(6)", K::Image, OD, nullptr, true, true, NoValue, Geo{Any, Any, 252, 252}},
    {"HideFrame(7)", K::Image, PB, nullptr, true, true, NoValue, Geo{4248, 48, 252, 252}},
    // Simulation Control
    {"ShowPresetsCheck", K::Check, SC, "Show Presets", true, true, 0},
    {"Label5", K::Label, SC, "Elapsed Time (s)"},
    {"ElapsedSeconds", K::Label, SC, "0"},
    {"Label7", K::Label, SC, "Elapsed Time (d)"},
    {"ElapsedDays", K::Label, SC, "0"},
    {"Label4", K::Label, SC, "Elapsed Time (y)"},
    {"ElapsedYears", K::Label, SC, "0"},
    {"LeaveTrailCheck", K::Check, SC, "Leave Trail", true, true, 0},
    {"ClearTrails", K::Button, SC, "Clear Trails"},
    {"SaveStartConditions", K::Button, SC, "Save Start Conditions"},
    {"GoToStartConditions", K::Button, SC, "Go To Start Conditions"},
    {"Start", K::Button, SC, "Run"},
    {"QuadrantStop", K::Button, SC, "Pause at Quadrant"},
    // Simulation Files
    {"Parameters(21)", K::Label, SF, "Preset Files"},
    {"PresetCombo", K::Combo, SF},
    {"SaveCurrentAsPreset", K::Button, SF, "Save Current Settings"},
    {"DeleteCurrentPreset", K::Button, SF, "Delete Selected Preset"},
    {"GoToPresetConditions", K::Button, SF, "Go To Preset Conditions"},
    {"DefaultOrbit", K::Button, SF, "Default Conditions"},
    {"Parameters(22)", K::Label, SF, "Simulation Files"},
    {"SimulationCombo", K::Combo, SF},
    {"SaveCurrentSimulation", K::Button, SF, "Save Current Simulation"},
    {"DeleteSimulation", K::Button, SF, "Delete Selected Simulation"},
    // Physical Parameters
    {"Parameters(14)", K::Label, PP, "Earth               Moon             Satellite", true, true, NoValue,
     Geo{Any, Any, 2000, Any}},
    {"Parameters(1)", K::Label, PP, "Mass (kg)"},
    {"Parameters(4)", K::Label, PP, "Radius (m)"},
    {"Parameters(8)", K::Label, PP, "X (m)"},
    {"Parameters(9)", K::Label, PP, "Y (m)"},
    {"Parameters(6)", K::Label, PP, "Vx (m/s)"},
    {"Parameters(7)", K::Label, PP, "Vy (m/s)"},
    {"Parameters(15)", K::Label, PP, "V (m/s)"},
    {"SimPar(0)", K::TextBox, PP, ""},
    {"SimPar(1)", K::TextBox, PP, ""},
    {"SimPar(2)", K::TextBox, PP, ""},
    {"SimPar(3)", K::TextBox, PP, ""},
    {"SimPar(4)", K::TextBox, PP, ""},
    {"SimPar(5)", K::TextBox, PP, ""},
    {"SimPar(6)", K::TextBox, PP, ""},
    {"SimPar(7)", K::TextBox, PP, ""},
    {"SimPar(8)", K::TextBox, PP, ""},
    {"SimPar(9)", K::TextBox, PP, ""},
    {"SimPar(10)", K::TextBox, PP, ""},
    {"SimPar(11)", K::TextBox, PP, ""},
    {"SimPar(12)", K::TextBox, PP, "", false},
    {"SimPar(13)", K::TextBox, PP, "", false},
    {"SimPar(14)", K::TextBox, PP, "", false},
    {"SimPar(15)", K::TextBox, PP, "", false},
    {"SimPar(16)", K::TextBox, PP, "", false},
    {"SimPar(17)", K::TextBox, PP, "", false},
    {"SimPar(18)", K::TextBox, PP, ""},
    {"SimPar(19)", K::TextBox, PP, "", false, false},
    {"SimPar(20)", K::TextBox, PP, "", false},
    {"SimPar(21)", K::TextBox, PP, "", false},
    {"SimPar(22)", K::TextBox, PP, "", false},
    {"SimPar(23)", K::TextBox, PP, "", false},
    {"VxyELabel", K::Label, PP, ""},
    {"VxyMLabel", K::Label, PP, ""},
    {"VxySLabel", K::Label, PP, "", false},
    {"ShowVectorsCheck", K::Check, PP, "Show Vectors", true, true, 1},
    {"Parameters(5)", K::Label, PP, "G (N m2 kg-2) "},
    {"EnableSatelliteCheck", K::Check, PP, "Enable Satellite", true, true, 0},
    {"Parameters(20)", K::Label, PP, "Satellite Launch Control", false},
    {"SatOptions(0)", K::Option, PP, "At Start", false, true, 1},
    {"SatOptions(1)", K::Option, PP, "Manual", false, true, 0},
    {"SatOptions(2)", K::Option, PP, "Timed", false, true, 0},
    {"LaunchSatButton", K::Button, PP, "Launch", false, false},
    {"EnableSunCheck", K::Check, PP, "Enable Sun", true, true, 0},
    // Analysis Tools
    {"Parameters(0)", K::Label, AT, "Earth / Moon      Earth / Sat        Moon / Sat", true, true, NoValue,
     Geo{Any, Any, 1100, Any}},
    {"Parameters(2)", K::Label, AT, "R (m)"},
    {"Parameters(3)", K::Label, AT, "Fg (N)"},
    {"Parameters(11)", K::Label, AT, "PE (J)"},
    {"Parameters(12)", K::Label, AT, "KE (J)"},
    {"Parameters(10)", K::Label, AT, "       Earth                Moon             Satellite", true, true, NoValue,
     Geo{Any, Any, 2500, Any}},
    {"RmeLabel", K::Label, AT, ""},
    {"ResLabel", K::Label, AT, "", false},
    {"RmsLabel", K::Label, AT, "", false},
    {"FgEMLabel", K::Label, AT, ""},
    {"FgESLabel", K::Label, AT, "", false},
    {"FgMSLabel", K::Label, AT, "", false},
    {"PEemLabel", K::Label, AT, ""},
    {"PEesLabel", K::Label, AT, "", false},
    {"PEmsLabel", K::Label, AT, "", false},
    {"KEeLabel", K::Label, AT, ""},
    {"KEmLabel", K::Label, AT, ""},
    {"KEsLabel", K::Label, AT, "", false},
    // Timing
    {"Label1", K::Label, TI, "Calculation Interval (s)"},
    {"FineTimerLabel", K::Label, TI, "1"},
    {"FineTimerScroll", K::Scroll, TI, nullptr, true, true, 1, Geo{Any, Any, 660, 1884}},
    {"Label2", K::Label, TI, "Update Frequency"},
    {"CoarseTimerLabel", K::Label, TI},
    {"CoarseTimerScroll", K::Scroll, TI, nullptr, true, true, 3000, Geo{Any, Any, 660, 1884}},
    {"IntialCalcConditions", K::Button, TI, "Default"},
    // Scales
    {"Label3", K::Label, SS, "Screen"},
    {"ScreenScaleLabel", K::Label, SS, "1"},
    {"ScreenScaleScroll", K::Scroll, SS, nullptr, true, true, 10, Geo{Any, Any, 660, 1884}},
    {"label6", K::Label, SS, "Planets"},
    {"PlanetScaleLabel", K::Label, SS, "10"},
    {"PlanetScaleScroll", K::Scroll, SS, nullptr, true, true, 10, Geo{Any, Any, 660, 1884}},
    {"Label12", K::Label, SS, "Satellite"},
    {"SatelliteScaleLabel", K::Label, SS, "10"},
    {"SatelliteScaleScroll", K::Scroll, SS, nullptr, true, true, 10, Geo{Any, Any, 660, 1884}},
    {"InitialScaleConditions", K::Button, SS, "Default Conditions"},
    // Orbit Data
    {"YLabel", K::Label, OD, ""},
    {"OrbitAnalysisPicture", K::PicBox, OD, nullptr, true, true, NoValue, Geo{1008, 756, 6012, 3972}},
    {"GMark", K::Shape, "OrbitAnalysisPicture", nullptr, false, true, NoValue, Geo{Any, Any, 100, 100}},
    {"YAxisLabel(0)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 4572, 912, Any}},
    {"YAxisLabel(1)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 3816, 912, Any}},
    {"YAxisLabel(2)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 3024, 912, Any}},
    {"YAxisLabel(3)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 2232, 912, Any}},
    {"YAxisLabel(4)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 1440, 912, Any}},
    {"YAxisLabel(5)", K::Label, OD, "0.000", true, true, NoValue, Geo{Any, 648, 912, Any}},
    {"XAxisLabel(0)", K::Label, OD, "0.000", true, true, NoValue, Geo{468, 4752, 1092, Any}},
    {"XAxisLabel(1)", K::Label, OD, "0.000", true, true, NoValue, Geo{1656, 4752, 1092, Any}},
    {"XAxisLabel(2)", K::Label, OD, "0.000", true, true, NoValue, Geo{2880, 4752, 1092, Any}},
    {"XAxisLabel(3)", K::Label, OD, "0.000", true, true, NoValue, Geo{4068, 4752, 1092, Any}},
    {"XAxisLabel(4)", K::Label, OD, "0.000", true, true, NoValue, Geo{5256, 4752, 1092, Any}},
    {"XAxisLabel(5)", K::Label, OD, "0.000", true, true, NoValue, Geo{6480, 4752, 1092, Any}},
    {"XLabel", K::Label, OD, "Distance, m"},
    {"Frame2", K::Frame, OD, "Select Data "},
    {"Frame3", K::Frame, OD, " X Axis "},
    {"Frame4", K::Frame, OD, "Y Axis "},
    {"Frame1", K::Frame, OD, "Chart Axes "},
    {"Parameters(16)", K::Label, OD, "Min                         Max"},
    {"Parameters(17)", K::Label, OD, "Y Axis"},
    {"YAxisMinLabel", K::Label, OD, ""},
    {"YAxisMaxLabel", K::Label, OD, ""},
    {"Parameters(18)", K::Label, OD, "X Axis"},
    {"XAxisMinLabel", K::Label, OD, ""},
    {"XAxisMaxLabel", K::Label, OD, ""},
    {"Parameters(19)", K::Label, OD, "Data Points"},
    {"Label8", K::Label, OD, ""},
    {"ExportSimData", K::Button, OD, "Export Simulation Data"},
    {"FreezeScaleCk", K::Check, OD, "Freeze Y Scale", true, true, 0},
    {"DataOption(0)", K::Option, "Frame2", "Earth", true, true, 0},
    {"DataOption(1)", K::Option, "Frame2", "Moon", true, true, 0},
    {"DataOption(2)", K::Option, "Frame2", "Satellite", true, false, 0},
    {"DataOption(3)", K::Option, "Frame2", "Earth / Moon", true, true, 0},
    {"DataOption(4)", K::Option, "Frame2", "Earth / Satellite", true, false, 0},
    {"DataOption(5)", K::Option, "Frame2", "Moon / Satellite", true, false, 0},
    {"DataOption(6)", K::Option, "Frame3", "Time", true, true, 0},
    {"DataOption(7)", K::Option, "Frame3", "Distance", true, false, 0},
    {"DataOption(8)", K::Option, "Frame3", "X Coordinate", true, false, 0},
    {"DataOption(9)", K::Option, "Frame3", "Y Coordinate", true, false, 0},
    {"DataOption(10)", K::Option, "Frame4", "Distance", true, false, 0},
    {"DataOption(11)", K::Option, "Frame4", "X Coordinate", true, false, 0},
    {"DataOption(12)", K::Option, "Frame4", "Y Coordinate", true, false, 0},
    {"DataOption(13)", K::Option, "Frame4", "Velocity", true, false, 0},
    {"DataOption(14)", K::Option, "Frame4", "Vx", true, false, 0},
    {"DataOption(15)", K::Option, "Frame4", "Vy", true, false, 0},
    {"DataOption(16)", K::Option, "Frame4", "Fg", true, false, 0},
    {"DataOption(17)", K::Option, "Frame4", "KE", true, false, 0},
    {"DataOption(18)", K::Option, "Frame4", "PE", true, false, 0},
    {"DataOption(40)", K::Option, "Frame1", "Full Scale", true, true, 1},
    {"DataOption(41)", K::Option, "Frame1", "Center Origin", true, true, 0},
    // playback
    {"PlaybackButtonBackup", K::PicBox, PB, nullptr, true, true, NoValue, Geo{36, 96, 4176, 456}},
    {"PlaybackButton(0)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{12, 36, 660, 396}},
    {"PlaybackButton(1)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{708, 36, 660, 396}},
    {"PlaybackButton(2)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{1404, 36, 660, 396}},
    {"PlaybackButton(3)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{2112, 36, 660, 396}},
    {"PlaybackButton(4)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{2796, 36, 660, 396}},
    {"PlaybackButton(5)", K::PicBox, "PlaybackButtonBackup", nullptr, true, true, NoValue, Geo{3492, 36, 660, 396}},
    {"PlaybackBack", K::PicBox, PB, nullptr, true, true, NoValue, Geo{72, 576, 4116, 192}},
    {"PlaybackFill", K::Shape, "PlaybackBack", nullptr, true, true, NoValue, Geo{36, 36, 30, 84}},
};

// The first successful cast decides the kind, so the order of these checks matters if one toolkit
// class derives from another listed later. Anything unmatched falls through to Line.
K kindOf(tk::Control* c) {
    if (dynamic_cast<tk::Window*>(c)) return K::Window;
    if (dynamic_cast<tk::Frame*>(c)) return K::Frame;
    if (dynamic_cast<tk::Label*>(c)) return K::Label;
    if (dynamic_cast<tk::TextBox*>(c)) return K::TextBox;
    if (dynamic_cast<tk::Button*>(c)) return K::Button;
    if (dynamic_cast<tk::CheckBox*>(c)) return K::Check;
    if (dynamic_cast<tk::OptionButton*>(c)) return K::Option;
    if (dynamic_cast<tk::ScrollBar*>(c)) return K::Scroll;
    if (dynamic_cast<tk::ComboBox*>(c)) return K::Combo;
    if (dynamic_cast<tk::Image*>(c)) return K::Image;
    if (dynamic_cast<tk::PictureBox*>(c)) return K::PicBox;
    if (dynamic_cast<tk::Shape*>(c)) return K::Shape;
    return K::Line;
}

std::optional<QString> captionOf(tk::Control* c) {
    if (auto* x = dynamic_cast<tk::Window*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<tk::Frame*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<tk::Label*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<tk::TextBox*>(c)) return x->Text();
    if (auto* x = dynamic_cast<tk::Button*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<tk::CheckBox*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<tk::OptionButton*>(c)) return x->Caption();
    return std::nullopt;
}

// An option's bool is mapped to 1 or 0 so it can be compared with Item::value. Check boxes and
// scroll bars report their integer value, and every other kind gives nullopt.
std::optional<int> valueOf(tk::Control* c) {
    if (auto* x = dynamic_cast<tk::CheckBox*>(c)) return x->Value();
    if (auto* x = dynamic_cast<tk::OptionButton*>(c)) return x->Value() ? 1 : 0;
    if (auto* x = dynamic_cast<tk::ScrollBar*>(c)) return x->Value();
    return std::nullopt;
}

// Lines report their two end points instead of a box, in the same order the Geo comment gives (X1,
// Y1, X2, Y2).
Geo geometryOf(tk::Control* c) {
    if (auto* l = dynamic_cast<tk::Line*>(c)) return {l->X1(), l->Y1(), l->X2(), l->Y2()};
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

// Depth-first pre-order walk from the given control, so each container comes before its children.
// The resulting count is compared with the inventory size, and the resulting pointers are the set
// the form members must point into.
void collect(tk::Control* c, std::vector<tk::Control*>& out) {
    out.push_back(c);
    if (auto* box = dynamic_cast<tk::Container*>(c))
        for (tk::Control* child : box->children()) collect(child, out);
}

// Every test builds a fresh main window in SetUp. form owns it, and all holds non-owning pointers
// into its control tree, which stay valid only while form is alive. One test resets form, so it
// does not touch all afterwards.
struct Layout : ::testing::Test {
    std::unique_ptr<Form> form;
    std::vector<tk::Control*> all;
    void SetUp() override {
        form = BuildMainWindow();
        // The newly built form must be the one F() reports as live. A fatal failure here skips the
        // test body, which keeps a window left over from an earlier test from being checked by
        // mistake.
        ASSERT_EQ(form.get(), &F()) << "another main window is still alive";
        // Collection starts at the window control, so the window itself is the first entry of all.
        collect(form->Halvex, all);
    }
    // Looks a control up by its exact name and casts it to the requested class. It throws when the
    // name is missing or the class is wrong, so the failure carries the name instead of
    // dereferencing null.
    template <class T>
    T& get(const std::string& name) {
        auto* c = dynamic_cast<T*>(FindControl(name));
        if (!c) throw std::runtime_error("missing " + name);
        return *c;
    }
};

}  // namespace

TEST_F(Layout, EveryControlHasItsKindContainerCaptionAndInitialState) {
    for (const Item& it : Inventory) {
        SCOPED_TRACE(it.name);
        // ASSERT_NE inside the loop ends the whole test on the first missing row, not just that
        // row, because gtest's fatal assertions return from the test function.
        tk::Control* c = FindControl(it.name);
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(it.kind, kindOf(c));
        // Root controls have no parent and compare as "". Only the window row has an empty parent.
        EXPECT_EQ(std::string(it.parent), c->Parent() ? c->Parent()->Name() : "");
        if (it.caption) {
            EXPECT_EQ(QString::fromUtf8(it.caption), captionOf(c).value_or("<none>"));
        }
        // The window's own visibility is skipped. Every other row compares its visible flag.
        if (it.kind != K::Window) {
            EXPECT_EQ(it.visible, c->Visible());
        }
        EXPECT_EQ(it.enabled, c->Enabled());
        // Only rows that give a value are checked. A control that has no value reads as NoValue
        // through value_or and so fails against any given value.
        if (it.value != NoValue) {
            EXPECT_EQ(it.value, valueOf(c).value_or(NoValue));
        }
        // Only controls backed by a widget are checked here. For those, the Qt objectName must
        // equal the inventory name exactly.
        if (c->widget()) {
            EXPECT_EQ(QString::fromUtf8(it.name), c->widget()->objectName());
        }
        if (it.geometry) {
            const Geo got = geometryOf(c);
            for (size_t i = 0; i < 4; ++i)
                if (!std::isnan((*it.geometry)[i])) {
                    EXPECT_EQ((*it.geometry)[i], got[i]) << "geometry field " << i;
                }
        }
    }
    // Nothing besides: the window holds exactly these controls.
    EXPECT_EQ(std::size(Inventory), all.size());
    // The insert fails on a repeated name. Together with the size check and every inventory row
    // being found, this means the tree holds the inventory's names and nothing else.
    std::set<std::string> names;
    for (tk::Control* c : all) EXPECT_TRUE(names.insert(c->Name()).second) << "twice: " << c->Name();
}

TEST_F(Layout, ArraysKeepTheirGaps) {
    // Index 13 of the Parameters array is a deliberate hole. The control is absent, and the form's
    // array slot stays null.
    EXPECT_EQ(nullptr, FindControl("Parameters(13)"));
    EXPECT_EQ(nullptr, form->Parameters[13]);
    // DataOption indices 19 to 39 are all holes, 21 slots in all. Together with Parameters(13)
    // that makes the 22 null members counted in the next test.
    for (int i = 19; i <= 39; ++i) {
        EXPECT_EQ(nullptr, FindControl("DataOption(" + std::to_string(i) + ")")) << i;
        EXPECT_EQ(nullptr, form->DataOption[i]) << i;
    }
    EXPECT_EQ(nullptr, FindControl("SimPar(24)"));
    // Lookup is case sensitive, so "simpar(3)" misses even though "SimPar(3)" exists.
    EXPECT_EQ(nullptr, FindControl("simpar(3)"));  // names are exact
}

// Treats the form object as a plain run of pointers from its start up to its state member. Each
// non-null pointer must hit a collected control, the timer or one of the two file lists.
TEST_F(Layout, EveryFormMemberIsBoundToItsControl) {
    // The form is nothing but pointers up to its state: all of them are set but the 22 gaps, each to a control of
    // the window (or the timer and the file lists).
    const auto* start = reinterpret_cast<const char*>(form.get());
    // The byte distance from the form's start to state is the span assumed to hold only pointer
    // members. This breaks if a non-pointer member is placed before state.
    const auto pointers = static_cast<size_t>(reinterpret_cast<const char*>(&form->state) - start);
    // The span must be a whole number of pointers. Otherwise the layout assumption above is
    // already wrong, and the test stops.
    ASSERT_EQ(0u, pointers % sizeof(void*));
    std::vector<void*> members(pointers / sizeof(void*));
    // Copies the raw bytes into void* slots so that null and non-null members can be told apart
    // without naming each one.
    std::memcpy(members.data(), start, pointers);
    std::set<const void*> known(all.begin(), all.end());
    // These three members are not controls, so they are added to the accepted targets by hand.
    known.insert({form->OrbitAnalysisTimer, form->File1, form->File2});
    int gaps = 0;
    for (void* p : members) {
        if (!p) {
            ++gaps;
        } else {
            EXPECT_TRUE(known.count(p)) << "a member points at no control";
        }
    }
    // The 22 nulls are Parameters[13] plus DataOption[19] to [39], as checked by the gap test.
    EXPECT_EQ(22, gaps);
    // The non-null members must number exactly the controls plus the three extras. Adding a
    // control without a member, or a member without a control, shifts this count.
    EXPECT_EQ(members.size() - 22, all.size() + 3);  // one member per control, and back

    // Spot checks that names meet their own members.
    EXPECT_EQ(FindControl("SimPar(3)"), form->SimPar[3]);
    EXPECT_EQ(FindControl("DataOption(41)"), form->DataOption[41]);
    // Member names are matched as they stand, including their odd spellings, because they must
    // equal the control names.
    EXPECT_EQ(FindControl("label6"), form->label6);
    EXPECT_EQ(FindControl("IntialCalcConditions"), form->IntialCalcConditions);
    EXPECT_EQ(FindControl("Halvex"), form->Halvex);
}

TEST_F(Layout, OnlyShowVectorsIsTickedAndOnlyTwoOptionsAreSelected) {
    std::vector<std::string> ticked, selected;
    for (tk::Control* c : all) {
        // Any nonzero check box value counts as ticked, not just 1.
        if (auto* k = dynamic_cast<tk::CheckBox*>(c); k && k->Value() != 0) ticked.push_back(k->Name());
        if (auto* o = dynamic_cast<tk::OptionButton*>(c); o && o->Value()) selected.push_back(o->Name());
    }
    EXPECT_EQ(std::vector<std::string>{"ShowVectorsCheck"}, ticked);
    // Sorting removes any dependence on tree order. "DataOption(40)" sorts before "SatOptions(0)"
    // because 'D' < 'S'.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ((std::vector<std::string>{"DataOption(40)", "SatOptions(0)"}), selected);
}

TEST_F(Layout, EachOptionGroupHasItsOwnContainer) {
    // The four options selected here sit in four different containers (Frame2, Frame3, Frame1 and
    // the physical-parameters panel), so none of them clears another.
    form->DataOption[0]->setValue(true);
    form->DataOption[6]->setValue(true);
    form->DataOption[41]->setValue(true);
    form->SatOptions[2]->setValue(true);
    EXPECT_TRUE(form->DataOption[0]->Value());
    EXPECT_TRUE(form->DataOption[6]->Value());
    // Selecting DataOption(41) cleared DataOption(40), which shares Frame1 with it. Likewise
    // SatOptions(2) cleared SatOptions(0) in its panel.
    EXPECT_FALSE(form->DataOption[40]->Value());
    EXPECT_FALSE(form->SatOptions[0]->Value());
    // DataOption(3) shares Frame2 with DataOption(0), so only that one is cleared. The selections
    // in the other three containers stay, which shows exclusivity is per container.
    form->DataOption[3]->setValue(true);
    EXPECT_FALSE(form->DataOption[0]->Value());
    EXPECT_TRUE(form->DataOption[6]->Value());
    EXPECT_TRUE(form->DataOption[41]->Value());
    EXPECT_TRUE(form->SatOptions[2]->Value());
}

TEST_F(Layout, ColoursAndFonts) {
    const QColor yellow(255, 255, 0), black(0, 0, 0), red(255, 0, 0), green(0, 255, 0), cyan(0, 255, 255),
        darkBlue(0, 0, 64), darkGrey(64, 64, 64), teal(0, 153, 153);
    // The two font families the design uses. Each case below names which one it expects.
    const QString narrow = "Liberation Sans Narrow", sans = "Liberation Sans";
    struct Case {
        const char* name;
        QColor fore, back;
        QString font;
        float points;
        bool bold, italic;
    };
    const Case cases[] = {
        {"MenuLabel(0)", green, black, narrow, 12, true, false},
        {"MenuLabel(3)", cyan, black, narrow, 12, true, false},
        {"SimulationControlFrame", red, black, narrow, 13.8f, false, true},
        {"OrbitAnalysisFrame", red, black, narrow, 13.8f, false, true},
        {"Frame4", red, darkBlue, narrow, 12, false, true},
        {"DataOption(0)", yellow, darkBlue, narrow, 9, true, false},
        {"DataOption(5)", cyan, darkBlue, narrow, 9, true, false},
        {"DataOption(41)", yellow, darkBlue, narrow, 9, true, false},
        {"ElapsedDays", yellow, black, narrow, 10.2f, false, false},
        {"SimPar(7)", yellow, black, narrow, 10.2f, false, false},
        {"Parameters(9)", yellow, black, narrow, 10.2f, false, false},
        {"Parameters(10)", yellow, black, narrow, 10.2f, true, true},
        {"Parameters(20)", red, black, narrow, 10.2f, false, false},
        {"ScaleLegendLabel", yellow, black, narrow, 10.2f, true, false},
        {"Start", black, black, narrow, 13.8f, true, false},
        {"QuadrantStop", black, black, narrow, 10.8f, true, false},
        {"YLabel", yellow, black, sans, 16.2f, true, true},
        {"XLabel", teal, black, sans, 9.6f, true, false},
        {"XAxisLabel(3)", cyan, black, sans, 8.25f, false, false},
        {"Label1", yellow, black, sans, 8.25f, false, false},
        {"label6", yellow, black, sans, 8.25f, false, false},
        {"FreezeScaleCk", yellow, black, sans, 8.25f, false, false},
        {"SatOptions(1)", yellow, black, sans, 8.25f, false, false},
        {"IdealOrbit", darkGrey, black, sans, 8.25f, false, false},
        {"PlaybackButton(4)", yellow, darkGrey, sans, 8.25f, false, false},
        {"PlaybackFill", red, red, sans, 8.25f, false, false},
        {"GMark", red, black, sans, 8.25f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // get throws on an unknown name, so a misspelled case fails with that name instead of
        // crashing.
        auto& ctl = get<tk::Control>(c.name);
        EXPECT_EQ(c.fore, ctl.ForeColor());
        // In these cases only Start and QuadrantStop have black fore colours. For them the back
        // colour is left unchecked, and the font is still compared.
        if (c.fore != black) {  // buttons keep the platform's face
            EXPECT_EQ(c.back, ctl.BackColor());
        }
        EXPECT_EQ(c.font, ctl.font().name);
        // EXPECT_FLOAT_EQ allows a few units of float rounding, which fractional sizes such as
        // 13.8 or 8.25 can need.
        EXPECT_FLOAT_EQ(c.points, ctl.font().points);
        EXPECT_EQ(c.bold, ctl.font().bold);
        EXPECT_EQ(c.italic, ctl.font().italic);
    }
    // Indices 2, 5 and 8 (i % 3 == 2) must be green, and the other six velocity lines yellow.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(i % 3 == 2 ? green : yellow, form->VelVector[i]->ForeColor()) << i;
    EXPECT_EQ(yellow, form->ScaleLegend->ForeColor());
    for (const char* transparent : {"MenuLabel(2)", "YLabel", "XLabel", "YAxisLabel(1)"})
        EXPECT_TRUE(get<tk::Control>(transparent).Transparent()) << transparent;
    // The opposite case: a plain label that paints its own background.
    EXPECT_FALSE(form->ElapsedSeconds->Transparent());
}

TEST_F(Layout, ScrollBarsHaveTheirRanges) {
    struct Case {
        const char* name;
        int min, max, value;
    };
    // Each bar's minimum, maximum and starting value. The starting values also appear in the
    // inventory rows.
    for (const Case& c : {Case{"FineTimerScroll", 1, 5000, 1}, Case{"CoarseTimerScroll", 1, 30000, 3000},
                          Case{"ScreenScaleScroll", 1, 5000, 10}, Case{"PlanetScaleScroll", 1, 5000, 10},
                          Case{"SatelliteScaleScroll", 1, 5000, 10}}) {
        SCOPED_TRACE(c.name);
        auto& bar = get<tk::ScrollBar>(c.name);
        EXPECT_EQ(c.min, bar.Min());
        EXPECT_EQ(c.max, bar.Max());
        EXPECT_EQ(c.value, bar.Value());
        // One past the maximum must throw tk::Failure. For example, FineTimerScroll rejects 5001
        // and CoarseTimerScroll rejects 30001.
        EXPECT_THROW(bar.setValue(c.max + 1), tk::Failure);
    }
}

TEST_F(Layout, WindowTimerAndFileLists) {
    tk::Window& w = *form->Halvex;
    // The window's logical coordinate space, as distinct from its widget's pixel size.
    EXPECT_EQ(13764.0f, w.ScaleWidth());
    EXPECT_EQ(11256.0f, w.ScaleHeight());
    EXPECT_EQ(QColor(0, 0, 0), w.BackColor());
    EXPECT_EQ(QColor(255, 255, 0), w.ForeColor());
    EXPECT_TRUE(w.AutoRedraw());
    // The window must carry an icon. Its picture is checked at 32 by 32 in the picture test.
    EXPECT_FALSE(w.widget()->windowIcon().isNull());
    // The timer starts switched off, with a 200 interval ready for when it is enabled.
    EXPECT_EQ(200, form->OrbitAnalysisTimer->Interval());
    EXPECT_FALSE(form->OrbitAnalysisTimer->Enabled());
    // The file lists filter by these patterns, .txt for one and .hvs for the other.
    EXPECT_EQ("*.txt", form->File1->Pattern.toStdString());
    EXPECT_EQ("*.hvs", form->File2->Pattern.toStdString());
    EXPECT_TRUE(form->OrbitAnalysisPicture->AutoRedraw());
}

TEST_F(Layout, DesignFiguresThatStartUpDependsOn) {
    EXPECT_EQ(6996.0f, form->IdealOrbit->Height());
    // Twice the given figure divided by the orbit shape's height must come to 109891.37 within
    // 0.01, since 768800000 / 6996 ≈ 109891.37. Changing the shape's height changes this factor.
    EXPECT_NEAR(109891.37, 2 * 384400000.0 / form->IdealOrbit->Height(), 0.01);
    // The fill's travel span: back width 4116 minus fill left 36 gives 4080.
    EXPECT_EQ(4080.0f, form->PlaybackBack->Width() - form->PlaybackFill->Left());
}

TEST_F(Layout, PicturesHaveTheirSizes) {
    struct Case {
        const char* name;
        Pic pic;
        // Pixel size of the library picture. It is unrelated to the control size below, for
        // example 134 pixels for the Sun against a 1608 control.
        int px, py;    // the picture
        float tw, th;  // the control
    };
    const Case cases[] = {
        {"Earth", Pic::Earth, 344, 349, 504, 504},
        {"Moon", Pic::Moon, 302, 299, 300, 300},
        {"Satellite", Pic::Satellite, 224, 206, 996, 744},
        {"Sun", Pic::Sun, 134, 134, 1608, 1608},
        {"SunImage", Pic::SunIcon, 38, 34, 456, 408},
        {"SatImage", Pic::SatIcon, 37, 36, 444, 432},
        {"PlayImage", Pic::PlayIcon, 40, 33, 480, 396},
        {"GraphImage", Pic::GraphIcon, 45, 30, 540, 360},
        {"ScreenImage", Pic::ScalesIcon, 285, 293, 504, 504},
        {"ClockImage", Pic::TimingIcon, 81, 82, 480, 480},
        {"HideFrame(0)", Pic::CloseBox, 127, 127, 252, 252},
        {"HideFrame(7)", Pic::CloseBox, 127, 127, 252, 252},
        {"PlaybackButton(0)", Pic::PlaybackFirst, 55, 33, 660, 396},
        {"PlaybackButton(5)", Pic::PlaybackLast, 55, 33, 660, 396},
        {"PlaybackButtonBackup", Pic::PlaybackPressed, 348, 38, 4176, 456},
        {"OrbitAnalysisPicture", Pic::GraphFrame, 501, 331, 6012, 3972},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk::Control* ctl = FindControl(c.name);
        ASSERT_NE(nullptr, ctl);
        QImage shown;
        // Only Image and PictureBox controls carry a picture. For any other kind, shown stays a
        // null image whose size matches no case.
        if (auto* i = dynamic_cast<tk::Image*>(ctl)) shown = i->Picture();
        if (auto* b = dynamic_cast<tk::PictureBox*>(ctl)) shown = b->Picture();
        // The control must show the library's picture at its own size, and that size must also
        // equal the figures in the case.
        EXPECT_EQ(Picture(c.pic).size(), shown.size());
        EXPECT_EQ(QSize(c.px, c.py), shown.size());
        EXPECT_EQ(c.tw, ctl->Width());
        EXPECT_EQ(c.th, ctl->Height());
    }
    EXPECT_EQ(QSize(32, 32), Picture(Pic::WindowIcon).size());
    // The size checks above cover only buttons 0 and 5. This makes sure all six buttons have a
    // picture at all.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(form->PlaybackButton[i]->Picture().isNull());
}

// The three column headers are cut by their width: the narrow width shows the Earth and Moon part only,
// the wide one (set when the satellite is switched on) the whole caption; each title stands over its column.
TEST_F(Layout, ColumnHeadersFitTheirColumnsAndWidths) {
    struct Case {
        const char* header;
        float narrow, wide;
        // The first shownNarrow titles must fit within the narrow width, and the rest must start
        // beyond it.
        size_t shownNarrow;  // titles shown while the satellite is off
        std::array<const char*, 3> words;
        std::array<const char*, 3> columns;
    };
    const Case cases[] = {
        {"Parameters(14)", 2000, 3110, 2, {"Earth", "Moon", "Satellite"}, {"SimPar(0)", "SimPar(6)", "SimPar(12)"}},
        {"Parameters(0)",
         1100,
         3600,
         1,
         {"Earth / Moon", "Earth / Sat", "Moon / Sat"},
         {"RmeLabel", "ResLabel", "RmsLabel"}},
        {"Parameters(10)", 2500, 3500, 2, {"Earth", "Moon", "Satellite"}, {"KEeLabel", "KEmLabel", "KEsLabel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto& h = get<tk::Label>(c.header);
        // Each header must start at its narrow width. If it doesn't, the cut measurements below
        // are meaningless, so the case stops.
        ASSERT_EQ(c.narrow, h.Width());
        // Measured with the widget's actual font, so the result follows the font the form really
        // set.
        const QFontMetricsF fm(h.widget()->font());
        const QString text = h.Caption();
        qsizetype from = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Searching from just after the previous match keeps the three titles in caption
            // order, even if one title's text appeared earlier.
            const qsizetype at = text.indexOf(QString::fromUtf8(c.words[i]), from);
            ASSERT_GE(at, 0);
            from = at + 1;
            // The factor 12 takes pixel advances into the same units as the header's Width() and
            // Left(), so they can be compared with the narrow and wide figures. For example, a 150
            // pixel advance counts as 1800.
            const double start = fm.horizontalAdvance(text.left(at)) * 12;
            const double end = fm.horizontalAdvance(text.left(at + qsizetype(std::strlen(c.words[i])))) * 12;
            // For Parameters(14) at width 2000, "Earth" and "Moon" must end inside it and
            // "Satellite" must start past it. For Parameters(0) at 1100, only "Earth / Moon" may
            // show.
            if (i < c.shownNarrow) {
                EXPECT_LE(end, c.narrow) << c.words[i] << " is cut at the narrow width";
            } else {
                EXPECT_GT(start, c.narrow) << c.words[i] << " shows at the narrow width";
            }
            EXPECT_LE(end, c.wide) << c.words[i] << " is cut at the wide width";
            const auto& col = get<tk::Control>(c.columns[i]);
            // The title's horizontal middle, in the same container coordinates as the column
            // control. It must fall strictly inside the column's left and right edges.
            const double mid = h.Left() + (start + end) / 2;
            EXPECT_GT(mid, col.Left()) << c.words[i] << " is not over its column";
            EXPECT_LT(mid, col.Left() + col.Width()) << c.words[i] << " is not over its column";
        }
    }
}

// Inside every panel and sub-frame: nothing sticks out, nothing overlaps (hidden controls included, since the
// satellite and the Sun show them), and every fixed caption fits its control.
TEST_F(Layout, PanelContentsFitWithoutOverlapping) {
    for (tk::Control* c : all) {
        auto* box = dynamic_cast<tk::Frame*>(c);
        // the menu bar and the legend strip are laid out by the design figures and by code
        if (!box || c == form->MenuFrame || c == form->LegendFrame) continue;
        SCOPED_TRACE(box->Name());
        std::vector<tk::Control*> kids;
        // Lines are left out because their geometry holds end points, not a box.
        for (tk::Control* k : box->children())
            if (!dynamic_cast<tk::Line*>(k)) kids.push_back(k);
        for (tk::Control* k : kids) {
            // Every child must lie inside its frame. Child positions are taken as relative to the
            // frame, with zero at its top-left corner.
            EXPECT_GE(k->Left(), 0) << k->Name();
            EXPECT_GE(k->Top(), 0) << k->Name();
            EXPECT_LE(k->Left() + k->Width(), box->Width()) << k->Name();
            EXPECT_LE(k->Top() + k->Height(), box->Height()) << k->Name();
        }
        // Every pair of children is compared once. Hidden children are included because the
        // satellite and Sun panels reveal them later.
        for (size_t i = 0; i < kids.size(); ++i)
            for (size_t j = i + 1; j < kids.size(); ++j) {
                // The design's lowest Y and leftmost X tick labels meet at the graph's corner; their texts don't.
                if (kids[i] == form->YAxisLabel[0] && kids[j] == form->XAxisLabel[0]) continue;
                const QRectF a(kids[i]->Left(), kids[i]->Top(), kids[i]->Width(), kids[i]->Height());
                const QRectF b(kids[j]->Left(), kids[j]->Top(), kids[j]->Width(), kids[j]->Height());
                // QRectF::intersects needs a shared area, so rectangles that only touch edges do
                // not count as overlapping.
                EXPECT_FALSE(a.intersects(b)) << kids[i]->Name() << " overlaps " << kids[j]->Name();
            }
    }
}

TEST_F(Layout, FixedCaptionsFitTheirControls) {
    // These headers are cut to their narrow widths by design and are covered by the column-header
    // test instead.
    const std::set<std::string> cutByDesign{"Parameters(0)", "Parameters(10)", "Parameters(14)"};
    for (tk::Control* c : all) {
        QWidget* w = c->widget();
        const auto caption = captionOf(c);
        // Controls without a widget, without a caption kind, or with an empty caption have nothing
        // to measure here.
        if (!w || !caption || caption->isEmpty() || cutByDesign.count(c->Name())) continue;
        if (dynamic_cast<tk::Window*>(c) || dynamic_cast<tk::Frame*>(c)) continue;
        if (c->Parent() == form->MenuFrame) continue;  // design widths, within a pixel of their captions
        SCOPED_TRACE(c->Name());
        // Unlike the header test, the measurements here stay in pixels and are compared with the
        // widget's pixel size.
        const QFontMetrics fm(w->font());
        const int text = fm.horizontalAdvance(*caption);
        const int width = w->width();
        if (dynamic_cast<tk::Label*>(c) && (c->Name() == "Label1" || c->Name() == "Label2")) {
            // wrapped over their columns: every word fits the width, every line the height
            const QRect wrapped = fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, *caption);
            EXPECT_LE(wrapped.width(), width);
            EXPECT_LE(wrapped.height(), w->height());
        } else if (dynamic_cast<tk::Label*>(c)) {
            // One-line labels need 4 pixels to spare across and may be at most 2 pixels shorter
            // than the font's line height.
            EXPECT_LE(text + 4, width);
            EXPECT_LE(fm.height(), w->height() + 2);
        } else if (dynamic_cast<tk::CheckBox*>(c) || dynamic_cast<tk::OptionButton*>(c)) {
            // The size hint includes the tick or dot indicator as well as the caption, so it is
            // the figure that has to fit.
            EXPECT_LE(w->sizeHint().width(), width);
        } else if (dynamic_cast<tk::Button*>(c)) {
            // one line, or two when the caption wraps
            const int lines = text + 8 <= width ? 1 : 2;
            EXPECT_LE(fm.height() * lines + 4, w->height());
            if (lines == 2) {
                // Wrapping at 6 pixels less than the button width leaves room for the face's
                // margins. More than two lines of height means the caption still does not fit.
                const QRect two = fm.boundingRect(QRect(0, 0, width - 6, 1000), Qt::TextWordWrap, *caption);
                EXPECT_LE(two.height(), fm.height() * 2) << "needs more than two lines";
            }
        }
    }
}

TEST_F(Layout, APlaybackButtonHiddenWhilePressedStillGetsItsRelease) {
    tk::Window& w = *form->Halvex;
    // The playback panel starts hidden, as its inventory row shows, so it is shown together with
    // the window. DoEvents then lets the show take effect before the mouse is used.
    form->PlaybackFrame->setVisible(true);
    w.Show();
    tk::DoEvents();
    tk::PictureBox& button = *form->PlaybackButton[2];
    std::vector<std::string> log;
    // The press handler hides the very button it belongs to, which is the case under test.
    button.MouseDown = [&](int, int, float, float) {
        log.push_back("down");
        button.setVisible(false);
    };
    button.MouseUp = [&](int, int, float, float) { log.push_back("up"); };
    QWidget* widget = button.widget();
    // The press goes to the widget's own pixel coordinates, inside its 660 by 396 control.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(button.Visible());
    // The release is sent to the now-hidden widget, and the log must still record "up" after
    // "down".
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ((std::vector<std::string>{"down", "up"}), log);
    // Delivering the release must not show the widget again.
    EXPECT_TRUE(widget->isHidden());
}

TEST_F(Layout, DestroyingTheFormClearsTheLiveForm) {
    // Destroying the form must unregister it, so lookups by name then find nothing and F() throws
    // std::logic_error.
    form.reset();
    EXPECT_EQ(nullptr, FindControl("Earth"));
    EXPECT_THROW(F(), std::logic_error);
    // A newly built window becomes the live one again.
    auto again = BuildMainWindow();
    EXPECT_EQ(again.get(), &F());
    // Built while another is live, this window is returned to the caller, but F() keeps reporting
    // the first.
    auto second = BuildMainWindow();  // a second window does not replace the live one
    EXPECT_EQ(again.get(), &F());
}
