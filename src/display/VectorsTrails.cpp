// Velocity and force vectors drawn from the bodies' centres, trail dots, and the trail controls.
#include <cmath>

#include "display/Display.h"
#include "display/Mapping.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex {

namespace {

// A force is drawn 1 twip per this many newtons; a velocity 1 twip per m/s.
constexpr double NewtonsPerTwip = 3E+17;

// Trail dots in the classic palette.
constexpr int MoonTrailColour = 11;   // light cyan
constexpr int EarthTrailColour = 14;  // light yellow
constexpr int SatTrailColour = 12;    // light red

// One line from (x1, y1) to (x1 + dx, y1 + dy), each end summed in double and held in single precision.
// A line is moved whole or not at all; false when an end cannot be held or the toolkit refuses it.
bool PlaceLine(tk::Line& line, float x1, float y1, double dx, double dy) {
    float x2 = 0, y2 = 0;
    if (!ToSingle(static_cast<double>(x1) + dx, x2) || !ToSingle(static_cast<double>(y1) + dy, y2)) return false;
    try {
        line.setEnds(x1, y1, x2, y2);
    } catch (const tk::Failure&) {
        return false;
    }
    return true;
}

// Lines k (horizontal velocity), k + 1 (vertical velocity) and k + 2 (net force) of one body.
// World y points up and window y down, so the vertical parts are subtracted.
bool PlaceBodyVectors(int k, const tk::Control& picture, double vx, double vy, double fx, double fy) {
    tk::Line* const* v = F().VelVector;
    const float x = CentreX(picture), y = CentreY(picture);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    return PlaceLine(*v[k], x, y, vx, 0) && PlaceLine(*v[k + 1], x, y, 0, -vy) &&
           PlaceLine(*v[k + 2], x, y, fx / NewtonsPerTwip, -(fy / NewtonsPerTwip));
}

// One dot at a picture's centre. A centre that is not finite is skipped; one off the window sets nothing.
void Dot(const tk::Control& picture, int colour) {
    const float x = CentreX(picture), y = CentreY(picture);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    F().Halvex->PSet(x, y, colour);
}

// Persistent drawing is on exactly while "Leave Trail" is ticked.
void FollowLeaveTrail() { F().Halvex->setAutoRedraw(F().LeaveTrailCheck->Value() == 1); }

}  // namespace

void DrawVectors() {
    const Form& f = F();
    if (f.ShowVectorsCheck->Value() != 1) return;
    // The first line that cannot be placed ends the drawing; the lines placed before it stay. The
    // satellite's lines follow its picture even while they are hidden.
    if (!PlaceBodyVectors(0, *f.Moon, S.MoonVx, S.MoonVy, S.MoonFx, S.MoonFy)) return;
    if (!PlaceBodyVectors(3, *f.Earth, S.EarthVx, S.EarthVy, S.EarthFx, S.EarthFy)) return;
    PlaceBodyVectors(6, *f.Satellite, S.SatVx, S.SatVy, S.SatFx, S.SatFy);
}

void LeaveTrails() {
    const Form& f = F();
    // Only a run or a playback leaves trails: dragging, typing and pointing do not.
    if (!S.Running && !S.PlaybackActive) return;
    if (f.LeaveTrailCheck->Value() != 1) return;
    Dot(*f.Moon, MoonTrailColour);
    Dot(*f.Earth, EarthTrailColour);
    if (bool(S.SatelliteEnabled)) Dot(*f.Satellite, SatTrailColour);
}

void LeaveTrailCheck_Click() { FollowLeaveTrail(); }

void ClearTrails_Click() {
    // With persistent drawing on, clearing empties the persistent image too.
    F().Halvex->setAutoRedraw(true);
    F().Halvex->Cls();
    FollowLeaveTrail();
}

}  // namespace halvex
