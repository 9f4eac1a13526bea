// Typing into the parameter boxes, the Sun and satellite switches, launch modes and the Launch button.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "display/Display.h"
#include "scenario/Scenario.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

using ParameterBoxes = ScenarioTest;

// Puts the text into parameter box `box` and then fires that box's key-up handler with key code 0
// and shift 0, the way a typed key reaches it; every test here that changes a variable through a
// box goes through this pair of calls.
void Type(int box, const QString& text) {
    F().SimPar[box]->setText(text);
    SimPar_KeyUp(box, 0, 0);
}

// Box i gets the text "(i+1).5", so box 0 must read 1.5 and box 23 must read 24.5; because every
// box gets a different value, a box that writes the wrong variable fails here.
TEST_F(ParameterBoxes, EachBoxSetsItsOwnVariable) {
    struct Box {
        // A pointer to a SimState member, so one loop can read any of the 24 variables through
        // S.*variable.
        double SimState::*variable;
        const char* name;
    };
    // The table is in box order: entry i is what SimPar[i] writes, so 12 to 17 are the
    // satellite's, 18 is G, 19 the launch time and 20 to 23 the Sun's.
    const Box boxes[24] = {
        {&SimState::MassEarth, "MassEarth"},
        {&SimState::RadiusEarth, "RadiusEarth"},
        {&SimState::EarthX, "EarthX"},
        {&SimState::EarthY, "EarthY"},
        {&SimState::EarthVx, "EarthVx"},
        {&SimState::EarthVy, "EarthVy"},
        {&SimState::MassMoon, "MassMoon"},
        {&SimState::RadiusMoon, "RadiusMoon"},
        {&SimState::MoonX, "MoonX"},
        {&SimState::MoonY, "MoonY"},
        {&SimState::MoonVx, "MoonVx"},
        {&SimState::MoonVy, "MoonVy"},
        {&SimState::MassSat, "MassSat"},
        {&SimState::RadiusSat, "RadiusSat"},
        {&SimState::SatX, "SatX"},
        {&SimState::SatY, "SatY"},
        {&SimState::SatVx, "SatVx"},
        {&SimState::SatVy, "SatVy"},
        {&SimState::G, "G"},
        {&SimState::SatLaunchTime, "SatLaunchTime"},
        {&SimState::MassSun, "MassSun"},
        {&SimState::RadiusSun, "RadiusSun"},
        {&SimState::SunX, "SunX"},
        {&SimState::SunY, "SunY"},
    };
    // All boxes are typed before any is checked, so a box that also overwrote another box's
    // variable shows up as a wrong value.
    for (int i = 0; i < 24; ++i) Type(i, QString::number(i + 1) + ".5");
    for (int i = 0; i < 24; ++i) EXPECT_EQ(S.*boxes[i].variable, i + 1.5) << "box " << i << " " << boxes[i].name;
}

// The variable gets the longest leading number in the text. For example, "1,5" stops at the comma
// and gives 1, "6e" gives 6, text with no number gives 0, and "1e-400" underflows to 0 instead of
// being refused.
TEST_F(ParameterBoxes, TextIsReadByItsLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12kg", 12}, {"1,5", 1}, {"", 0}, {"abc", 0}, {"-2.5E+3", -2500}, {"  7", 7}, {"6e", 6}, {"1e-400", 0},
    };
    for (const Case& c : cases) {
        // G is reset to 99 before each case, so an expected 0 proves that the box wrote 0 rather
        // than leaving the old value.
        S.G = 99;
        Type(18, c.text);
        EXPECT_EQ(S.G, c.expected) << c.text;
    }
}

// The value is applied at each key of an exponent being typed: "6e" already sets 6, and "6e2" then
// sets 600, before "6e24" is complete.
TEST_F(ParameterBoxes, EveryKeyOfAPartialEntryApplies) {
    // The box starts empty, so the text of each step differs from what the box showed before.
    F().SimPar[0]->setText("");
    const std::vector<std::pair<QString, double>> steps = {{"6", 6}, {"6e", 6}, {"6e2", 600}, {"6e24", 6e24}};
    for (const auto& [text, mass] : steps) {
        Type(0, text);
        EXPECT_EQ(S.MassEarth, mass) << text.toStdString();
    }
}

