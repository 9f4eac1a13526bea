// The main window's layout table: every control's row in creation order, and the scroll bars' ranges.
#pragma once

#include <span>

#include "window/form/Form.h"
#include "window/form/Layout.h"

namespace halvex::layout {

std::span<const Row<Form>> MainRows();
std::span<const ScrollRow> MainScrollRows();

}  // namespace halvex::layout
