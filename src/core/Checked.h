// Arithmetic that fails like the program's own: a division by zero or a non-finite result ends the procedure.
#pragma once

#include <cmath>
#include <exception>

#include "core/State.h"

namespace halvex::detail {

// Thrown by a failing operation; caught by the procedure that started the computation. A std::exception, so
// that one escaping by mistake still reaches the window's last guard rather than ending the program.
struct ArithmeticFailure : std::exception {
    const char* what() const noexcept override { return "arithmetic failure"; }
};

// A double whose every operation is checked as it happens, so a failure stops before the next store.
struct Checked {
    double v;
};

inline Checked Verified(double v) {
    if (!std::isfinite(v)) throw ArithmeticFailure{};
    return Checked{v};
}
inline Checked operator+(Checked a, Checked b) { return Verified(a.v + b.v); }
inline Checked operator-(Checked a, Checked b) { return Verified(a.v - b.v); }
inline Checked operator*(Checked a, Checked b) { return Verified(a.v * b.v); }
inline Checked operator/(Checked a, Checked b) {
    if (b.v == 0) throw ArithmeticFailure{};
    return Verified(a.v / b.v);
}
inline Checked operator-(Checked a) { return Checked{-a.v}; }
inline Checked Sqrt(Checked a) { return Checked{std::sqrt(a.v)}; }

// Offset, squared length and distance of one pair.
struct Pair {
    Checked dx{0}, dy{0}, q{0}, d{0};
};

// Offset from (x1, y1) to (x2, y2): dx = x2 - x1, dy = y2 - y1.
inline Pair Offset(double x1, double y1, double x2, double y2) {
    Pair p;
    p.dx = Checked{x2} - Checked{x1};
    p.dy = Checked{y2} - Checked{y1};
    p.q = p.dx * p.dx + p.dy * p.dy;
    p.d = Sqrt(p.q);
    return p;
}

// The six pairs in the order the program names them; SE, SM and SS are the Earth, the Moon and the
// satellite to the Sun.
struct Geometry {
    Pair EM, ES, MS, SE, SM, SS;
};

struct PairConstants {
    Checked GEM{0}, GES{0}, GSM{0}, GSE{0}, GSSM{0}, GSS{0};
};

// The pair forces, net forces and accelerations, stored in the program's order from FgEM to MoonAy.
// The satellite's terms enter only when it takes part; the Sun's only when it is enabled.
void StoreForces(SimState& s, const Geometry& g, const PairConstants& k, bool sat, bool sun);

}  // namespace halvex::detail
