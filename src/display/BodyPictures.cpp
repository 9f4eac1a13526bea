// Placeholder until this part of the program is built.
#include "display/Display.h"

namespace halvex {

void DrawEarth() {}
void DrawMoon() {}
void DrawSatellite() {}
void DrawSun() {}
void DrawIdealOrbit() {}

}  // namespace halvex
