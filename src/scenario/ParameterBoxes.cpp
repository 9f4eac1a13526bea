// The 24 parameter boxes, the Sun and satellite switches and the satellite's launch modes.
#include <array>

#include "core/Core.h"
#include "core/ParameterBoxes.h"
#include "display/Display.h"
#include "scenario/Scenario.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"

namespace halvex {

namespace {

// Whether the box still shows exactly what the last refresh wrote for its variable.
bool ShowsCurrentValue(int index) {
    try {
        return F().SimPar[index]->Text() == tk::FormatSci(S.*ParameterBoxTable[index].value);
    } catch (const tk::Failure&) {
        return false;  // a value that cannot be shown was not written by the refresh
    }
}

void SetSatelliteControls(bool on) {
    Form& f = F();
    f.Satellite->setVisible(on);
    // Fixed widths: the wide one shows the satellite's column titles at the end of each heading.
    f.Parameters[0]->setWidth(on ? 3600 : 1100);
    f.Parameters[10]->setWidth(on ? 3500 : 2500);
    f.Parameters[14]->setWidth(on ? 3110 : 2000);
    for (int i = 12; i <= 17; ++i) f.SimPar[i]->setVisible(on);
    for (tk::Label* l :
         {f.VxySLabel, f.RmsLabel, f.FgMSLabel, f.ResLabel, f.FgESLabel, f.KEsLabel, f.PEesLabel, f.PEmsLabel})
        l->setVisible(on);
    const bool vectors = on && f.ShowVectorsCheck->Value() == 1;
    for (int i = 6; i <= 8; ++i) f.VelVector[i]->setVisible(vectors);
    f.Parameters[20]->setVisible(on);
    for (tk::OptionButton* o : f.SatOptions) o->setVisible(on);
    f.LaunchSatButton->setVisible(on);
    f.SimPar[19]->setVisible(on);
    for (int i : {2, 4, 5}) f.DataOption[i]->setEnabled(on);
}

}  // namespace

void SimPar_KeyUp(int index, int, int) {
    if (index < 0 || index >= 24) return;
    // Tab, arrows and Shift leave the box as the refresh wrote it: re-reading its five digits would
    // round the physics.
    tk::TextBox& box = *F().SimPar[index];
    if (!box.Edited() && ShowsCurrentValue(index)) return;
    S.EditingParam = static_cast<std::int16_t>(index);
    try {
        S.*ParameterBoxTable[index].value = tk::Val(box.Text());
    } catch (const tk::Failure&) {
        // beyond a double: the variable keeps its value
    }
    ComputeForces();
    UpdateDisplays();
}

// A key that changed the text makes the box the one being typed in from its press on: the run's refreshes
// before the key's release keep what was typed, and the release applies it. A change without a key (paste,
// cut, delete from the context menu, a drop) has no release to wait for and is applied as one.
void SimPar_UserEdit(int index, bool byKey) {
    if (index < 0 || index >= 24) return;
    if (byKey)
        S.EditingParam = static_cast<std::int16_t>(index);
    else
        SimPar_KeyUp(index, 0, 0);
}

void EnableSunCheck_Click() {
    Form& f = F();
    if (f.EnableSunCheck->Value() == 1) {
        for (int i = 20; i <= 23; ++i) f.SimPar[i]->setVisible(true);
        S.SunEnabled = true;
        DrawSun();
        f.Sun->setVisible(true);  // only once it is placed
    } else {
        for (int i = 20; i <= 23; ++i) f.SimPar[i]->setVisible(false);
        f.Sun->setVisible(false);
        S.SunEnabled = false;
    }
    ComputeForces();
    S.EditingParam = -1;
    UpdateDisplays();
}

void EnableSatelliteCheck_Click() {
    const bool on = F().EnableSatelliteCheck->Value() == 1;
    SetSatelliteControls(on);
    S.SatelliteEnabled = on;
    ComputeForces();
    S.EditingParam = -1;
    UpdateDisplays();
}

void SatImage_Click() { F().EnableSatelliteCheck->setValue(bool(S.SatelliteEnabled) ? 0 : 1); }

void SatOptions_Click(int index) {
    Form& f = F();
    switch (index) {
        case 0:  // At Start
            S.SatLaunchTime = 0;
            f.LaunchSatButton->setEnabled(false);
            f.SimPar[19]->setEnabled(false);
            break;
        case 1:  // Manual: a time no run reaches, until Launch
            S.SatLaunchTime = 1E+50;
            f.LaunchSatButton->setEnabled(true);
            f.SimPar[19]->setEnabled(false);
            break;
        case 2:  // Timed
            try {
                S.SatLaunchTime = tk::Val(f.SimPar[19]->Text());
            } catch (const tk::Failure&) {
                // beyond a double: the launch time stays
            }
            f.LaunchSatButton->setEnabled(false);
            f.SimPar[19]->setEnabled(true);
            break;
        default: break;
    }
}

void LaunchSatButton_Click() {
    S.SatLaunchTime = double(S.TimeStep) * double(S.StepCount);
    F().SimPar[19]->setText(tk::ScreenNumber(S.SatLaunchTime));
}

}  // namespace halvex
