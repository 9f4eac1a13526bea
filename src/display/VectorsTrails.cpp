// Placeholder until this part of the program is built.
#include "display/Display.h"

namespace halvex {

void DrawVectors() {}
void LeaveTrails() {}
void LeaveTrailCheck_Click() {}
void ClearTrails_Click() {}

}  // namespace halvex
