// Simulation files through the program: the bytes that a save writes, loading with its controls and record 1,
// damaged files, the save's questions and failures, the list, deleting, and a load during a run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "SimulationBytes.h"
#include "core/Core.h"
#include "core/Record.h"
#include "history/History.h"
#include "history/SimulationCodec.h"
#include "history/SimulationFiles.h"
#include "support/AppFixture.h"
#include "support/ReadOnlyFolder.h"
#include "window/toolkit/Controls.h"

namespace halvex::test {
namespace {

// The exact texts that the scripted dialogs are told to expect: the message shown when a save ends
// without writing a file, and the prompt that asks for its name.
const QString NotSaved = "Simulation not saved...";
const QString Prompt = "Enter name of file to save simulation";

// The integer product p * 24 is taken before the double multiply, so record 2 gives 4.8E+7 and
// recordings lay the Earth out on a 2.4E+7 grid.
double EarthXOf(int p) { return p * 24 * 1.0E+6; }

// Record p of recording `seed`: time 10 p s, the Earth and the Moon apart, a spare column filled so that it
// shows whether it travels with the record.
HistoryRecord RecordOf(int p, double seed) {
    // Value-initialised, so every column not set below is 0 and two records compare equal only if
    // these few columns match.
    HistoryRecord r{};
    r[TimeColumn] = 10.0 * p;
    // The seed shifts the Earth by seed * 1.0E+6, so recordings differ in every record: p = 1,
    // seed 2 gives 2.4E+7 + 2.0E+6 = 2.6E+7.
    r[EarthXColumn] = EarthXOf(p) + seed * 1.0E+6;
    r[MoonXColumn] = r[EarthXColumn];
    r[MoonYColumn] = 1.2E+9;
    r[MoonVxColumn] = 1000 + seed;
    r[SatYColumn] = -2.4E+9;
    // p / 8.0 is a double division, so p = 3 with seed 1 gives 1.375 rather than a truncated 1.
    r[SpareColumn1] = seed + p / 8.0;
    return r;
}

// A file as the program writes it: the satellite flag, the timing values as integers, the step count as a
// double, and `count` records of recording `seed`.
QByteArray GoodFile(int count, double seed, bool satellite, int stepsPerUpdate, int timeStep) {
    Bytes b;
    // Each setting is a tag and then its value. Per SavedCase below, tag 11 goes with a 16-bit
    // flag, tag 2 with a 16-bit integer and tag 5 with an 8-byte double. That makes this header 8
    // * 2 + 8 = 24 bytes, the offset the records start at.
    b.i16(count).i16(11).i16(satellite ? -1 : 0).i16(2).i16(stepsPerUpdate).i16(2).i16(timeStep).i16(5).f64(77);
    // Records are appended straight after the header with no separator, 168 bytes each.
    for (int p = 1; p <= count; ++p) b.row(RecordOf(p, seed));
    return b.b;
}

// What a load may change: the recording, the settings with their kinds, the state shown, the controls.
struct Snapshot {
    // Compared by the defaulted == below, so a change to any one of these fields makes two
    // snapshots differ.
    std::int16_t histIndex;
    std::vector<HistoryRecord> history;
    SimulationSettings settings;
    double earthX;
    std::int16_t playbackPos;
    int check, coarse, fine;
    QString coarseLabel, fineLabel;
    bool panel, satelliteControls, firstButton;
    bool operator==(const Snapshot&) const = default;
};

class SimulationFilesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        S.ScreenScale = 1.0E+6;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.OriginX = 1200;
        S.OriginY = 6000;
        S.TimeStep = 1;  // the bars' laid-out positions
        S.StepsPerUpdate = 3000;
        S.SatelliteEnabled = false;
        S.G = 6.674E-11;
        S.MassEarth = 5.97E+24;
        S.RadiusEarth = 6.378E+6;
        S.MassMoon = 7.35E+22;
        S.RadiusMoon = 1.737E+6;
        S.MassSat = 1000;
        S.RadiusSat = 10;
        S.EditingParam = -1;
        // Measured from the laid-out playback controls rather than fixed, so it follows any change
        // to their geometry.
        S.PlaybackTrackLength = f().PlaybackBack->Width() - f().PlaybackFill->Left();
    }

