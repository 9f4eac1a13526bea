// The 24 parameter boxes by index: the variable each shows and whether a run moves it.
#pragma once

#include "core/State.h"

namespace halvex {

struct ParameterBox {
    double SimState::*value;
    bool moving;  // positions, velocities and the launch time change during a run
};

// clang-format off
inline constexpr ParameterBox ParameterBoxTable[24] = {
    {&SimState::MassEarth, false}, {&SimState::RadiusEarth, false}, {&SimState::EarthX, true},
    {&SimState::EarthY, true},     {&SimState::EarthVx, true},      {&SimState::EarthVy, true},
    {&SimState::MassMoon, false},  {&SimState::RadiusMoon, false},  {&SimState::MoonX, true},
    {&SimState::MoonY, true},      {&SimState::MoonVx, true},       {&SimState::MoonVy, true},
    {&SimState::MassSat, false},   {&SimState::RadiusSat, false},   {&SimState::SatX, true},
    {&SimState::SatY, true},       {&SimState::SatVx, true},        {&SimState::SatVy, true},
    {&SimState::G, false},         {&SimState::SatLaunchTime, true}, {&SimState::MassSun, false},
    {&SimState::RadiusSun, false}, {&SimState::SunX, false},        {&SimState::SunY, false},
};
// clang-format on

}  // namespace halvex
