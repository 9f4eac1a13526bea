// The data export: the exact file, its name from the clock, never replacing a file, failures that leave
// nothing, and numbers that read back exactly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "core/Record.h"
#include "history/Export.h"
#include "history/ExportText.h"
#include "scenario/Conditions.h"
#include "support/AppFixture.h"
#include "support/ReadOnlyFolder.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

// The fixed moment the export clock returns in these tests, and the file name it gives: month, day
// and two-digit year, then hours, minutes and seconds joined by dashes.
const QDateTime Moment(QDate(2026, 3, 5), QTime(14, 7, 9));
const QString Name = "03-05-26 14-07-09.txt";

class Export : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A fixed clock makes the file name known before the click.
        SetExportClock([] { return Moment; });
    }
    void TearDown() override {
        // The fixed clock is cleared before the shared fixture tears down.
        SetExportClock(nullptr);
        AppFixture::TearDown();
    }

    QByteArray readBytes(const QString& name) const {
        QFile file(path(name));
        // A file that cannot be opened reads as empty bytes, so its absence shows in the
        // comparison that follows rather than failing here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a leftover temporary file beside the export would be
    // counted.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Clicks the button and expects the one message it shows.
    void exportExpecting(const QString& message) {
        // The scripted dialogs stand for the message box; Done() checks that the one expected
        // message was actually shown.
        ScriptedDialogs dialogs;
        dialogs.ExpectMessage(message);
        f().ExportSimData->Click();
        EXPECT_TRUE(dialogs.Done());
    }
    // The message names the full path of the file written.
    QString success(const QString& name) const { return path(name) + " exported successfully."; }
};

// Controls and state with every kind of settings line: whole numbers, decimals, exponents, negatives.
void SetScenario() {
    // Item number and Value of each control of the settings lines: the scroll bars, then the check boxes.
    const std::pair<int, int> controls[] = {{2, 10}, {4, 10}, {5, 10}, {6, 3000}, {7, 1},
                                            {8, 0},  {9, 1},  {10, 0}, {11, 1},   {15, 1}};
    // Each settings control gets its Value through its condition item, before the state fields are
    // set.
    for (const auto& [item, value] : controls) SetControlValue(ConditionItems[item], value);
    // The values cover every kind of settings line: whole numbers, decimals, exponents and
    // negatives.
    S.G = 6.674E-11, S.ScreenScale = 100000, S.OriginX = 6882, S.OriginY = 6753.6, S.SatLaunchTime = 0;
    S.MassEarth = 5.972E+24, S.RadiusEarth = 6371000, S.EarthX = 0, S.EarthY = 0, S.EarthVx = 12.442354, S.EarthVy = 0;
    S.MassMoon = 7.342E+22, S.RadiusMoon = 1737000, S.MoonX = 0, S.MoonY = 384400000, S.MoonVx = -1012.064;
    S.MoonVy = 0;
    S.MassSat = 1000, S.RadiusSat = 1000000, S.SatX = 0, S.SatY = -100000000, S.SatVx = 2008.867, S.SatVy = 0;
    S.MassSun = 1.989E+30, S.RadiusSun = 695700000, S.SunX = 149600000000, S.SunY = 0;

    // clang-format off
    S.History[1] = {0,    0, 0, 12.442354, 0,
                    0, 384400000, -1012.064, 0,
                    0, -100000000, 2008.867, 0,
                    384400000, 100000000, 484400000,
                    1.98E+20, 39856.228, 4.9E-06,
                    777, 888};
    // This row holds decimals, small exponents and a 17-digit value, which must come out in the
    // shortest form that reads back exactly.
    S.History[2] = {3000, 37327.062, -0.5, 12.442354, -2.5E-05,
                    -3036192, 384388018.25, -1012.0638, -3.9937,
                    6026601, -99999000, 2008.8669, 0.66,
                    384400011.5, 100181000.75, 484300000,
                    1.9820225456526813E+20, 39870.5, 0.0001,
                    777, 888};
    // clang-format on
    S.History[3] = S.History[2];  // beyond HistIndex: not exported
    // Rows 1 to HistIndex are exported, so rows 1 and 2 are written and row 3 is left out.
    S.HistIndex = 2;
}

