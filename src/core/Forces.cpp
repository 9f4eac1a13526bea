// The gravitational forces and accelerations, from the current positions, masses, G and the body flags.
#include "core/Checked.h"
#include "core/Core.h"

namespace halvex {

namespace detail {

// Each Checked step throws on a zero divisor or a non-finite result, so the stores made before it
// stay and every later field keeps its earlier value; FgEM is stored first of all.
void StoreForces(SimState& s, const Geometry& g, const PairConstants& k, bool sat, bool sun) {
    const Checked zero{0};
    const Checked fgEM = k.GEM / g.EM.q;
    s.FgEM = fgEM.v;
    // Force on the Moon from the Earth, pointing at the Earth.
    const Checked fMEx = -fgEM * g.EM.dx / g.EM.d;
    const Checked fMEy = -fgEM * g.EM.dy / g.EM.d;

    // With the Sun off these stay zero, so adding them leaves the Earth and Moon forces as the
    // pair terms give them.
    Checked fESunx = zero, fESuny = zero, fMSunx = zero, fMSuny = zero;
    if (sun) {
        fESunx = k.GSE / g.SE.q * g.SE.dx / g.SE.d;
        fESuny = k.GSE / g.SE.q * g.SE.dy / g.SE.d;
        fMSunx = k.GSSM / g.SM.q * g.SM.dx / g.SM.d;
        fMSuny = k.GSSM / g.SM.q * g.SM.dy / g.SM.d;
    }

    // Only with the satellite taking part are FgMS, FgES and the satellite's force and
    // acceleration stored; otherwise they keep their earlier values.
    if (sat) {
        Checked fSSunx = zero, fSSuny = zero;
        if (sun) {
            fSSunx = k.GSS / g.SS.q * g.SS.dx / g.SS.d;
            fSSuny = k.GSS / g.SS.q * g.SS.dy / g.SS.d;
        }
        const Checked fgMS = k.GSM / g.MS.q;
        s.FgMS = fgMS.v;
        const Checked fgES = k.GES / g.ES.q;
        s.FgES = fgES.v;
        const Checked fMSx = -fgMS * g.MS.dx / g.MS.d;
        const Checked fMSy = -fgMS * g.MS.dy / g.MS.d;
        // ES runs from the satellite to the Earth, so this pulls the satellite toward the Earth,
        // and the Earth takes the opposite; fMS is the Moon's pull toward the satellite,
        // subtracted for the satellite.
        const Checked fSEx = fgES * g.ES.dx / g.ES.d;
        const Checked fSEy = fgES * g.ES.dy / g.ES.d;
        s.SatFx = ((fSEx - fMSx) + fSSunx).v;
        s.SatFy = ((fSEy - fMSy) + fSSuny).v;
        s.EarthFx = ((-fMEx - fSEx) + fESunx).v;
        s.EarthFy = ((-fMEy - fSEy) + fESuny).v;
        s.MoonFx = ((fMEx + fMSx) + fMSunx).v;
        s.MoonFy = ((fMEy + fMSy) + fMSuny).v;
        s.SatAx = (Checked{s.SatFx} / Checked{s.MassSat}).v;
        s.SatAy = (Checked{s.SatFy} / Checked{s.MassSat}).v;
    } else {
        s.EarthFx = (-fMEx + fESunx).v;
        s.EarthFy = (-fMEy + fESuny).v;
        s.MoonFx = (fMEx + fMSunx).v;
        s.MoonFy = (fMEy + fMSuny).v;
    }
    // A zero MassEarth throws here, leaving both Earth accelerations and the Moon's unchanged.
    s.EarthAx = (Checked{s.EarthFx} / Checked{s.MassEarth}).v;
    s.EarthAy = (Checked{s.EarthFy} / Checked{s.MassEarth}).v;
    s.MoonAx = (Checked{s.MoonFx} / Checked{s.MassMoon}).v;
    s.MoonAy = (Checked{s.MoonFy} / Checked{s.MassMoon}).v;
}

}  // namespace detail

void ComputeForces() {
    using namespace detail;
    SimState& s = S;
    // For example, the Earth and the Moon at one point give EM.q = 0, so k.GEM / g.EM.q throws and
    // no force is stored.
    try {
        const Checked G{s.G}, mE{s.MassEarth}, mM{s.MassMoon}, mS{s.MassSat}, mSun{s.MassSun};
        PairConstants k;
        k.GEM = (G * mE) * mM;
        k.GES = (G * mE) * mS;
        k.GSM = (G * mS) * mM;
        k.GSE = (G * mSun) * mE;
        k.GSSM = (G * mSun) * mM;
        k.GSS = (G * mSun) * mS;

        // Every pair's distance, whatever the flags: the satellite's distances follow it even while disabled.
        Geometry g;
        // Each distance is stored as soon as its pair is measured, so a later failure still leaves
        // the earlier distances updated.
        g.EM = Offset(s.EarthX, s.EarthY, s.MoonX, s.MoonY);
        s.DistEM = g.EM.d.v;
        g.ES = Offset(s.SatX, s.SatY, s.EarthX, s.EarthY);
        s.DistES = g.ES.d.v;
        g.MS = Offset(s.SatX, s.SatY, s.MoonX, s.MoonY);
        s.DistMS = g.MS.d.v;
        // The Sun pairs are measured even with the Sun off, so an overflowing Sun offset ends the
        // whole computation.
        g.SE = Offset(s.EarthX, s.EarthY, s.SunX, s.SunY);
        g.SM = Offset(s.MoonX, s.MoonY, s.SunX, s.SunY);
        g.SS = Offset(s.SatX, s.SatY, s.SunX, s.SunY);

        StoreForces(s, g, k, static_cast<bool>(s.SatelliteEnabled), s.SunEnabled);
    } catch (const ArithmeticFailure&) {
        // Silent: the caller goes on with whatever was stored before the failure.
    }
}

}  // namespace halvex
