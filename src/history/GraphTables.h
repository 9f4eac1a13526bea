// What the orbit analysis graph can plot: for each body or pair and each quantity, the recorded column, how the
// value comes from it, and the axis title. A quantity fits a body or pair exactly where the table has a cell.
#pragma once

#include <iterator>

#include "core/Record.h"
#include "core/State.h"

namespace halvex::graph {

// The bodies and pairs in the order of their options 0 to 5.
constexpr int Selections = 6;
inline constexpr const char* SelectionCodes[Selections] = {"E", "M", "S", "EM", "ES", "MS"};

// How a plotted value comes from a record.
enum class Compute {
    Column,     // the recorded column itself
    Speed,      // the square root of the sum of the squares of the column and the next
    Kinetic,    // the body's current mass over 2, times the squared speed
    Potential,  // from the recorded distance and the pair's current masses, radii and G
};

struct Cell {
    int column = -1;  // -1: the quantity does not fit this body or pair
    const char* title = nullptr;
};

struct Quantity {
    const char* code;  // GraphXQuantity or GraphYQuantity
    Compute compute;
    Cell cells[Selections];  // E, M, S, EM, ES, MS
};

constexpr Cell None{};

// clang-format off

// The X axis, options 6 to 9.
inline constexpr Quantity XQuantities[] = {
    {"T", Compute::Column, {{TimeColumn, "Time (s)"}, {TimeColumn, "Time (s)"}, {TimeColumn, "Time (s)"},
                            {TimeColumn, "Time (s)"}, {TimeColumn, "Time (s)"}, {TimeColumn, "Time (s)"}}},
    {"R", Compute::Column, {None, None, None,
                            {DistEMColumn, "Earth/Moon Distance (m)"}, {DistESColumn, "Earth/Sat Distance (m)"},
                            {DistMSColumn, "Moon/Sat Distance (m)"}}},
    {"X", Compute::Column, {{EarthXColumn, "Earth X Coordinate (m)"}, {MoonXColumn, "Moon X Coordinate (m)"},
                            {SatXColumn, "Sat X Coordinate (m)"}, None, None, None}},
    {"Y", Compute::Column, {{EarthYColumn, "Earth Y Coordinate (m)"}, {MoonYColumn, "Moon Y Coordinate (m)"},
                            {SatYColumn, "Sat Y Coordinate (m)"}, None, None, None}},
};

// The Y axis, options 10 to 18. Speed and kinetic energy name the first of the two velocity columns,
// potential energy the distance column.
inline constexpr Quantity YQuantities[] = {
    {"R", Compute::Column, {None, None, None,
                            {DistEMColumn, "Earth/Moon Distance (m)"}, {DistESColumn, "Earth/Sat Distance (m)"},
                            {DistMSColumn, "Moon/Sat Distance (m)"}}},
    {"X", Compute::Column, {{EarthXColumn, "Earth X Coordinate (m)"}, {MoonXColumn, "Moon X Coordinate (m)"},
                            {SatXColumn, "Sat X Coordinate (m)"}, None, None, None}},
    {"Y", Compute::Column, {{EarthYColumn, "Earth Y Coordinate (m)"}, {MoonYColumn, "Moon Y Coordinate (m)"},
                            {SatYColumn, "Sat Y Coordinate (m)"}, None, None, None}},
    {"V", Compute::Speed, {{EarthVxColumn, "Earth Velocity (m/s)"}, {MoonVxColumn, "Moon Velocity (m/s)"},
                           {SatVxColumn, "Satellite Velocity (m/s)"}, None, None, None}},
    {"Vx", Compute::Column, {{EarthVxColumn, "Earth Vx (m/s)"}, {MoonVxColumn, "Moon Vx (m/s)"},
                             {SatVxColumn, "Satellite Vx (m/s)"}, None, None, None}},
    {"Vy", Compute::Column, {{EarthVyColumn, "Earth Vy (m/s)"}, {MoonVyColumn, "Moon Vy (m/s)"},
                             {SatVyColumn, "Satellite Vy (m/s)"}, None, None, None}},
    {"Fg", Compute::Column, {None, None, None,
                             {FgEMColumn, "Earth/Moon Fg (N)"}, {FgESColumn, "Earth/Sat Fg (N)"},
                             {FgMSColumn, "Moon/Sat Fg (N)"}}},
    {"KE", Compute::Kinetic, {{EarthVxColumn, "Earth KE (J)"}, {MoonVxColumn, "Moon KE (J)"},
                              {SatVxColumn, "Satellite KE (J)"}, None, None, None}},
    {"PE", Compute::Potential, {None, None, None,
                                {DistEMColumn, "Earth/Moon PE (J)"}, {DistESColumn, "Earth/Sat PE (J)"},
                                {DistMSColumn, "Moon/Sat PE (J)"}}},
};

// The body whose mass a kinetic energy takes, for E, M and S.
inline constexpr double SimState::*BodyMass[3] = {&SimState::MassEarth, &SimState::MassMoon, &SimState::MassSat};

// The pair a potential energy takes, for EM, ES and MS: the two masses and the two radii.
struct Pair {
    double SimState::*mass1;
    double SimState::*mass2;
    double SimState::*radius1;
    double SimState::*radius2;
};
inline constexpr Pair Pairs[3] = {
    {&SimState::MassEarth, &SimState::MassMoon, &SimState::RadiusEarth, &SimState::RadiusMoon},
    {&SimState::MassEarth, &SimState::MassSat,  &SimState::RadiusEarth, &SimState::RadiusSat},
    {&SimState::MassMoon,  &SimState::MassSat,  &SimState::RadiusMoon,  &SimState::RadiusSat},
};

// clang-format on

constexpr int XQuantityCount = static_cast<int>(std::size(XQuantities));
constexpr int YQuantityCount = static_cast<int>(std::size(YQuantities));
static_assert(XQuantityCount == 4 && YQuantityCount == 9);

}  // namespace halvex::graph