// The key-up handling recomputes DistEM and FgEM at once: the distance must equal the new MoonY
// and the force must be positive.
TEST_F(ParameterBoxes, TypingRecomputesTheForces) {
    S.G = 6.674E-11, S.MassEarth = 5.972E+24, S.MassMoon = 7.342E+22;
    S.MoonY = 384400000;
    Type(9, "192200000");
    EXPECT_EQ(S.MoonY, 192200000);
    EXPECT_EQ(S.DistEM, 192200000);
    EXPECT_GT(S.FgEM, 0);
}

// Tab, arrows and Shift in a box that shows what the refresh wrote must not round the value to five digits.
TEST_F(ParameterBoxes, AKeyThatLeavesTheRefreshedTextRereadsNothing) {
    // The box holds exactly what the refresh writes for 363104000, which is five significant
    // digits.
    S.MoonY = 363104000;
    F().SimPar[9]->setText(tk::FormatSci(S.MoonY));  // "3.6310E+08"
    // Key code 16 with shift 1 leaves the text as it was, so nothing is reread and the variable
    // keeps 363104000, not 363100000.
    SimPar_KeyUp(9, 16, 1);
    EXPECT_EQ(S.MoonY, 363104000);

    // The trailing space changes the text, so the box is reread, and its leading number 3.6310E+08
    // gives 363100000.
    Type(9, "3.6310E+08 ");  // a change, however small, is typing
    EXPECT_EQ(S.MoonY, 363100000);
}

// "1e400" overflows a double, so the variable keeps its value; this differs from "1e-400", which
// gives 0.
TEST_F(ParameterBoxes, AValueBeyondADoubleLeavesTheVariable) {
    S.MassMoon = 7.342E+22;
    Type(6, "1e400");
    EXPECT_EQ(S.MassMoon, 7.342E+22);
}

// Check value 1 is on; both 0 and the grey value 2 are off. The sequence 1, 2, 1, 0 checks each
// way of turning the Sun off and back on, and the picture and boxes 20 to 23 follow every time.
TEST_F(ParameterBoxes, SunSwitchShowsItsBoxesAndPicture) {
    struct Case {
        int value;
        bool on;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{1, true}, Case{0, false}}) {
        F().EnableSunCheck->setValue(c.value);
        EXPECT_EQ(S.SunEnabled, c.on) << c.value;
        EXPECT_EQ(F().Sun->Visible(), c.on) << c.value;
        for (int i = 20; i <= 23; ++i) EXPECT_EQ(F().SimPar[i]->Visible(), c.on) << "SimPar " << i;
    }
}

// Every control that the satellite switch changes, and what it is with the satellite on and off.
struct SatelliteControl {
    std::string name;
    // Returns the watched property as a double, so visibility, enabled state and width are all
    // compared the same way against `on` and `off`.
    std::function<double()> read;
    double on, off;
};

