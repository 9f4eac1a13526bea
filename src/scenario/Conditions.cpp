// Condition sets: the item table, saving the start conditions and applying a set to the state and the controls.
#include "scenario/Conditions.h"

#include "core/Core.h"
#include "core/Record.h"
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

constexpr ConditionItem Var(const char* key, double SimState::*v) { return {key, ItemKind::Variable, v}; }
constexpr ConditionItem Bar(const char* key, tk::ScrollBar* Form::*s) { return {key, ItemKind::Scroll, nullptr, s}; }
constexpr ConditionItem Box(const char* key, tk::CheckBox* Form::*c) {
    return {key, ItemKind::Check, nullptr, nullptr, c};
}
constexpr ConditionItem Unused() { return {NotUsed, ItemKind::Unused}; }

}  // namespace

// clang-format off
const std::array<ConditionItem, ConditionItemCount> ConditionItems = {{
    {"Filename=", ItemKind::Name},
    Var("G=", &SimState::G),
    Bar("ScreenScaleScroll.Value=", &Form::ScreenScaleScroll),
    Var("ScreenScale=", &SimState::ScreenScale),
    Bar("PlanetScaleScroll.Value=", &Form::PlanetScaleScroll),
    Bar("SatelliteScaleScroll.Value=", &Form::SatelliteScaleScroll),
    Bar("CoarseTimerScroll.Value=", &Form::CoarseTimerScroll),
    Bar("FineTimerScroll.Value=", &Form::FineTimerScroll),
    Box("EnableSatelliteCheck.Value=", &Form::EnableSatelliteCheck),
    Box("ShowVectorsCheck.Value=", &Form::ShowVectorsCheck),
    Box("ShowPresetsCheck.Value=", &Form::ShowPresetsCheck),
    Box("LeaveTrailCheck.Value=", &Form::LeaveTrailCheck),
    Var("OriginX=", &SimState::OriginX),
    Var("OriginY=", &SimState::OriginY),
    Var("SatLaunchTime=", &SimState::SatLaunchTime),
    Box("EnableSunCheck.Value=", &Form::EnableSunCheck),
    Unused(), Unused(), Unused(), Unused(), Unused(),  // 16 to 20
    Var("MassEarth=", &SimState::MassEarth),
    Var("RadiusEarth=", &SimState::RadiusEarth),
    Var("EarthX=", &SimState::EarthX),
    Var("EarthY=", &SimState::EarthY),
    Var("EarthVx=", &SimState::EarthVx),
    Var("EarthVy=", &SimState::EarthVy),
    Unused(), Unused(), Unused(), Unused(),  // 27 to 30
    Var("MassMoon=", &SimState::MassMoon),
    Var("RadiusMoon=", &SimState::RadiusMoon),
    Var("MoonX=", &SimState::MoonX),
    Var("MoonY=", &SimState::MoonY),
    Var("MoonVx=", &SimState::MoonVx),
    Var("MoonVy=", &SimState::MoonVy),
    Unused(), Unused(), Unused(), Unused(),  // 37 to 40
    Var("MassSat=", &SimState::MassSat),
    Var("RadiusSat=", &SimState::RadiusSat),
    Var("SatX=", &SimState::SatX),
    Var("SatY=", &SimState::SatY),
    Var("SatVx=", &SimState::SatVx),
    Var("SatVy=", &SimState::SatVy),
    Var("MassSun=", &SimState::MassSun),
    Var("RadiusSun=", &SimState::RadiusSun),
    Var("SunX=", &SimState::SunX),
    Var("SunY=", &SimState::SunY),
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

double StoredNumber(const ConditionValue& cell) {
    if (const auto* i = std::get_if<std::int16_t>(&cell)) return *i;
    if (const auto* d = std::get_if<double>(&cell)) return *d;
    if (const auto* t = std::get_if<QString>(&cell)) return tk::Val(*t);
    return 0;
}

QString TextForm(const ConditionValue& cell) {
    if (const auto* i = std::get_if<std::int16_t>(&cell)) return QString::fromStdString(tk::NumberText(*i));
    if (const auto* d = std::get_if<double>(&cell)) return QString::fromStdString(tk::NumberText(*d));
    if (const auto* t = std::get_if<QString>(&cell)) return *t;
    return {};
}

// Record 1 becomes the state just applied, at its time; the spare columns keep what they held.
void RestartHistory() {
    WriteRecord(S, double(S.TimeStep) * double(S.StepCount), S.History[1]);
    S.HistIndex = 1;
}

// Puts set `set` back item by item, controls through their Value so that their handlers run, then
// starts the record again at time 0. Stops at the first item that cannot be applied; what was applied stays.
void ApplySet(int set, Reading reading, const QString& failureMessage) {
    try {
        for (int k : AppliedItems) {
            const ConditionItem& item = ConditionItems[k];
            const ConditionValue& cell = Conditions[set][k];
            const double number = reading == Reading::ReadBack ? tk::Val(TextForm(cell)) : StoredNumber(cell);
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
    } catch (const tk::Failure&) {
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
