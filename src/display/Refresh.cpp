// Placeholder until this part of the program is built.
#include "display/Display.h"

namespace halvex {

void UpdateDisplays() {}

}  // namespace halvex
