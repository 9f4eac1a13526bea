// Scenario set-up: parameter boxes, body options, condition sets and preset files.
#pragma once

#include <QString>

namespace halvex {

// Parameter boxes and body options
void SimPar_KeyUp(int index, int keyCode, int shift);
void SimPar_UserEdit(int index, bool byKey);
void EnableSunCheck_Click();
void EnableSatelliteCheck_Click();
void SatImage_Click();
void SatOptions_Click(int index);
void LaunchSatButton_Click();

// Condition sets
void SaveStartConditions_Click();
void GoToStartConditions_Click();
void DefaultOrbit_Click();
void GoToPresetConditions_Click();

// Preset files
void LoadPresetCombo();
void LoadPresetFile(const QString& name);
void SavePresetFile(QString& name);
void PresetCombo_Click();
void SaveCurrentAsPreset_Click();
void DeleteCurrentPreset_Click();

}  // namespace halvex
