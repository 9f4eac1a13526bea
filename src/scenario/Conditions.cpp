// Condition sets: the item table, saving the start conditions and applying a set to the state and the controls.
#include "scenario/Conditions.h"

#include <exception>

#include "core/Core.h"
#include "display/Display.h"
#include "scenario/Scenario.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Dialogs.h"

namespace halvex {

std::array<ConditionSet, ConditionSetCount> Conditions;

void ResetConditions() { Conditions = {}; }

namespace {

constexpr const char* NotUsed = "(not used)";

constexpr ConditionItem var(const char* key, double SimState::*v) { return {key, ItemKind::Variable, v}; }
constexpr ConditionItem bar(const char* key, tk::ScrollBar* Form::*s) { return {key, ItemKind::Scroll, nullptr, s}; }
constexpr ConditionItem box(const char* key, tk::CheckBox* Form::*c) {
    return {key, ItemKind::Check, nullptr, nullptr, c};
}
constexpr ConditionItem unused() { return {NotUsed, ItemKind::Unused}; }

}  // namespace

// clang-format off
const std::array<ConditionItem, ConditionItemCount> ConditionItems = {{
    {"Filename=", ItemKind::Name},
    var("G=", &SimState::G),
    bar("ScreenScaleScroll.Value=", &Form::ScreenScaleScroll),
    var("ScreenScale=", &SimState::ScreenScale),
    bar("PlanetScaleScroll.Value=", &Form::PlanetScaleScroll),
    bar("SatelliteScaleScroll.Value=", &Form::SatelliteScaleScroll),
    bar("CoarseTimerScroll.Value=", &Form::CoarseTimerScroll),
    bar("FineTimerScroll.Value=", &Form::FineTimerScroll),
    box("EnableSatelliteCheck.Value=", &Form::EnableSatelliteCheck),
    box("ShowVectorsCheck.Value=", &Form::ShowVectorsCheck),
    box("ShowPresetsCheck.Value=", &Form::ShowPresetsCheck),
    box("LeaveTrailCheck.Value=", &Form::LeaveTrailCheck),
    var("OriginX=", &SimState::OriginX),
    var("OriginY=", &SimState::OriginY),
    var("SatLaunchTime=", &SimState::SatLaunchTime),
    box("EnableSunCheck.Value=", &Form::EnableSunCheck),
    unused(), unused(), unused(), unused(), unused(),  // 16 to 20
    var("MassEarth=", &SimState::MassEarth),
    var("RadiusEarth=", &SimState::RadiusEarth),
    var("EarthX=", &SimState::EarthX),
    var("EarthY=", &SimState::EarthY),
    var("EarthVx=", &SimState::EarthVx),
    var("EarthVy=", &SimState::EarthVy),
    unused(), unused(), unused(), unused(),  // 27 to 30
    var("MassMoon=", &SimState::MassMoon),
    var("RadiusMoon=", &SimState::RadiusMoon),
    var("MoonX=", &SimState::MoonX),
    var("MoonY=", &SimState::MoonY),
    var("MoonVx=", &SimState::MoonVx),
    var("MoonVy=", &SimState::MoonVy),
    unused(), unused(), unused(), unused(),  // 37 to 40
    var("MassSat=", &SimState::MassSat),
    var("RadiusSat=", &SimState::RadiusSat),
    var("SatX=", &SimState::SatX),
    var("SatY=", &SimState::SatY),
    var("SatVx=", &SimState::SatVx),
    var("SatVy=", &SimState::SatVy),
    var("MassSun=", &SimState::MassSun),
    var("RadiusSun=", &SimState::RadiusSun),
    var("SunX=", &SimState::SunX),
    var("SunY=", &SimState::SunY),
}};
// clang-format on

// clang-format off
const std::array<int, 37> AppliedItems = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35,
                                          36, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// clang-format on

int ControlValue(const ConditionItem& item) {
    return item.kind == ItemKind::Scroll ? (F().*item.scroll)->Value() : (F().*item.check)->Value();
}

void SetControlValue(const ConditionItem& item, int value) {
    if (item.kind == ItemKind::Scroll)
        (F().*item.scroll)->setValue(value);
    else
        (F().*item.check)->setValue(value);
}

namespace {

// How an apply procedure reads its set.
enum class Reading {
    Stored,    // start and preset conditions: the stored value as it is (not yet set counts as 0)
    ReadBack,  // default conditions: the number read back from the stored value's text form
};

double storedNumber(const ConditionValue& cell) {
    if (const auto* i = std::get_if<std::int16_t>(&cell)) return *i;
    if (const auto* d = std::get_if<double>(&cell)) return *d;
    if (const auto* t = std::get_if<QString>(&cell)) return tk::Val(*t);
    return 0;
}

QString textForm(const ConditionValue& cell) {
    if (const auto* i = std::get_if<std::int16_t>(&cell)) return QString::fromStdString(tk::NumberText(*i));
    if (const auto* d = std::get_if<double>(&cell)) return QString::fromStdString(tk::NumberText(*d));
    if (const auto* t = std::get_if<QString>(&cell)) return *t;
    return {};
}

void RestartHistory() {
    HistoryRecord& r = S.History[1];
    const double values[19] = {double(S.TimeStep) * double(S.StepCount),
                               S.EarthX,
                               S.EarthY,
                               S.EarthVx,
                               S.EarthVy,
                               S.MoonX,
                               S.MoonY,
                               S.MoonVx,
                               S.MoonVy,
                               S.SatX,
                               S.SatY,
                               S.SatVx,
                               S.SatVy,
                               S.DistEM,
                               S.DistES,
                               S.DistMS,
                               S.FgEM,
                               S.FgES,
                               S.FgMS};
    for (int c = 0; c < 19; ++c) r[c] = values[c];  // columns 19 and 20 keep what they held
    S.HistIndex = 1;
}

// Puts set `set` back item by item, controls through their Value so that their handlers run, then
// starts the record again at time 0. Stops at the first item that cannot be applied; what was applied stays.
void ApplySet(int set, Reading reading, const QString& failureMessage) {
    try {
        for (int k : AppliedItems) {
            const ConditionItem& item = ConditionItems[k];
            const ConditionValue& cell = Conditions[set][k];
            const double number = reading == Reading::ReadBack ? tk::Val(textForm(cell)) : storedNumber(cell);
            if (item.kind == ItemKind::Variable)
                S.*item.variable = number;
            else
                SetControlValue(item, tk::CInt(number));
        }
        S.StepCount.setWholeZero();
        ArrangeLegendAndPanels();
        DrawIdealOrbit();
        ComputeForces();
        S.EditingParam = -1;
        UpdateDisplays();
        RestartHistory();
    } catch (const std::exception&) {
        if (!failureMessage.isEmpty()) tk::MsgBox(failureMessage);
    }
}

}  // namespace

void SaveStartConditions_Click() {
    for (int k : AppliedItems) {
        const ConditionItem& item = ConditionItems[k];
        if (item.kind == ItemKind::Variable)
            Conditions[StartSet][k] = S.*item.variable;
        else
            Conditions[StartSet][k] = static_cast<std::int16_t>(ControlValue(item));
    }
}

// Set 1 holds only values the controls themselves gave, so nothing is expected to fail here.
void GoToStartConditions_Click() { ApplySet(StartSet, Reading::Stored, QString()); }

void DefaultOrbit_Click() { ApplySet(DefaultSet, Reading::ReadBack, QStringLiteral("Bad default conditions.")); }

void GoToPresetConditions_Click() { ApplySet(PresetSet, Reading::Stored, QStringLiteral("Bad preset conditions.")); }

}  // namespace halvex
