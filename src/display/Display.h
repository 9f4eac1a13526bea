// The scene display: body pictures, the one refresh, vectors and trails, scales and the legend strip.
#pragma once

namespace halvex {

// Pictures and the ideal orbit
void DrawEarth();
void DrawMoon();
void DrawSatellite();
void DrawSun();
void DrawIdealOrbit();

// The one refresh
void UpdateDisplays();

// Vectors and trails
void DrawVectors();
void LeaveTrails();
void LeaveTrailCheck_Click();
void ClearTrails_Click();

// Scales and the legend strip
void ScreenScaleScroll_Change();
void ScreenScaleScroll_Scroll();
void PlanetScaleScroll_Change();
void PlanetScaleScroll_Scroll();
void SatelliteScaleScroll_Change();
void SatelliteScaleScroll_Scroll();
void InitialScaleConditions_Click();
void LegendFrame_MouseDown(int button, int shift, float x, float y);
void LegendFrame_MouseMove(int button, int shift, float x, float y);
void LegendFrame_MouseUp(int button, int shift, float x, float y);
void ArrangeLegendAndPanels();

}  // namespace halvex
