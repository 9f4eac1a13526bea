// One integration step of the run loop: the hot path, checked cheaply, with an exact slow path on failure.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/State.h"

namespace halvex {

// Values computed once per pass of the run loop from the current state.
struct PassValues {
    double ts = 0;  // TimeStep, s
    double h = 0;   // (TimeStep * TimeStep) / 2
    double GEM = 0, GES = 0, GSM = 0, GSE = 0, GSSM = 0, GSS = 0;
    bool sat = false;  // SatelliteEnabled at the start of the pass
    bool sun = false;  // SunEnabled
    int n = 0;         // steps in the pass
};

enum class StepOutcome : std::uint8_t {
    Continue,
    Failure,       // an arithmetic failure: values stored before it keep their new value
    QuadrantStop,  // the armed stop fired (QuadrantStopArmed already cleared)
    MoonEarth,
    EarthSun,
    MoonSun,
    SatEarth,
    SatMoon,
    SatSun,
};

// The message shown for a collision outcome.
const char* CollisionText(StepOutcome o);

// False when a pair constant overflows.
bool MakePassValues(const SimState& s, PassValues& p);

// The step evaluated operation by operation, storing as it goes and stopping at the first failing one.
// The fast step falls back on it whenever it finds anything non-finite, so partial stores come out exactly.
StepOutcome IntegrationStepChecked(SimState& s, const PassValues& p);

namespace detail {

// Independent tests joined with a bitwise and, so they do not form one long chain of dependent operations.
template <class... T>
inline bool AllFinite(T... v) {
    return (static_cast<bool>(std::isfinite(v)) & ...);
}

// Quadrant test and step count: the tail of a step once the forces are stored.
inline StepOutcome FinishStep(SimState& s) {
    if (s.QuadrantStopArmed) {
        const double dx = s.EarthX - s.MoonX;
        const double dy = s.EarthY - s.MoonY;
        if (!AllFinite(dx, dy)) return StepOutcome::Failure;
        const double px = s.QuadrantPrev[0], py = s.QuadrantPrev[1];
        // A strict change of sign only: zero belongs to neither side.
        if ((px < 0 && dx > 0) || (px > 0 && dx < 0) || (py < 0 && dy > 0) || (py > 0 && dy < 0)) {
            s.QuadrantStopArmed = false;
            return StepOutcome::QuadrantStop;
        }
        s.QuadrantPrev[0] = dx;
        s.QuadrantPrev[1] = dy;
    }
    s.StepCount = s.StepCount.value + 1;
    return StepOutcome::Continue;
}

}  // namespace detail

// One step: computes into locals, stores only when every result is finite, else lets the checked step redo it
// from the untouched state.
inline StepOutcome IntegrationStep(SimState& s, const PassValues& p) {
    const double ts = p.ts, h = p.h;
    const double t = s.StepCount.value * ts;
    const bool sat = p.sat && t >= s.SatLaunchTime;

    const double ex = (s.EarthX + s.EarthVx * ts) + s.EarthAx * h;
    const double ey = (s.EarthY + s.EarthVy * ts) + s.EarthAy * h;
    const double mx = (s.MoonX + s.MoonVx * ts) + s.MoonAx * h;
    const double my = (s.MoonY + s.MoonVy * ts) + s.MoonAy * h;
    const double evx = s.EarthVx + s.EarthAx * ts;
    const double evy = s.EarthVy + s.EarthAy * ts;
    const double mvx = s.MoonVx + s.MoonAx * ts;
    const double mvy = s.MoonVy + s.MoonAy * ts;

    const double dxEM = mx - ex, dyEM = my - ey;
    const double qEM = dxEM * dxEM + dyEM * dyEM;
    const double distEM = std::sqrt(qEM);
    const double rEM = s.RadiusEarth + s.RadiusMoon;
    const double fgEM = p.GEM / qEM;
    const double fMEx = -fgEM * dxEM / distEM;
    const double fMEy = -fgEM * dyEM / distEM;
    // Only the ends of the chains of operations are checked: a position reaches a squared length, a pair force
    // an acceleration; a squared length is checked itself because dividing by an infinity gives a finite 0.
    bool ok = detail::AllFinite(t, evx, evy, mvx, mvy, qEM, rEM);

    double dSE = 0, dSM = 0, fESunx = 0, fESuny = 0, fMSunx = 0, fMSuny = 0;
    if (p.sun) {
        const double dxSE = s.SunX - ex, dySE = s.SunY - ey;
        const double qSE = dxSE * dxSE + dySE * dySE;
        dSE = std::sqrt(qSE);
        const double dxSM = s.SunX - mx, dySM = s.SunY - my;
        const double qSM = dxSM * dxSM + dySM * dySM;
        dSM = std::sqrt(qSM);
        fESunx = p.GSE / qSE * dxSE / dSE;
        fESuny = p.GSE / qSE * dySE / dSE;
        fMSunx = p.GSSM / qSM * dxSM / dSM;
        fMSuny = p.GSSM / qSM * dySM / dSM;
        ok &= detail::AllFinite(qSE, qSM);
    }

    double sx = 0, sy = 0, svx = 0, svy = 0, distMS = 0, distES = 0, dSS = 0;
    double fgMS = 0, fgES = 0, satFx = 0, satFy = 0, satAx = 0, satAy = 0;
    double efx, efy, mfx, mfy;
    if (sat) {
        sx = (s.SatX + s.SatVx * ts) + s.SatAx * h;
        sy = (s.SatY + s.SatVy * ts) + s.SatAy * h;
        svx = s.SatVx + s.SatAx * ts;
        svy = s.SatVy + s.SatAy * ts;
        const double dxMS = mx - sx, dyMS = my - sy;
        const double qMS = dxMS * dxMS + dyMS * dyMS;
        distMS = std::sqrt(qMS);
        const double dxES = ex - sx, dyES = ey - sy;
        const double qES = dxES * dxES + dyES * dyES;
        distES = std::sqrt(qES);
        double fSSunx = 0, fSSuny = 0;
        if (p.sun) {
            const double dxSS = s.SunX - sx, dySS = s.SunY - sy;
            const double qSS = dxSS * dxSS + dySS * dySS;
            dSS = std::sqrt(qSS);
            fSSunx = p.GSS / qSS * dxSS / dSS;
            fSSuny = p.GSS / qSS * dySS / dSS;
            ok &= detail::AllFinite(qSS);
        }
        fgMS = p.GSM / qMS;
        fgES = p.GES / qES;
        const double fMSx = -fgMS * dxMS / distMS, fMSy = -fgMS * dyMS / distMS;
        const double fSEx = fgES * dxES / distES, fSEy = fgES * dyES / distES;
        satFx = (fSEx - fMSx) + fSSunx;
        satFy = (fSEy - fMSy) + fSSuny;
        efx = (-fMEx - fSEx) + fESunx;
        efy = (-fMEy - fSEy) + fESuny;
        mfx = (fMEx + fMSx) + fMSunx;
        mfy = (fMEy + fMSy) + fMSuny;
        satAx = satFx / s.MassSat;
        satAy = satFy / s.MassSat;
        ok &= detail::AllFinite(svx, svy, qMS, qES, satAx, satAy);
    } else {
        efx = -fMEx + fESunx;
        efy = -fMEy + fESuny;
        mfx = fMEx + fMSunx;
        mfy = fMEy + fMSuny;
    }
    const double eAx = efx / s.MassEarth, eAy = efy / s.MassEarth;
    const double mAx = mfx / s.MassMoon, mAy = mfy / s.MassMoon;
    // An overflow or a division by zero anywhere in the forces makes an acceleration non-finite.
    ok &= detail::AllFinite(eAx, eAy, mAx, mAy);
    if (!ok) [[unlikely]]
        return IntegrationStepChecked(s, p);

    // The motion and the distances reached before a collision test stay in the state.
    auto storeMotion = [&] {
        s.EarthX = ex, s.EarthY = ey, s.MoonX = mx, s.MoonY = my;
        s.EarthVx = evx, s.EarthVy = evy, s.MoonVx = mvx, s.MoonVy = mvy;
        if (sat) {
            s.SatX = sx, s.SatY = sy, s.SatVx = svx, s.SatVy = svy;
        }
        s.DistEM = distEM;
    };
    bool hit = distEM < rEM;
    if (p.sun) hit = hit || dSE < s.RadiusSun || dSM < s.RadiusSun;
    if (sat) hit = hit || distES < s.RadiusEarth || distMS < s.RadiusMoon || (p.sun && dSS < s.RadiusSun);
    if (hit) [[unlikely]] {
        storeMotion();
        if (distEM < rEM) return StepOutcome::MoonEarth;
        if (p.sun && dSE < s.RadiusSun) return StepOutcome::EarthSun;
        if (p.sun && dSM < s.RadiusSun) return StepOutcome::MoonSun;
        s.DistMS = distMS, s.DistES = distES;
        if (distES < s.RadiusEarth) return StepOutcome::SatEarth;
        if (distMS < s.RadiusMoon) return StepOutcome::SatMoon;
        return StepOutcome::SatSun;
    }

    storeMotion();
    s.FgEM = fgEM;
    if (sat) {
        s.DistMS = distMS, s.DistES = distES;
        s.FgMS = fgMS, s.FgES = fgES;
        s.SatFx = satFx, s.SatFy = satFy;
        s.SatAx = satAx, s.SatAy = satAy;
    }
    s.EarthFx = efx, s.EarthFy = efy, s.MoonFx = mfx, s.MoonFy = mfy;
    s.EarthAx = eAx, s.EarthAy = eAy, s.MoonAx = mAx, s.MoonAy = mAy;
    return detail::FinishStep(s);
}

}  // namespace halvex
