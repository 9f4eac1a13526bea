// Sizes and places the pictures of the bodies and the Sun, and the ideal-orbit circle, by the mapping.
#include "display/Display.h"
#include "display/Mapping.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex {

namespace {

// Makes the control a square of the given side (twips) centred on a window point. Everything is worked
// out before anything is assigned: a value that is not finite or beyond single precision (a scale of 0,
// a negative size) leaves the control exactly as it was, never with its new size at its old place.
void PlaceSquare(tk::Control& c, double side, double centreX, double centreY) {
    float s = 0, left = 0, top = 0;
    if (!ToSingle(side, s) || s < 0) return;
    // The half size is that of the single-precision side the control will hold.
    if (!ToSingle(centreX - static_cast<double>(s) / 2, left)) return;
    if (!ToSingle(centreY - static_cast<double>(s) / 2, top)) return;
    try {
        c.Move(left, top, s, s);
        // Should the toolkit ever adjust a size, keep the centre on the mapped point with what it reports.
        if (c.Width() != s || c.Height() != s) {
            float l2 = 0, t2 = 0;
            if (ToSingle(centreX - static_cast<double>(c.Width()) / 2, l2) &&
                ToSingle(centreY - static_cast<double>(c.Height()) / 2, t2)) {
                c.Move(l2, t2, c.Width(), c.Height());
            }
        }
    } catch (const tk::Failure&) {
        // Refused by the toolkit: the picture stays where it was, and the caller goes on.
    }
}

// A body's picture: 2 x radius x magnification wide at the current scale, centred on its world point.
void PlaceBody(tk::Control& picture, double magnification, double radius, double x, double y) {
    const double side = magnification * radius * 2 / S.ScreenScale;
    PlaceSquare(picture, side, WindowX(x), WindowY(y));
}

}  // namespace

void DrawEarth() { PlaceBody(*F().Earth, S.PlanetScale, S.RadiusEarth, S.EarthX, S.EarthY); }

void DrawMoon() { PlaceBody(*F().Moon, S.PlanetScale, S.RadiusMoon, S.MoonX, S.MoonY); }

void DrawSatellite() {
    if (!bool(S.SatelliteEnabled)) return;
    PlaceBody(*F().Satellite, S.SatelliteScale, S.RadiusSat, S.SatX, S.SatY);
}

void DrawSun() {
    if (!S.SunEnabled) return;
    // The Sun is always drawn at its true size.
    PlaceSquare(*F().Sun, S.RadiusSun * 2 / S.ScreenScale, WindowX(S.SunX), WindowY(S.SunY));
}

void DrawIdealOrbit() {
    // Centred on the world origin, not on the Earth.
    PlaceSquare(*F().IdealOrbit, static_cast<double>(S.IdealOrbitRadius) * 2 / S.ScreenScale, S.OriginX, S.OriginY);
}

}  // namespace halvex
