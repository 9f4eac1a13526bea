// The step's formulas written out plainly, unchecked: the reference for the tests and the baseline of the benchmark.
#pragma once

#include <cmath>

#include "core/State.h"

namespace halvex::test {

// ts is the time step and h is half its square; every other member is G times two masses, grouped
// as PlainPass lists them.
struct PlainConstants {
    double ts, h, GEM, GES, GSM, GSE, GSSM, GSS;
};

// The parentheses fix the order of each product, and with it the rounding.
inline PlainConstants PlainPass(const SimState& s) {
    const double ts = s.TimeStep.value;
    return {ts,
            (ts * ts) / 2,
            (s.G * s.MassEarth) * s.MassMoon,
            (s.G * s.MassEarth) * s.MassSat,
            (s.G * s.MassSat) * s.MassMoon,
            (s.G * s.MassSun) * s.MassEarth,
            (s.G * s.MassSun) * s.MassMoon,
            (s.G * s.MassSun) * s.MassSat};
}

// One step without collision tests or quadrant stop, storing each value as it is computed.
inline void PlainStep(SimState& s, const PlainConstants& k) {
    // Elapsed time counts the steps finished before this one: StepCount 5 with ts 10 gives t 50,
    // so a satellite with SatLaunchTime 50 moves in this step.
    const double t = s.StepCount.value * k.ts;
    const bool sat = s.SatelliteEnabled.value && t >= s.SatLaunchTime;
    const bool sun = s.SunEnabled;

    // Positions use the velocities and accelerations from before the step, because the velocities
    // are updated only afterwards.
    s.EarthX = (s.EarthX + s.EarthVx * k.ts) + s.EarthAx * k.h;
    s.EarthY = (s.EarthY + s.EarthVy * k.ts) + s.EarthAy * k.h;
    s.MoonX = (s.MoonX + s.MoonVx * k.ts) + s.MoonAx * k.h;
    s.MoonY = (s.MoonY + s.MoonVy * k.ts) + s.MoonAy * k.h;
    s.EarthVx = s.EarthVx + s.EarthAx * k.ts;
    s.EarthVy = s.EarthVy + s.EarthAy * k.ts;
    s.MoonVx = s.MoonVx + s.MoonAx * k.ts;
    s.MoonVy = s.MoonVy + s.MoonAy * k.ts;
    // A satellite not yet launched keeps its state, and its distances and forces below keep their
    // last values.
    if (sat) {
        s.SatX = (s.SatX + s.SatVx * k.ts) + s.SatAx * k.h;
        s.SatY = (s.SatY + s.SatVy * k.ts) + s.SatAy * k.h;
        s.SatVx = s.SatVx + s.SatAx * k.ts;
        s.SatVy = s.SatVy + s.SatAy * k.ts;
    }

    // Distances are measured between the new positions.
    const double dxEM = s.MoonX - s.EarthX, dyEM = s.MoonY - s.EarthY;
    s.DistEM = std::sqrt(dxEM * dxEM + dyEM * dyEM);
    double dxMS = 0, dyMS = 0, dxES = 0, dyES = 0;
    if (sat) {
        dxMS = s.MoonX - s.SatX, dyMS = s.MoonY - s.SatY;
        s.DistMS = std::sqrt(dxMS * dxMS + dyMS * dyMS);
        dxES = s.EarthX - s.SatX, dyES = s.EarthY - s.SatY;
        s.DistES = std::sqrt(dxES * dxES + dyES * dyES);
    }

    // Pull of the Sun on a body at (x, y), pointing at the Sun; zero while the Sun is off.
    auto sunPull = [&](double gm, double x, double y, double& fx, double& fy) {
        // The pull is gm over the squared distance q, split into x and y by the direction cosines
        // (SunX - x)/d and (SunY - y)/d.
        fx = 0, fy = 0;
        if (!sun) return;
        const double q = (s.SunX - x) * (s.SunX - x) + (s.SunY - y) * (s.SunY - y);
        const double d = std::sqrt(q);
        fx = gm / q * (s.SunX - x) / d;
        fy = gm / q * (s.SunY - y) / d;
    };

    s.FgEM = k.GEM / (dxEM * dxEM + dyEM * dyEM);
    // dxEM is Moon minus Earth, so the minus sign makes fME the pull on the Moon toward the Earth,
    // and the Earth gets its opposite.
    const double fMEx = -s.FgEM * dxEM / s.DistEM, fMEy = -s.FgEM * dyEM / s.DistEM;
    double fESx, fESy, fMSunx, fMSuny;
    sunPull(k.GSE, s.EarthX, s.EarthY, fESx, fESy);
    sunPull(k.GSSM, s.MoonX, s.MoonY, fMSunx, fMSuny);
    if (sat) {
        double fSSx, fSSy;
        sunPull(k.GSS, s.SatX, s.SatY, fSSx, fSSy);
        s.FgMS = k.GSM / (dxMS * dxMS + dyMS * dyMS);
        s.FgES = k.GES / (dxES * dxES + dyES * dyES);
        // fMS pulls the Moon toward the satellite and fSE pulls the satellite toward the Earth,
        // and each pair's other body gets the opposite force.
        const double fMSx = -s.FgMS * dxMS / s.DistMS, fMSy = -s.FgMS * dyMS / s.DistMS;
        const double fSEx = s.FgES * dxES / s.DistES, fSEy = s.FgES * dyES / s.DistES;
        s.SatFx = (fSEx - fMSx) + fSSx;
        s.SatFy = (fSEy - fMSy) + fSSy;
        s.EarthFx = (-fMEx - fSEx) + fESx;
        s.EarthFy = (-fMEy - fSEy) + fESy;
        s.MoonFx = (fMEx + fMSx) + fMSunx;
        s.MoonFy = (fMEy + fMSy) + fMSuny;
        s.SatAx = s.SatFx / s.MassSat;
        s.SatAy = s.SatFy / s.MassSat;
    } else {
        // Without the satellite, its forces and accelerations keep their last values.
        s.EarthFx = -fMEx + fESx;
        s.EarthFy = -fMEy + fESy;
        s.MoonFx = fMEx + fMSunx;
        s.MoonFy = fMEy + fMSuny;
    }
    // These accelerations feed the next step's position and velocity update.
    s.EarthAx = s.EarthFx / s.MassEarth;
    s.EarthAy = s.EarthFy / s.MassEarth;
    s.MoonAx = s.MoonFx / s.MassMoon;
    s.MoonAy = s.MoonFy / s.MassMoon;
    s.StepCount = s.StepCount.value + 1;
}

}  // namespace halvex::test
