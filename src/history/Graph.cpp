// The orbit analysis graph: the Orbit Data panel's options, the plot of one recorded quantity against another,
// and its refresh five times a second during a run. It never pumps events nor shows a box, so a plot that runs
// between two passes of the run loop cannot start anything else.
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/State.h"
#include "history/GraphDraw.h"
#include "history/GraphTables.h"
#include "history/History.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Files.h"

namespace halvex {

namespace {

using namespace graph;

constexpr double RangeStart = 1E+50;  // a range search starts from (1E+50, -1E+50)
constexpr int TickCount = 6;

// Options 40 and 41, by GraphOriginMode.
const char* const Backgrounds[2] = {"Help Files/graph background quadrant.bmp",
                                    "Help Files/graph background centered.bmp"};

// Set while the Chart Axes option is put back without choosing it again.
bool restoringChartAxes = false;

int SelectionIndex(const std::string& code) {
    for (int i = 0; i < Selections; ++i)
        if (code == SelectionCodes[i]) return i;
    return -1;
}

template <int N>
const Quantity* Find(const Quantity (&table)[N], const std::string& code) {
    for (const Quantity& q : table)
        if (code == q.code) return &q;
    return nullptr;
}

// Whether option 7 to 18 fits the body or pair of option 0 to 5.
bool Fits(int option, int selection) {
    const Quantity& q = option < 10 ? XQuantities[option - 6] : YQuantities[option - 10];
    return q.cells[selection].column >= 0;
}

QString Title(const Cell& cell) { return QString::fromLatin1(cell.title); }

// The ranges and ticks of one axis: "0.000000e+00" for its ends, "0.000e+00" for the six ticks. False when a
// tick is not finite (a range too wide for a double); the texts written before it stay.
bool ShowRange(tk::Label& minLabel, tk::Label& maxLabel, tk::Label* const (&ticks)[TickCount], double lo, double hi) {
    minLabel.setCaption(tk::FormatScientific(lo, 6, 'e'));
    maxLabel.setCaption(tk::FormatScientific(hi, 6, 'e'));
    for (int k = 0; k < TickCount; ++k) {
        const double tick = lo + (hi - lo) * k / 5;
        if (!std::isfinite(tick)) return false;
        ticks[k]->setCaption(tk::FormatScientific(tick, 3, 'e'));
    }
    return true;
}

// Centred origin: the range becomes -m..m, m the larger of the two ends' sizes.
void Centre(double& lo, double& hi) {
    const double m = std::fabs(lo) > std::fabs(hi) ? std::fabs(lo) : std::fabs(hi);
    lo = -m;
    hi = m;
}

// A range search over values that all arrive finite.
struct Range {
    double lo = RangeStart, hi = -RangeStart;
    void widen(double v) {
        if (v > hi) hi = v;
        if (v < lo) lo = v;
    }
};

// Step 3: the X value of records 1 to last; false at a value that is not finite (the values and the range
// up to it stay).
bool XValues(int column, int last) {
    Range range;
    bool finite = true;
    for (int r = 1; r <= last; ++r) {
        const double v = S.History[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)];
        if (!std::isfinite(v)) {
            finite = false;
            break;
        }
        S.GraphXValues[static_cast<std::size_t>(r)] = v;
        range.widen(v);
    }
    S.GraphXMin = range.lo;
    S.GraphXMax = range.hi;
    return finite;
}

// Step 8: the Y value of records 1 to last, recorded or computed with the current masses, radii and G;
// unless frozen, the range widens to each. False at a value that is not finite (an overflow, or a pair
// whose radii add up to 0): the values and the range up to it stay.
template <class Value>
bool YValues(int last, bool frozen, Value value) {
    Range range;
    bool finite = true;
    for (int r = 1; r <= last; ++r) {
        const HistoryRecord& record = S.History[static_cast<std::size_t>(r)];
        double& y = S.GraphYValues[static_cast<std::size_t>(r)];
        const double v = value(record, y);
        if (!std::isfinite(v)) {
            finite = false;
            break;
        }
        y = v;
        if (!frozen) range.widen(v);
    }
    if (!frozen) {
        S.GraphYMin = range.lo;
        S.GraphYMax = range.hi;
    }
    return finite;
}

bool YValues(const Quantity& q, int selection, int last, bool frozen) {
    const auto c = static_cast<std::size_t>(q.cells[selection].column);
    switch (q.compute) {
        case Compute::Column: return YValues(last, frozen, [c](const HistoryRecord& rec, double) { return rec[c]; });
        case Compute::Speed:
            return YValues(last, frozen, [c](const HistoryRecord& rec, double) {
                return std::sqrt(rec[c] * rec[c] + rec[c + 1] * rec[c + 1]);
            });
        case Compute::Kinetic: {
            const double half = S.*BodyMass[selection] / 2;
            return YValues(last, frozen, [c, half](const HistoryRecord& rec, double) {
                return half * (rec[c] * rec[c] + rec[c + 1] * rec[c + 1]);
            });
        }
        case Compute::Potential: {
            const Pair& pair = Pairs[selection - 3];
            const double product = (-S.G * (S.*pair.mass1)) * (S.*pair.mass2);
            const double touching = S.*pair.radius1 + S.*pair.radius2;
            // At distance 0 the record keeps the value an earlier plot left.
            return YValues(last, frozen, [c, product, touching](const HistoryRecord& rec, double kept) {
                const double d = rec[c];
                return d != 0 ? product * (1 / d - 1 / touching) : kept;
            });
        }
    }
    return false;
}

// Steps 1 to 14; each stop keeps what was written before it.
void Plot(Form& f, const GraphChoice& g) {
    tk::PictureBox& picture = *f.OrbitAnalysisPicture;
    picture.Cls();
    for (tk::Label* l : {f.XLabel, f.YLabel, f.Label8, f.Parameters[17], f.Parameters[18]}) l->setCaption(QString());

    const int histIndex = S.HistIndex;
    const int selection = SelectionIndex(g.GraphSelection);
    const Quantity* xq = Find(XQuantities, g.GraphXQuantity);
    const Quantity* yq = Find(YQuantities, g.GraphYQuantity);
    // Nothing to plot until a body or pair and both quantities are chosen, and they fit one another.
    if (histIndex < 1 || selection < 0 || !xq || !yq) return;
    const Cell& xCell = xq->cells[selection];
    const Cell& yCell = yq->cells[selection];
    if (xCell.column < 0 || yCell.column < 0) return;
    const int last = std::min(histIndex, HistoryRecords);

    if (!XValues(xCell.column, last)) return;
    f.XLabel->setCaption(Title(xCell));
    f.Parameters[18]->setCaption(Title(xCell));
    if (g.GraphOriginMode == 1) Centre(S.GraphXMin, S.GraphXMax);
    if (!ShowRange(*f.XAxisMinLabel, *f.XAxisMaxLabel, f.XAxisLabel, S.GraphXMin, S.GraphXMax)) return;
    if (S.GraphXMax - S.GraphXMin == 0) return;

    if (!YValues(*yq, selection, last, g.FreezeYScale)) return;
    if (g.GraphOriginMode == 1) Centre(S.GraphYMin, S.GraphYMax);
    f.YLabel->setCaption(Title(yCell));
    f.Parameters[17]->setCaption(Title(yCell));
    if (!ShowRange(*f.YAxisMinLabel, *f.YAxisMaxLabel, f.YAxisLabel, S.GraphYMin, S.GraphYMax)) return;
    if (S.GraphYMax - S.GraphYMin == 0) return;

    // The X range spans the picture's width left to right, the Y range its height bottom to top.
    const double scaleX = picture.Width() / (S.GraphXMax - S.GraphXMin);
    const double scaleY = picture.Height() / (S.GraphYMax - S.GraphYMin);
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) return;
    S.GraphScaleX = scaleX;
    S.GraphScaleY = scaleY;
    S.GraphYOrigin = picture.Height();