std::vector<SatelliteControl> SatelliteControls() {
    // These helpers take a getter rather than a control pointer, so each read looks the control up
    // through F() again.
    auto visible = [](auto get) { return [get] { return double(get()->Visible()); }; };
    auto enabled = [](auto get) { return [get] { return double(get()->Enabled()); }; };
    auto width = [](auto get) { return [get] { return double(get()->Width()); }; };
    // The widths are the only entries that are not 1/0. For example, Parameters(0) is 3600 wide
    // with the satellite on and 1100 with it off.
    std::vector<SatelliteControl> list = {
        {"Satellite", visible([] { return F().Satellite; }), 1, 0},
        {"Parameters(0) width", width([] { return F().Parameters[0]; }), 3600, 1100},
        {"Parameters(10) width", width([] { return F().Parameters[10]; }), 3500, 2500},
        {"Parameters(14) width", width([] { return F().Parameters[14]; }), 3110, 2000},
        {"VxySLabel", visible([] { return F().VxySLabel; }), 1, 0},
        {"Parameters(20)", visible([] { return F().Parameters[20]; }), 1, 0},
        {"LaunchSatButton", visible([] { return F().LaunchSatButton; }), 1, 0},
        {"SimPar(19)", visible([] { return F().SimPar[19]; }), 1, 0},
    };
    // Boxes 12 to 17 are the satellite's mass, radius, position and velocity boxes; each is named
    // by its own Name().
    for (int i = 12; i <= 17; ++i)
        list.push_back({F().SimPar[i]->Name(), visible([i] { return F().SimPar[i]; }), 1, 0});
    for (tk::Label* Form::*label : {&Form::RmsLabel, &Form::FgMSLabel, &Form::ResLabel, &Form::FgESLabel,
                                    &Form::KEsLabel, &Form::PEesLabel, &Form::PEmsLabel})
        list.push_back({(F().*label)->Name(), visible([label] { return F().*label; }), 1, 0});
    for (int i = 0; i < 3; ++i)
        list.push_back({F().SatOptions[i]->Name(), visible([i] { return F().SatOptions[i]; }), 1, 0});
    // These satellite vectors are expected visible only because the test first asserts that
    // ShowVectorsCheck is 1.
    for (int i = 6; i <= 8; ++i)
        list.push_back({F().VelVector[i]->Name(), visible([i] { return F().VelVector[i]; }), 1, 0});
    // These three graph options are disabled rather than hidden when the satellite is off.
    for (int i : {2, 4, 5})
        list.push_back({F().DataOption[i]->Name() + " enabled", enabled([i] { return F().DataOption[i]; }), 1, 0});
    return list;
}

TEST_F(ParameterBoxes, SatelliteSwitchShowsAndHidesExactlyItsControls) {
    // Without vectors shown, VelVector 6 to 8 would stay hidden with the satellite on, and their
    // `on` value of 1 would fail.
    ASSERT_EQ(F().ShowVectorsCheck->Value(), 1);
    const auto controls = SatelliteControls();
    // There are two rounds, so turning the satellite on again after each kind of clearing restores
    // every control.
    for (int round = 0; round < 2; ++round) {
        F().EnableSatelliteCheck->setValue(1);
        EXPECT_TRUE(bool(S.SatelliteEnabled));
        for (const auto& c : controls) EXPECT_EQ(c.read(), c.on) << c.name << " ticked";
        F().EnableSatelliteCheck->setValue(round == 0 ? 0 : 2);  // the grey state counts as cleared
        EXPECT_FALSE(bool(S.SatelliteEnabled));
        for (const auto& c : controls) EXPECT_EQ(c.read(), c.off) << c.name << " cleared";
    }
    // Nothing outside the satellite's controls moved: the Sun's boxes and the Earth's vectors are untouched.
    EXPECT_FALSE(F().SimPar[20]->Visible());
    // The Earth's vector stays visible, so the satellite switch hides only VelVector 6 to 8.
    EXPECT_TRUE(F().VelVector[0]->Visible());
}

// With vectors switched off, turning the satellite on does not show its vectors.
TEST_F(ParameterBoxes, SatelliteVectorsFollowShowVectors) {
    F().ShowVectorsCheck->setValue(0);
    F().EnableSatelliteCheck->setValue(1);
    for (int i = 6; i <= 8; ++i) EXPECT_FALSE(F().VelVector[i]->Visible()) << i;
}

// The graph's satellite selections are disabled, not cleared: the graph keeps what it shows.
TEST_F(ParameterBoxes, ClearingTheSatelliteLeavesItsGraphSelectionSelected) {
    F().EnableSatelliteCheck->setValue(1);
    F().DataOption[4]->setValue(true);
    F().EnableSatelliteCheck->setValue(0);
    EXPECT_FALSE(F().DataOption[4]->Enabled());
    EXPECT_TRUE(F().DataOption[4]->Value());
}

