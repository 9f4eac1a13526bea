// The whole simulated world and the program's shared values, one process-wide instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvex {

// What a value that remembers its kind holds: simulation files store this kind as a type tag.
enum class Kind : std::uint8_t { Empty, Integer, Double, Boolean };

// A 16-bit integer that may not be set yet (then it reads as 0).
struct Int16Var {
    std::int16_t value = 0;
    bool set = false;
    operator double() const { return value; }
    Int16Var& operator=(std::int16_t v) {
        value = v;
        set = true;
        return *this;
    }
    Kind kind() const { return set ? Kind::Integer : Kind::Empty; }
};

// A boolean that may not be set yet (then it reads as false).
struct BoolVar {
    bool value = false;
    bool set = false;
    explicit operator bool() const { return value; }
    BoolVar& operator=(bool v) {
        value = v;
        set = true;
        return *this;
    }
    Kind kind() const { return set ? Kind::Boolean : Kind::Empty; }
};

// The step counter: the whole number 0 when conditions are applied, a double once restored.
struct StepCountVar {
    double value = 0;
    Kind k = Kind::Empty;
    operator double() const { return value; }
    StepCountVar& operator=(double v) {
        value = v;
        k = Kind::Double;
        return *this;
    }
    void setWholeZero() {
        value = 0;
        k = Kind::Integer;
    }
    Kind kind() const { return k; }
};

constexpr int HistoryRecords = 20000;
constexpr int HistoryColumns = 21;
using HistoryRecord = std::array<double, HistoryColumns>;

struct SimState {
    // Bodies (kg, m, m/s, N, m/s^2)
    double MassEarth = 0, RadiusEarth = 0, EarthX = 0, EarthY = 0, EarthVx = 0, EarthVy = 0;
    double EarthFx = 0, EarthFy = 0, EarthAx = 0, EarthAy = 0, EarthSpeed = 0;
    double MassMoon = 0, RadiusMoon = 0, MoonX = 0, MoonY = 0, MoonVx = 0, MoonVy = 0;
    double MoonFx = 0, MoonFy = 0, MoonAx = 0, MoonAy = 0, MoonSpeed = 0;
    double MassSat = 0, RadiusSat = 0, SatX = 0, SatY = 0, SatVx = 0, SatVy = 0;
    double SatFx = 0, SatFy = 0, SatAx = 0, SatAy = 0, SatSpeed = 0;
    // The fixed Sun and the gravitational constant
    double MassSun = 0, RadiusSun = 0, SunX = 0, SunY = 0;
    double G = 0;
    // Pairs, always Earth-Moon, Earth-satellite, Moon-satellite
    double DistEM = 0, DistES = 0, DistMS = 0;
    double FgEM = 0, FgES = 0, FgMS = 0;
    double PEem = 0, PEes = 0, PEms = 0;

    // Timing
    Int16Var TimeStep;        // s per integration step
    Int16Var StepsPerUpdate;  // steps per pass of the run loop
    StepCountVar StepCount;   // elapsed time is always TimeStep * StepCount

    // Run flags
    bool Running = false;
    BoolVar SatelliteEnabled;
    bool SunEnabled = false;
    bool QuadrantStopArmed = false;
    double SatLaunchTime = 0;

    // View
    double OriginX = 0, OriginY = 0;  // twips
    double ScreenScale = 0;           // metres per twip
    double DefaultScreenScale = 0;
    std::int16_t PlanetScale = 0, SatelliteScale = 0;
    std::int32_t IdealOrbitRadius = 0;

    // Recording: records 1..20000 (index 0 unused)
    std::vector<HistoryRecord> History = std::vector<HistoryRecord>(HistoryRecords + 1, HistoryRecord{});
    std::int16_t HistIndex = 0;
    double QuadrantPrev[2] = {0, 0};
    float PlaybackTrackLength = 0;

    // Editing
    std::int16_t EditingParam = 0;

    // Playback
    std::int16_t PlaybackPos = 0;
    bool PlaybackActive = false;
    std::int16_t PlaybackStep = 0;

    // Graph mapping: the point of each record, elements 1..20000 (index = record number, 0 unused). Always
    // that size, zero-filled until a plot writes them, so that any record can be looked up before a plot.
    std::vector<double> GraphXValues = std::vector<double>(HistoryRecords + 1, 0.0);
    std::vector<double> GraphYValues = std::vector<double>(HistoryRecords + 1, 0.0);
    double GraphScaleX = 0, GraphScaleY = 0, GraphYOrigin = 0, GraphXMin = 0, GraphYMin = 0;
    double GraphXMax = 0, GraphYMax = 0;  // with the minimums, the ranges of the last plot

    // Drag state shared by every drag of the main window
    bool DragActive = false;
    float GrabX = 0, GrabY = 0;

    // Installation folder as the user gave it
    std::string DiscPath;

    // Set while the main window closes: every cooperative loop ends and no new run starts.
    bool ShuttingDown = false;
};

// The one process-wide instance.
extern SimState S;

// Puts every value back to "not yet set" (tests use it between cases).
void ResetState();

}  // namespace halvex
