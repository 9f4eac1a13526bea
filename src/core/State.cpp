/*
 * Holds the single shared state; reset assigns a freshly default-built SimState.
 */
#include "core/State.h"

namespace halvex {

SimState S;

void ResetState() { S = SimState{}; }

}  // namespace halvex
