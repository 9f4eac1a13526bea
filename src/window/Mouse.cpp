// Mouse gestures on the scene: dragging the bodies, panning the view with the Earth, pointing a velocity.
#include <cmath>
#include <string>

#include "core/Core.h"
#include "display/Display.h"
#include "display/Mapping.h"
#include "window/Window.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex {

namespace {

Gesture& CurrentGesture() { return F().state.gesture; }

// The body's world point from its picture's centre (the drawing's mapping inverted). A point that
// is not finite stops here, keeping what was already stored.
bool TakeWorldPoint(const tk::Control& picture, double& bodyX, double& bodyY) {
    const double x = WorldX(CentreX(picture));
    if (!std::isfinite(x)) return false;
    bodyX = x;
    const double y = WorldY(CentreY(picture));
    if (!std::isfinite(y)) return false;
    bodyY = y;
    return true;
}

// One geometry assignment in single precision; false when the value or the toolkit refuses it.
bool Assign(tk::Control& c, void (tk::Control::*set)(float), double value) {
    float v;
    if (!ToSingle(value, v)) return false;
    try {
        (c.*set)(v);
    } catch (const tk::Failure&) {
        return false;
    }
    return true;
}

// Moves the picture so that the point grabbed at the press stays under the pointer, even when the run
// loop has placed the picture elsewhere since the last move.
bool Follow(tk::Control& picture, float x, float y) {
    return Assign(picture, &tk::Control::setLeft, static_cast<double>(picture.Left()) - S.GrabX + x) &&
           Assign(picture, &tk::Control::setTop, static_cast<double>(picture.Top()) - S.GrabY + y);
}

void Grab(float x, float y) {
    S.DragActive = true;
    S.GrabX = x;
    S.GrabY = y;
}

void RecomputeAndRefresh() {
    ComputeForces();
    S.EditingParam = -1;
    UpdateDisplays();
}

// Pointing: the chosen body's velocity is the pointer's offset from its picture's centre, 1 m/s per
// twip, y upward. Nothing chosen yet, or a pan last, sets nothing. False ends the handler.
bool PointVelocity(float x, float y) {
    const Gesture& g = CurrentGesture();
    Form& f = F();
    tk::Control* picture = nullptr;
    double *vx = nullptr, *vy = nullptr;
    if (g.DragTarget == "Earth") {
        picture = f.Earth, vx = &S.EarthVx, vy = &S.EarthVy;
    } else if (g.DragTarget == "Moon") {
        picture = f.Moon, vx = &S.MoonVx, vy = &S.MoonVy;
    } else if (g.DragTarget == "Sat") {
        picture = f.Satellite, vx = &S.SatVx, vy = &S.SatVy;
    } else {
        return true;
    }
    const float velocityX = x - CentreX(*picture);
    if (!std::isfinite(velocityX)) return false;
    *vx = velocityX;
    const float velocityY = CentreY(*picture) - y;
    if (!std::isfinite(velocityY)) return false;
    *vy = velocityY;
    return true;
}

// Distance in twips from the pointer to a picture's centre; not finite when the centre is not.
double DistanceTo(const tk::Control& picture, float x, float y) {
    const double dx = static_cast<double>(x) - CentreX(picture);
    const double dy = static_cast<double>(y) - CentreY(picture);
    return std::sqrt(dx * dx + dy * dy);
}

void DragRelease(tk::Control& picture, double& bodyX, double& bodyY) {
    const bool placed = TakeWorldPoint(picture, bodyX, bodyY);
    // The release always ends the gesture, or the picture would follow a pointer with no button held.
    S.DragActive = false;
    if (placed) RecomputeAndRefresh();
}

void DragMove(tk::Control& picture, double& bodyX, double& bodyY, float x, float y) {
    if (!S.DragActive) return;
    if (!Follow(picture, x, y) || !TakeWorldPoint(picture, bodyX, bodyY)) return;
    RecomputeAndRefresh();
}

}  // namespace