    void record(int count, double seed) {
        // Rows run from 1, and rows past `count` keep whatever an earlier call left in them; the
        // loading tests rely on that to see which rows a load touches.
        for (int p = 1; p <= count; ++p) S.History[p] = RecordOf(p, seed);
        S.HistIndex = static_cast<std::int16_t>(count);
    }
    QString simPath(const QString& file) const { return path("Simulations/" + file); }
    // An ASSERT inside this void helper ends only the helper, so a failed open is reported but the
    // calling test goes on.
    void writeFile(const QString& file, const QByteArray& bytes) const {
        QFile out(simPath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray readFile(const QString& file) const {
        QFile in(simPath(file));
        // A missing file reads as an empty array, which the comparisons can tell apart from any
        // saved file.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Hidden entries are listed too, so a leftover temporary file or a file named ".hvs" counts as
    // a file in the folder.
    QStringList folderFiles() const { return QDir(path("Simulations")).entryList(QDir::Files | QDir::Hidden); }
    QStringList items() {
        QStringList list;
        for (int i = 0; i < f().SimulationCombo->ListCount(); ++i) list << f().SimulationCombo->List(i);
        return list;
    }
    void save(const QString& name) {
        // Scoped to the call, so the prompt is answered with `name` and any message that the save
        // raises must be one the test expects.
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, name);
        SaveCurrentSimulation_Click();
    }
    // A pick in the list raises its Click, which loads.
    void pick(const QString& item) { f().SimulationCombo->setText(item); }
    // The controls as they stand at start-up.
    void controlsAsLaidOut() {
        // 0, 3000 and 1 match SetUp's flag, StepsPerUpdate and TimeStep, so a load that sets other
        // values must move each control.
        f().EnableSatelliteCheck->setValue(0);
        f().CoarseTimerScroll->setValue(3000);
        f().FineTimerScroll->setValue(1);
    }
    Snapshot take() {
        // Reads the state and the controls the load is allowed to touch; SimPar[12] stands for the
        // satellite's controls, which the flag shows or hides.
        Form& w = f();
        return {S.HistIndex,
                S.History,
                SettingsOf(S),
                S.EarthX,
                S.PlaybackPos,
                w.EnableSatelliteCheck->Value(),
                w.CoarseTimerScroll->Value(),
                w.FineTimerScroll->Value(),
                w.CoarseTimerLabel->Caption(),
                w.FineTimerLabel->Caption(),
                w.PlaybackFrame->Visible(),
                w.SimPar[12]->Visible(),
                w.PlaybackButton[0]->Visible()};
    }
};

// ---- The bytes of a save

struct SavedCase {
    const char* what;
    BoolVar satellite;
    std::int16_t stepsPerUpdate, timeStep;
    StepCountVar stepCount;
    int records;
    QByteArray header;
};

// Assigning a double gives the step count the Double kind, so the save writes it after tag 5 as 8
// bytes.
StepCountVar Counted(double v) {
    StepCountVar c;
    c = v;
    return c;
}
StepCountVar AfterAnApply() {
    StepCountVar c;
    // Makes the step count a whole 0, which the save writes as a 16-bit integer, as the third
    // case's header shows.
    c.setWholeZero();
    return c;
}
BoolVar Flag(bool on) {
    // Assigning gives the flag its Boolean kind; a default BoolVar stays never set and is written
    // as a lone tag 0 with no value, which is why that case's header is 22 bytes.
    BoolVar b;
    b = on;
    return b;
}

TEST_F(SimulationFilesTest, ASaveWritesTheCountTheFourSettingsWithTheirKindsAndTheRecords) {
    // clang-format off
    const SavedCase cases[] = {
        {"after a run: records at 24", Flag(true), 3000, 1, Counted(3000), 2,
         QByteArray::fromHex("02 00 0B 00 FF FF 02 00 B8 0B 02 00 01 00 05 00 00 00 00 00 00 70 A7 40")},
        {"satellite never set: records at 22", BoolVar{}, 3000, 1, Counted(6000), 1,
         Bytes{}.i16(1).i16(0).i16(2).i16(3000).i16(2).i16(1).i16(5).f64(6000).b},
        {"right after an apply: the step count is the integer 0", Flag(false), 500, 10, AfterAnApply(), 1,
         Bytes{}.i16(1).i16(11).i16(0).i16(2).i16(500).i16(2).i16(10).i16(2).i16(0).b},
        {"nothing recorded: the header alone, the step count never set", Flag(true), 30000, 5000, StepCountVar{}, 0,
         Bytes{}.i16(0).i16(11).i16(-1).i16(2).i16(30000).i16(2).i16(5000).i16(0).b},
    };
    // clang-format on
    for (const SavedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Seed 3 differs from every other seed in the file, so the memcmp below can only match
        // this run's records.
        record(c.records, 3);
        S.SatelliteEnabled = c.satellite;
        S.StepsPerUpdate = c.stepsPerUpdate;
        S.TimeStep = c.timeStep;
        S.StepCount = c.stepCount;
        save("Run");
        const QByteArray bytes = readFile("Run.hvs");
        // Header plus 168 bytes per record: for the first case 24 + 2 * 168 = 360 bytes.
        ASSERT_EQ(bytes.size(), c.header.size() + 168 * c.records);
        // Compared as spaced hex so that a mismatch prints readable bytes instead of raw binary.
        EXPECT_EQ(bytes.left(c.header.size()).toHex(' '), c.header.toHex(' '));
        // The records on disk must be the in-memory rows byte for byte, starting at row 1.
        EXPECT_EQ(std::memcmp(bytes.constData() + c.header.size(), &S.History[1], 168 * c.records), 0);
        // A save that goes through a temporary file must not leave it behind beside the result.
        EXPECT_EQ(folderFiles(), QStringList{"Run.hvs"}) << "no temporary file left";
        // Removed so that the next case saves into an empty folder; an existing Run.hvs would
        // raise the replace question that these dialogs do not expect.
        ASSERT_TRUE(QFile::remove(simPath("Run.hvs")));
    }
}

// ---- Loading

TEST_F(SimulationFilesTest, ASavedRunLoadsBackWithItsSettingsAndShowsRecord1) {
    record(3, 1);
    // Set through the controls so that their handlers set the satellite flag, StepsPerUpdate and
    // TimeStep that the save writes.
    f().EnableSatelliteCheck->setValue(1);
    f().CoarseTimerScroll->setValue(500);
    f().FineTimerScroll->setValue(10);
    S.StepCount = 3.0;
    save("Orbit");
    EXPECT_EQ(items(), QStringList{"Orbit"});
    // After a save the list is filled again with nothing picked, which leaves room for the pick
    // below to raise a Click.
    EXPECT_EQ(f().SimulationCombo->ListIndex(), -1);

    record(5, 2);  // another run, other settings, the panel closed
    // Every control now differs from the file's, so the load has to move each one.
    controlsAsLaidOut();
    pick("Orbit");

    ASSERT_EQ(S.HistIndex, 3);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(S.History[p], RecordOf(p, 1)) << p;
    // A load copies only `count` rows; rows 4 and 5 still hold the seed 2 recording.
    for (int p = 4; p <= 5; ++p) EXPECT_EQ(S.History[p], RecordOf(p, 2)) << "beyond the count, rows keep " << p;
    EXPECT_EQ(f().EnableSatelliteCheck->Value(), 1);
    EXPECT_TRUE(f().SimPar[12]->Visible());
    EXPECT_EQ(f().CoarseTimerScroll->Value(), 500);
    EXPECT_EQ(f().FineTimerScroll->Value(), 10);
    EXPECT_EQ(f().CoarseTimerLabel->Caption(), "500");
    EXPECT_EQ(f().FineTimerLabel->Caption(), "10");
    EXPECT_EQ(S.SatelliteEnabled.kind(), Kind::Boolean);
    EXPECT_EQ(S.StepsPerUpdate.kind(), Kind::Integer);
    EXPECT_EQ(S.TimeStep.value, 10);
    // Record 1 is shown, with the first button pressed.
    EXPECT_TRUE(f().PlaybackFrame->Visible());
    EXPECT_EQ(S.PlaybackPos, 1);
    EXPECT_FALSE(f().PlaybackButton[0]->Visible());
    EXPECT_EQ(S.EarthX, RecordOf(1, 1)[EarthXColumn]);
    EXPECT_EQ(S.StepCount.kind(), Kind::Double);
    // Record 1 is at 10 s and the loaded time step is 10, so the step count becomes 10 / 10 = 1.0
    // as a double, replacing the saved 3.0.
    EXPECT_EQ(S.StepCount.value, 1.0) << "record 1's time over the time step";
}

// The handlers run only for controls that the file changes; a variable whose control stays keeps the kind
// that the file gave it.
TEST_F(SimulationFilesTest, ControlsThatAlreadyMatchRunNoHandlerAndTheFilesKindsStay) {
    struct Case {
        const char* what;
        QByteArray settings;  // the four tagged values
        int runs[3];          // check box, coarse bar, fine bar
        SimulationSettings after;
    };
    // `unset` is a value that has no kind at all; the other two are whole values that match the
    // laid-out bars.
    const TaggedValue unset{}, whole3000{Kind::Integer, 3000}, whole1{Kind::Integer, 1};
    // clang-format off
    const Case cases[] = {
        {"all equal, the satellite never set",
         Bytes{}.i16(0).i16(2).i16(3000).i16(2).i16(1).i16(2).i16(0).b, {0, 0, 0},
         {unset, whole3000, whole1, {Kind::Integer, 0}}},
        {"all equal, a cleared flag and a step count with a fraction",
         Bytes{}.i16(11).i16(0).i16(2).i16(3000).i16(2).i16(1).i16(5).f64(42.5).b, {0, 0, 0},
         {{Kind::Boolean, 0}, whole3000, whole1, {Kind::Double, 42.5}}},
        {"a time step written as a whole double",
         Bytes{}.i16(11).i16(0).i16(2).i16(3000).i16(5).f64(1).i16(0).b, {0, 0, 0},
         {{Kind::Boolean, 0}, whole3000, whole1, unset}},
        {"only the time step differs",
         Bytes{}.i16(0).i16(2).i16(3000).i16(2).i16(7).i16(2).i16(0).b, {0, 0, 1},
         {unset, whole3000, {Kind::Integer, 7}, {Kind::Integer, 0}}},
        {"all differ",
         Bytes{}.i16(11).i16(-1).i16(2).i16(500).i16(2).i16(10).i16(2).i16(0).b, {1, 1, 1},
         {{Kind::Boolean, -1}, {Kind::Integer, 500}, {Kind::Integer, 10}, {Kind::Integer, 0}}},
    };
    // clang-format on
    int runs[3] = {};
    // Wraps a handler with a counter while keeping a copy of the old handler, so the program still
    // does its work. `n` is held by reference into `runs`, which outlives every call.
    auto count = [](std::function<void()>& handler, int& n) {
        handler = [inner = handler, &n] {
            ++n;
            inner();
        };
    };
    count(f().EnableSatelliteCheck->Click, runs[0]);
    count(f().CoarseTimerScroll->Change, runs[1]);
    count(f().FineTimerScroll->Change, runs[2]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Putting the controls back can itself run handlers; that is why the counts are cleared
        // only after this and after the list refresh.
        controlsAsLaidOut();
        S.SatelliteEnabled = false;  // the kinds before the load: a flag, and a step count from a run
        S.StepCount = 9.0;
        writeFile("Kinds.hvs", Bytes{}.i16(0).add(c.settings).b);  // nothing recorded: record 1 is not shown
        // Fills the list again so that the item "Kinds" exists for the pick.
        LoadSimulationCombo();
        runs[0] = runs[1] = runs[2] = 0;
        pick("Kinds");
        EXPECT_EQ(runs[0], c.runs[0]);
        EXPECT_EQ(runs[1], c.runs[1]);
        EXPECT_EQ(runs[2], c.runs[2]);
        // Note the whole-double case: a time step written as the double 1 ends up as the integer
        // 1, the same as the bar already held, while the step count keeps the file's unset value
        // instead of the 9.0 set before.
        EXPECT_EQ(SettingsOf(S), c.after);
        // The file's count of 0 replaces the record index, and with nothing recorded record 1 is
        // not shown.
        EXPECT_EQ(S.HistIndex, 0);
    }
}

TEST_F(SimulationFilesTest, BytesAfterTheLastRecordAreIgnoredHoweverMany) {
    // One byte, a whole valid record, and a tail longer than MaxSimulationBytes: none of them may
    // make the load read more records or refuse the file.
    const QByteArray tails[] = {QByteArray("x"), Bytes{}.row(RecordOf(3, 5)).b,
                                QByteArray(MaxSimulationBytes + 1000, '\xFF')};
    for (const QByteArray& tail : tails) {
        SCOPED_TRACE(tail.size());
        // Row 3 holds seed 2 before each load, so a load that read the tail's record as row 3
        // would show up.
        record(5, 2);
        writeFile("Tail.hvs", GoodFile(2, 1, true, 500, 10) + tail);
        LoadSimulationCombo();
        pick("Tail");
        EXPECT_EQ(S.HistIndex, 2);
        EXPECT_EQ(S.History[2], RecordOf(2, 1));
        EXPECT_EQ(S.History[3], RecordOf(3, 2));
    }
}

// Damaged or hostile files: the load ends without a word and nothing at all has changed.
TEST_F(SimulationFilesTest, ADamagedFileChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The header of GoodFile with a satellite flag of -1 and 500 steps per update, with the time
    // step's tagged bytes left to the caller.
    auto header = [](int count, const QByteArray& timeStep) {
        return Bytes{}.i16(count).i16(11).i16(-1).i16(2).i16(500).add(timeStep).i16(5).f64(77).b;
    };
    // Tag 2 and 10: the time step written as a whole 10.
    const QByteArray ts10 = Bytes{}.i16(2).i16(10).b;
    auto rows = [](int n) {
        Bytes b;
        for (int p = 1; p <= n; ++p) b.row(RecordOf(p, 1));
        return b.b;
    };
    QByteArray nanTime = GoodFile(2, 1, true, 500, 10);
    // Offset 24 + 168 = 192 is the start of record 2, and its first 8 bytes are column 0, so
    // record 2's time becomes NaN.
    nanTime.replace(24 + 168, 8, Bytes{}.f64(nan).b);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool folder = false;
    };
    // clang-format off
    const Case cases[] = {
        {"an empty file", {}},
        {"a negative count", header(-1, ts10) + rows(2)},
        {"a count of 20001", header(20001, ts10) + rows(2)},
        {"a count of 32767", header(32767, ts10) + rows(2)},
        {"cut in the header", GoodFile(2, 1, true, 500, 10).left(15)},
        {"cut in a record", GoodFile(2, 1, true, 500, 10).chopped(100)},
        {"an unknown tag", Bytes{}.i16(0).i16(11).i16(-1).i16(3).i16(500).add(ts10).i16(5).f64(77).b},
        {"a time step of 0", header(2, Bytes{}.i16(2).i16(0).b) + rows(2)},
        {"a time step of 6000", header(2, Bytes{}.i16(2).i16(6000).b) + rows(2)},
        {"a time step of 1.5", header(2, Bytes{}.i16(5).f64(1.5).b) + rows(2)},
        {"a time step never set", header(2, Bytes{}.i16(0).b) + rows(2)},
        {"NaN in column 0", nanTime},
        {"a folder with the name", {}, true},
    };
    // clang-format on
    ASSERT_EQ(header(2, ts10) + rows(2), GoodFile(2, 1, true, 500, 10)) << "the damage is all there is";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state before each load differs from the good file in every respect: 4 records of
        // seed 7, laid-out controls, a step count of the Double kind and the playback panel
        // hidden.
        record(4, 7);
        controlsAsLaidOut();
        S.StepCount = 9.0;
        f().PlaybackFrame->setVisible(false);
        // The good file is written and listed first, so the item "Damaged" is in the list even
        // when the name becomes a folder, which the list leaves out.
        writeFile("Damaged.hvs", GoodFile(2, 1, true, 500, 10));
        LoadSimulationCombo();
        if (c.folder) {
            ASSERT_TRUE(QFile::remove(simPath("Damaged.hvs")));
            // A folder with the file's name makes the open fail, not the decoding.
            ASSERT_TRUE(QDir(path("Simulations")).mkdir("Damaged.hvs"));
        } else {
            writeFile("Damaged.hvs", c.bytes);
        }
        const Snapshot before = take();
        ScriptedDialogs dialogs;  // none expected
        pick("Damaged");
        EXPECT_TRUE(take() == before);
        // The kinds are checked on their own: the flag was Boolean from SetUp and the step count
        // Double from 9.0 above.
        EXPECT_EQ(S.SatelliteEnabled.kind(), Kind::Boolean);
        EXPECT_EQ(S.StepCount.kind(), Kind::Double);
        if (c.folder) {
            // Removed so that the next case can write a file under the same name again.
            ASSERT_TRUE(QDir(path("Simulations")).rmdir("Damaged.hvs"));
        }
    }
    // The same file undamaged does load.
    writeFile("Damaged.hvs", GoodFile(2, 1, true, 500, 10));
    // The list is refreshed so that "Damaged" is an item again for this last pick.
    LoadSimulationCombo();
    pick("Damaged");
    EXPECT_EQ(S.HistIndex, 2);
}

