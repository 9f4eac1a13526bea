// Per-pass values, collision messages and the step evaluated operation by operation.
#include "core/Checked.h"
#include "core/Step.h"

namespace halvex {

using namespace detail;

// Any outcome that is not a collision, such as Continue, Failure or QuadrantStop, gives an empty
// string.
const char* CollisionText(StepOutcome o) {
    switch (o) {
        case StepOutcome::MoonEarth: return "Moon crashes into Earth! Boom!";
        case StepOutcome::EarthSun: return "Earth crashes into Sun! Boom!";
        case StepOutcome::MoonSun: return "Moon crashes into Sun! Boom!";
        case StepOutcome::SatEarth: return "Satellite crashes into Earth! Boom!";
        case StepOutcome::SatMoon: return "Satellite crashes into Moon! Boom!";
        case StepOutcome::SatSun: return "Satellite crashes into Sun! Boom!";
        default: return "";
    }
}

// Timing and flags are copied first, so when an ArithmeticFailure from the pair products makes the
// call return false, p is already partly filled.
bool MakePassValues(const SimState& s, PassValues& p) {
    p.ts = s.TimeStep.value;
    p.h = (p.ts * p.ts) / 2;
    p.sat = static_cast<bool>(s.SatelliteEnabled);
    p.sun = s.SunEnabled;
    // StepsPerUpdate is held as a 16-bit integer already, so its conversion to the step count cannot fail.
    p.n = s.StepsPerUpdate.value;
    try {
        const Checked G{s.G}, mE{s.MassEarth}, mM{s.MassMoon}, mS{s.MassSat}, mSun{s.MassSun};
        p.GEM = ((G * mE) * mM).v;
        // Satellite and Sun constants are computed only for bodies enabled at the start of the
        // pass; otherwise those fields keep what p held, which is 0 in a fresh PassValues.
        if (p.sat) {
            p.GES = ((G * mE) * mS).v;
            p.GSM = ((G * mS) * mM).v;
        }
        if (p.sun) {
            p.GSE = ((G * mSun) * mE).v;
            p.GSSM = ((G * mSun) * mM).v;
            p.GSS = ((G * mSun) * mS).v;
        }
    } catch (const ArithmeticFailure&) {
        return false;
    }
    return true;
}

namespace {

// Position then velocity of one body, each stored as soon as it is computed.
struct Motion {
    Checked ts, h;
    void position(double& x, double& y, double vx, double vy, double ax, double ay) const {
        // This uses the same grouping as IntegrationStep, (x + vx·ts) + ax·h. x is stored before y
        // is computed, so a failure in y leaves x already moved.
        x = ((Checked{x} + Checked{vx} * ts) + Checked{ax} * h).v;
        y = ((Checked{y} + Checked{vy} * ts) + Checked{ay} * h).v;
    }
    void velocity(double& vx, double& vy, double ax, double ay) const {
        vx = (Checked{vx} + Checked{ax} * ts).v;
        vy = (Checked{vy} + Checked{ay} * ts).v;
    }
};

StepOutcome CheckedMotionAndForces(SimState& s, const PassValues& p) {
    const Checked ts{p.ts}, h{p.h};
    // This is the time at the start of the step, before FinishStep counts it: with ts 10 s and
    // StepCount 5, t is 50, so a satellite launching at 60 s stays put.
    const Checked t = Checked{s.StepCount.value} * ts;
    const bool sat = p.sat && t.v >= s.SatLaunchTime;
    const Motion move{ts, h};

    // Positions of the Earth and the Moon first, then their velocities, all with the old accelerations.
    move.position(s.EarthX, s.EarthY, s.EarthVx, s.EarthVy, s.EarthAx, s.EarthAy);
    move.position(s.MoonX, s.MoonY, s.MoonVx, s.MoonVy, s.MoonAx, s.MoonAy);
    // Velocities come after both positions because the positions read the old velocities.
    move.velocity(s.EarthVx, s.EarthVy, s.EarthAx, s.EarthAy);
    move.velocity(s.MoonVx, s.MoonVy, s.MoonAx, s.MoonAy);
    if (sat) {
        move.position(s.SatX, s.SatY, s.SatVx, s.SatVy, s.SatAx, s.SatAy);
        move.velocity(s.SatVx, s.SatVy, s.SatAx, s.SatAy);
    }

    Geometry g;
    g.EM = Offset(s.EarthX, s.EarthY, s.MoonX, s.MoonY);
    // Distances are stored as soon as they are known, so a collision return leaves them new while
    // forces and accelerations keep the previous step's values.
    s.DistEM = g.EM.d.v;
    // Collisions are tested in the fast step's order (Earth-Moon, Earth-Sun, Moon-Sun, then the
    // satellite's), so both paths report the same first one.
    if (g.EM.d.v < (Checked{s.RadiusEarth} + Checked{s.RadiusMoon}).v) return StepOutcome::MoonEarth;

    if (p.sun) {
        g.SE = Offset(s.EarthX, s.EarthY, s.SunX, s.SunY);
        g.SM = Offset(s.MoonX, s.MoonY, s.SunX, s.SunY);
        if (g.SE.d.v < s.RadiusSun) return StepOutcome::EarthSun;
        if (g.SM.d.v < s.RadiusSun) return StepOutcome::MoonSun;
    }

    if (sat) {
        g.MS = Offset(s.SatX, s.SatY, s.MoonX, s.MoonY);
        s.DistMS = g.MS.d.v;
        g.ES = Offset(s.SatX, s.SatY, s.EarthX, s.EarthY);
        s.DistES = g.ES.d.v;
        if (s.DistES < s.RadiusEarth) return StepOutcome::SatEarth;
        if (s.DistMS < s.RadiusMoon) return StepOutcome::SatMoon;
        if (p.sun) {
            g.SS = Offset(s.SatX, s.SatY, s.SunX, s.SunY);
            if (g.SS.d.v < s.RadiusSun) return StepOutcome::SatSun;
        }
    }

    const PairConstants k{Checked{p.GEM}, Checked{p.GES},  Checked{p.GSM},
                          Checked{p.GSE}, Checked{p.GSSM}, Checked{p.GSS}};
    // An ArithmeticFailure here reaches IntegrationStepChecked's catch like any above.
    StoreForces(s, g, k, sat, p.sun);
    return StepOutcome::Continue;
}

}  // namespace

StepOutcome IntegrationStepChecked(SimState& s, const PassValues& p) {
    try {
        const StepOutcome o = CheckedMotionAndForces(s, p);
        // A collision and a failure both return before FinishStep, so StepCount advances only
        // after a step that completed.
        if (o != StepOutcome::Continue) return o;
    } catch (const ArithmeticFailure&) {
        return StepOutcome::Failure;
    }
    return FinishStep(s);
}

}  // namespace halvex
