// The orbit analysis graph: what each option plots, the ranges and their stops, the drawn curve, the
// backgrounds, the refresh timer and the marker that follows the record shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/Record.h"
#include "display/Display.h"
#include "display/Mapping.h"
#include "history/History.h"
#include "support/AppFixture.h"
#include "window/pictures/GraphBackgrounds.h"
#include "window/toolkit/Convert.h"

namespace halvex::test {
namespace {

// Pure green at full intensity. The pixel checks compare against it with ==, so a drawn pixel
// counts only if it matches this colour exactly.
const QColor CurveGreen(0, 255, 0);
// Both background paths resolve through path() into the fixture's folder. SetUp writes both files
// so that either origin mode can load its picture, and
// MissingBackgroundChangesNothingAndTheOptionGoesBack deletes them to test the failure path.
const char* const QuadrantFile = "Help Files/graph background quadrant.bmp";
const char* const CentredFile = "Help Files/graph background centered.bmp";

// These are indices into f().DataOption, in four groups. Options 0 to 5 pick a body (values below
// 3) or a pair. Options 6 to 9 pick the X quantity, 10 to 18 the Y quantity, and 40 and 41 the
// origin mode. Only the explicit values 0, 6, 10 and 40 are written out; each other enumerator is
// one more than the one before it.
enum Option {
    Earth = 0,
    Moon,
    Sat,
    EarthMoon,
    EarthSat,
    MoonSat,
    XTime = 6,
    XDistance,
    XCoordX,
    XCoordY,
    YDistance = 10,
    YCoordX,
    YCoordY,
    YVelocity,
    YVx,
    YVy,
    YFg,
    YKE,
    YPE,
    FullScale = 40,
    CentreOrigin
};

class Graph : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WriteBackground(QuadrantFile, false);
        WriteBackground(CentredFile, true);
        // The energy checks in ColumnTitleAndValues multiply by these masses and by G. The pair
        // potential also divides by the sum of two radii, so every radius is set positive here.
        S.MassEarth = 5.972E+24;
        S.MassMoon = 7.342E+22;
        S.MassSat = 1000;
        S.RadiusEarth = 6.371E+06;
        S.RadiusMoon = 1.737E+06;
        S.RadiusSat = 10;
        S.G = 6.674E-11;
        // What the refresh needs to reach the marker.
        S.ScreenScale = 1.0E+6;
        S.PlanetScale = 10;
        S.SatelliteScale = 10;
        S.EditingParam = -1;
    }
    // Saves exactly the image that PaintGraphBackground produces.
    // ChartAxesLoadTheirBackgroundAndTheDrawingLiesOverIt compares the loaded picture with a fresh
    // PaintGraphBackground result, so BMP must round-trip it. A failed ASSERT here returns only
    // from this helper; gtest still marks the test failed.
    void WriteBackground(const char* file, bool centred) {
        QImage image;
        PaintGraphBackground(image, centred);
        ASSERT_TRUE(image.save(path(file), "BMP"));
    }
    // Every column of records 1 to n its own value, so that a wrong column shows.
    void FillHistory(int n) {
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < HistoryColumns; ++c) S.History[r][c] = (c + 1) * 1000.0 + r * (r + c);
        S.HistIndex = static_cast<std::int16_t>(n);
    }
    // Setting an option's value is enough to replot. The tests read captions straight after
    // Choose, without calling PlotAnalysis. The options are set in the order given.
    void Choose(std::initializer_list<int> options) {
        for (int i : options) f().DataOption[i]->setValue(true);
    }
    QString Caption(tk::Label* l) { return l->Caption(); }
    // This is the picture's drawing layer, separate from its background picture. Cls empties it
    // while the background stays, and DrawnAnything treats any pixel that is not fully transparent
    // as drawn.
    QImage Drawing() { return f().OrbitAnalysisPicture->backing(); }
    bool DrawnAnything() {
        const QImage d = Drawing();
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x)
                if (d.pixelColor(x, y).alpha() != 0) return true;
        return false;
    }
    // The graph point of a record, in twips inside the picture.
    double PointX(int r) { return (S.GraphXValues[r] - S.GraphXMin) * S.GraphScaleX; }
    double PointY(int r) { return S.GraphYOrigin - (S.GraphYValues[r] - S.GraphYMin) * S.GraphScaleY; }
    // Divides twips by 12 and floors to reach a pixel. A 6012 × 3972 twip picture gives 501 × 331
    // pixels, which matches the 331 rows that litRows scans.
    QColor DrawnAt(double xTwips, double yTwips) {
        return Drawing().pixelColor(static_cast<int>(std::floor(xTwips / 12)),
                                    static_cast<int>(std::floor(yTwips / 12)));
    }
    // Returns the six tick captions in array order, so one vector comparison checks every tick.
    std::vector<QString> Captions(tk::Label* const (&labels)[6]) {
        std::vector<QString> out;
        for (tk::Label* l : labels) out.push_back(l->Caption());
        return out;
    }
};

