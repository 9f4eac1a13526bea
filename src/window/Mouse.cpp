// Placeholder until this part of the program is built.
#include "window/Window.h"

namespace halvex {

void Form_MouseDown(int, int, float, float) {}
void Form_MouseMove(int, int, float, float) {}
void Form_MouseUp(int, int, float, float) {}
void Earth_MouseDown(int, int, float, float) {}
void Earth_MouseMove(int, int, float, float) {}
void Earth_MouseUp(int, int, float, float) {}
void Moon_MouseDown(int, int, float, float) {}
void Moon_MouseMove(int, int, float, float) {}
void Moon_MouseUp(int, int, float, float) {}
void Satellite_MouseDown(int, int, float, float) {}
void Satellite_MouseMove(int, int, float, float) {}
void Satellite_MouseUp(int, int, float, float) {}

}  // namespace halvex
