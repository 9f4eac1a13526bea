// The main window's life: finding the installation folder, start-up values and "Default", resize,
// first activation and the close that saves "Last Program Session".
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>
#include <cstdint>

#include "core/State.h"
#include "display/Display.h"
#include "help/Help.h"
#include "history/History.h"
#include "scenario/Conditions.h"
#include "scenario/Scenario.h"
#include "window/Install.h"
#include "window/Window.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Files.h"
#include "window/toolkit/Pump.h"
#include "window/toolkit/Settings.h"

namespace halvex {

namespace {

const QString SettingsApp = QStringLiteral("Halvex");
const QString SettingsSection = QStringLiteral("Parameters");
const QString SettingsKey = QStringLiteral("DiscPath");
const QString NotEntered = QStringLiteral("not entered");

constexpr std::int32_t IdealOrbitMetres = 384400000;
constexpr int ShutdownPumps = 100;  // enough for a run in progress to finish its pass

// The per-user data folder, ending with a separator like every installation folder.
QString DefaultInstallationFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

// Whether a remembered folder can serve: it names a folder that is there, writable or not.
bool IsFolder(const QString& folder) { return !folder.isEmpty() && QFileInfo(tk::JoinPath(folder, QString())).isDir(); }

void CentreMenuBar() {
    Form& f = F();
    f.MenuFrame->setLeft((f.Halvex->Width() - f.MenuFrame->Width()) / 2);
}

}  // namespace

void Form_Load() {
    Form& f = F();
    QString folder = tk::GetSetting(SettingsApp, SettingsSection, SettingsKey, NotEntered);
    // A folder that is not there (moved, deleted, or never given) counts as none, or nothing could ever set
    // it right again: every start would come up without presets.
    if (folder == NotEntered || !IsFolder(folder)) {
        // Not stored now: the close stores whatever the folder is by then.
        folder = tk::InputBox(QStringLiteral("Enter path to installed program folder"),
                              QStringLiteral("Enter Disc Path"), DefaultInstallationFolder());
    }
    S.DiscPath = folder.toStdString();
    // Cancel leaves no folder: nothing is created in whatever folder the program was started from.
    if (!folder.isEmpty()) CompleteInstallation(folder);

    S.IdealOrbitRadius = IdealOrbitMetres;
    // At this scale the ideal orbit is drawn at the circle's laid-out size.
    S.ScreenScale = static_cast<double>(2 * S.IdealOrbitRadius) / static_cast<double>(f.IdealOrbit->Height());
    S.DefaultScreenScale = S.ScreenScale;
    S.PlaybackTrackLength = f.PlaybackBack->Width() - f.PlaybackFill->Left();

    // The values behind the bars start as laid out; from here on only the bars change them.
    S.TimeStep = static_cast<std::int16_t>(f.FineTimerScroll->Value());
    S.StepsPerUpdate = static_cast<std::int16_t>(f.CoarseTimerScroll->Value());
    S.PlanetScale = static_cast<std::int16_t>(f.PlanetScaleScroll->Value());
    S.SatelliteScale = static_cast<std::int16_t>(f.SatelliteScaleScroll->Value());
    const std::pair<tk::ScrollBar*, tk::Label*> readouts[] = {{f.FineTimerScroll, f.FineTimerLabel},
                                                              {f.CoarseTimerScroll, f.CoarseTimerLabel},
                                                              {f.PlanetScaleScroll, f.PlanetScaleLabel},
                                                              {f.SatelliteScaleScroll, f.SatelliteScaleLabel}};
    for (const auto& [bar, label] : readouts) label->setCaption(QString::number(bar->Value()));

    LoadPresetCombo();
    try {
        f.PresetCombo->setText(QStringLiteral("Default"));  // its handler loads and applies the preset
    } catch (const tk::Failure&) {
        // No "Default": nothing is selected and start-up goes on; the first activation reports it.
    }
    LoadSimulationCombo();

    S.OriginX = f.Halvex->Width() / 2;
    S.OriginY = f.Halvex->Height() / 2;
    DrawIdealOrbit();
    ArrangeLegendAndPanels();
    CentreMenuBar();

    Conditions[DefaultSet] = Conditions[PresetSet];
    f.state.FirstActivationPending = true;
}

void Form_Resize() {
    Form& f = F();
    S.OriginX = f.Halvex->Width() / 2;
    const float tripled = f.Halvex->Height() * 3;
    S.OriginY = tripled / 5;
    CentreMenuBar();
    DrawEarth();
    DrawMoon();
    DrawSatellite();
    DrawSun();
    DrawIdealOrbit();
    ArrangeLegendAndPanels();
    DrawVectors();
    UpdateDisplays();
}

void Form_Activate() {
    FormState& state = F().state;
    if (state.FirstActivationPending) {
        // Cleared before anything runs: a message box shown below re-activates the window on closing.
        state.FirstActivationPending = false;
        DefaultOrbit_Click();
        SaveStartConditions_Click();
        MenuLabel_Click(0);
    }
    UpdateDisplays();
}

void Form_Unload() {
    // An empty answer (Cancel) is not remembered: the next start asks again.
    try {
        if (!S.DiscPath.empty())
            tk::SaveSetting(SettingsApp, SettingsSection, SettingsKey, QString::fromStdString(S.DiscPath));
    } catch (const tk::Failure&) {
        // The next start asks for the folder again; the session below is saved all the same.
    }
    CloseHelpWindow();  // its own close enables the Help entry again

    // Every loop ends after its current pass and no new run starts; the loops leave the window alone from
    // here on, and it is destroyed only once they have returned.
    S.Running = false;
    S.PlaybackActive = false;
    S.ShuttingDown = true;
    for (int i = 0; i < ShutdownPumps; ++i) tk::DoEvents();

    QString name = QStringLiteral("Last Program Session");
    SavePresetFile(name);
}

}  // namespace halvex
