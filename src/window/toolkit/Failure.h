// The one failure type: a refused assignment, an overflow, a division by zero, a file that cannot be used.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tk