// ---- Saving: the name, replacing, failures

TEST_F(SimulationFilesTest, ACancelledOrEmptyNameSavesNothing) {
    record(2, 1);
    ScriptedDialogs dialogs;
    dialogs.ExpectInput(Prompt, "");  // Cancel answers with an empty text too
    dialogs.ExpectMessage(NotSaved);
    SaveCurrentSimulation_Click();
    // The dialog's title and its default text are checked on top of the prompt's own text.
    EXPECT_EQ(dialogs.lastTitle, "Saving Simulation File");
    EXPECT_EQ(dialogs.lastDefault, "Current");
    EXPECT_EQ(folderFiles(), QStringList{});
}

// A name that would leave the folder or would not come back in the list as typed is refused.
TEST_F(SimulationFilesTest, RefusedNamesWriteNothingAnywhere) {
    record(2, 1);
    // Path separators, parent references, characters that Windows forbids, a comma, control
    // characters, a leading dot and a name of spaces only.
    const char* names[] = {"a/b", "../up", "..",  "a\\b",      "c:d",         "a*",      "a?", "say \"hi\"",
                           "<a>", "a|b",   "a,b", "tab\there", "line\nbreak", ".hidden", "   "};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, name);
        dialogs.ExpectMessage(NotSaved);
        SaveCurrentSimulation_Click();
        EXPECT_EQ(folderFiles(), QStringList{});
        // The parent folder must stay empty as well, so that "../up" cannot have landed there.
        EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    // Only the three folders remain, so no name such as "a/b" created a folder on its way.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"Help Files", "Presets", "Simulations"}));
}

