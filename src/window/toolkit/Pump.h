// The event pump: runs every pending event's handler to completion, then returns.
#pragma once

namespace tk {

void DoEvents();

}  // namespace tk
