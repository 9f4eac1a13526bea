// The main window's controls in creation order, with their looks and the scroll bars' ranges.
#include "window/Layout.h"

namespace halvex::layout {

namespace {

// Plain RGB constants for the looks below. Black is the background of almost every look. Yellow is
// the usual text colour, and Red marks panel titles, the launch caption, the graph marker and the
// playback fill. Green and Cyan alternate on the menu labels. DarkBlue backs the option
// sub-panels, DarkGrey is the playback button face and the ideal orbit ring, and Teal is used only
// for the graph's X title.
const QColor Black(0, 0, 0), Yellow(255, 255, 0), Red(255, 0, 0), Green(0, 255, 0), Cyan(0, 255, 255),
    DarkBlue(0, 0, 64), DarkGrey(64, 64, 64), Teal(0, 153, 153);

// The narrow family is the font of nearly every caption, box, button and option in the window. If
// the family is not installed, Qt substitutes a font, and text may then overflow the widths set in
// the rows.
const QString Narrow = QStringLiteral("Liberation Sans Narrow");
// Used only through sans(), which only the two graph titles call.
const QString Sans = QStringLiteral("Liberation Sans");

// Builds a narrow font at a fractional point size, such as 10.2f for most captions or 13.8f for
// panel titles and the Run button. Bold and italic default to off.
tk::Font narrow(float pt, bool bold = false, bool italic = false) { return {Narrow, pt, bold, italic}; }
// Same as narrow() but with the regular-width family, for the graph title at 16.2 pt bold italic
// and the X-axis title at 9.6 pt bold.
tk::Font sans(float pt, bool bold = false, bool italic = false) { return {Sans, pt, bold, italic}; }
// A value-initialised tk::Font. The plain looks, tick labels, shapes and lines use whatever
// tk::Font chooses by default.
const tk::Font Default{};

using A = tk::Align;

}  // namespace

// Maps a Look to its font, colours and the other settings the Configure overloads read. The result
// is a reference into a static array built on the first call, so it stays valid for the rest of
// the program.
const LookData& LookOf(Look l) {
    // Entries are positional: the Nth entry belongs to the Nth Look enumerator, and the comment
    // before each entry names it. Reordering the enumerators without reordering these entries
    // silently gives controls the wrong look. Members left out of an entry take LookData's
    // defaults. Button looks are black on black. Configure for buttons changes only the disabled
    // text colour, so the enabled caption colour comes from these entries through common().
    static const LookData looks[] = {
        /* Plain          */ {Default, Yellow, Black},
        /* PlainCentred   */ {Default, Yellow, Black, A::Center},
        /* PlainRight     */ {Default, Yellow, Black, A::Right},
        /* Strip          */ {Default, Yellow, Black},
        /* Panel          */ {narrow(13.8f, false, true), Red, Black},
        /* SubPanel       */ {narrow(12, false, true), Red, DarkBlue},
        /* MenuGreen      */ {narrow(12, true), Green, Black, A::Center, false, true},
        /* MenuCyan       */ {narrow(12, true), Cyan, Black, A::Center, false, true},
        /* LegendCaption  */ {narrow(10.2f, true), Yellow, Black},
        /* Caption        */ {narrow(10.2f), Yellow, Black, A::Center, false, true},
        /* RowCaption     */ {narrow(10.2f), Yellow, Black, A::Right, false, true},
        /* ColumnHead     */ {narrow(10.2f, true, true), Yellow, Black, A::Left, false, true},
        /* LaunchCaption  */ {narrow(10.2f), Red, Black},
        /* Readout        */ {narrow(10.2f), Yellow, Black, A::Center, true},
        /* Box            */ {narrow(10.2f), Yellow, Black, A::Center},
        /* Check          */ {narrow(10.2f), Yellow, Black},
        /* Combo          */ {narrow(10.2f), Yellow, Black},
        /* Button         */ {narrow(10.2f, true), Black, Black},
        /* SmallButton    */ {narrow(9, true), Black, Black},
        /* StartButton    */ {narrow(13.8f, true), Black, Black},
        /* QuadrantButton */ {narrow(10.8f, true), Black, Black},
        /* DataYellow     */ {narrow(9, true), Yellow, DarkBlue},
        /* DataCyan       */ {narrow(9, true), Cyan, DarkBlue},
        /* YTick          */ {Default, Cyan, Black, A::Right, false, true},
        /* XTick          */ {Default, Cyan, Black, A::Center, false, true},
        /* GraphTitle     */ {sans(16.2f, true, true), Yellow, Black, A::Center, false, true},
        /* GraphXTitle    */ {sans(9.6f, true), Teal, Black, A::Center, false, true},
        /* BlackBox       */ {Default, Yellow, Black},
        /* ButtonFace     */ {Default, Yellow, DarkGrey},
        /* OrbitRing      */ {Default, DarkGrey, Black},
        /* Marker         */ {Default, Red, Black},
        /* RedFill        */ {Default, Red, Red},
        /* Velocity       */ {Default, Yellow, Black, A::Left, false, false, 1},
        /* Force          */ {Default, Green, Black, A::Left, false, false, 1},
        /* ScaleBar       */ {Default, Yellow, Black, A::Left, false, false, 3},
    };
    // Fails the build if an enumerator is added without an entry, or the reverse. It cannot catch
    // two entries swapped. Only enumerators before Count are valid arguments, since Count itself
    // would index one past the end.
    static_assert(std::size(looks) == static_cast<size_t>(Look::Count));
    // The enumerator's value is used directly as the array index.
    return looks[static_cast<size_t>(l)];
}

// A short alias for HALVEX_CONTROL, used by every row in the table below and by nothing else in
// this file.
#define C(member) HALVEX_CONTROL(member)
using L = Look;

namespace {

// Panels and their contents: design twips relative to the container.
// clang-format off
const Row kRows[] = {
    // Menu bar
    {C(MenuFrame), -1, "", 72, 0, 8004, 336, "", L::Strip, NoBorder},
    {C(MenuLabel), 0, "MenuFrame", -36, 36, 1848, 300, "Simulation Control", L::MenuGreen},
    {C(MenuLabel), 1, "MenuFrame", 1992, 36, 1500, 300, "Simulation Files", L::MenuCyan},
    {C(MenuLabel), 2, "MenuFrame", 3660, 36, 1956, 300, "Physical Parameters", L::MenuGreen},
    {C(MenuLabel), 3, "MenuFrame", 5772, 36, 1452, 300, "Analysis Tools", L::MenuCyan},
    {C(MenuLabel), 4, "MenuFrame", 7368, 36, 516, 300, "Help", L::MenuGreen},

    // The scene, drawn on the window itself: circle first, lines last
    {C(IdealOrbit), -1, "", 3036, 1800, 6996, 6996, "", L::OrbitRing, Circle | Dotted},
    {C(Sun), -1, "", 9624, 7764, 1608, 1608, "", L::Plain, Stretch | Hidden, Pic::Sun},
    {C(Earth), -1, "", 3132, 4668, 504, 504, "", L::Plain, Stretch, Pic::Earth},
    {C(Moon), -1, "", 3480, 4236, 300, 300, "", L::Plain, Stretch, Pic::Moon},
    {C(Satellite), -1, "", 3228, 5424, 996, 744, "", L::Plain, Stretch | Hidden, Pic::Satellite},
    {C(VelVector), 0, "", 0, 0, 0, 0, "", L::Velocity},
    {C(VelVector), 1, "", 0, 0, 0, 0, "", L::Velocity},
    {C(VelVector), 2, "", 0, 0, 0, 0, "", L::Force},
    {C(VelVector), 3, "", 0, 0, 0, 0, "", L::Velocity},
    {C(VelVector), 4, "", 0, 0, 0, 0, "", L::Velocity},
    {C(VelVector), 5, "", 0, 0, 0, 0, "", L::Force},
    {C(VelVector), 6, "", 0, 0, 0, 0, "", L::Velocity, Hidden},
    {C(VelVector), 7, "", 0, 0, 0, 0, "", L::Velocity, Hidden},
    {C(VelVector), 8, "", 0, 0, 0, 0, "", L::Force, Hidden},

    // Legend strip
    {C(LegendFrame), -1, "", 60, 7212, 5196, 480, "", L::Strip, NoBorder},
    {C(SunImage), -1, "LegendFrame", 1848, 60, 456, 408, "", L::Plain, 0, Pic::SunIcon},
    {C(SatImage), -1, "LegendFrame", 2376, 24, 444, 432, "", L::Plain, 0, Pic::SatIcon},
    {C(PlayImage), -1, "LegendFrame", 2904, 24, 480, 396, "", L::Plain, 0, Pic::PlayIcon},
    {C(GraphImage), -1, "LegendFrame", 3492, 36, 540, 360, "", L::Plain, 0, Pic::GraphIcon},
    {C(ScreenImage), -1, "LegendFrame", 4140, 0, 504, 504, "", L::Plain, Stretch, Pic::ScalesIcon},
    {C(ClockImage), -1, "LegendFrame", 4716, 0, 480, 480, "", L::Plain, Stretch, Pic::TimingIcon},
    {C(ScaleLegend), -1, "LegendFrame", 60, 360, 996, 360, "", L::ScaleBar},
    {C(ScaleLegendLabel), -1, "LegendFrame", 60, 72, 1488, 252, "", L::LegendCaption},

    // Simulation Control panel
    {C(SimulationControlFrame), -1, "", 72, 360, 2784, 3360, " Simulation Control ", L::Panel, Hidden},
    {C(HideFrame), 0, "SimulationControlFrame", 2472, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(ShowPresetsCheck), -1, "SimulationControlFrame", 144, 372, 1800, 276, "Show Presets", L::Check},
    {C(Label5), -1, "SimulationControlFrame", 60, 720, 1320, 276, "Elapsed Time (s)", L::RowCaption},
    {C(ElapsedSeconds), -1, "SimulationControlFrame", 1440, 720, 1236, 276, "0", L::Readout},
    {C(Label7), -1, "SimulationControlFrame", 60, 1032, 1320, 276, "Elapsed Time (d)", L::RowCaption},
    {C(ElapsedDays), -1, "SimulationControlFrame", 1440, 1032, 1236, 276, "0", L::Readout},
    {C(Label4), -1, "SimulationControlFrame", 60, 1344, 1320, 276, "Elapsed Time (y)", L::RowCaption},
    {C(ElapsedYears), -1, "SimulationControlFrame", 1440, 1344, 1236, 276, "0", L::Readout},
    {C(LeaveTrailCheck), -1, "SimulationControlFrame", 144, 1716, 1260, 300, "Leave Trail", L::Check},
    {C(ClearTrails), -1, "SimulationControlFrame", 1440, 1692, 1236, 348, "Clear Trails", L::SmallButton},
    {C(SaveStartConditions), -1, "SimulationControlFrame", 96, 2136, 1284, 468, "Save Start Conditions", L::SmallButton},
    {C(GoToStartConditions), -1, "SimulationControlFrame", 1404, 2136, 1272, 468, "Go To Start Conditions", L::SmallButton},
    {C(Start), -1, "SimulationControlFrame", 96, 2688, 1284, 564, "Run", L::StartButton},
    {C(QuadrantStop), -1, "SimulationControlFrame", 1404, 2688, 1272, 564, "Pause at Quadrant", L::QuadrantButton},

    // Simulation Files panel
    {C(SimulationPresetsFrame), -1, "", 72, 3708, 2784, 3456, " Simulation Files ", L::Panel, Hidden},
    {C(HideFrame), 1, "SimulationPresetsFrame", 2472, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(Parameters), 21, "SimulationPresetsFrame", 96, 336, 2580, 252, "Preset Files", L::Caption},
    {C(PresetCombo), -1, "SimulationPresetsFrame", 96, 612, 2580, 312, "", L::Combo},
    {C(SaveCurrentAsPreset), -1, "SimulationPresetsFrame", 96, 960, 2580, 300, "Save Current Settings", L::Button},
    {C(DeleteCurrentPreset), -1, "SimulationPresetsFrame", 96, 1284, 2580, 300, "Delete Selected Preset", L::Button},
    {C(GoToPresetConditions), -1, "SimulationPresetsFrame", 96, 1620, 1284, 456, "Go To Preset Conditions", L::SmallButton},
    {C(DefaultOrbit), -1, "SimulationPresetsFrame", 1404, 1620, 1272, 456, "Default Conditions", L::SmallButton},
    {C(Parameters), 22, "SimulationPresetsFrame", 96, 2136, 2580, 252, "Simulation Files", L::Caption},
    {C(SimulationCombo), -1, "SimulationPresetsFrame", 96, 2412, 2580, 312, "", L::Combo},
    {C(SaveCurrentSimulation), -1, "SimulationPresetsFrame", 96, 2760, 2580, 300, "Save Current Simulation", L::Button},
    {C(DeleteSimulation), -1, "SimulationPresetsFrame", 96, 3084, 2580, 300, "Delete Selected Simulation", L::Button},

    // Physical Parameters panel: row captions, then the Earth, Moon, satellite and Sun columns
    {C(PhysicalParametersFrame), -1, "", 2952, 360, 7068, 3684, " Physical Parameters ", L::Panel, Hidden},
    {C(HideFrame), 2, "PhysicalParametersFrame", 6756, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(Parameters), 14, "PhysicalParametersFrame", 1584, 336, 2000, 264, "Earth               Moon             Satellite", L::ColumnHead},
    {C(Parameters), 1, "PhysicalParametersFrame", 60, 612, 1140, 264, "Mass (kg)", L::RowCaption},
    {C(Parameters), 4, "PhysicalParametersFrame", 60, 900, 1140, 264, "Radius (m)", L::RowCaption},
    {C(Parameters), 8, "PhysicalParametersFrame", 60, 1188, 1140, 264, "X (m)", L::RowCaption},
    {C(Parameters), 9, "PhysicalParametersFrame", 60, 1476, 1140, 264, "Y (m)", L::RowCaption},
    {C(Parameters), 6, "PhysicalParametersFrame", 60, 1764, 1140, 264, "Vx (m/s)", L::RowCaption},
    {C(Parameters), 7, "PhysicalParametersFrame", 60, 2052, 1140, 264, "Vy (m/s)", L::RowCaption},
    {C(Parameters), 15, "PhysicalParametersFrame", 60, 2340, 1140, 264, "V (m/s)", L::RowCaption},
    {C(SimPar), 0, "PhysicalParametersFrame", 1260, 612, 1080, 264, "", L::Box},
    {C(SimPar), 1, "PhysicalParametersFrame", 1260, 900, 1080, 264, "", L::Box},
    {C(SimPar), 2, "PhysicalParametersFrame", 1260, 1188, 1080, 264, "", L::Box},
    {C(SimPar), 3, "PhysicalParametersFrame", 1260, 1476, 1080, 264, "", L::Box},
    {C(SimPar), 4, "PhysicalParametersFrame", 1260, 1764, 1080, 264, "", L::Box},
    {C(SimPar), 5, "PhysicalParametersFrame", 1260, 2052, 1080, 264, "", L::Box},
    {C(VxyELabel), -1, "PhysicalParametersFrame", 1260, 2340, 1080, 264, "", L::Readout},
    {C(SimPar), 6, "PhysicalParametersFrame", 2400, 612, 1080, 264, "", L::Box},
    {C(SimPar), 7, "PhysicalParametersFrame", 2400, 900, 1080, 264, "", L::Box},
    {C(SimPar), 8, "PhysicalParametersFrame", 2400, 1188, 1080, 264, "", L::Box},
    {C(SimPar), 9, "PhysicalParametersFrame", 2400, 1476, 1080, 264, "", L::Box},
    {C(SimPar), 10, "PhysicalParametersFrame", 2400, 1764, 1080, 264, "", L::Box},
    {C(SimPar), 11, "PhysicalParametersFrame", 2400, 2052, 1080, 264, "", L::Box},
    {C(VxyMLabel), -1, "PhysicalParametersFrame", 2400, 2340, 1080, 264, "", L::Readout},
    {C(SimPar), 12, "PhysicalParametersFrame", 3540, 612, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 13, "PhysicalParametersFrame", 3540, 900, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 14, "PhysicalParametersFrame", 3540, 1188, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 15, "PhysicalParametersFrame", 3540, 1476, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 16, "PhysicalParametersFrame", 3540, 1764, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 17, "PhysicalParametersFrame", 3540, 2052, 1080, 264, "", L::Box, Hidden},
    {C(VxySLabel), -1, "PhysicalParametersFrame", 3540, 2340, 1080, 264, "", L::Readout, Hidden},
    {C(SimPar), 20, "PhysicalParametersFrame", 4680, 612, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 21, "PhysicalParametersFrame", 4680, 900, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 22, "PhysicalParametersFrame", 4680, 1188, 1080, 264, "", L::Box, Hidden},
    {C(SimPar), 23, "PhysicalParametersFrame", 4680, 1476, 1080, 264, "", L::Box, Hidden},
    {C(EnableSunCheck), -1, "PhysicalParametersFrame", 4680, 1764, 1500, 276, "Enable Sun", L::Check},
    {C(ShowVectorsCheck), -1, "PhysicalParametersFrame", 240, 2688, 1800, 276, "Show Vectors", L::Check, On},
    {C(Parameters), 5, "PhysicalParametersFrame", 12, 2976, 1188, 264, "G (N m2 kg-2) ", L::RowCaption},
    {C(SimPar), 18, "PhysicalParametersFrame", 1260, 2976, 1080, 264, "", L::Box},
    {C(EnableSatelliteCheck), -1, "PhysicalParametersFrame", 240, 3264, 1800, 276, "Enable Satellite", L::Check},
    // the satellite launch block, under the satellite column
    {C(Parameters), 20, "PhysicalParametersFrame", 3540, 2688, 2220, 276, "Satellite Launch Control", L::LaunchCaption, Hidden},
    {C(SatOptions), 0, "PhysicalParametersFrame", 3540, 2976, 900, 276, "At Start", L::Plain, Hidden | On},
    {C(SatOptions), 1, "PhysicalParametersFrame", 4464, 2976, 876, 276, "Manual", L::Plain, Hidden},
    {C(SatOptions), 2, "PhysicalParametersFrame", 5364, 2976, 804, 276, "Timed", L::Plain, Hidden},
    {C(LaunchSatButton), -1, "PhysicalParametersFrame", 3540, 3252, 1080, 300, "Launch", L::SmallButton, Hidden | Disabled},
    {C(SimPar), 19, "PhysicalParametersFrame", 4680, 3264, 1080, 264, "", L::Box, Hidden | Disabled},

    // Analysis Tools panel: pair read-outs under Parameters(0), body read-outs under Parameters(10)
    {C(AnalyticalToolsFrame), -1, "", 8352, 4308, 4404, 2424, " Analysis Tools ", L::Panel, Hidden},
    {C(HideFrame), 3, "AnalyticalToolsFrame", 4092, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(Parameters), 0, "AnalyticalToolsFrame", 780, 360, 1100, 264, "Earth / Moon      Earth / Sat        Moon / Sat", L::ColumnHead},
    {C(Parameters), 2, "AnalyticalToolsFrame", 60, 648, 600, 264, "R (m)", L::RowCaption},
    {C(RmeLabel), -1, "AnalyticalToolsFrame", 720, 648, 1140, 264, "", L::Readout},
    {C(ResLabel), -1, "AnalyticalToolsFrame", 1920, 648, 1140, 264, "", L::Readout, Hidden},
    {C(RmsLabel), -1, "AnalyticalToolsFrame", 3120, 648, 1140, 264, "", L::Readout, Hidden},
    {C(Parameters), 3, "AnalyticalToolsFrame", 60, 960, 600, 264, "Fg (N)", L::RowCaption},
    {C(FgEMLabel), -1, "AnalyticalToolsFrame", 720, 960, 1140, 264, "", L::Readout},
    {C(FgESLabel), -1, "AnalyticalToolsFrame", 1920, 960, 1140, 264, "", L::Readout, Hidden},
    {C(FgMSLabel), -1, "AnalyticalToolsFrame", 3120, 960, 1140, 264, "", L::Readout, Hidden},
    {C(Parameters), 11, "AnalyticalToolsFrame", 60, 1272, 600, 264, "PE (J)", L::RowCaption},
    {C(PEemLabel), -1, "AnalyticalToolsFrame", 720, 1272, 1140, 264, "", L::Readout},
    {C(PEesLabel), -1, "AnalyticalToolsFrame", 1920, 1272, 1140, 264, "", L::Readout, Hidden},
    {C(PEmsLabel), -1, "AnalyticalToolsFrame", 3120, 1272, 1140, 264, "", L::Readout, Hidden},
    {C(Parameters), 10, "AnalyticalToolsFrame", 750, 1608, 2500, 264, "       Earth                Moon             Satellite", L::ColumnHead},
    {C(Parameters), 12, "AnalyticalToolsFrame", 60, 1896, 600, 264, "KE (J)", L::RowCaption},
    {C(KEeLabel), -1, "AnalyticalToolsFrame", 720, 1896, 1140, 264, "", L::Readout},
    {C(KEmLabel), -1, "AnalyticalToolsFrame", 1920, 1896, 1140, 264, "", L::Readout},
    {C(KEsLabel), -1, "AnalyticalToolsFrame", 3120, 1896, 1140, 264, "", L::Readout, Hidden},

    // Timing panel: calculation interval on the left, update frequency on the right; each caption wraps
    // onto two lines over its column
    {C(TimingParametersFrame), -1, "", 10404, 396, 1812, 3576, " Timing ", L::Panel, Hidden},
    {C(HideFrame), 4, "TimingParametersFrame", 1500, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(Label1), -1, "TimingParametersFrame", 48, 360, 852, 480, "Calculation Interval (s)", L::PlainCentred, Wrap},
    {C(Label2), -1, "TimingParametersFrame", 912, 360, 840, 480, "Update Frequency", L::PlainCentred, Wrap},
    {C(FineTimerLabel), -1, "TimingParametersFrame", 96, 888, 780, 276, "1", L::Readout},
    {C(CoarseTimerLabel), -1, "TimingParametersFrame", 936, 888, 780, 276, "", L::Readout},
    {C(FineTimerScroll), -1, "TimingParametersFrame", 156, 1224, 660, 1884},
    {C(CoarseTimerScroll), -1, "TimingParametersFrame", 996, 1224, 660, 1884},
    {C(IntialCalcConditions), -1, "TimingParametersFrame", 96, 3168, 1620, 312, "Default", L::Button},

    // Scales panel: screen, planets, satellite
    {C(ScaleParametersFrame), -1, "", 5592, 4188, 2604, 3360, " Scales ", L::Panel, Hidden},
    {C(HideFrame), 5, "ScaleParametersFrame", 2292, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(Label3), -1, "ScaleParametersFrame", 60, 372, 816, 240, "Screen", L::PlainCentred},
    {C(label6), -1, "ScaleParametersFrame", 894, 372, 816, 240, "Planets", L::PlainCentred},
    {C(Label12), -1, "ScaleParametersFrame", 1728, 372, 816, 240, "Satellite", L::PlainCentred},
    {C(ScreenScaleLabel), -1, "ScaleParametersFrame", 78, 660, 780, 276, "1", L::Readout},
    {C(PlanetScaleLabel), -1, "ScaleParametersFrame", 912, 660, 780, 276, "10", L::Readout},
    {C(SatelliteScaleLabel), -1, "ScaleParametersFrame", 1746, 660, 780, 276, "10", L::Readout},
    {C(ScreenScaleScroll), -1, "ScaleParametersFrame", 138, 996, 660, 1884},
    {C(PlanetScaleScroll), -1, "ScaleParametersFrame", 972, 996, 660, 1884},
    {C(SatelliteScaleScroll), -1, "ScaleParametersFrame", 1806, 996, 660, 1884},
    {C(InitialScaleConditions), -1, "ScaleParametersFrame", 96, 2964, 2412, 312, "Default Conditions", L::Button},

    // Orbit Data panel: graph, tick labels, the option sub-frames on the right, min/max rows underneath
    {C(OrbitAnalysisFrame), -1, "", 2688, 4488, 9012, 6672, " Orbit Data ", L::Panel, Hidden},
    {C(HideFrame), 6, "OrbitAnalysisFrame", 8700, 36, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
    {C(YLabel), -1, "OrbitAnalysisFrame", 1008, 372, 6012, 372, "", L::GraphTitle},
    {C(OrbitAnalysisPicture), -1, "OrbitAnalysisFrame", 1008, 756, 6012, 3972, "", L::BlackBox, AutoSize | AutoRedraw, Pic::GraphFrame},
    {C(GMark), -1, "OrbitAnalysisPicture", 0, 0, 100, 100, "", L::Marker, Circle | Hidden},
    {C(YAxisLabel), 0, "OrbitAnalysisFrame", 72, 4572, 912, 240, "0.000", L::YTick},
    {C(YAxisLabel), 1, "OrbitAnalysisFrame", 72, 3816, 912, 240, "0.000", L::YTick},
    {C(YAxisLabel), 2, "OrbitAnalysisFrame", 72, 3024, 912, 240, "0.000", L::YTick},
    {C(YAxisLabel), 3, "OrbitAnalysisFrame", 72, 2232, 912, 240, "0.000", L::YTick},
    {C(YAxisLabel), 4, "OrbitAnalysisFrame", 72, 1440, 912, 240, "0.000", L::YTick},
    {C(YAxisLabel), 5, "OrbitAnalysisFrame", 72, 648, 912, 240, "0.000", L::YTick},
    {C(XAxisLabel), 0, "OrbitAnalysisFrame", 468, 4752, 1092, 240, "0.000", L::XTick},
    {C(XAxisLabel), 1, "OrbitAnalysisFrame", 1656, 4752, 1092, 240, "0.000", L::XTick},
    {C(XAxisLabel), 2, "OrbitAnalysisFrame", 2880, 4752, 1092, 240, "0.000", L::XTick},
    {C(XAxisLabel), 3, "OrbitAnalysisFrame", 4068, 4752, 1092, 240, "0.000", L::XTick},
    {C(XAxisLabel), 4, "OrbitAnalysisFrame", 5256, 4752, 1092, 240, "0.000", L::XTick},
    {C(XAxisLabel), 5, "OrbitAnalysisFrame", 6480, 4752, 1092, 240, "0.000", L::XTick},
    {C(XLabel), -1, "OrbitAnalysisFrame", 1008, 5004, 6012, 288, "Distance, m", L::GraphXTitle},
    {C(Parameters), 16, "OrbitAnalysisFrame", 1800, 5340, 1860, 264, "Min                         Max", L::ColumnHead},
    {C(Parameters), 17, "OrbitAnalysisFrame", 72, 5628, 1140, 264, "Y Axis", L::RowCaption},
    {C(YAxisMinLabel), -1, "OrbitAnalysisFrame", 1296, 5628, 1296, 264, "", L::Readout},
    {C(YAxisMaxLabel), -1, "OrbitAnalysisFrame", 2688, 5628, 1296, 264, "", L::Readout},
    {C(Parameters), 18, "OrbitAnalysisFrame", 72, 5916, 1140, 264, "X Axis", L::RowCaption},
    {C(XAxisMinLabel), -1, "OrbitAnalysisFrame", 1296, 5916, 1296, 264, "", L::Readout},
    {C(XAxisMaxLabel), -1, "OrbitAnalysisFrame", 2688, 5916, 1296, 264, "", L::Readout},
    {C(Parameters), 19, "OrbitAnalysisFrame", 72, 6204, 1140, 264, "Data Points", L::RowCaption},
    {C(Label8), -1, "OrbitAnalysisFrame", 1296, 6204, 1296, 264, "", L::Readout},
    {C(ExportSimData), -1, "OrbitAnalysisFrame", 2688, 6180, 1800, 312, "Export Simulation Data", L::SmallButton},
    {C(FreezeScaleCk), -1, "OrbitAnalysisFrame", 4740, 5364, 1800, 264, "Freeze Y Scale", L::Plain},
    {C(Frame1), -1, "OrbitAnalysisFrame", 4620, 5700, 2400, 768, "Chart Axes ", L::SubPanel},
    {C(DataOption), 40, "Frame1", 96, 336, 1020, 264, "Full Scale", L::DataYellow, On},
    {C(DataOption), 41, "Frame1", 1128, 336, 1248, 264, "Center Origin", L::DataYellow},
    {C(Frame2), -1, "OrbitAnalysisFrame", 7572, 372, 1416, 1728, "Select Data ", L::SubPanel},
    {C(DataOption), 0, "Frame2", 12, 300, 1392, 216, "Earth", L::DataYellow},
    {C(DataOption), 1, "Frame2", 12, 528, 1392, 216, "Moon", L::DataYellow},
    {C(DataOption), 2, "Frame2", 12, 756, 1392, 216, "Satellite", L::DataYellow, Disabled},
    {C(DataOption), 3, "Frame2", 12, 984, 1392, 216, "Earth / Moon", L::DataCyan},
    {C(DataOption), 4, "Frame2", 12, 1212, 1392, 216, "Earth / Satellite", L::DataCyan, Disabled},
    {C(DataOption), 5, "Frame2", 12, 1440, 1392, 216, "Moon / Satellite", L::DataCyan, Disabled},
    {C(Frame3), -1, "OrbitAnalysisFrame", 7572, 2172, 1416, 1272, " X Axis ", L::SubPanel},
    {C(DataOption), 6, "Frame3", 12, 300, 1392, 216, "Time", L::DataYellow},
    {C(DataOption), 7, "Frame3", 12, 528, 1392, 216, "Distance", L::DataYellow, Disabled},
    {C(DataOption), 8, "Frame3", 12, 756, 1392, 216, "X Coordinate", L::DataYellow, Disabled},
    {C(DataOption), 9, "Frame3", 12, 984, 1392, 216, "Y Coordinate", L::DataYellow, Disabled},
    {C(Frame4), -1, "OrbitAnalysisFrame", 7572, 3516, 1416, 2412, "Y Axis ", L::SubPanel},
    {C(DataOption), 10, "Frame4", 12, 300, 1392, 216, "Distance", L::DataYellow, Disabled},
    {C(DataOption), 11, "Frame4", 12, 528, 1392, 216, "X Coordinate", L::DataYellow, Disabled},
    {C(DataOption), 12, "Frame4", 12, 756, 1392, 216, "Y Coordinate", L::DataYellow, Disabled},
    {C(DataOption), 13, "Frame4", 12, 984, 1392, 216, "Velocity", L::DataYellow, Disabled},
    {C(DataOption), 14, "Frame4", 12, 1212, 1392, 216, "Vx", L::DataYellow, Disabled},
    {C(DataOption), 15, "Frame4", 12, 1440, 1392, 216, "Vy", L::DataYellow, Disabled},
    {C(DataOption), 16, "Frame4", 12, 1668, 1392, 216, "Fg", L::DataYellow, Disabled},
    {C(DataOption), 17, "Frame4", 12, 1896, 1392, 216, "KE", L::DataYellow, Disabled},
    {C(DataOption), 18, "Frame4", 12, 2124, 1392, 216, "PE", L::DataYellow, Disabled},

    // Playback panel: the pressed strip behind the six buttons, the track with its fill
    {C(PlaybackFrame), -1, "", 60, 7968, 4500, 840, "", L::Strip, Hidden | NoBorder},
    {C(PlaybackButtonBackup), -1, "PlaybackFrame", 36, 96, 4176, 456, "", L::BlackBox, AutoSize, Pic::PlaybackPressed},
    {C(PlaybackButton), 0, "PlaybackButtonBackup", 12, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackFirst},
    {C(PlaybackButton), 1, "PlaybackButtonBackup", 708, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackReverse},
    {C(PlaybackButton), 2, "PlaybackButtonBackup", 1404, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackPlay},
    {C(PlaybackButton), 3, "PlaybackButtonBackup", 2112, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackStop},
    {C(PlaybackButton), 4, "PlaybackButtonBackup", 2796, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackForward},
    {C(PlaybackButton), 5, "PlaybackButtonBackup", 3492, 36, 660, 396, "", L::ButtonFace, AutoSize, Pic::PlaybackLast},
    {C(PlaybackBack), -1, "PlaybackFrame", 72, 576, 4116, 192, "", L::BlackBox, Border},
    {C(PlaybackFill), -1, "PlaybackBack", 36, 36, 30, 84, "", L::RedFill, Filled},
    {C(HideFrame), 7, "PlaybackFrame", 4248, 48, 252, 252, "", L::Plain, Stretch, Pic::CloseBox},
};
// clang-format on

// clang-format off
const ScrollRow kScrollRows[] = {
    {"FineTimerScroll", 1, 5000, 1, 1, 10},
    {"CoarseTimerScroll", 1, 30000, 3000, 1, 100},
    {"ScreenScaleScroll", 1, 5000, 10, 1, 10},
    {"PlanetScaleScroll", 1, 5000, 10, 1, 10},
    {"SatelliteScaleScroll", 1, 5000, 10, 1, 10},
};
// clang-format on

}  // namespace

// The whole row table in order. BuildMainWindow depends on this order: a row may name as its
// parent only a container row placed above it, as GMark follows OrbitAnalysisPicture and
// PlaybackFill follows PlaybackBack. Indexed rows need not be grouped; SimPar 18 and 19 sit with
// the G caption and the launch block rather than with the body columns. The span points into a
// static array, so it never dangles.
std::span<const Row> Rows() { return kRows; }
// Five range rows, one for each scroll bar in the row table, matched by name. Renaming a scroll
// bar row without renaming its entry here makes the build throw. For example, CoarseTimerScroll
// carries 1, 30000, 3000, 1, 100.
std::span<const ScrollRow> ScrollRows() { return kScrollRows; }

}  // namespace halvex::layout