// The background: choose the strictly nearest body, then point its velocity.
void Form_MouseDown(int, int, float x, float y) {
    Form& f = F();
    const double dMoon = DistanceTo(*f.Moon, x, y);
    const double dEarth = DistanceTo(*f.Earth, x, y);
    // A disabled satellite's hidden picture is never measured.
    const double dSat = bool(S.SatelliteEnabled) ? DistanceTo(*f.Satellite, x, y) : 1E+50;
    if (!std::isfinite(dMoon) || !std::isfinite(dEarth) || !std::isfinite(dSat)) return;
    // Strict comparisons: on a tie none holds and the last choice stays.
    Gesture& g = CurrentGesture();
    if (dMoon < dEarth && dMoon < dSat) g.DragTarget = "Moon";
    if (dEarth < dMoon && dEarth < dSat) g.DragTarget = "Earth";
    if (dSat < dEarth && dSat < dMoon) g.DragTarget = "Sat";
    if (!PointVelocity(x, y)) return;
    UpdateDisplays();
}

void Form_MouseMove(int button, int, float x, float y) {
    if (button == 0) return;
    if (!PointVelocity(x, y)) return;
    UpdateDisplays();
}

void Form_MouseUp(int, int, float x, float y) {
    if (!PointVelocity(x, y)) return;
    UpdateDisplays();
}

// The Earth: a drag, or with Shift alone a pan that carries the origin along and keeps the world still.
void Earth_MouseDown(int, int shift, float x, float y) {
    Gesture& g = CurrentGesture();
    if (shift == 1) {
        const tk::Image& earth = *F().Earth;
        g.DragTarget = "Origin";
        const double offsetX = earth.Left() - S.OriginX;
        const double offsetY = earth.Top() - S.OriginY;
        if (!std::isfinite(offsetX) || !std::isfinite(offsetY)) return;
        g.PanOffsetX = offsetX;
        g.PanOffsetY = offsetY;
        g.PanEarthX = S.EarthX;
        g.PanEarthY = S.EarthY;
        // The run stops before anything moves; its loop ends after the current pass.
        if (S.Running) {
            S.Running = false;
            g.ResumeAfterPan = true;
            Start_Click();
        } else {
            g.ResumeAfterPan = false;
        }
    } else {
        g.DragTarget = "Earth";
    }
    Grab(x, y);
}

void Earth_MouseMove(int, int, float x, float y) {
    if (!S.DragActive) return;
    const Gesture& g = CurrentGesture();
    tk::Image& earth = *F().Earth;
    if (g.DragTarget == "Earth") {
        if (!Follow(earth, x, y) || !TakeWorldPoint(earth, S.EarthX, S.EarthY)) return;
    } else if (g.DragTarget == "Origin") {
        if (!Follow(earth, x, y)) return;
        S.EarthX = g.PanEarthX;
        S.EarthY = g.PanEarthY;
        const double originX = earth.Left() - g.PanOffsetX;
        if (!std::isfinite(originX)) return;
        S.OriginX = originX;
        const double originY = earth.Top() - g.PanOffsetY;
        if (!std::isfinite(originY)) return;
        S.OriginY = originY;
        DrawIdealOrbit();
    }
    RecomputeAndRefresh();
}

void Earth_MouseUp(int, int, float, float) {
    const Gesture& g = CurrentGesture();
    S.DragActive = false;
    if (g.DragTarget == "Origin") {
        S.EarthX = g.PanEarthX;
        S.EarthY = g.PanEarthY;
        // Resumes from the latest record; the run goes on inside this handler until it is paused.
        if (g.ResumeAfterPan) Start_Click();
    } else {
        // The forces are deliberately left as the last move computed them.
        if (!TakeWorldPoint(*F().Earth, S.EarthX, S.EarthY)) return;
    }
    UpdateDisplays();
}

// The Moon and the satellite: plain drags that never touch the pointing choice.
void Moon_MouseDown(int, int, float x, float y) { Grab(x, y); }
void Moon_MouseMove(int, int, float x, float y) { DragMove(*F().Moon, S.MoonX, S.MoonY, x, y); }
void Moon_MouseUp(int, int, float, float) { DragRelease(*F().Moon, S.MoonX, S.MoonY); }
void Satellite_MouseDown(int, int, float x, float y) { Grab(x, y); }
void Satellite_MouseMove(int, int, float x, float y) { DragMove(*F().Satellite, S.SatX, S.SatY, x, y); }
void Satellite_MouseUp(int, int, float, float) { DragRelease(*F().Satellite, S.SatX, S.SatY); }

}  // namespace halvex