// ---- What each choice plots

enum class Kind { Column, Speed, Kinetic, Potential };

// The selection and the two options choose the plot. xColumn and yColumn name History columns. For
// Speed and Kinetic, Y combines yColumn with yColumn+1 as two velocity components. The member
// pointers are set only for energies: mass1 for kinetic, and all four for potential. Elsewhere
// they are null and the switch never reads them.
struct TableCase {
    const char* name;
    int selection, xOption, yOption;
    int xColumn;
    const char* xTitle;
    int yColumn;
    const char* yTitle;
    Kind kind = Kind::Column;
    double SimState::*mass1 = nullptr;
    double SimState::*mass2 = nullptr;
    double SimState::*radius1 = nullptr;
    double SimState::*radius2 = nullptr;
};
// Gives gtest the case's name to print instead of a raw dump of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const TableCase Table[] = {
    {"Earth time X", Earth, XTime, YCoordX, 0, "Time (s)", 1, "Earth X Coordinate (m)"},
    {"Moon X X", Moon, XCoordX, YCoordX, 5, "Moon X Coordinate (m)", 5, "Moon X Coordinate (m)"},
    {"Sat Y Y", Sat, XCoordY, YCoordY, 10, "Sat Y Coordinate (m)", 10, "Sat Y Coordinate (m)"},
    {"Earth time V", Earth, XTime, YVelocity, 0, "Time (s)", 3, "Earth Velocity (m/s)", Kind::Speed},
    {"Moon time Vx", Moon, XTime, YVx, 0, "Time (s)", 7, "Moon Vx (m/s)"},
    {"Sat time Vy", Sat, XTime, YVy, 0, "Time (s)", 12, "Satellite Vy (m/s)"},
    {"Moon time KE", Moon, XTime, YKE, 0, "Time (s)", 7, "Moon KE (J)", Kind::Kinetic, &SimState::MassMoon},
    {"Sat X KE", Sat, XCoordX, YKE, 9, "Sat X Coordinate (m)", 11, "Satellite KE (J)", Kind::Kinetic,
     &SimState::MassSat},
    {"Earth Y KE", Earth, XCoordY, YKE, 2, "Earth Y Coordinate (m)", 3, "Earth KE (J)", Kind::Kinetic,
     &SimState::MassEarth},
    {"Earth/Moon R R", EarthMoon, XDistance, YDistance, 13, "Earth/Moon Distance (m)", 13,
     "Earth/Moon Distance (m)"},
    {"Moon/Sat time R", MoonSat, XTime, YDistance, 0, "Time (s)", 15, "Moon/Sat Distance (m)"},
    {"Earth/Moon time Fg", EarthMoon, XTime, YFg, 0, "Time (s)", 16, "Earth/Moon Fg (N)"},
    {"Earth/Sat time Fg", EarthSat, XTime, YFg, 0, "Time (s)", 17, "Earth/Sat Fg (N)"},
    {"Earth/Moon time PE", EarthMoon, XTime, YPE, 0, "Time (s)", 13, "Earth/Moon PE (J)", Kind::Potential,
     &SimState::MassEarth, &SimState::MassMoon, &SimState::RadiusEarth, &SimState::RadiusMoon},
    {"Earth/Sat time PE", EarthSat, XTime, YPE, 0, "Time (s)", 14, "Earth/Sat PE (J)", Kind::Potential,
     &SimState::MassEarth, &SimState::MassSat, &SimState::RadiusEarth, &SimState::RadiusSat},
    {"Moon/Sat R PE", MoonSat, XDistance, YPE, 15, "Moon/Sat Distance (m)", 15, "Moon/Sat PE (J)",
     Kind::Potential, &SimState::MassMoon, &SimState::MassSat, &SimState::RadiusMoon, &SimState::RadiusSat},
};
// clang-format on

