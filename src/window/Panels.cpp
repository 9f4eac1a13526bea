// Placeholder until this part of the program is built.
#include "window/Window.h"

namespace halvex {

void MenuLabel_Click(int) {}
void HideFrame_Click(int) {}
void GraphImage_Click() {}
void ClockImage_Click() {}
void ScreenImage_Click() {}
void SunImage_Click() {}
void ShowPresetsCheck_Click() {}
void ShowVectorsCheck_Click() {}
void Panel_MouseDown(tk::Frame&, int, int, float, float) {}
void Panel_MouseMove(tk::Frame&, int, int, float, float) {}
void Panel_MouseUp(tk::Frame&, int, int, float, float) {}

}  // namespace halvex
