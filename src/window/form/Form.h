// The main window's controls by name: one typed pointer per control, arrays keep their indices and gaps.
#pragma once

#include <memory>
#include <string>

#include "window/form/FormState.h"

namespace tk {
class Control;
class Window;
class Frame;
class Label;
class TextBox;
class Button;
class CheckBox;
class OptionButton;
class ScrollBar;
class ComboBox;
class Image;
class PictureBox;
class Shape;
class Line;
class Timer;
class FileList;
}  // namespace tk

namespace halvex {

// The window owns its controls (containers delete their children); the form owns the window, the timer
// and the file lists. Array elements that do not exist stay null.
struct Form {
    Form();
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    tk::Window* Halvex = nullptr;

    // Frames: the menu bar, the legend strip, the eight panels and the Orbit Data sub-frames
    tk::Frame* MenuFrame = nullptr;
    tk::Frame* LegendFrame = nullptr;
    tk::Frame* SimulationControlFrame = nullptr;
    tk::Frame* SimulationPresetsFrame = nullptr;
    tk::Frame* PhysicalParametersFrame = nullptr;
    tk::Frame* AnalyticalToolsFrame = nullptr;
    tk::Frame* TimingParametersFrame = nullptr;
    tk::Frame* ScaleParametersFrame = nullptr;
    tk::Frame* OrbitAnalysisFrame = nullptr;
    tk::Frame* PlaybackFrame = nullptr;
    tk::Frame* Frame1 = nullptr;
    tk::Frame* Frame2 = nullptr;
    tk::Frame* Frame3 = nullptr;
    tk::Frame* Frame4 = nullptr;

    // Labels: captions and read-outs
    tk::Label* MenuLabel[5] = {};
    tk::Label* ScaleLegendLabel = nullptr;
    tk::Label* Parameters[23] = {};  // no element 13
    tk::Label* Label1 = nullptr;
    tk::Label* Label2 = nullptr;
    tk::Label* Label3 = nullptr;
    tk::Label* Label4 = nullptr;
    tk::Label* Label5 = nullptr;
    tk::Label* label6 = nullptr;
    tk::Label* Label7 = nullptr;
    tk::Label* Label8 = nullptr;
    tk::Label* Label12 = nullptr;
    tk::Label* ElapsedSeconds = nullptr;
    tk::Label* ElapsedDays = nullptr;
    tk::Label* ElapsedYears = nullptr;
    tk::Label* VxyELabel = nullptr;
    tk::Label* VxyMLabel = nullptr;
    tk::Label* VxySLabel = nullptr;
    tk::Label* RmeLabel = nullptr;
    tk::Label* ResLabel = nullptr;
    tk::Label* RmsLabel = nullptr;
    tk::Label* FgEMLabel = nullptr;
    tk::Label* FgESLabel = nullptr;
    tk::Label* FgMSLabel = nullptr;
    tk::Label* PEemLabel = nullptr;
    tk::Label* PEesLabel = nullptr;
    tk::Label* PEmsLabel = nullptr;
    tk::Label* KEeLabel = nullptr;
    tk::Label* KEmLabel = nullptr;
    tk::Label* KEsLabel = nullptr;
    tk::Label* FineTimerLabel = nullptr;
    tk::Label* CoarseTimerLabel = nullptr;
    tk::Label* ScreenScaleLabel = nullptr;
    tk::Label* PlanetScaleLabel = nullptr;
    tk::Label* SatelliteScaleLabel = nullptr;
    tk::Label* YLabel = nullptr;
    tk::Label* XLabel = nullptr;
    tk::Label* YAxisLabel[6] = {};
    tk::Label* XAxisLabel[6] = {};
    tk::Label* YAxisMinLabel = nullptr;
    tk::Label* YAxisMaxLabel = nullptr;
    tk::Label* XAxisMinLabel = nullptr;
    tk::Label* XAxisMaxLabel = nullptr;

    // Parameter boxes
    tk::TextBox* SimPar[24] = {};

    // Buttons
    tk::Button* ClearTrails = nullptr;
    tk::Button* SaveStartConditions = nullptr;
    tk::Button* GoToStartConditions = nullptr;
    tk::Button* Start = nullptr;
    tk::Button* QuadrantStop = nullptr;
    tk::Button* SaveCurrentAsPreset = nullptr;
    tk::Button* DeleteCurrentPreset = nullptr;
    tk::Button* GoToPresetConditions = nullptr;
    tk::Button* DefaultOrbit = nullptr;
    tk::Button* SaveCurrentSimulation = nullptr;
    tk::Button* DeleteSimulation = nullptr;
    tk::Button* LaunchSatButton = nullptr;
    tk::Button* IntialCalcConditions = nullptr;
    tk::Button* InitialScaleConditions = nullptr;
    tk::Button* ExportSimData = nullptr;

    // Check boxes
    tk::CheckBox* ShowPresetsCheck = nullptr;
    tk::CheckBox* LeaveTrailCheck = nullptr;
    tk::CheckBox* ShowVectorsCheck = nullptr;
    tk::CheckBox* EnableSatelliteCheck = nullptr;
    tk::CheckBox* EnableSunCheck = nullptr;
    tk::CheckBox* FreezeScaleCk = nullptr;

    // Options
    tk::OptionButton* SatOptions[3] = {};
    tk::OptionButton* DataOption[42] = {};  // 0..18, 40, 41

    // Scroll bars
    tk::ScrollBar* FineTimerScroll = nullptr;
    tk::ScrollBar* CoarseTimerScroll = nullptr;
    tk::ScrollBar* ScreenScaleScroll = nullptr;
    tk::ScrollBar* PlanetScaleScroll = nullptr;
    tk::ScrollBar* SatelliteScaleScroll = nullptr;

    // Drop-down lists
    tk::ComboBox* PresetCombo = nullptr;
    tk::ComboBox* SimulationCombo = nullptr;

    // Images: the bodies, the legend icons, the close boxes
    tk::Image* Earth = nullptr;
    tk::Image* Moon = nullptr;
    tk::Image* Satellite = nullptr;
    tk::Image* Sun = nullptr;
    tk::Image* SunImage = nullptr;
    tk::Image* SatImage = nullptr;
    tk::Image* PlayImage = nullptr;
    tk::Image* GraphImage = nullptr;
    tk::Image* ScreenImage = nullptr;
    tk::Image* ClockImage = nullptr;
    tk::Image* HideFrame[8] = {};

    // Picture boxes
    tk::PictureBox* OrbitAnalysisPicture = nullptr;
    tk::PictureBox* PlaybackButtonBackup = nullptr;
    tk::PictureBox* PlaybackButton[6] = {};
    tk::PictureBox* PlaybackBack = nullptr;

    // Shapes
    tk::Shape* IdealOrbit = nullptr;
    tk::Shape* GMark = nullptr;
    tk::Shape* PlaybackFill = nullptr;

    // Lines
    tk::Line* VelVector[9] = {};
    tk::Line* ScaleLegend = nullptr;

    // Not on screen
    tk::Timer* OrbitAnalysisTimer = nullptr;
    tk::FileList* File1 = nullptr;
    tk::FileList* File2 = nullptr;

    // What the procedures remember between events
    FormState state;
};

// The main window's form. Only valid while the first form that BuildMainWindow made is alive.
Form& F();

// Creates every control of the main window from the layout, in its initial state, unwired and not shown.
// The first form built becomes F(); destroying it clears F().
std::unique_ptr<Form> BuildMainWindow();

// A control of the live form by its exact name ("SimPar(3)", "Earth"); null when there is none.
tk::Control* FindControl(const std::string& name);

}  // namespace halvex