TEST_F(SimulationFilesTest, ReplacingAsksFirstAndCancelKeepsTheOldFile) {
    // Five records, longer than the two saved below, so the replacement must leave no trailing
    // bytes of the old file.
    const QByteArray old = GoodFile(5, 9, false, 20, 2);
    writeFile("Keep.hvs", old);
    record(2, 1);
    // A double step count makes the header 24 bytes, giving 24 + 2 * 168 = 360 bytes after the
    // replacement.
    S.StepCount = 20.0;
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, "Keep");
        // Cancel at the replace question still ends with the not-saved message.
        dialogs.ExpectMessage("Replace the existing simulation 'Keep'?", tk::MsgResult::Cancel);
        dialogs.ExpectMessage(NotSaved);
        SaveCurrentSimulation_Click();
    }
    EXPECT_EQ(readFile("Keep.hvs"), old);
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, "Keep");
        dialogs.ExpectMessage("Replace the existing simulation 'Keep'?", tk::MsgResult::Ok);
        SaveCurrentSimulation_Click();
    }
    // The shorter recording replaces the file whole: nothing of the longer one is left after it.
    const std::vector<HistoryRecord> now(S.History.begin() + 1, S.History.begin() + 3);
    // The file must equal exactly what the encoder gives for the current settings and rows.
    EXPECT_EQ(readFile("Keep.hvs"), *EncodeSimulation(SettingsOf(S), now));
    EXPECT_EQ(readFile("Keep.hvs").size(), 24 + 2 * 168);
    EXPECT_EQ(folderFiles(), QStringList{"Keep.hvs"});
}

