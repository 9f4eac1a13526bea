// The preset list, saving under a typed name, replacing, failed writes and deleting.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <limits>

#include "ScenarioFixture.h"
#include "scenario/Scenario.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "window/toolkit/Controls.h"

namespace halvex::test {
namespace {

using PresetList = ScenarioTest;

// Lists the combo entries in list order.
QStringList Items() {
    QStringList items;
    for (int i = 0; i < F().PresetCombo->ListCount(); ++i) items << F().PresetCombo->List(i);
    return items;
}

// The shipped default with only its MoonY value replaced, so the file that was read can be told
// from MoonY after a load.
QByteArray WithMoonY(const QString& y) {
    QByteArray bytes = ShippedDefault();
    bytes.replace("MoonY=384400000", ("MoonY=" + y).toUtf8());
    return bytes;
}

// Both lower- and upper-case .txt files are listed without their extension, in the order "A", "b",
// "Default". The .hvs file is skipped, nothing is selected after loading, and choosing "A" reads
// A.TXT.
TEST_F(PresetList, ShowsNamesWithoutTheExtensionAndReadsTheRealFile) {
    writeBytes("b.txt", WithMoonY("2"));
    writeBytes("A.TXT", WithMoonY("1"));
    writeBytes("Default.txt", WithMoonY("3"));
    writeBytes("c.hvs", "not a preset");
    LoadPresetCombo();
    EXPECT_EQ(Items(), (QStringList{"A", "b", "Default"}));
    EXPECT_EQ(F().PresetCombo->ListIndex(), -1);
    F().PresetCombo->setText("A");
    EXPECT_EQ(S.MoonY, 1);
    F().PresetCombo->setText("Default");
    EXPECT_EQ(S.MoonY, 3);
}

TEST_F(PresetList, AMissingFolderKeepsTheListItHad) {
    writeBytes("Default.txt", ShippedDefault());
    LoadPresetCombo();
    // Removing the folder makes the second rebuild fail, and the list keeps its earlier entry
    // instead of emptying.
    ASSERT_TRUE(QDir(path("Presets")).removeRecursively());
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage("No presets loaded.");
    LoadPresetCombo();
    EXPECT_EQ(Items(), QStringList{"Default"});
}

TEST_F(PresetList, SavingAsksForANameAndRebuildsTheList) {
    S.MoonY = 384400000;
    ScriptedDialogs dialogs;
    dialogs.ExpectInput("Enter name of preset file", "My Orbit");
    SaveCurrentAsPreset_Click();
    // The dialog's title and its proposed name are recorded by the scripted dialogs.
    EXPECT_EQ(dialogs.lastTitle, "Saving Preset");
    EXPECT_EQ(dialogs.lastDefault, "Current");
    const QStringList lines = readLines("My Orbit.txt");
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], "Filename=My Orbit");
    EXPECT_EQ(lines[34], "MoonY=384400000");
    // LinesSet holds every line exactly as written.
    for (int k = 0; k < ConditionItemCount; ++k) EXPECT_EQ(std::get<QString>(Conditions[LinesSet][k]), lines[k]);
    // The list is rebuilt after saving, with nothing selected.
    EXPECT_EQ(Items(), QStringList{"My Orbit"});
    EXPECT_EQ(F().PresetCombo->ListIndex(), -1);
}

