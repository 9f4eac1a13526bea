/*
 * Keeps the one installed Host in a file-local pointer, which CurrentHost hands out.
 */
#include "core/Host.h"

#include <stdexcept>

namespace halvex {

namespace {
Host* installed = nullptr;
}

void SetHost(Host* h) { installed = h; }

Host& CurrentHost() {
    if (!installed) throw std::logic_error("no host installed");
    return *installed;
}

}  // namespace halvex
