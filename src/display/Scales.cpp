// The screen, planet and satellite scales, zooming by dragging on the legend strip, and the layout of the
// strip, its icons and the panels docked to it.
#include <QString>
#include <cfloat>
#include <cmath>

#include "core/State.h"
#include "display/Display.h"
#include "display/Docking.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"

namespace halvex {

namespace {

using docking::Margin;
using docking::StripBottomMargin;
using docking::StripGap;
constexpr double BarMetres = 100000000.0;  // what the scale bar stands for at factor 1
constexpr double BarKilometres = 100000.0;

// The factor has no variable of its own: the Scales panel's read-out is its only store.
double ScreenFactor() { return tk::Val(F().ScreenScaleLabel->Caption()); }

// Everything drawn at the old scale is drawn again; trail dots cannot be rescaled, so they go.
void RescaleRedraw() {
    ClearTrails_Click();
    DrawMoon();
    DrawEarth();
    DrawSatellite();
    DrawSun();
    DrawVectors();
    ArrangeLegendAndPanels();
    DrawIdealOrbit();
}

// The scale at which the bar, starting at the margin and standing for the factor's length, ends at x.
// Callers make sure that x lies beyond the margin, so the divisor is positive.
void ZoomTo(float x) {
    const double s = ScreenFactor();
    const float length = x - Margin;
    S.ScreenScale = s * BarMetres / length;
    RescaleRedraw();
}

// The bar's end for factor s, or false when the current scale gives none that can be drawn (a preset may
// hold a zero, infinite or absurdly small scale).
bool BarEnd(double s, float& end) {
    if (S.ScreenScale == 0 || !std::isfinite(S.ScreenScale)) return false;
    const double e = Margin + s * BarMetres / S.ScreenScale;
    if (!std::isfinite(e) || std::fabs(e) > FLT_MAX) return false;
    end = static_cast<float>(e);
    return true;
}

}  // namespace

void ScreenScaleScroll_Change() {
    Form& f = F();
    const int v = f.ScreenScaleScroll->Value();
    if (v < 11) {
        f.ScreenScaleLabel->setCaption(tk::ScreenNumber(v / 10.0));
        S.ScreenScale = S.DefaultScreenScale * v / 10;
    } else {
        // Above 1 the factor goes in whole steps: 10 -> 1, 11 -> 2.
        f.ScreenScaleLabel->setCaption(QString::number(v - 9));
        S.ScreenScale = S.DefaultScreenScale * (v - 9);
    }
    RescaleRedraw();
}

// The view follows the scroll box while it is dragged.
void ScreenScaleScroll_Scroll() { ScreenScaleScroll_Change(); }

void PlanetScaleScroll_Change() {
    Form& f = F();
    const int v = f.PlanetScaleScroll->Value();
    f.PlanetScaleLabel->setCaption(QString::number(v));
    S.PlanetScale = static_cast<std::int16_t>(v);
    DrawEarth();
    DrawMoon();
    DrawSatellite();
    DrawSun();
}

void PlanetScaleScroll_Scroll() { PlanetScaleScroll_Change(); }

void SatelliteScaleScroll_Change() {
    Form& f = F();
    const int v = f.SatelliteScaleScroll->Value();
    f.SatelliteScaleLabel->setCaption(QString::number(v));
    S.SatelliteScale = static_cast<std::int16_t>(v);
    DrawSatellite();
}

void SatelliteScaleScroll_Scroll() { SatelliteScaleScroll_Change(); }

void InitialScaleConditions_Click() {
    Form& f = F();
    f.ScreenScaleScroll->setValue(10);  // runs the bar's handler only when it stood elsewhere
    // A strip zoom may have left the scale off the factor, so the default is set whether or not it ran.
    S.ScreenScale = S.DefaultScreenScale;
    f.PlanetScaleScroll->setValue(10);
    f.SatelliteScaleScroll->setValue(10);
    // The same origin as a resize gives.
    S.OriginX = f.Halvex->Width() / 2;
    S.OriginY = f.Halvex->Height() * 3 / 5;
    DrawIdealOrbit();
    ArrangeLegendAndPanels();
    UpdateDisplays();
}

void LegendFrame_MouseDown(int, int, float x, float) {
    S.DragActive = true;
    if (x > Margin) ZoomTo(x);
}

void LegendFrame_MouseMove(int, int, float x, float) {
    if (S.DragActive && x > Margin) ZoomTo(x);
}

void LegendFrame_MouseUp(int, int, float x, float) {
    // The drag ends first, so that nothing in the last zoom can leave it running.
    S.DragActive = false;
    if (x > Margin) ZoomTo(x);
}

void ArrangeLegendAndPanels() {
    Form& f = F();
    const float W = f.Halvex->Width();
    const float H = f.Halvex->Height();

    tk::Frame& strip = *f.LegendFrame;
    strip.setLeft(0);
    // The window's minimum size keeps this positive; a narrower window keeps the strip's last width.
    if (W - Margin >= 0) strip.setWidth(W - Margin);
    strip.setTop(H - strip.Height() - StripBottomMargin);
    const float stripWidth = strip.Width();

    // Icons from the right end leftwards, each placed by the one before it. The Sun's switch touches the
    // satellite's: the two body switches belong together.
    struct Icon {
        tk::Image* image;
        float gap;  // to the icon on its right
        float top;
    };
    const Icon icons[] = {
        {f.ClockImage, 0, -10},      {f.ScreenImage, StripGap, 0}, {f.GraphImage, StripGap, 40},
        {f.PlayImage, StripGap, 20}, {f.SatImage, StripGap, 0},    {f.SunImage, 0, 20},
    };
    float right = stripWidth;
    for (const Icon& i : icons) {
        i.image->setLeft(right - i.image->Width() - i.gap);
        i.image->setTop(i.top);
        right = i.image->Left();
    }

    // The Timing and Scales panels share the place above the strip's right end.
    for (tk::Frame* panel : {f.TimingParametersFrame, f.ScaleParametersFrame}) {
        panel->setLeft(stripWidth - panel->Width());
        panel->setTop(strip.Top() - panel->Height() - StripGap);
    }
    f.OrbitAnalysisFrame->setTop(f.MenuFrame->Top() + f.MenuFrame->Height());
    f.OrbitAnalysisFrame->setLeft(W - f.OrbitAnalysisFrame->Width() - Margin);
    f.PlaybackFrame->setTop(strip.Top() - f.PlaybackFrame->Height());
    f.PlaybackFrame->setLeft(Margin);

    const double s = ScreenFactor();
    f.ScaleLegend->setX1(Margin);
    float end = 0;
    if (BarEnd(s, end)) f.ScaleLegend->setX2(end);
    f.ScaleLegendLabel->setCaption(tk::FormatThousands(s * BarKilometres) + QStringLiteral(" km"));
}

}  // namespace halvex
