// Placeholder until this part of the program is built.
#include "window/Window.h"

namespace halvex {

void Form_Load() {}
void Form_Resize() {}
void Form_Activate() {}
void Form_Unload() {}

}  // namespace halvex
