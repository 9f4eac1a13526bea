// Placeholder until this part of the program is built.
#include "scenario/Scenario.h"

namespace halvex {

void LoadPresetCombo() {}
void LoadPresetFile(const QString&) {}
void SavePresetFile(QString&) {}
void PresetCombo_Click() {}
void SaveCurrentAsPreset_Click() {}
void DeleteCurrentPreset_Click() {}

}  // namespace halvex
