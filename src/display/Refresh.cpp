// UpdateDisplays: the one refresh of every read-out, parameter box, picture, vector and trail dot.
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/ParameterBoxes.h"
#include "display/Display.h"
#include "display/Mapping.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"

namespace halvex {

namespace {

constexpr double SecondsPerDay = 86164;      // a sidereal day
constexpr double SecondsPerYear = 31557600;  // 365.25 days of 86400 s

// The text last made for one read-out and the value it was made from. This runs once per pass of the
// run loop, and most values (masses, radii, G, the Sun) stay the same from pass to pass, so a value
// is formatted again only when its bits change. Texts are made in place: a pass allocates nothing.
struct Shown {
    std::uint64_t bits = 0;
    bool valid = false;
    tk::FixedText text;
    QString longText;  // a "0.00" text too long to make in place (beyond 1E+15)
    bool isLong = false;
};

template <bool (*Format)(double, tk::FixedText&)>
Shown& Text(Shown& shown, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    if (shown.valid && shown.bits == bits) return shown;
    shown.bits = bits;
    shown.valid = true;
    shown.isLong = false;
    if (Format(v, shown.text)) return shown;
    if (std::isfinite(v)) {  // only "0.00" can be too long to make in place
        shown.longText = tk::Format2(v);
        shown.isLong = true;
        return shown;
    }
    // A value that overflowed says so in its own read-out; the rest of the refresh goes on.
    constexpr std::string_view overflow = "Overflow";
    overflow.copy(shown.text.chars, overflow.size());
    shown.text.size = overflow.size();
    return shown;
}

void Put(tk::Label& label, const Shown& shown) {
    if (shown.isLong)
        label.setCaption(shown.longText);
    else
        label.setCaptionLatin1(shown.text.view());
}

std::string_view Sci(Shown& shown, double v) { return Text<tk::FormatSci>(shown, v).text.view(); }

// Every read-out's last text, one slot each.
// clang-format off
enum Slot {
    Seconds, Days, Years, SpeedE, SpeedM, SpeedS, Rme, Res, Rms, FgEm, FgEs, FgMs,
    PeEm, PeEs, PeMs, KeE, KeM, KeS, SlotCount
};
// clang-format on
Shown boxShown[24];
Shown labelShown[SlotCount];

void Show(tk::Label& label, Slot slot, double v) { label.setCaptionLatin1(Sci(labelShown[slot], v)); }

double Speed(double vx, double vy) { return std::sqrt(vx * vx + vy * vy); }

double Kinetic(double mass, double speed) { return (mass * 0.5) * (speed * speed); }

// Zero when the two surfaces touch. A pair at distance 0, or whose radii add up to 0, keeps the energy
// it had: neither ends the refresh.
void Potential(double& pe, double massA, double massB, double dist, double radiusA, double radiusB) {
    const double touching = radiusA + radiusB;
    if (dist == 0 || touching == 0) return;
    pe = ((-S.G * massA) * massB) * (1 / dist - 1 / touching);
}

void ElapsedTime(const Form& f) {
    const double t = static_cast<double>(S.TimeStep) * static_cast<double>(S.StepCount);
    Put(*f.ElapsedSeconds, Text<tk::ScreenNumber>(labelShown[Seconds], t));
    Put(*f.ElapsedDays, Text<tk::Format2>(labelShown[Days], t / SecondsPerDay));
    Put(*f.ElapsedYears, Text<tk::Format2>(labelShown[Years], t / SecondsPerYear));
}

// Writes every box but the one EditingParam names, when that box is still being typed in: it has the focus
// and holds the user's own text. Such a box keeps its text through the run's refreshes, or the next key
// would be added to the display format's text; the refresh hands its index on to the next one. It shows
// the value again at the first refresh after Enter or after it lost the focus, and at once after a caller
// that set the state (and so EditingParam to -1). Otherwise the box of a key just released is left alone
// for that one refresh: a constant one always, a moving one only while no run moves it.
// Returns the index of the box still being typed in, -1 for none.
int ParameterBoxes(const Form& f) {
    int& handedOn = F().state.TypedParameterBox;
    int typing = -1;
    for (int k = 0; k < 24; ++k) {
        tk::TextBox& box = *f.SimPar[k];
        bool leave = false;
        if (S.EditingParam == k) {
            if (box.HasFocus() && box.Edited()) {
                leave = true;
                typing = k;
            } else {
                leave = k != handedOn && !(ParameterBoxTable[k].moving && S.Running);
            }
        }
        if (!leave) box.setTextLatin1(Sci(boxShown[k], S.*ParameterBoxTable[k].value));
    }
    handedOn = typing;
    return typing;
}

void SatelliteSpeed(const Form& f) {
    S.SatSpeed = Speed(S.SatVx, S.SatVy);
    Show(*f.VxySLabel, SpeedS, S.SatSpeed);
}

void AnalysisTools(const Form& f) {
    Show(*f.RmeLabel, Rme, S.DistEM);
    Show(*f.FgEMLabel, FgEm, S.FgEM);
    Show(*f.KEeLabel, KeE, Kinetic(S.MassEarth, S.EarthSpeed));
    Show(*f.KEmLabel, KeM, Kinetic(S.MassMoon, S.MoonSpeed));
    // The potential energies are shown whether or not the satellite is enabled.
    Potential(S.PEem, S.MassMoon, S.MassEarth, S.DistEM, S.RadiusEarth, S.RadiusMoon);
    Show(*f.PEemLabel, PeEm, S.PEem);
    Potential(S.PEes, S.MassSat, S.MassEarth, S.DistES, S.RadiusEarth, S.RadiusSat);
    Show(*f.PEesLabel, PeEs, S.PEes);
    Potential(S.PEms, S.MassMoon, S.MassSat, S.DistMS, S.RadiusSat, S.RadiusMoon);
    Show(*f.PEmsLabel, PeMs, S.PEms);
    if (bool(S.SatelliteEnabled)) {
        SatelliteSpeed(f);
        Show(*f.ResLabel, Res, S.DistES);
        Show(*f.RmsLabel, Rms, S.DistMS);
        Show(*f.FgESLabel, FgEs, S.FgES);
        Show(*f.FgMSLabel, FgMs, S.FgMS);
        Show(*f.KEsLabel, KeS, Kinetic(S.MassSat, S.SatSpeed));
    }
}

}  // namespace

void PlaceGraphMarker() {
    const int record = S.PlaybackPos;
    if (record < 1 || static_cast<std::size_t>(record) >= S.GraphXValues.size() ||
        static_cast<std::size_t>(record) >= S.GraphYValues.size())
        return;
    tk::Shape& mark = *F().GMark;
    const double x = (S.GraphXValues[record] - S.GraphXMin) * S.GraphScaleX - static_cast<double>(mark.Width()) / 2;
    const double y = (S.GraphYOrigin - (S.GraphYValues[record] - S.GraphYMin) * S.GraphScaleY) -
                     static_cast<double>(mark.Height()) / 2;
    float left = 0, top = 0;
    if (!ToSingle(x, left) || !ToSingle(y, top)) return;
    try {
        mark.Move(left, top, mark.Width(), mark.Height());
    } catch (const tk::Failure&) {
        // The marker stays where it was.
    }
}

void UpdateDisplays() {
    const Form& f = F();
    try {
        ElapsedTime(f);
        S.EditingParam = static_cast<std::int16_t>(ParameterBoxes(f));

        S.EarthSpeed = Speed(S.EarthVx, S.EarthVy);
        Show(*f.VxyELabel, SpeedE, S.EarthSpeed);
        S.MoonSpeed = Speed(S.MoonVx, S.MoonVy);
        Show(*f.VxyMLabel, SpeedM, S.MoonSpeed);
        if (bool(S.SatelliteEnabled)) SatelliteSpeed(f);

        DrawEarth();
        DrawMoon();
        DrawSatellite();
        DrawSun();
        DrawVectors();
        LeaveTrails();

        // Panels that are closed cost nothing.
        if (f.AnalyticalToolsFrame->Visible()) AnalysisTools(f);
        if (f.OrbitAnalysisFrame->Visible()) PlaceGraphMarker();
    } catch (const tk::Failure&) {
        // A refresh that cannot go on ends quietly; what it has shown stays until the next one.
    }
}

}  // namespace halvex