// The expected file: 51 settings lines, "Tabular Data", the tab-separated header, then one line
// per row. Each row line ends with a tab before CR LF.
const char Golden[] =
    "Preset values\r\n"
    "G=6.674E-11\r\n"
    "ScreenScaleScroll.Value=10\r\n"
    "ScreenScale=100000\r\n"
    "PlanetScaleScroll.Value=10\r\n"
    "SatelliteScaleScroll.Value=10\r\n"
    "CoarseTimerScroll.Value=3000\r\n"
    "FineTimerScroll.Value=1\r\n"
    "EnableSatelliteCheck.Value=0\r\n"
    "ShowVectorsCheck.Value=1\r\n"
    "ShowPresetsCheck.Value=0\r\n"
    "LeaveTrailCheck.Value=1\r\n"
    "OriginX=6882\r\n"
    "OriginY=6753.6\r\n"
    "SatLaunchTime=0\r\n"
    "EnableSunCheck.value=1\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "MassEarth=5.972E+24\r\n"
    "RadiusEarth=6371000\r\n"
    "EarthX=0\r\n"
    "EarthY=0\r\n"
    "EarthVx=12.442354\r\n"
    "EarthVy=0\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "MassMoon=7.342E+22\r\n"
    "RadiusMoon=1737000\r\n"
    "MoonX=0\r\n"
    "MoonY=384400000\r\n"
    "MoonVx=-1012.064\r\n"
    "MoonVy=0\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "(not used)\r\n"
    "MassSat=1000\r\n"
    "RadiusSat=1000000\r\n"
    "SatX=0\r\n"
    "SatY=-100000000\r\n"
    "SatVx=2008.867\r\n"
    "SatVy=0\r\n"
    "MassSun=1.989E+30\r\n"
    "RadiusSun=695700000\r\n"
    "SunX=149600000000\r\n"
    "SunY=0\r\n"
    "Tabular Data\r\n"
    "Time (s)\tEarth X (m)\tEarth Y (m)\tEarth Vx (m/s)\tEarth Vy (m/s)\tMoon X (m)\tMoon Y (m)\tMoon Vx (m/s)\t"
    "Moon Vy (m/s)\tSat X (m)\tSat Y (m)\tSat Vx (m/s)\tSat Vy (m/s)\tEarth/Moon Distance (m)\t"
    "Earth/Sat Distance (m)\tMoon/Sat Distance (m)\tEarth/Moon Gravity (N)\tEarth/Sat Gravity (N)\t"
    "Moon/Sat Gravity (N)\r\n"
    "0\t0\t0\t12.442354\t0\t0\t384400000\t-1012.064\t0\t0\t-100000000\t2008.867\t0\t384400000\t100000000\t"
    "484400000\t1.98E+20\t39856.228\t4.9E-06\t\r\n"
    "3000\t37327.062\t-0.5\t12.442354\t-2.5E-05\t-3036192\t384388018.25\t-1012.0638\t-3.9937\t6026601\t-99999000\t"
    "2008.8669\t0.66\t384400011.5\t100181000.75\t484300000\t1.9820225456526813E+20\t39870.5\t0.0001\t\r\n";

TEST_F(Export, WritesTheSettingsAndTheTableExactly) {
    SetScenario();
    exportExpecting(success(Name));
    const QByteArray written = readBytes(Name);
    EXPECT_EQ(written, QByteArray(Golden));
    // 55 line ends = 51 settings lines + "Tabular Data" + header + 2 rows; an equal count of LF
    // shows there is no bare LF.
    EXPECT_EQ(written.count("\r\n"), 55);
    EXPECT_EQ(written.count('\n'), 55);
    EXPECT_EQ(entries(), QStringList{Name});  // no temporary file left beside it

    // The settings lines are kept as the lines written last.
    const QStringList lines = QString(Golden).split("\r\n");
    // After the export, the settings lines it wrote are also kept in Conditions[LinesSet], item by
    // item.
    for (int k = 0; k < ConditionItemCount; ++k)
        EXPECT_EQ(std::get<QString>(Conditions[LinesSet][k]), lines[k]) << "item " << k;
}

TEST_F(Export, AnEmptyHistoryGivesTheSettingsAndTheHeaderOnly) {
    SetScenario();
    // With HistIndex 0 no rows are written: 51 + 2 = 53 lines.
    S.HistIndex = 0;
    exportExpecting(success(Name));
    const QByteArray written = readBytes(Name);
    EXPECT_EQ(written.count("\r\n"), 53);
    const QByteArray golden(Golden);
    // The expected bytes are the golden text cut just before its first data row.
    EXPECT_EQ(written, golden.left(golden.indexOf("0\t0\t0\t12.442354")));
}

TEST(ExportFileName, IsMonthDayYearAndTheTwentyFourHourTime) {
    struct Case {
        QDateTime when;
        int copy;
        const char* name;
    };
    const Case cases[] = {
        {Moment, 1, "03-05-26 14-07-09.txt"},  // month before day; minutes are not the month
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)), 1, "12-31-99 23-59-58.txt"},
        {QDateTime(QDate(2030, 1, 2), QTime(0, 0, 0)), 1, "01-02-30 00-00-00.txt"},
        {Moment, 2, "03-05-26 14-07-09 (2).txt"},
        {Moment, 12, "03-05-26 14-07-09 (12).txt"},
    };
    // Copy 1 takes no suffix; copy n from 2 on adds " (n)" before ".txt".
    for (const Case& c : cases) EXPECT_EQ(ExportFileName(c.when, c.copy), c.name);
}

