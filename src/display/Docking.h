// Where the panels dock, in twips: one set of figures for the menu's docking and the legend strip's arrangement.
#pragma once

namespace halvex::docking {

// From the window's left to the menu's panels and to the playback panel, from its right to the Orbit Data
// panel, and from the strip's left to where the scale bar starts (and so the zoom's limit).
constexpr float Margin = 100;
// Between panels docked side by side under the menu bar.
constexpr float PanelGap = 60;
// Between the legend strip and the panels docked above it, and between the strip's icons.
constexpr float StripGap = 50;
// From the strip's bottom to the window's bottom.
constexpr float StripBottomMargin = 470;

}  // namespace halvex::docking