TEST_F(SimulationFilesTest, ASaveThatCannotWriteSaysSoAndKeepsTheOldFile) {
    record(2, 1);
    const QByteArray old = GoodFile(1, 9, false, 20, 2);
    writeFile("Keep.hvs", old);
    {
        // The old file is written before the lock, and the checks below run after the block, once
        // the lock is out of scope.
        ReadOnlyFolder locked(path("Simulations"));
        if (!locked.Protected()) GTEST_SKIP() << "this machine cannot refuse writes to a folder";
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, "Keep");
        dialogs.ExpectMessage("Replace the existing simulation 'Keep'?", tk::MsgResult::Ok);
        dialogs.ExpectMessage(NotSaved);
        SaveCurrentSimulation_Click();
    }
    EXPECT_EQ(readFile("Keep.hvs"), old);
    EXPECT_EQ(folderFiles(), QStringList{"Keep.hvs"});
}

TEST_F(SimulationFilesTest, WithoutTheFolderASaveSaysSoAndMakesNothing) {
    record(2, 1);
    ASSERT_TRUE(QDir(path("Simulations")).removeRecursively());
    ScriptedDialogs dialogs;
    dialogs.ExpectInput(Prompt, "Lost");
    dialogs.ExpectMessage(NotSaved);
    SaveCurrentSimulation_Click();
    // A save does not create the folder again.
    EXPECT_FALSE(QFileInfo::exists(path("Simulations")));
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A recording that the program would refuse to load is not written: the user is told instead.
TEST_F(SimulationFilesTest, ARecordingThatWouldNotLoadBackIsNotSaved) {
    // Each one spoils a recording so that a load would refuse it: an infinite coordinate in record
    // 2, or a time step that was never set.
    const std::function<void()> spoil[] = {
        [] { S.History[2][MoonYColumn] = std::numeric_limits<double>::infinity(); },
        [] { S.TimeStep = Int16Var{}; },
    };
    for (const auto& s : spoil) {
        // Reset on every pass, since the first spoiler changes row 2; TimeStep is not reset, but
        // the second spoiler comes last.
        record(3, 1);
        s();
        ScriptedDialogs dialogs;
        dialogs.ExpectInput(Prompt, "Spoilt");
        dialogs.ExpectMessage(NotSaved);
        SaveCurrentSimulation_Click();
        EXPECT_EQ(folderFiles(), QStringList{});
    }
}

// ---- The list

TEST_F(SimulationFilesTest, TheListShowsEachFileNameLessExactlyItsLastFourCharacters) {
    // Both files without the ".hvs" ending are left out of the list; the file ".hvs" gives an
    // empty item, and spaces are kept.
    for (const char* file :
         {" spaced .hvs", "UPPER.HVS", "a.b.hvs", "x.hvs.hvs", ".hvs", "Mixed Case.Hvs", "plain.txt", "hvs"})
        writeFile(file, GoodFile(1, 4, true, 20, 2));
    // A folder whose name ends in ".hvs" must not become an item.
    ASSERT_TRUE(QDir(path("Simulations")).mkdir("folder.hvs"));
    int clicks = 0;
    // Stands in for the loading handler to show that filling the list raises no Click and
    // therefore loads nothing.
    f().SimulationCombo->Click = [&clicks] { ++clicks; };
    LoadSimulationCombo();
    // The order does not depend on case: "a.b" comes before "Mixed Case", which comes before
    // "UPPER".
    EXPECT_EQ(items(), (QStringList{" spaced ", "", "a.b", "Mixed Case", "UPPER", "x.hvs"}));
    EXPECT_EQ(f().SimulationCombo->ListIndex(), -1);
    EXPECT_EQ(clicks, 0);

    // Each item loads its own file, whatever the case of its extension.
    f().SimulationCombo->Click = SimulationCombo_Click;
    pick("UPPER");
    // One record of seed 4 comes from UPPER.HVS, so an upper-case ending still finds its file.
    EXPECT_EQ(S.HistIndex, 1);
    EXPECT_EQ(S.History[1], RecordOf(1, 4));

    // Without the folder the list ends up empty, silently.
    ASSERT_TRUE(QDir(path("Simulations")).removeRecursively());
    LoadSimulationCombo();
    EXPECT_EQ(items(), QStringList{});
}

// ---- Deleting

TEST_F(SimulationFilesTest, DeletingAsksAndDeletesOnlyThePickedFile) {
    // ".hvs" gives the empty item, which lets the test show that an empty pick never maps to that
    // file.
    for (const char* file : {"A.hvs", "B.hvs", ".hvs"}) writeFile(file, GoodFile(1, 1, false, 20, 2));
    LoadSimulationCombo();
    const QStringList all{".hvs", "A.hvs", "B.hvs"};
    {
        SCOPED_TRACE("nothing picked: the question names '', and even '.hvs' stays");
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete '' simulation?", tk::MsgResult::Ok);
        DeleteSimulation_Click();
        EXPECT_EQ(folderFiles(), all);
    }
    pick("A");
    {
        SCOPED_TRACE("cancelled");
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete 'A' simulation?", tk::MsgResult::Cancel);
        DeleteSimulation_Click();
        EXPECT_EQ(folderFiles(), all);
        // Cancelling keeps the pick, so a later confirm needs no new pick.
        EXPECT_EQ(f().SimulationCombo->Text(), "A");
    }
    {
        SCOPED_TRACE("confirmed");
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete 'A' simulation?", tk::MsgResult::Ok);
        DeleteSimulation_Click();
        EXPECT_EQ(folderFiles(), (QStringList{".hvs", "B.hvs"}));
        // After a delete the list is filled again with nothing picked.
        EXPECT_EQ(items(), (QStringList{"", "B"}));
        EXPECT_EQ(f().SimulationCombo->ListIndex(), -1);
    }
    pick("B");
    // Removed behind the program's back, so its delete finds nothing to delete.
    ASSERT_TRUE(QFile::remove(simPath("B.hvs")));
    {
        SCOPED_TRACE("gone already: silent, nothing else deleted, the list as it was");
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage("Are you sure you want to delete 'B' simulation?", tk::MsgResult::Ok);
        DeleteSimulation_Click();
        EXPECT_EQ(folderFiles(), QStringList{".hvs"});
        // The failed delete leaves the list as it stood, with the stale item "B" still in it.
        EXPECT_EQ(items(), (QStringList{"", "B"}));
    }
}

// ---- During a run

// A load inside the run's pump replaces the recording; the run records the state it shows (record 1) after
// the loaded records and goes on from there.
TEST_F(SimulationFilesTest, ALoadDuringARunGoesOnFromRecord1AfterTheLoadedRecords) {
    writeFile("Loaded.hvs", GoodFile(3, 1, false, 10, 1));
    LoadSimulationCombo();
    // Six records of seed 2, so a load that did not replace the recording would leave rows up to
    // 6.
    record(6, 2);
    int pass = 0;
    // The receiver of the queued calls; these run only when the run pumps its events.
    QObject context;
    std::function<void()> next = [&] {
        QMetaObject::invokeMethod(
            &context,
            [&] {
                ++pass;
                // The load happens inside the run's first pass and replaces the recording:
                // HistIndex becomes 3 and record 1 is shown.
                if (pass == 1) pick("Loaded");
                if (pass == 2) f().Start->Click();  // pause: this pass is still recorded
                // Nothing more is queued after pass 2, so no call is left pending once the test
                // ends.
                if (pass < 2) next();
            },
            Qt::QueuedConnection);
    };
    next();
    // Start's Click returns only once the run has paused, and every check below depends on that.
    f().Start->Click();
    EXPECT_EQ(f().Start->Caption(), "Run");
    ASSERT_EQ(S.HistIndex, 5) << "three loaded records, then two passes";
    EXPECT_EQ(S.History[3], RecordOf(3, 1));
    EXPECT_EQ(S.History[4][TimeColumn], RecordOf(1, 1)[TimeColumn]) << "record 1, as the load showed it";
    EXPECT_EQ(S.History[4][EarthXColumn], RecordOf(1, 1)[EarthXColumn]);
    // The file gives 10 steps per update at a time step of 1, so each pass is 10 s: record 4 is at
    // 10 s and record 5 at 20 s.
    EXPECT_EQ(S.History[5][TimeColumn], RecordOf(1, 1)[TimeColumn] + 10) << "ten steps of 1 s from there";
    EXPECT_EQ(S.History[5][SpareColumn1], 0) << "a recorded pass fills no spare column";
}

}  // namespace
}  // namespace halvex::test