// Two exports in the same second, or a file of the user's under that name: every file is kept.
TEST_F(Export, NeverReplacesAFile) {
    SetScenario();
    {
        // A file of the user's already holds the clock's name.
        QFile mine(path(Name));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("the user's own notes");
    }
    // The first export takes copy 2; the second, in the same second, takes copy 3 and has one row,
    // so 53 + 1 = 54 lines.
    exportExpecting(success("03-05-26 14-07-09 (2).txt"));
    S.HistIndex = 1;
    exportExpecting(success("03-05-26 14-07-09 (3).txt"));

    EXPECT_EQ(readBytes(Name), "the user's own notes");
    EXPECT_EQ(readBytes("03-05-26 14-07-09 (2).txt"), QByteArray(Golden));
    EXPECT_EQ(readBytes("03-05-26 14-07-09 (3).txt").count("\r\n"), 54);
    EXPECT_EQ(entries().size(), 3);
}

// A failure is reported with the name it would have had, and leaves no file, whole or partial.
TEST_F(Export, AFailureLeavesNothing) {
    SetScenario();
    const QStringList before = entries();
    {
        ReadOnlyFolder readOnly(folder.path());
        // The message check runs only when the folder could actually be made read-only.
        if (readOnly.Protected()) exportExpecting(path(Name) + " not exported successfully.");
    }
    EXPECT_EQ(entries(), before);

    // An infinity in the last row fails the whole export, and no partial file is left behind.
    S.History[2][FgESColumn] = std::numeric_limits<double>::infinity();  // late in the table: could not read back
    exportExpecting(path(Name) + " not exported successfully.");
    EXPECT_EQ(entries(), before);
    // The value is put back so the next failure has a single cause.
    S.History[2][FgESColumn] = 39870.5;

    // A save folder that does not exist is not created by the export, and the export fails.
    S.DiscPath = path("gone/").toStdString();
    exportExpecting(path("gone/") + Name + " not exported successfully.");
    EXPECT_FALSE(QDir(path("gone")).exists());
}

// What another program reads from the table: every value, bit for bit, in its column. The table is long
// enough to be handed over in several pieces.
TEST(ExportText, EveryNumberReadsBackExactly) {
    // Record 0 is not exported, so 3001 records give 3000 rows; every value is a random bit
    // pattern, redrawn until it is finite.
    std::vector<HistoryRecord> history(3001);
    // A fixed seed repeats the same values on every run.
    std::mt19937_64 random(18);
    for (HistoryRecord& record : history)
        for (double& v : record) {
            do v = std::bit_cast<double>(random());
            while (!std::isfinite(v));
        }
    // Edge values: negative zero, the smallest denormal and the most negative finite double.
    history[7][EarthXColumn] = -0.0;
    history[8][MoonYColumn] = std::numeric_limits<double>::denorm_min();
    history[9][SatVyColumn] = -std::numeric_limits<double>::max();
    const int count = static_cast<int>(history.size()) - 1;

    SettingsLines settings;
    settings.fill("setting");
    const QByteArray text = ExportText(settings, history, count);
    ASSERT_TRUE(text.endsWith("\t\r\n"));
    QList<QByteArray> lines = text.split('\n');
    // Splitting at LF leaves one empty piece after the final line end.
    lines.removeLast();  // after the last line end
    // 51 settings lines + "Tabular Data" + header + count rows.
    ASSERT_EQ(lines.size(), count + 53);
    for (QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    EXPECT_EQ(lines[51], "Tabular Data");
    // The header has ComputedColumns fields; each row has one more, which is empty after its
    // trailing tab.
    EXPECT_EQ(lines[52].split('\t').size(), ComputedColumns);

    for (int r = 1; r <= count; ++r) {
        const QList<QByteArray> fields = lines[52 + r].split('\t');
        ASSERT_EQ(fields.size(), ComputedColumns + 1) << "row " << r;
        EXPECT_TRUE(fields.last().isEmpty());
        for (int c = 0; c < ComputedColumns; ++c) {
            const QByteArray& field = fields[c];
            double read = 0;
            const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), read);
            // The whole field must be consumed, so no trailing text is accepted.
            ASSERT_TRUE(ec == std::errc() && end == field.data() + field.size()) << field.constData();
            // Values are compared bit for bit, so negative zero and the last binary digit both
            // count.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(history[r][c]))
                << "row " << r << " column " << c << ": " << field.constData();
            // The program's own tk::Val must read each field back to the same bits as well.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(tk::Val(field.toStdString())),
                      std::bit_cast<std::uint64_t>(history[r][c]));
        }
    }
}

}  // namespace
}  // namespace halvex::test
