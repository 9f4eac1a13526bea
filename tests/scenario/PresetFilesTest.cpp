// Preset files on disk: the shipped default, the exact format, round trips, and files that must not load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScenarioFixture.h"
#include "scenario/PresetLines.h"
#include "scenario/Scenario.h"
#include "window/toolkit/Controls.h"

namespace halvex::test {
namespace {

using PresetFiles = ScenarioTest;

// Ends every line with CRLF, including the last one, which is how the shipped file ends its lines.
QByteArray Join(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toUtf8(); }

QStringList ShippedLines() {
    QString text = QString::fromUtf8(ShippedDefault());
    // The final CRLF is dropped first, so the split gives one element for each of the 51 lines and
    // no empty element after them.
    text.chop(2);
    return text.split("\r\n");
}

// Selects a preset in the list, as a click does: it is read and then applied.
void Select(const QString& name) {
    // The list is rebuilt from the folder first, so the name can be found; setting the combo text
    // then reads and applies that file.
    LoadPresetCombo();
    F().PresetCombo->setText(name);
}

// The state and controls of the shipped default, set by hand.
void SetDefaultScenario() {
    S.G = 6.674E-11;
    S.ScreenScale = 2.0 * 384400000 / 6996;
    S.OriginX = 6882, S.OriginY = 6753.6, S.SatLaunchTime = 0;
    S.MassEarth = 5.972E+24, S.RadiusEarth = 6371000, S.EarthX = 0, S.EarthY = 0, S.EarthVx = 12.442354, S.EarthVy = 0;
    S.MassMoon = 7.342E+22, S.RadiusMoon = 1737000, S.MoonX = 0, S.MoonY = 384400000, S.MoonVx = -1012.064;
    S.MoonVy = 0;
    S.MassSat = 1000, S.RadiusSat = 1000000, S.SatX = 0, S.SatY = -100000000, S.SatVx = 2008.867, S.SatVy = 0;
    S.MassSun = 1.989E+30, S.RadiusSun = 695700000, S.SunX = 149600000000, S.SunY = 0;
    F().ScreenScaleScroll->setValue(10);
    F().PlanetScaleScroll->setValue(10);
    F().SatelliteScaleScroll->setValue(10);
    F().CoarseTimerScroll->setValue(3000);
    F().FineTimerScroll->setValue(1);
    // Satellite and Sun off, vectors and trail on, as the reload test of the shipped file expects.
    F().EnableSatelliteCheck->setValue(0);
    F().ShowVectorsCheck->setValue(1);
    F().ShowPresetsCheck->setValue(0);
    F().LeaveTrailCheck->setValue(1);
    F().EnableSunCheck->setValue(0);
}

TEST_F(PresetFiles, ShippedDefaultIsExactlyWhatTheProgramWrites) {
    const QByteArray shipped = ShippedDefault();
    ASSERT_FALSE(shipped.isEmpty());
    // Both counts are 51, so every line feed belongs to a CRLF and there is no bare LF.
    EXPECT_EQ(shipped.count("\r\n"), 51);
    EXPECT_EQ(shipped.count('\n'), 51);
    SetDefaultScenario();
    QString name = "Default";
    SavePresetFile(name);
    EXPECT_EQ(readBytes("Default.txt"), shipped);
}

TEST_F(PresetFiles, ShippedDefaultReloadsAndResavesByteForByte) {
    writeBytes("Default.txt", ShippedDefault());
    Select("Default");
    QString name = "Copy";
    SavePresetFile(name);
    QStringList expected = ShippedLines();
    expected[0] = "Filename=Copy";
    EXPECT_EQ(readBytes("Copy.txt"), Join(expected));
    EXPECT_EQ(std::get<QString>(Conditions[PresetSet][0]), "Default");
    EXPECT_EQ(std::get<QString>(Conditions[LinesSet][0]), "Filename=Copy");  // the lines written last
}

// The default orbit: the Earth at the origin, the Moon on the ideal-orbit circle, a near-circular orbit
// and no drift of the pair as a whole.
TEST_F(PresetFiles, ShippedDefaultIsANearCircularOrbitOnTheIdealCircle) {
    writeBytes("Default.txt", ShippedDefault());
    Select("Default");
    EXPECT_EQ(std::hypot(S.MoonX, S.MoonY), 384400000);
    EXPECT_EQ(S.EarthX, 0);
    EXPECT_EQ(S.EarthY, 0);
    const double relative = std::hypot(S.MoonVx - S.EarthVx, S.MoonVy - S.EarthVy);
    EXPECT_NEAR(relative, std::sqrt(S.G * (S.MassEarth + S.MassMoon) / 384400000), 0.01);
    const double momentum = S.MassEarth * S.EarthVx + S.MassMoon * S.MoonVx;
    EXPECT_LT(std::abs(momentum), 1e-7 * S.MassEarth * S.EarthVx);
    EXPECT_EQ(F().ShowVectorsCheck->Value(), 1);
    EXPECT_EQ(F().LeaveTrailCheck->Value(), 1);
    EXPECT_FALSE(bool(S.SatelliteEnabled));
    EXPECT_FALSE(S.SunEnabled);
}

TEST_F(PresetFiles, EveryItemSurvivesARoundTrip) {
    // Extreme values a save must print in full: the smallest denormal, a value that needs 17
    // digits, and 15-digit integers.
    const double values[] = {5E-324,           0.30000000000000004, -1083.25,       1E+15, 123456789012345, 1E-05,
                             -0.001,           384400000,           6.02214076E+23, -2.5,  7.5E-09,         1.5,
                             99999.99999999999};
    int n = 0;
    for (int k : AppliedItems)
        if (ConditionItems[k].kind == ItemKind::Variable)
            S.*ConditionItems[k].variable = values[n++ % 13] * (k % 3 + 1);
    S.SatLaunchTime = std::numeric_limits<double>::max();
    struct Control {
        int item, value, other;
    };
    // Each entry is {item, saved value, other value}. The other value is set before the reload, so
    // a control that the load did not restore fails the comparison.
    const Control controls[] = {{2, 4999, 10}, {4, 1, 10}, {5, 77, 10}, {6, 30000, 3000}, {7, 5000, 1},
                                {8, 1, 0},     {9, 0, 1},  {10, 1, 0},  {11, 2, 0},       {15, 1, 0}};
    for (const Control& c : controls) SetControlValue(ConditionItems[c.item], c.value);

    QString name = "Trip";
    SavePresetFile(name);
    const QStringList lines = readLines("Trip.txt");
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], "Filename=Trip");
    EXPECT_EQ(lines[2], "ScreenScaleScroll.Value=4999");
    // Item 11 was given the grey value 2, and the file keeps it as 2.
    EXPECT_EQ(lines[11], "LeaveTrailCheck.Value=2");
    EXPECT_EQ(lines[14], "SatLaunchTime=1.7976931348623157E+308");
    // Filler lines that carry no key.
    for (int k : {16, 20, 27, 30, 37, 40}) EXPECT_EQ(lines[k], "(not used)") << k;