    DrawCurve(picture, last);
    f.Label8->setCaption(QString::number(last));
}

// A background that could not be loaded leaves the origin mode as it was: the option shown goes back to it.
void ShowOriginMode(Form& f) {
    struct Restoring {
        Restoring() { restoringChartAxes = true; }
        ~Restoring() { restoringChartAxes = false; }
    } restoring;
    f.DataOption[40 + (f.state.graph.GraphOriginMode == 1 ? 1 : 0)]->setValue(true);
}

bool LoadBackground(Form& f, int mode) {
    try {
        const QImage background =
            tk::LoadPicture(tk::JoinPath(QString::fromStdString(S.DiscPath), QString::fromLatin1(Backgrounds[mode])));
        f.OrbitAnalysisPicture->setPicture(background);  // the box takes the bitmap's size
        return true;
    } catch (const tk::Failure&) {
        return false;
    }
}

}  // namespace

void DataOption_Click(int index) {
    if (restoringChartAxes) return;
    Form& f = F();
    GraphChoice& g = f.state.graph;
    if (index >= 0 && index < Selections) {
        g.GraphSelection = SelectionCodes[index];
        for (int option = 7; option <= 18; ++option) f.DataOption[option]->setEnabled(Fits(option, index));
    } else if (index >= 6 && index < 6 + XQuantityCount) {
        g.GraphXQuantity = XQuantities[index - 6].code;
    } else if (index >= 10 && index < 10 + YQuantityCount) {
        g.GraphYQuantity = YQuantities[index - 10].code;
    } else if (index == 40 || index == 41) {
        if (!LoadBackground(f, index - 40)) {
            ShowOriginMode(f);
            return;
        }
        g.GraphOriginMode = static_cast<std::int16_t>(index - 40);
    } else {
        return;
    }
    PlotAnalysis();
}

void PlotAnalysis() {
    Form& f = F();
    try {
        Plot(f, f.state.graph);
    } catch (const tk::Failure&) {
        // A plot that cannot go on ends quietly; what it has drawn and written stays.
    }
}

// Plots only during a run: a paused graph stays as drawn last until an option is chosen.
void OrbitAnalysisTimer_Timer() {
    if (S.Running) PlotAnalysis();
}

void FreezeScaleCk_Click() { F().state.graph.FreezeYScale = F().FreezeScaleCk->Value() == 1; }

}  // namespace halvex
