// Recorded history: playback and simulation files come later; these entry points keep their callers whole.
#include "history/History.h"

namespace halvex {

void LoadSimulationCombo() {}
void PlayImage_Click() {}
void Form_KeyPress(int) {}

}  // namespace halvex
