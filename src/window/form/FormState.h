// What the main window's procedures remember between events. It is part of the window's form, so it lives and
// dies with the window: a new window starts with nothing remembered.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvex {

// The mouse gestures on the scene.
struct Gesture {
    std::string DragTarget;                 // "Earth", "Moon", "Sat", or "Origin" from a pan on; empty until chosen
    double PanOffsetX = 0, PanOffsetY = 0;  // Earth picture's Left/Top minus the origin at the pan's press
    double PanEarthX = 0, PanEarthY = 0;    // the Earth's world point at the pan's press
    bool ResumeAfterPan = false;            // the pan paused a run, which its release resumes
};

// The choices of the Orbit Data panel; an empty text is not chosen yet.
struct GraphChoice {
    std::string GraphSelection;        // "E", "M", "S", "EM", "ES" or "MS"
    std::string GraphXQuantity;        // "T", "R", "X" or "Y"
    std::string GraphYQuantity;        // "R", "X", "Y", "V", "Vx", "Vy", "Fg", "KE" or "PE"
    std::int16_t GraphOriginMode = 0;  // 0 full scale, 1 centred origin
    bool FreezeYScale = false;         // keep the Y range of the previous plot
};

constexpr int MenuEntryCount = 5;

struct FormState {
    // One flag per menu entry: set once the entry has opened its panel, so that a panel opened again shows
    // where it was left.
    std::array<bool, MenuEntryCount> PanelPlaced{};
    Gesture gesture;
    // Set at the end of the load; the first activation clears it before it does anything.
    bool FirstActivationPending = false;
    // The parameter box that the last refresh left alone because the user was still typing in it, -1 for none.
    int TypedParameterBox = -1;
    // The real file name behind each item of the preset list, whose items show the names without ".txt".
    std::vector<QString> PresetFiles;
    // The file of the preset whose values the preset condition set holds, empty before the first good read.
    QString PresetInForce;
    // Likewise behind each item of the simulation list, whose items show the names without ".hvs".
    std::vector<QString> SimulationFiles;
    // What the graph plots.
    GraphChoice graph;
};

}  // namespace halvex
