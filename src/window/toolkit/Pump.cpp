// The event pump of the cooperative loops.
#include "window/toolkit/Pump.h"

#include <QCoreApplication>

namespace tk {

void DoEvents() { QCoreApplication::processEvents(); }

}  // namespace tk
