// The 51 settings lines of a preset file, built from the current state and controls (the export reuses them).
#pragma once

#include <QString>
#include <array>

#include "scenario/Conditions.h"

namespace halvex {

enum class LinesFor {
    Preset,  // line 0 "Filename=<name>"
    Export,  // line 0 "Preset values"; item 15 keyed "EnableSunCheck.value="
};

using SettingsLines = std::array<QString, ConditionItemCount>;

// Line k belongs to item k: its key and the value, a filler line "(not used)" for the unused items.
// Failure when a variable holds a value that could not be read back (not finite).
SettingsLines BuildSettingsLines(LinesFor use, const QString& name = QString());

}  // namespace halvex
