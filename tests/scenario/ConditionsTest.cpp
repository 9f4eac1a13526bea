// Condition sets: saving the start conditions and the three ways of applying a set.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "ScenarioFixture.h"
#include "core/Core.h"
#include "scenario/Scenario.h"
#include "window/toolkit/Controls.h"

namespace halvex::test {
namespace {

using ConditionSets = ScenarioTest;

// A complete, valid scenario in `set`: every variable a distinct value, every control a value it accepts.
void FillValidSet(int set) {
    for (int k : AppliedItems) {
        const ConditionItem& item = ConditionItems[k];
        switch (item.kind) {
            case ItemKind::Variable: Conditions[set][k] = 1000.25 * k; break;
            case ItemKind::Scroll: Conditions[set][k] = std::int16_t(20 + k); break;
            case ItemKind::Check: Conditions[set][k] = std::int16_t(k % 2); break;
            default: break;
        }
    }
}

void Apply(int set) {
    if (set == DefaultSet) DefaultOrbit_Click();
    if (set == StartSet) GoToStartConditions_Click();
    if (set == PresetSet) GoToPresetConditions_Click();
}

// What item k now holds in the state or its control.
double Applied(int k) {
    const ConditionItem& item = ConditionItems[k];
    return item.kind == ItemKind::Variable ? S.*item.variable : ControlValue(item);
}

TEST_F(ConditionSets, ItemTableHasThirteenFillersAndThirtyEightKeys) {
    std::set<int> fillers;
    for (int k = 0; k < ConditionItemCount; ++k) {
        const QString key = ConditionItems[k].key;
        if (ConditionItems[k].kind == ItemKind::Unused) {
            fillers.insert(k);
            EXPECT_EQ(key, "(not used)");
        } else {
            EXPECT_TRUE(key.endsWith('=')) << k;
        }
    }
    EXPECT_EQ(fillers, (std::set<int>{16, 17, 18, 19, 20, 27, 28, 29, 30, 37, 38, 39, 40}));
    EXPECT_EQ(std::string(ConditionItems[15].key), "EnableSunCheck.Value=");
    EXPECT_EQ(std::string(ConditionItems[50].key), "SunY=");
}

TEST_F(ConditionSets, ApplyingPutsTheWholeScenarioBackThroughTheControls) {
    FillValidSet(PresetSet);
    Conditions[PresetSet][7] = std::int16_t(60);  // FineTimerScroll: its handler sets TimeStep
    Conditions[PresetSet][8] = std::int16_t(1);   // EnableSatelliteCheck: its handler shows the satellite
    Conditions[PresetSet][15] = std::int16_t(1);  // EnableSunCheck
    Conditions[PresetSet][3] = 123456.789;        // a screen scale that no bar position gives
    GoToPresetConditions_Click();
    for (int k : AppliedItems) {
        const ConditionValue& cell = Conditions[PresetSet][k];
        const double stored =
            std::holds_alternative<double>(cell) ? std::get<double>(cell) : std::get<std::int16_t>(cell);
        EXPECT_EQ(Applied(k), stored) << "item " << k;
    }
    EXPECT_EQ(S.TimeStep.value, 60);
    EXPECT_TRUE(bool(S.SatelliteEnabled));
    EXPECT_TRUE(F().SimPar[12]->Visible());
    EXPECT_TRUE(S.SunEnabled);
    EXPECT_EQ(S.ScreenScale, 123456.789);
}

TEST_F(ConditionSets, ApplyingRestartsTheRecordAtTimeZero) {
    FillValidSet(PresetSet);
    S.StepCount = 77.5;
    S.HistIndex = 300;
    S.History[1][19] = 19.5, S.History[1][20] = 20.5;
    S.History[2][1] = 42;
    GoToPresetConditions_Click();
    EXPECT_EQ(S.StepCount.kind(), Kind::Integer);
    EXPECT_EQ(double(S.StepCount), 0);
    EXPECT_EQ(S.HistIndex, 1);
    const HistoryRecord& r = S.History[1];
    const double expected[19] = {0,        S.EarthX, S.EarthY, S.EarthVx, S.EarthVy, S.MoonX, S.MoonY,
                                 S.MoonVx, S.MoonVy, S.SatX,   S.SatY,    S.SatVx,   S.SatVy, S.DistEM,
                                 S.DistES, S.DistMS, S.FgEM,   S.FgES,    S.FgMS};
    for (int c = 0; c < 19; ++c) EXPECT_EQ(r[c], expected[c]) << "column " << c;
    EXPECT_NE(S.DistEM, 0);  // the forces were computed before the record was taken
    EXPECT_NE(S.FgEM, 0);
    EXPECT_EQ(r[19], 19.5);
    EXPECT_EQ(r[20], 20.5);
    EXPECT_EQ(S.History[2][1], 42);
}

TEST_F(ConditionSets, SavedStartConditionsComeBackExactly) {
    Conditions[StartSet][0] = QString("kept");
    Conditions[StartSet][16] = QString("kept");
    FillValidSet(PresetSet);
    GoToPresetConditions_Click();
    S.MoonVx = -1012.0639873870836;
    S.OriginY = 6753.60009765625;
    SaveStartConditions_Click();
    EXPECT_EQ(std::get<QString>(Conditions[StartSet][0]), "kept");
    EXPECT_EQ(std::get<QString>(Conditions[StartSet][16]), "kept");
    EXPECT_TRUE(std::holds_alternative<double>(Conditions[StartSet][35]));
    EXPECT_TRUE(std::holds_alternative<std::int16_t>(Conditions[StartSet][6]));

    std::vector<double> saved;
    for (int k : AppliedItems) saved.push_back(Applied(k));
    S.MoonVx = 5, S.OriginY = 0, S.G = 1;
    F().CoarseTimerScroll->setValue(9);
    F().LeaveTrailCheck->setValue(2);
    S.StepCount = 12;
    GoToStartConditions_Click();
    for (size_t i = 0; i < AppliedItems.size(); ++i)
        EXPECT_EQ(Applied(AppliedItems[i]), saved[i]) << "item " << AppliedItems[i];
    EXPECT_EQ(double(S.StepCount), 0);
    EXPECT_EQ(S.HistIndex, 1);
}

// Putting back what was just saved changes no control, so no control's handler runs; a control that was
// moved meanwhile is the only one whose handler runs. The record restarts all the same.
TEST_F(ConditionSets, ApplyingRaisesOnlyTheHandlersOfChangedControls) {
    FillValidSet(PresetSet);
    Conditions[PresetSet][8] = std::int16_t(1);
    Conditions[PresetSet][15] = std::int16_t(1);
    GoToPresetConditions_Click();
    SaveStartConditions_Click();

    std::vector<int> raised;
    for (int k : AppliedItems) {
        const ConditionItem& item = ConditionItems[k];
        std::function<void()>* handler = item.kind == ItemKind::Scroll  ? &(F().*item.scroll)->Change
                                         : item.kind == ItemKind::Check ? &(F().*item.check)->Click
                                                                        : nullptr;
        if (handler)
            *handler = [&raised, k, old = *handler] {
                raised.push_back(k);
                old();
            };
    }
    F().PlanetScaleScroll->setValue(3);
    ASSERT_EQ(raised, std::vector<int>{4});
    raised.clear();

    S.StepCount = 40;
    S.HistIndex = 12;
    S.History[1][1] = -5;
    GoToStartConditions_Click();
    EXPECT_EQ(raised, std::vector<int>{4});  // only the planet scale bar, put back from 3
    EXPECT_EQ(F().PlanetScaleScroll->Value(), 24);
    EXPECT_EQ(double(S.StepCount), 0);
    EXPECT_EQ(S.HistIndex, 1);
    EXPECT_EQ(S.History[1][1], S.EarthX);

    raised.clear();
    GoToStartConditions_Click();
    EXPECT_TRUE(raised.empty());
}

// A set applied from the event pump of a run: the run records the applied state again at time 0.
TEST_F(ConditionSets, ApplyingDuringARunRestartsTheRecordTwice) {
    // As start-up leaves them: the bars' laid-out values, which the shipped preset does not change.
    S.TimeStep = static_cast<std::int16_t>(F().FineTimerScroll->Value());
    S.StepsPerUpdate = static_cast<std::int16_t>(F().CoarseTimerScroll->Value());
    writeBytes("Default.txt", ShippedDefault());
    LoadPresetCombo();
    F().PresetCombo->setText("Default");
    SaveStartConditions_Click();
    const HistoryRecord start = S.History[1];

    bool applied = false;
    QTimer::singleShot(0, [&applied] {
        applied = true;
        EXPECT_TRUE(S.Running);
        EXPECT_GT(double(S.StepCount), 0);  // the first pass has moved the bodies
        GoToStartConditions_Click();
        Start_Click();  // pause: the run ends after this pass
    });
    Start_Click();
    ASSERT_TRUE(applied);
    EXPECT_FALSE(S.Running);
    ASSERT_EQ(S.HistIndex, 2);
    for (int c = 0; c < 19; ++c) {
        EXPECT_EQ(S.History[1][c], start[c]) << "record 1 column " << c;
        EXPECT_EQ(S.History[2][c], start[c]) << "record 2 column " << c;
    }
    EXPECT_EQ(S.History[2][0], 0);
}

// How each procedure turns a stored cell into the value it applies.
TEST_F(ConditionSets, EachProcedureConvertsItsOwnWay) {
    struct Case {
        int set, item;
        ConditionValue cell;
        double applied;
    };
    const Case cases[] = {
        // the preset's values: control items rounded halves to even, not yet set is 0
        {PresetSet, 4, 10.5, 10},
        {PresetSet, 4, 11.5, 12},
        {PresetSet, 4, 12.49, 12},
        {PresetSet, 9, ConditionValue{}, 0},
        {PresetSet, 1, ConditionValue{}, 0},
        {PresetSet, 1, 6.674E-11, 6.674E-11},
        // the defaults: read back from their text form, so a text cell gives its leading number
        {DefaultSet, 1, QString("12kg"), 12},
        {DefaultSet, 1, ConditionValue{}, 0},
        {DefaultSet, 3, 109891.36649514009, 109891.36649514009},  // the text form loses no digit
        {DefaultSet, 4, QString("10.5"), 10},
        {DefaultSet, 5, QString("13.5 px"), 14},
        {DefaultSet, 12, QString("6882"), 6882},
        {DefaultSet, 14, 1E+50, 1E+50},
        // the start conditions: as saved
        {StartSet, 9, std::int16_t(0), 0},
        {StartSet, 2, std::int16_t(37), 37},
        {StartSet, 35, -1012.0639873870836, -1012.0639873870836},
    };
    for (const Case& c : cases) {
        FillValidSet(c.set);
        Conditions[c.set][c.item] = c.cell;
        Apply(c.set);
        EXPECT_EQ(Applied(c.item), c.applied) << "set " << c.set << " item " << c.item;
        EXPECT_EQ(S.HistIndex, 1) << "set " << c.set << " item " << c.item;
        S.HistIndex = 0;
    }
}

struct Refusal {
    int set;
    const char* message;
};

class RefusedValues : public ScenarioTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedValues, StopAtTheItemWithTheMessage) {
    struct Case {
        int item;
        double value;
    };
    const Case cases[] = {
        {2, 0}, {2, 5001}, {4, 0.49}, {6, 30001}, {6, 0}, {7, 5001}, {8, 3}, {15, -1}, {10, 3.1}, {5, 1E6}, {7, -40000},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage(GetParam().message);
        FillValidSet(GetParam().set);
        Conditions[GetParam().set][1] = 3.5;
        Conditions[GetParam().set][c.item] = c.value;
        const int before = ControlValue(ConditionItems[c.item]);
        S.G = 0, S.SunY = -7;
        S.StepCount = 5;
        S.HistIndex = 9;
        Apply(GetParam().set);
        EXPECT_EQ(S.G, 3.5) << "item " << c.item;  // applied before the failure: stays
        EXPECT_EQ(ControlValue(ConditionItems[c.item]), before) << "item " << c.item;
        EXPECT_EQ(S.SunY, -7) << "item " << c.item;  // after it: not applied
        EXPECT_EQ(double(S.StepCount), 5) << "item " << c.item;
        EXPECT_EQ(S.HistIndex, 9) << "item " << c.item;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, RefusedValues,
                         ::testing::Values(Refusal{PresetSet, "Bad preset conditions."},
                                           Refusal{DefaultSet, "Bad default conditions."}),
                         [](const auto& info) { return info.param.set == PresetSet ? "Preset" : "Default"; });

TEST_F(ConditionSets, AnEmptySetStopsAtTheScreenScaleBar) {
    struct Case {
        int set;
        const char* message;
    };
    for (const Case c : {Case{PresetSet, "Bad preset conditions."}, Case{DefaultSet, "Bad default conditions."}}) {
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage(c.message);
        S.G = 6.674E-11;
        S.HistIndex = 4;
        Apply(c.set);
        EXPECT_EQ(S.G, 0) << c.message;
        EXPECT_EQ(F().ScreenScaleScroll->Value(), 10) << c.message;
        EXPECT_EQ(S.HistIndex, 4) << c.message;
    }
}

TEST_F(ConditionSets, ApplyingLeavesTheLaunchModeSelected) {
    F().SatOptions[1]->setValue(true);
    FillValidSet(PresetSet);
    Conditions[PresetSet][14] = 0.0;
    GoToPresetConditions_Click();
    EXPECT_TRUE(F().SatOptions[1]->Value());
    EXPECT_EQ(S.SatLaunchTime, 0);
}

}  // namespace
}  // namespace halvex::test