// After "Bad Preset File." the list shows the preset whose values are in force, which is what "Go To Preset
// Conditions" applies, or nothing when no preset was read yet or the one in force is no longer listed.
TEST_F(PresetList, AfterAFailedLoadTheListShowsThePresetInForce) {
    writeBytes("Good.txt", WithMoonY("1"));
    QByteArray bad = WithMoonY("2");
    // Cutting the bytes at the start of "SunY=" drops the last line, which leaves 50 lines and a
    // file that must not load.
    bad.truncate(bad.lastIndexOf("SunY="));  // 50 lines
    writeBytes("Bad.txt", bad);
    writeBytes("Other.txt", WithMoonY("3"));
    // Each attempt gets its own scripted dialog, which expects the failure message once.
    auto selectBad = [] {
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Bad Preset File. Bad not loaded.");
        F().PresetCombo->setText("Bad");
    };
    LoadPresetCombo();
    selectBad();  // nothing read yet
    EXPECT_EQ(F().PresetCombo->ListIndex(), -1);

    F().PresetCombo->setText("Good");
    selectBad();
    EXPECT_EQ(F().PresetCombo->Text(), "Good");
    S.MoonY = 99;
    GoToPresetConditions_Click();
    EXPECT_EQ(S.MoonY, 1) << "the list named the preset that is applied";

    selectBad();  // the list again, on the same preset
    EXPECT_EQ(F().PresetCombo->Text(), "Good");
    F().PresetCombo->setText("Other");
    EXPECT_EQ(S.MoonY, 3);

    // With Other.txt gone and the list rebuilt, the preset in force is no longer an entry, so
    // nothing is shown.
    ASSERT_TRUE(QFile::remove(presetPath("Other.txt")));
    LoadPresetCombo();
    selectBad();
    EXPECT_EQ(F().PresetCombo->ListIndex(), -1) << "the preset in force is no longer listed";
}

// A name that would leave the folder or could not be read back is refused, and nothing is written anywhere.
TEST_F(PresetList, RefusedNames) {
    // Covers path separators, parent references, a drive colon, wildcards, quotes, angle brackets,
    // a pipe, a comma, control characters, blanks only and a leading dot.
    const char* names[] = {"",           "a/b", "../up", "..",  "a\\b",      "c:d",         "a*",  "a?",
                           "say \"hi\"", "<a>", "a|b",   "a,b", "tab\there", "line\nbreak", "   ", ".hidden"};
    writeBytes("Default.txt", ShippedDefault());
    for (const char* name : names) {
        // The list is rebuilt and Default selected each time, so the -1 afterwards shows that the
        // refused save rebuilt the list too.
        LoadPresetCombo();
        F().PresetCombo->setText("Default");
        ScriptedDialogs dialogs;
        dialogs.ExpectInput("Enter name of preset file", name);
        dialogs.ExpectMessage("Preset not saved...");
        SaveCurrentAsPreset_Click();
        EXPECT_EQ(QDir(path("Presets")).entryList(QDir::Files), QStringList{"Default.txt"}) << name;
        // path("") is the folder that contains Presets; no stray file may appear there either.
        EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{}) << name;
        EXPECT_EQ(F().PresetCombo->ListIndex(), -1) << name;  // rebuilt also when abandoned
    }
}

// After Cancel the old bytes stay; after Ok the file is rewritten in preset form.
TEST_F(PresetList, ReplacingATypedNameAsksFirst) {
    writeBytes("Keep.txt", "old bytes");
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectInput("Enter name of preset file", "Keep");
        dialogs.ExpectMessage("Replace the existing preset 'Keep'?", tk::MsgResult::Cancel);
        SaveCurrentAsPreset_Click();
    }
    EXPECT_EQ(readBytes("Keep.txt"), "old bytes");
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectInput("Enter name of preset file", "Keep");
        dialogs.ExpectMessage("Replace the existing preset 'Keep'?", tk::MsgResult::Ok);
        SaveCurrentAsPreset_Click();
    }
    EXPECT_EQ(readLines("Keep.txt").value(0), "Filename=Keep");
}

// A save under a name given by the program replaces the file without showing a dialog.
TEST_F(PresetList, AGivenNameIsReplacedWithoutAQuestion) {
    writeBytes("Last Program Session.txt", "old bytes");
    QString name = "Last Program Session";
    SavePresetFile(name);
    EXPECT_EQ(readLines("Last Program Session.txt").size(), 51);
}

// A save the user asked for: the name typed, and the question before replacing a file that is there.
void SaveTyped(const QString& name, bool replacing, const QStringList& thenMessages) {
    ScriptedDialogs dialogs;
    dialogs.ExpectInput("Enter name of preset file", name);
    if (replacing) dialogs.ExpectMessage("Replace the existing preset '" + name + "'?", tk::MsgResult::Ok);
    // Messages after the input, and after any replace question, are expected in this order.
    for (const QString& message : thenMessages) dialogs.ExpectMessage(message);
    SaveCurrentAsPreset_Click();
}