    std::vector<double> saved;
    for (int k : AppliedItems) {
        const ConditionItem& item = ConditionItems[k];
        // Records what state and controls actually hold after the save, then sets every variable
        // to 1, so only the load can bring the values back.
        saved.push_back(item.kind == ItemKind::Variable ? S.*item.variable : ControlValue(item));
        if (item.kind == ItemKind::Variable) S.*item.variable = 1;
    }
    for (const Control& c : controls) SetControlValue(ConditionItems[c.item], c.other);

    Select("Trip");
    for (size_t i = 0; i < AppliedItems.size(); ++i) {
        const ConditionItem& item = ConditionItems[AppliedItems[i]];
        EXPECT_EQ(item.kind == ItemKind::Variable ? S.*item.variable : ControlValue(item), saved[i])
            << "item " << AppliedItems[i];
    }
    name = "Trip2";
    SavePresetFile(name);
    QStringList again = readLines("Trip2.txt");
    again[0] = lines[0];
    EXPECT_EQ(again, lines);
}

TEST_F(PresetFiles, ExportLinesDifferOnlyInLineZeroAndTheSunKey) {
    writeBytes("Default.txt", ShippedDefault());
    Select("Default");
    const SettingsLines preset = BuildSettingsLines(LinesFor::Preset, "Default");
    const SettingsLines exported = BuildSettingsLines(LinesFor::Export);
    // Preset lines built from the loaded default equal the shipped file line for line.
    EXPECT_EQ(QStringList(preset.begin(), preset.end()), ShippedLines());
    EXPECT_EQ(exported[0], "Preset values");
    // The export keeps the Sun's check under its own key spelling and ends the line with "=0".
    EXPECT_EQ(exported[15], "EnableSunCheck.value=0");
    for (int k = 1; k < ConditionItemCount; ++k) {
        if (k == 15) continue;
        EXPECT_EQ(exported[k], preset[k]) << k;
    }
}

