// Sample worlds for the core's tests and benchmarks, and the state's values by name for comparing them.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "core/Core.h"

namespace halvex::test {

enum class Config { EarthMoon, Satellite, Sun, SatelliteNotLaunched, SatelliteAndSun };

inline const char* ConfigName(Config c) {
    switch (c) {
        case Config::EarthMoon: return "EarthMoon";
        case Config::Satellite: return "Satellite";
        case Config::Sun: return "Sun";
        case Config::SatelliteNotLaunched: return "SatelliteNotLaunched";
        case Config::SatelliteAndSun: return "SatelliteAndSun";
    }
    return "";
}

// The Earth and the Moon in their real orbit, a heavy satellite in a high orbit, the Sun 1 AU away; forces computed.
inline void SetUpScenario(Config c, std::int16_t timeStep = 10) {
    SimState& s = S;
    s.G = 6.674e-11;
    s.MassEarth = 5.972e24, s.RadiusEarth = 6.371e6;
    s.EarthX = 0, s.EarthY = 0, s.EarthVx = 0, s.EarthVy = -12.57;
    s.MassMoon = 7.342e22, s.RadiusMoon = 1.737e6;
    s.MoonX = 3.844e8, s.MoonY = 0, s.MoonVx = 0, s.MoonVy = 1022;
    s.MassSat = 1e16, s.RadiusSat = 5;  // heavy enough that its pull shows in the Earth's and Moon's forces
    s.SatX = -4.2164e7, s.SatY = 1.0e6, s.SatVx = 30, s.SatVy = -3075;
    s.MassSun = 1.989e30, s.RadiusSun = 6.9634e8, s.SunX = 1.496e11, s.SunY = -2.0e9;
    s.SunEnabled = c == Config::Sun || c == Config::SatelliteAndSun;
    s.SatelliteEnabled = c == Config::Satellite || c == Config::SatelliteNotLaunched || c == Config::SatelliteAndSun;
    s.SatLaunchTime = c == Config::SatelliteNotLaunched ? 1E+50 : 0;
    s.TimeStep = timeStep;
    s.StepsPerUpdate = 3000;
    s.StepCount.setWholeZero();
    ComputeForces();
}

// Record `index` holds the current state at the given elapsed time.
inline void RecordState(int index, double time) {
    S.History[index] = HistoryRecord{time,     S.EarthX, S.EarthY, S.EarthVx, S.EarthVy, S.MoonX, S.MoonY,
                                     S.MoonVx, S.MoonVy, S.SatX,   S.SatY,    S.SatVx,   S.SatVy, S.DistEM,
                                     S.DistES, S.DistMS, S.FgEM,   S.FgES,    S.FgMS,    0,       0};
    S.HistIndex = static_cast<std::int16_t>(index);
}

struct Field {
    const char* name;
    double SimState::*member;
};

// Every double that the forces or a step may write.
inline constexpr Field StepFields[] = {
    {"EarthX", &SimState::EarthX},   {"EarthY", &SimState::EarthY},   {"EarthVx", &SimState::EarthVx},
    {"EarthVy", &SimState::EarthVy}, {"MoonX", &SimState::MoonX},     {"MoonY", &SimState::MoonY},
    {"MoonVx", &SimState::MoonVx},   {"MoonVy", &SimState::MoonVy},   {"SatX", &SimState::SatX},
    {"SatY", &SimState::SatY},       {"SatVx", &SimState::SatVx},     {"SatVy", &SimState::SatVy},
    {"DistEM", &SimState::DistEM},   {"DistES", &SimState::DistES},   {"DistMS", &SimState::DistMS},
    {"FgEM", &SimState::FgEM},       {"FgES", &SimState::FgES},       {"FgMS", &SimState::FgMS},
    {"EarthFx", &SimState::EarthFx}, {"EarthFy", &SimState::EarthFy}, {"MoonFx", &SimState::MoonFx},
    {"MoonFy", &SimState::MoonFy},   {"SatFx", &SimState::SatFx},     {"SatFy", &SimState::SatFy},
    {"EarthAx", &SimState::EarthAx}, {"EarthAy", &SimState::EarthAy}, {"MoonAx", &SimState::MoonAx},
    {"MoonAy", &SimState::MoonAy},   {"SatAx", &SimState::SatAx},     {"SatAy", &SimState::SatAy},
};

inline double SimState::*FieldNamed(const std::string& name) {
    for (const Field& f : StepFields)
        if (name == f.name) return f.member;
    return nullptr;
}

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Names of the step's values whose bits differ between two states (the step count included).
inline std::string BitDifferences(const SimState& a, const SimState& b) {
    std::string out;
    for (const Field& f : StepFields)
        if (!SameBits(a.*f.member, b.*f.member)) out += std::string(f.name) + " ";
    if (!SameBits(a.StepCount.value, b.StepCount.value)) out += "StepCount ";
    return out;
}

}  // namespace halvex::test