TEST_F(PresetList, AFailedWriteKeepsTheOldFileAndSaysSo) {
    writeBytes("Keep.txt", "old bytes");
    S.MoonX = std::numeric_limits<double>::quiet_NaN();  // would not read back
    SaveTyped("Keep", true, {"Preset not saved..."});
    S.MoonX = 0;
    EXPECT_EQ(readBytes("Keep.txt"), "old bytes");
    {
        ReadOnlyFolder folder(path("Presets"));
        // This part runs only when the folder could actually be made read-only.
        if (folder.Protected()) SaveTyped("Keep", true, {"Preset not saved..."});
    }
    EXPECT_EQ(readBytes("Keep.txt"), "old bytes");
    {
        // A full disk, through the menu: the old preset stays whole and the save is not shown as done.
        ScriptedDialogs dialogs;
        dialogs.ExpectInput("Enter name of preset file", "Keep");
        dialogs.ExpectMessage("Replace the existing preset 'Keep'?", tk::MsgResult::Ok);
        dialogs.ExpectMessage("Preset not saved...");
        // A size limit of 0 makes every write fail while `full` is in scope.
        FileSizeLimit full(0);
        ASSERT_TRUE(full.Active());
        SaveCurrentAsPreset_Click();
        EXPECT_TRUE(dialogs.Done());
    }
    EXPECT_EQ(readBytes("Keep.txt"), "old bytes");
    // Hidden files are listed too, so no temporary or partial file may be left beside Keep.txt.
    EXPECT_EQ(QDir(path("Presets")).entryList(QDir::Files | QDir::Hidden), QStringList{"Keep.txt"});
    ASSERT_TRUE(QDir(path("Presets")).removeRecursively());
    // With no folder there is no file to replace, so no question is asked. The save fails, and the
    // list rebuild that follows reports "No presets loaded."
    SaveTyped("Keep", false, {"Preset not saved...", "No presets loaded."});
}

TEST_F(PresetList, DeletingAsksAndRebuildsTheList) {
    writeBytes("Old.txt", ShippedDefault());
    LoadPresetCombo();
    // Nothing is selected, so no dialog is expected and the file stays.
    DeleteCurrentPreset_Click();  // nothing selected: nothing asked, nothing deleted
    EXPECT_FALSE(readBytes("Old.txt").isEmpty());

    F().PresetCombo->setText("Old");
    // New.txt is written after the list was built, so it appears only if the list is rebuilt.
    writeBytes("New.txt", ShippedDefault());
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete 'Old' preset?", tk::MsgResult::Cancel);
        DeleteCurrentPreset_Click();
    }
    EXPECT_FALSE(readBytes("Old.txt").isEmpty());
    EXPECT_EQ(Items(), QStringList{"Old"});  // not rebuilt after Cancel
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete 'Old' preset?", tk::MsgResult::Ok);
        DeleteCurrentPreset_Click();
    }
    EXPECT_FALSE(QFile::exists(presetPath("Old.txt")));
    EXPECT_EQ(Items(), QStringList{"New"});
    EXPECT_EQ(F().PresetCombo->ListIndex(), -1);
}

// The file disappears between selection and deletion: the question still comes, then the failure
// message, and the list is rebuilt empty.
TEST_F(PresetList, AFailedDeleteIsReported) {
    writeBytes("Gone.txt", ShippedDefault());
    LoadPresetCombo();
    F().PresetCombo->setText("Gone");
    QFile::remove(presetPath("Gone.txt"));
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage("Are you sure you want to delete 'Gone' preset?", tk::MsgResult::Ok);
    dialogs.ExpectMessage("Preset not deleted...");
    DeleteCurrentPreset_Click();
    EXPECT_EQ(Items(), QStringList{});
}

}  // namespace
}  // namespace halvex::test
