// Recorded history: what the rest of the program calls of playback and simulation files.
#pragma once

namespace halvex {

void LoadSimulationCombo();
void PlayImage_Click();
void Form_KeyPress(int keyAscii);

}  // namespace halvex