// Manual mode sets the launch time to 1E+50 and enables Launch. Switching the satellite off and on
// does not reset the mode or the enabled state of the two controls.
TEST_F(ParameterBoxes, SatelliteSwitchKeepsTheLaunchControlsEnabledState) {
    SatOptions_Click(1);  // Manual: Launch enabled, launch-time box disabled
    F().EnableSatelliteCheck->setValue(1);
    F().EnableSatelliteCheck->setValue(0);
    F().EnableSatelliteCheck->setValue(1);
    EXPECT_TRUE(F().LaunchSatButton->Enabled());
    EXPECT_FALSE(F().SimPar[19]->Enabled());
    EXPECT_EQ(S.SatLaunchTime, 1E+50);
}

TEST_F(ParameterBoxes, SatelliteIconTogglesTheCheckBox) {
    // The check box has never been set, so the first click turns the satellite on.
    SatImage_Click();  // not yet set counts as off
    EXPECT_EQ(F().EnableSatelliteCheck->Value(), 1);
    EXPECT_TRUE(bool(S.SatelliteEnabled));
    EXPECT_TRUE(F().SimPar[12]->Visible());
    SatImage_Click();
    EXPECT_EQ(F().EnableSatelliteCheck->Value(), 0);
    EXPECT_FALSE(bool(S.SatelliteEnabled));
    EXPECT_FALSE(F().SimPar[12]->Visible());
    // 2000 is the width that the satellite table gives for Parameters(14) when the satellite is
    // off.
    EXPECT_EQ(F().Parameters[14]->Width(), 2000);
}

// Mode 0 launches at time 0, mode 1 waits at 1E+50 for the Launch button, and mode 2 reads the
// time box. The last case returns to mode 1, checking that leaving the timed mode restores Launch
// and disables the box.
TEST_F(ParameterBoxes, LaunchModes) {
    struct Case {
        int index;
        double launchTime;
        bool launchEnabled, timeBoxEnabled;
    };
    const Case cases[] = {
        {1, 1E+50, true, false},
        {2, 7200, false, true},  // read from the launch-time box
        {0, 0, false, false},
        {1, 1E+50, true, false},
    };
    // The text is set once, before any click; only mode 2 reads it, and by its leading number
    // "7200 s" gives 7200.
    F().SimPar[19]->setText("7200 s");
    for (const Case& c : cases) {
        SatOptions_Click(c.index);
        EXPECT_EQ(S.SatLaunchTime, c.launchTime) << c.index;
        EXPECT_EQ(F().LaunchSatButton->Enabled(), c.launchEnabled) << c.index;
        EXPECT_EQ(F().SimPar[19]->Enabled(), c.timeBoxEnabled) << c.index;
    }
}

TEST_F(ParameterBoxes, TimedModeKeepsTheLaunchTimeWhenTheBoxOverflows) {
    S.SatLaunchTime = 500;
    F().SimPar[19]->setText("1e999");
    // "1e999" overflows a double, so the timed mode leaves the earlier 500 in place.
    SatOptions_Click(2);
    EXPECT_EQ(S.SatLaunchTime, 500);
}

TEST_F(ParameterBoxes, LaunchButtonLaunchesNow) {
    SatOptions_Click(1);
    S.TimeStep = std::int16_t{60};
    S.StepCount = 60;
    // The launch time is the current time, TimeStep times StepCount: 60 × 60 = 3600, and the time
    // box shows it as "3600".
    LaunchSatButton_Click();
    EXPECT_EQ(S.SatLaunchTime, 3600);
    EXPECT_EQ(F().SimPar[19]->Text().toStdString(), "3600");
    EXPECT_TRUE(F().LaunchSatButton->Enabled());  // a later press moves the launch later

    // StepCount may be fractional: 60.5 × 60 = 3630.
    S.StepCount = 60.5;
    LaunchSatButton_Click();
    EXPECT_EQ(S.SatLaunchTime, 3630);
    // Going back to mode 0 resets the launch time to 0.
    SatOptions_Click(0);
    EXPECT_EQ(S.SatLaunchTime, 0);
}

}  // namespace
}  // namespace halvex::test