// Files that read: position alone decides, keys are never compared.
TEST_F(PresetFiles, LinesAreReadByPosition) {
    struct Case {
        int line;
        const char* text;
        double g;
    };
    const Case cases[] = {
        {1, "Anything=2", 2},
        {1, "G=abc", 0},
        {1, "G=", 0},
        {1, "G=3=4", 3},
        {16, "whatever", 6.674E-11},
        {17, "(not used)=5", 6.674E-11},
        {51, "extra line", 6.674E-11},
    };
    for (const Case& c : cases) {
        QStringList lines = ShippedLines();
        // Index 51 lies beyond the file, so two extra lines are appended instead of replacing one.
        if (c.line < lines.size())
            lines[c.line] = c.text;
        else
            lines << c.text << "and another";
        writeBytes("Odd.txt", Join(lines));
        // G is set to 99 first, so each expected value proves that this load set it.
        S.G = 99;
        Select("Odd");
        EXPECT_EQ(S.G, c.g) << c.text;
    }
}

// Files kept by other editors: line feeds alone, a byte-order mark in front.
TEST_F(PresetFiles, EditorsVariantsAlsoRead) {
    // The byte-order mark is the UTF-8 one, put in front of the shipped bytes unchanged.
    const QByteArray variants[] = {(ShippedLines().join("\n") + "\n").toUtf8(), "\xEF\xBB\xBF" + ShippedDefault()};
    for (const QByteArray& bytes : variants) {
        // Clearing the condition sets between variants makes sure the line checks come from this
        // read.
        ResetConditions();
        S.MoonY = 1;
        writeBytes("Edited.txt", bytes);
        Select("Edited");
        EXPECT_EQ(S.MoonY, 384400000) << bytes.left(20).toStdString();
        EXPECT_EQ(std::get<QString>(Conditions[LinesSet][0]), "Filename=Default");
        EXPECT_EQ(std::get<QString>(Conditions[LinesSet][50]), "SunY=0");
    }
}

// A bad file is reported and changes nothing: not the state, not the controls, not the condition sets.
TEST_F(PresetFiles, BadFilesChangeNothing) {
    struct Case {
        const char* what;
        // Builds the bad file from the 51 shipped lines.
        std::function<QByteArray(QStringList)> content;
    };
    const Case cases[] = {
        {"50 lines",
         [](QStringList l) {
             l.removeLast();
             return Join(l);
         }},
        {"empty file", [](QStringList) { return QByteArray(); }},
        {"empty line 30",
         [](QStringList l) {
             l[30] = "";
             return Join(l);
         }},
        {"comma in the name",
         [](QStringList l) {
             l[0] = "Filename=a,b";
             return Join(l);
         }},
        {"comma in a value",
         [](QStringList l) {
             l[1] = "G=6,674E-11";
             return Join(l);
         }},
        {"comma in a filler line",
         [](QStringList l) {
             l[17] = "(not used),x";
             return Join(l);
         }},
        {"no = on a keyed line",
         [](QStringList l) {
             l[21] = "MassEarth 5.972E+24";
             return Join(l);
         }},
        {"value beyond a double",
         [](QStringList l) {
             l[33] = "MoonX=1e400";
             return Join(l);
         }},
    };
    writeBytes("Good.txt", ShippedDefault());
    Select("Good");
    // A copy of the condition sets after a good load; every bad load must leave them equal to it.
    const auto sets = Conditions;
    for (const Case& c : cases) {
        writeBytes("Bad.txt", c.content(ShippedLines()));
        // Values that no preset holds, in the state and in a control, so any partial load would
        // show.
        S.G = 1, S.MoonX = 2;
        S.StepCount = 5;
        S.HistIndex = 7;
        F().CoarseTimerScroll->setValue(44);
        // The scripted dialogs expect exactly this message, and Done() confirms that it was shown.
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Bad Preset File. Bad not loaded.");
        Select("Bad");
        EXPECT_TRUE(dialogs.Done()) << c.what;
        EXPECT_EQ(S.G, 1) << c.what;
        EXPECT_EQ(S.MoonX, 2) << c.what;
        EXPECT_EQ(double(S.StepCount), 5) << c.what;
        EXPECT_EQ(S.HistIndex, 7) << c.what;
        EXPECT_EQ(F().CoarseTimerScroll->Value(), 44) << c.what;
        EXPECT_TRUE(Conditions == sets) << c.what;
    }
}

TEST_F(PresetFiles, AMissingFileIsReported) {
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage("Bad Preset File. Nowhere not loaded.");
    LoadPresetFile("Nowhere");
    // Item 1 of the preset set stays empty, so nothing was recorded for the missing file.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Conditions[PresetSet][1]));
}

}  // namespace
}  // namespace halvex::test