class GraphTable : public Graph, public ::testing::WithParamInterface<TableCase> {};

TEST_P(GraphTable, ColumnTitleAndValues) {
    const TableCase& c = GetParam();
    FillHistory(3);
    Choose({c.selection, c.xOption, c.yOption});
    EXPECT_EQ(Caption(f().XLabel), c.xTitle);
    // Each title appears twice: on the axis label and in Parameters[18] (X) or Parameters[17] (Y).
    // Label8 shows the number of records plotted.
    EXPECT_EQ(Caption(f().Parameters[18]), c.xTitle);
    EXPECT_EQ(Caption(f().YLabel), c.yTitle);
    EXPECT_EQ(Caption(f().Parameters[17]), c.yTitle);
    EXPECT_EQ(Caption(f().Label8), "3");
    for (int r = 1; r <= 3; ++r) {
        const HistoryRecord& rec = S.History[r];
        // vx and vy are read for every kind, but only Speed and Kinetic use them.
        const double vx = rec[c.yColumn], vy = rec[c.yColumn + 1];
        double y = rec[c.yColumn];
        switch (c.kind) {
            case Kind::Column: break;
            case Kind::Speed: y = std::sqrt(vx * vx + vy * vy); break;
            case Kind::Kinetic: y = (S.*c.mass1 / 2) * (vx * vx + vy * vy); break;
            case Kind::Potential:
                y = ((-S.G * S.*c.mass1) * S.*c.mass2) * (1 / rec[c.yColumn] - 1 / (S.*c.radius1 + S.*c.radius2));
                break;
        }
        // X is the raw column value whatever the Y kind.
        EXPECT_EQ(S.GraphXValues[r], rec[c.xColumn]) << "record " << r;
        EXPECT_EQ(S.GraphYValues[r], y) << "record " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, GraphTable, ::testing::ValuesIn(Table));

// Doubling a mass scales the kinetic energy by a power of two, which is exact, so EXPECT_EQ holds.
// Tripling G is not exact, hence EXPECT_DOUBLE_EQ. Both show that PlotAnalysis reads the constants
// at call time.
TEST_F(Graph, EnergiesTakeTheMassesRadiiAndGOfTheMomentOfPlotting) {
    FillHistory(3);
    Choose({Moon, XTime, YKE});
    const double before = S.GraphYValues[2];
    S.MassMoon *= 2;
    PlotAnalysis();
    EXPECT_EQ(S.GraphYValues[2], 2 * before);

    // XTime stays chosen from the first Choose, so only the body and the Y quantity change.
    Choose({EarthMoon, YPE});
    const double pe = S.GraphYValues[2];
    S.G *= 3;
    PlotAnalysis();
    EXPECT_DOUBLE_EQ(S.GraphYValues[2], 3 * pe);
}

// A zero distance makes 1/R infinite. The record keeps the value an earlier plot left, and that
// kept value still counts: it becomes GraphYMin, and Label8 still reports all 3 records.
TEST_F(Graph, PotentialAtDistanceZeroKeepsTheEarlierValue) {
    FillHistory(3);
    S.History[2][DistEMColumn] = 0;
    S.GraphYValues[2] = -1.0E+40;  // left by an earlier plot
    Choose({EarthMoon, XTime, YPE});
    EXPECT_EQ(S.GraphYValues[2], -1.0E+40);
    EXPECT_EQ(S.GraphYMin, -1.0E+40);  // the kept value is a point like any other
    EXPECT_EQ(Caption(f().Label8), "3");
}

// Options 7 to 18 follow the body or pair; a disabled option stays selected, and nothing is plotted until a
// quantity that fits is chosen.
TEST_F(Graph, EnablingFollowsTheSelectionAndAQuantityThatDoesNotFitPlotsNothing) {
    // Options that fit a single body: X or Y coordinate on either axis, velocity, Vx, Vy and KE.
    // The rest of options 7 to 18 (distance on either axis, Fg and PE) fit only pairs. Time,
    // option 6, is always enabled.
    const std::vector<int> bodyFits = {8, 9, 11, 12, 13, 14, 15, 17};
    for (int selection : {Earth, Moon, Sat, EarthMoon, EarthSat, MoonSat}) {
        Choose({selection});
        const bool body = selection < 3;
        for (int option = 7; option <= 18; ++option) {
            const bool fitsBody = std::find(bodyFits.begin(), bodyFits.end(), option) != bodyFits.end();
            EXPECT_EQ(f().DataOption[option]->Enabled(), fitsBody == body) << selection << " " << option;
        }
        EXPECT_TRUE(f().DataOption[6]->Enabled());
    }

    FillHistory(3);
    Choose({Earth, XTime, YVelocity});
    EXPECT_EQ(Caption(f().YLabel), "Earth Velocity (m/s)");
    // Switching to a pair disables YVelocity but leaves it checked. With no fitting Y quantity,
    // the titles, the count and the drawing are all cleared.
    Choose({EarthMoon});
    EXPECT_FALSE(f().DataOption[YVelocity]->Enabled());
    EXPECT_TRUE(f().DataOption[YVelocity]->Value());
    EXPECT_EQ(Caption(f().XLabel), "");
    EXPECT_EQ(Caption(f().YLabel), "");
    EXPECT_EQ(Caption(f().Label8), "");
    EXPECT_FALSE(DrawnAnything());
    Choose({YFg});
    EXPECT_EQ(Caption(f().YLabel), "Earth/Moon Fg (N)");
    EXPECT_TRUE(DrawnAnything());
}

TEST_F(Graph, NothingIsPlottedUntilBodyAndBothQuantitiesAreChosen) {
    FillHistory(3);
    // The title is set to "old" first so that clearing it after each partial choice can be
    // observed.
    f().XLabel->setCaption("old");
    for (int option : {Moon, XTime}) {
        Choose({option});
        EXPECT_EQ(Caption(f().XLabel), "");
        EXPECT_EQ(Caption(f().XAxisMinLabel), "");
    }
    Choose({YCoordX});
    EXPECT_EQ(Caption(f().XLabel), "Time (s)");
}

// ---- Ranges, ticks and stops

TEST_F(Graph, RangesAndTicksInFifths) {
    // Times 0, 60 and 120 give ticks in steps of 120/5 = 24. The −0.0 values must not show a minus
    // sign. Moon X spans −3.844e8 to 1e50, and record 3's −0.0 lies inside that range.
    FillHistory(3);
    for (int r = 1; r <= 3; ++r) S.History[r][TimeColumn] = (r - 1) * 60.0;  // 0, 60, 120
    S.History[1][TimeColumn] = -0.0;                                         // shown as 0
    S.History[1][MoonXColumn] = -3.844E+08;
    S.History[2][MoonXColumn] = 1.0E+50;
    S.History[3][MoonXColumn] = -0.0;
    Choose({Moon, XTime, YCoordX});
    EXPECT_EQ(Caption(f().XAxisMinLabel), "0.000000e+00");
    EXPECT_EQ(Caption(f().XAxisMaxLabel), "1.200000e+02");
    EXPECT_EQ(Captions(f().XAxisLabel),
              (std::vector<QString>{"0.000e+00", "2.400e+01", "4.800e+01", "7.200e+01", "9.600e+01", "1.200e+02"}));
    EXPECT_EQ(Caption(f().YAxisMinLabel), "-3.844000e+08");
    EXPECT_EQ(Caption(f().YAxisMaxLabel), "1.000000e+50");
    EXPECT_EQ(Caption(f().YAxisLabel[0]), "-3.844e+08");
    EXPECT_EQ(Caption(f().YAxisLabel[5]), "1.000e+50");
    // In quadrant mode the X scale fills the width over the 120 s range, and the Y origin sits at
    // the bottom edge.
    EXPECT_EQ(S.GraphScaleX, f().OrbitAnalysisPicture->Width() / 120.0);
    EXPECT_EQ(S.GraphYOrigin, f().OrbitAnalysisPicture->Height());
}

// Times 100 to 300 with a centred origin give a symmetric range of −300 to 300. Record 1's point
// then lies at (100+300)/600 of the width, which is past the middle.
TEST_F(Graph, CentredOriginWithTimeOnXPutsEveryPointInTheRightHalf) {
    FillHistory(3);
    for (int r = 1; r <= 3; ++r) S.History[r][TimeColumn] = r * 100.0;
    Choose({Moon, XTime, YCoordY, CentreOrigin});
    EXPECT_EQ(S.GraphXMin, -300);
    EXPECT_EQ(S.GraphXMax, 300);
    EXPECT_EQ(S.GraphYMin, -S.GraphYMax);
    EXPECT_EQ(Caption(f().XAxisMinLabel), "-3.000000e+02");
    for (int r = 1; r <= 3; ++r) EXPECT_GT(PointX(r), f().OrbitAnalysisPicture->Width() / 2) << r;
}

TEST_F(Graph, SingleRecordWritesTheXAxisOnlyAndDrawsNothing) {
    FillHistory(1);
    // The scale is preset to 7 so that any recomputation from a zero-width range would show.
    const double scale = S.GraphScaleX = 7;
    Choose({EarthMoon, XTime, YDistance});
    const QString t = tk::FormatScientific(S.History[1][TimeColumn], 6, 'e');
    EXPECT_EQ(Caption(f().XLabel), "Time (s)");
    EXPECT_EQ(Caption(f().XAxisMinLabel), t);
    EXPECT_EQ(Caption(f().XAxisMaxLabel), t);
    for (tk::Label* tick : f().XAxisLabel)
        EXPECT_EQ(tick->Caption(), tk::FormatScientific(S.History[1][TimeColumn], 3, 'e'));
    EXPECT_EQ(Caption(f().YLabel), "");
    EXPECT_EQ(Caption(f().YAxisMinLabel), "");
    EXPECT_EQ(Caption(f().Label8), "");
    EXPECT_EQ(S.GraphScaleX, scale);
    EXPECT_FALSE(DrawnAnything());
}

// With HistIndex 0 the plot clears the drawing and the titles, but the range captions and ticks
// keep their old text.
TEST_F(Graph, NoRecordsClearsTitlesAndDrawingButKeepsTheRangeTexts) {
    FillHistory(3);
    Choose({EarthMoon, XTime, YDistance});
    ASSERT_TRUE(DrawnAnything());
    const QString xMin = Caption(f().XAxisMinLabel), yTick = Caption(f().YAxisLabel[3]);
    S.HistIndex = 0;
    PlotAnalysis();
    EXPECT_FALSE(DrawnAnything());
    for (tk::Label* l : {f().XLabel, f().YLabel, f().Label8, f().Parameters[17], f().Parameters[18]})
        EXPECT_EQ(l->Caption(), "") << l->Name();
    EXPECT_EQ(Caption(f().XAxisMinLabel), xMin);
    EXPECT_EQ(Caption(f().YAxisLabel[3]), yTick);
}

// Frozen before any plot, the Y range is the initial 0 to 0. The values are still stored, but
// nothing is drawn until the box is cleared and the graph replotted.
TEST_F(Graph, YScaleFrozenBeforeAnyPlotIsZeroToZeroAndDrawsNothing) {
    FillHistory(3);
    f().FreezeScaleCk->setValue(1);
    Choose({Moon, XTime, YCoordX});
    EXPECT_EQ(Caption(f().YLabel), "Moon X Coordinate (m)");
    EXPECT_EQ(Caption(f().YAxisMinLabel), "0.000000e+00");
    EXPECT_EQ(Caption(f().YAxisMaxLabel), "0.000000e+00");
    EXPECT_EQ(S.GraphYValues[3], S.History[3][MoonXColumn]);  // the values are stored all the same
    EXPECT_FALSE(DrawnAnything());
    f().FreezeScaleCk->setValue(0);
    PlotAnalysis();
    EXPECT_TRUE(DrawnAnything());
}

// The frozen range carries over unchanged from Earth/Moon distance to Moon Vx. After unfreezing,
// replotting takes record 1 as the minimum and record 3 as the maximum, because FillHistory values
// rise with the record number.
TEST_F(Graph, FrozenYRangeStaysThroughAChangeOfSelectionUntilCleared) {
    FillHistory(3);
    Choose({EarthMoon, XTime, YDistance});
    const double lo = S.GraphYMin, hi = S.GraphYMax;
    const std::vector<QString> ticks = Captions(f().YAxisLabel);
    f().FreezeScaleCk->setValue(1);
    Choose({Moon, YVx});
    EXPECT_EQ(Caption(f().YLabel), "Moon Vx (m/s)");
    EXPECT_EQ(S.GraphYMin, lo);
    EXPECT_EQ(S.GraphYMax, hi);
    EXPECT_EQ(Captions(f().YAxisLabel), ticks);
    EXPECT_EQ(S.GraphYValues[2], S.History[2][MoonVxColumn]);
    f().FreezeScaleCk->setValue(0);
    EXPECT_EQ(S.GraphYMin, lo);  // clearing the box does not redraw
    PlotAnalysis();
    EXPECT_EQ(S.GraphYMin, S.History[1][MoonVxColumn]);
    EXPECT_EQ(S.GraphYMax, S.History[3][MoonVxColumn]);
}

// A value, range or scale that is not finite ends the plot where it arises; nothing non-finite is stored,
// shown or drawn.
TEST_F(Graph, NonFiniteValuesEndThePlotKeepingWhatWasWritten) {
    struct Case {
        const char* what;
        std::initializer_list<int> options;
        void (*make)();
        bool xAxisWritten;
    };
    // Each make breaks one value. Radii summing to zero make 1/(r1+r2) infinite. 1e300·1e300
    // overflows the kinetic energy. 1e200 squared overflows inside the speed. 1e308 − (−1e308)
    // overflows the X range before any tick is written.
    const Case cases[] = {
        {"pair whose radii add up to 0", {EarthMoon, XTime, YPE}, [] { S.RadiusEarth = -S.RadiusMoon; }, true},
        {"kinetic energy overflowing",
         {Sat, XTime, YKE},
         [] {
             S.MassSat = 1.0E+300;
             S.History[2][SatVxColumn] = 1.0E+300;
         },
         true},
        {"speed overflowing", {Sat, XTime, YVelocity}, [] { S.History[2][SatVyColumn] = 1.0E+200; }, true},
        {"X range too wide for a double",
         {Moon, XCoordX, YCoordY},
         [] {
             S.History[1][MoonXColumn] = -1.0E+308;
             S.History[3][MoonXColumn] = 1.0E+308;
         },
         false},
        {"recorded value not finite",
         {Moon, XTime, YCoordY},
         [] { S.History[2][MoonYColumn] = std::numeric_limits<double>::infinity(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillHistory(3);
        // The scales and Y values are preset to finite markers so that any non-finite store or new
        // scale would show. Resetting state.graph and clicking each option makes every case start
        // with nothing chosen.
        S.GraphScaleX = S.GraphScaleY = 7;
        for (int r = 0; r <= 3; ++r) S.GraphYValues[r] = 0;
        c.make();
        f().state.graph = GraphChoice{};
        f().Label8->setCaption("old");
        f().XAxisLabel[0]->setCaption("old");
        for (int option : c.options) DataOption_Click(option);
        EXPECT_EQ(Caption(f().YLabel), "");
        EXPECT_EQ(Caption(f().Label8), "");
        // The X title is written even in the case where the X ticks are not.
        EXPECT_EQ(Caption(f().XLabel).isEmpty(), false);
        EXPECT_EQ(Caption(f().XAxisLabel[0]) != "old", c.xAxisWritten);
        EXPECT_EQ(S.GraphScaleX, 7);
        EXPECT_FALSE(DrawnAnything());
        for (int r = 1; r <= 3; ++r) {
            EXPECT_TRUE(std::isfinite(S.GraphXValues[r])) << r;
            EXPECT_TRUE(std::isfinite(S.GraphYValues[r])) << r;
        }
        EXPECT_TRUE(std::isfinite(S.GraphYMin) && std::isfinite(S.GraphYMax));
    }
}

// ---- The drawing

TEST_F(Graph, CurveIsDrawnInLightGreenThroughEveryPoint) {
    FillHistory(5);
    // Index 0 is unused. Records 2 to 4 are the interior points checked below.
    const double y[] = {0, 3, -1, 4, 1, -5};
    for (int r = 1; r <= 5; ++r) {
        S.History[r][TimeColumn] = r * 10.0;
        S.History[r][MoonXColumn] = y[r];
    }
    Choose({Moon, XTime, YCoordX});
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(DrawnAt(PointX(r), PointY(r)), CurveGreen) << r;
    // Pixel column 250 of 501 corresponds to about time 30, which is record 3 with value −1. In
    // the range −5 to 4 that is roughly row 184, far from row 10.
    EXPECT_EQ(Drawing().pixelColor(250, 10).alpha(), 0);  // well away from the curve
    EXPECT_EQ(Caption(f().Label8), "5");
}

// Points far outside a frozen range reach the painter only as the part of their line inside the picture.
TEST_F(Graph, LinesFromFarOutsideAFrozenRangeAreClippedToThePicture) {
    FillHistory(2);
    S.History[1][TimeColumn] = 0;
    S.History[2][TimeColumn] = 2;
    S.History[1][MoonYColumn] = 0;
    S.History[2][MoonYColumn] = 1;
    Choose({Moon, XTime, YCoordY});
    f().FreezeScaleCk->setValue(1);
    // The refill keeps the frozen Y range of 0 to 1 while times 0 to 2 set X. The values ±1e200
    // lie far outside that range.
    FillHistory(4);
    const double t[] = {0, 0, 1, 1.5, 2};
    const double v[] = {0, -1.0E+200, 1.0E+200, 0.25, 0.75};
    for (int r = 1; r <= 4; ++r) {
        S.History[r][TimeColumn] = t[r];
        S.History[r][MoonYColumn] = v[r];
    }
    PlotAnalysis();
    ASSERT_EQ(Caption(f().Label8), "4");
    // From far below at x 0 to far above at a half: a vertical line a quarter of the way across; from there
    // down to a quarter of the height at three quarters of the way across: a vertical line from the top to it.
    auto litRows = [&](int column) {
        int lit = 0;
        // The line down to 0.25 runs from the top over about three quarters of 331 rows (about
        // 248), hence at least 240 lit pixels. The first line spans nearly the full height, hence
        // at least 320.
        for (int row = 0; row < 331; ++row) lit += Drawing().pixelColor(column, row) == CurveGreen;
        return lit;
    };
    EXPECT_GE(litRows(125), 320);
    EXPECT_GE(litRows(375), 240);
    EXPECT_EQ(DrawnAt(PointX(3), PointY(3)), CurveGreen);
}

// A value at the k-th fifth of a range lies on the k-th grid line of the backgrounds, under the k-th tick label.
TEST_F(Graph, ValuesAtTheTickPlacesLieOnTheBackgroundGrid) {
    // Values 0 to 5 on both axes make a range of 0 to 5, so the value k sits at the k-th fifth.
    // GraphGridColumn and GraphGridRow give that grid line's pixel.
    FillHistory(6);
    for (int r = 1; r <= 6; ++r) {
        S.History[r][TimeColumn] = r - 1;
        S.History[r][EarthYColumn] = r - 1;
    }
    Choose({Earth, XTime, YCoordY});
    for (int k = 1; k <= 4; ++k) {  // the ends lie on the picture's edges
        SCOPED_TRACE(k);
        EXPECT_EQ(Drawing().pixelColor(GraphGridColumn(k), GraphGridRow(k)), CurveGreen);
        EXPECT_EQ(Caption(f().XAxisLabel[k]), tk::FormatScientific(k, 3, 'e'));
    }
}

// ---- Backgrounds

TEST_F(Graph, ChartAxesLoadTheirBackgroundAndTheDrawingLiesOverIt) {
    FillHistory(3);
    Choose({EarthMoon, XTime, YDistance, CentreOrigin});
    tk::PictureBox& picture = *f().OrbitAnalysisPicture;
    QImage centred;
    PaintGraphBackground(centred, true);
    // Both images are converted to RGB32 so that only their pixels are compared. Pixel (250, 5)
    // lies on the centred picture's vertical axis, and the grab shows the green point drawn over
    // the background.
    EXPECT_EQ(picture.Picture().convertToFormat(QImage::Format_RGB32), centred);
    EXPECT_EQ(picture.Width(), 6012);
    EXPECT_EQ(picture.Height(), 3972);
    EXPECT_EQ(f().state.graph.GraphOriginMode, 1);
    f().OrbitAnalysisFrame->setVisible(true);
    const QImage shown = picture.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(250, 5), centred.pixelColor(250, 5));  // the vertical axis
    EXPECT_EQ(shown.pixelColor(static_cast<int>(PointX(2) / 12), static_cast<int>(PointY(2) / 12)), CurveGreen);

    Choose({FullScale});
    QImage quadrant;
    PaintGraphBackground(quadrant, false);
    EXPECT_EQ(picture.Picture().convertToFormat(QImage::Format_RGB32), quadrant);
    EXPECT_EQ(f().state.graph.GraphOriginMode, 0);
    // Cls empties the drawing, and the widget then shows the quadrant background alone.
    picture.Cls();
    EXPECT_FALSE(DrawnAnything());
    EXPECT_EQ(picture.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), quadrant);
}

TEST_F(Graph, MissingBackgroundChangesNothingAndTheOptionGoesBack) {
    FillHistory(3);
    Choose({EarthMoon, XTime, YDistance});
    // With the centred file gone, choosing CentreOrigin falls back to FullScale and leaves the
    // picture (same cacheKey) and the captions untouched.
    ASSERT_TRUE(QFile::remove(path(CentredFile)));
    const qint64 before = f().OrbitAnalysisPicture->Picture().cacheKey();
    f().XAxisMinLabel->setCaption("not redrawn");
    Choose({CentreOrigin});
    EXPECT_TRUE(f().DataOption[FullScale]->Value());
    EXPECT_FALSE(f().DataOption[CentreOrigin]->Value());
    EXPECT_EQ(f().state.graph.GraphOriginMode, 0);
    EXPECT_EQ(f().OrbitAnalysisPicture->Picture().cacheKey(), before);
    EXPECT_EQ(Caption(f().XAxisMinLabel), "not redrawn");

    // In centred mode, a missing quadrant picture leaves the centred one in force.
    WriteBackground(CentredFile, true);
    Choose({CentreOrigin});
    ASSERT_EQ(f().state.graph.GraphOriginMode, 1);
    ASSERT_TRUE(QFile::remove(path(QuadrantFile)));
    Choose({FullScale});
    EXPECT_TRUE(f().DataOption[CentreOrigin]->Value());
    EXPECT_EQ(f().state.graph.GraphOriginMode, 1);
    EXPECT_EQ(S.GraphXMin, -S.GraphXMax);
}

// ---- Refresh during a run, and the marker

TEST_F(Graph, TimerPlotsOnlyDuringARun) {
    // A tick plots only while Running is set. Label8 moves from 3 to 4 only on the tick during the
    // run.
    FillHistory(3);
    Choose({EarthMoon, XTime, YDistance});
    FillHistory(4);
    S.Running = false;
    f().OrbitAnalysisTimer->Tick();
    EXPECT_EQ(Caption(f().Label8), "3");
    S.Running = true;
    f().OrbitAnalysisTimer->Tick();
    S.Running = false;
    EXPECT_EQ(Caption(f().Label8), "4");
}

TEST_F(Graph, MarkerSitsOnTheCurveAtTheRecordShown) {
    FillHistory(5);
    Choose({Moon, XCoordX, YCoordY});
    f().OrbitAnalysisFrame->setVisible(true);
    tk::Shape& mark = *f().GMark;
    for (int record : {1, 3, 5}) {
        S.PlaybackPos = static_cast<std::int16_t>(record);
        S.EditingParam = -1;
        UpdateDisplays();
        // UpdateDisplays places the marker's centre on the graph point of PlaybackPos, compared as
        // floats.
        EXPECT_FLOAT_EQ(CentreX(mark), static_cast<float>(PointX(record))) << record;
        EXPECT_FLOAT_EQ(CentreY(mark), static_cast<float>(PointY(record))) << record;
    }
}

TEST_F(Graph, MarkerCanLookUpAnyRecordBeforeAnyPlot) {
    // The graph value arrays hold one slot per record plus slot 0. With values and minima at zero
    // and both scales 1, the expected centre is (0, 500 − 0).
    EXPECT_EQ(S.GraphXValues.size(), static_cast<std::size_t>(HistoryRecords + 1));
    EXPECT_EQ(S.GraphYValues.size(), static_cast<std::size_t>(HistoryRecords + 1));
    f().OrbitAnalysisFrame->setVisible(true);
    S.GraphScaleX = S.GraphScaleY = 1;
    S.GraphYOrigin = 500;
    S.PlaybackPos = HistoryRecords;
    S.EditingParam = -1;
    UpdateDisplays();
    EXPECT_FLOAT_EQ(CentreX(*f().GMark), 0);
    EXPECT_FLOAT_EQ(CentreY(*f().GMark), 500);
}

}  // namespace
}  // namespace halvex::test
