// Playback: the track, the six buttons, the playback loop and the keys. Showing a record makes it the current
// state; History itself is only read.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Core.h"
#include "core/Record.h"
#include "display/Display.h"
#include "display/Docking.h"
#include "display/Mapping.h"
#include "history/History.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace halvex {

namespace {

enum Button { First, FastReverse, Play, Stop, FastForward, Last, ButtonCount };

constexpr std::int16_t ReverseStep = -3, PlayStep = 1, ForwardStep = 3;
constexpr int CommaKey = 44, PeriodKey = 46;

// The latest record that can be shown; below 1 when nothing is recorded. A count beyond the table names no
// record, so the table's end stands for it.
int LastRecord() { return std::min<int>(S.HistIndex, HistoryRecords); }

// Into 1 to the last record, taken in double so that no sum of position and step can overflow.
void SetPosition(double pos, int last) {
    if (!(pos >= 1)) pos = 1;  // not a number counts as below 1
    if (pos > last) pos = last;
    S.PlaybackPos = static_cast<std::int16_t>(pos);
}

bool AtAnEnd(int last) { return S.PlaybackPos <= 1 || S.PlaybackPos >= last; }

// The last record fills the whole track.
void SetFill(int last) {
    float width = 0;
    if (!ToSingle(static_cast<double>(S.PlaybackTrackLength) * S.PlaybackPos / last, width)) return;
    try {
        F().PlaybackFill->setWidth(width);
    } catch (const tk::Failure&) {
        // A negative track length gives no width to show; the fill stays as it was.
    }
}

// Record PlaybackPos (within 1 to the last record) becomes the current state and is shown. A record that
// cannot give a finite state is skipped silently, the state left as it was.
void ShowRecord(bool leaveTrails) {
    if (!RestoreRecord(S, S.History[S.PlaybackPos])) return;
    ComputeForces();
    S.EditingParam = -1;
    UpdateDisplays();
    if (leaveTrails) LeaveTrails();
}

// The first and last buttons: no trail dot, and the graph marker follows even while the graph is hidden.
void ShowEndRecord(int last) {
    ShowRecord(false);
    SetFill(last);
    PlaceGraphMarker();
}

// The track's press and its moves: the fill follows the pointer, except left of its own start, and gives
// the record.
void Scrub(float x) {
    const int last = LastRecord();
    if (last < 1) return;
    tk::Shape& fill = *F().PlaybackFill;
    const double width = static_cast<double>(x) - fill.Left();
    float held = 0;
    if (width >= 0 && ToSingle(width, held)) {
        try {
            fill.setWidth(held);
        } catch (const tk::Failure&) {
            // Not a width: the fill keeps the one it has.
        }
    }
    SetPosition(std::floor(static_cast<double>(last) * fill.Width() / S.PlaybackTrackLength), last);
    ShowRecord(true);
}

void StartLoop(std::int16_t step) {
    S.PlaybackActive = true;
    S.PlaybackStep = step;
    RunPlayback();
}

}  // namespace

void ShowPlaybackRecord() {
    if (S.PlaybackPos < 1 || S.PlaybackPos > LastRecord()) return;
    ShowRecord(true);
}

// Any handler may run inside the pump: a release or the stop button ends the loop, the track and the keys
// move the position it goes on from, another direction button nests a second loop that shares the flag and
// the step, and Run clears the flag and runs the simulation in there. The frame stays small: the nesting is
// as deep as the user's clicks make it.
void RunPlayback() {
    for (;;) {
        if (!S.PlaybackActive) return;
        const int last = LastRecord();
        if (last < 1 || S.ShuttingDown) {
            S.PlaybackActive = false;
            return;
        }
        SetPosition(static_cast<double>(S.PlaybackPos) + S.PlaybackStep, last);
        SetFill(last);
        // The end record is still shown, with the flag already clear so that it leaves no trail dot; the next
        // pass ends the loop.
        if (AtAnEnd(last)) S.PlaybackActive = false;
        ShowRecord(true);
        tk::DoEvents();
        // The window is closing: nothing may touch it any more.
        if (S.ShuttingDown) return;
    }
}

void PlaybackBack_MouseDown(int, int, float x, float) {
    S.DragActive = true;
    Scrub(x);
}

void PlaybackBack_MouseMove(int, int, float x, float) {
    if (S.DragActive) Scrub(x);
}

void PlaybackBack_MouseUp(int, int, float, float) { S.DragActive = false; }

// The pressed button hides, so that its pressed picture on the strip beneath shows, until any release.
void PlaybackButton_MouseDown(int index, int, int, float, float) {
    if (index < 0 || index >= ButtonCount) return;
    F().PlaybackButton[index]->setVisible(false);
    const int last = LastRecord();
    switch (index) {
        case First:
        case Last:
            if (last < 1) {
                S.PlaybackActive = false;
                return;
            }
            S.PlaybackPos = static_cast<std::int16_t>(index == First ? 1 : last);
            ShowEndRecord(last);
            break;
        case FastReverse: StartLoop(ReverseStep); break;
        case Play: StartLoop(PlayStep); break;
        case FastForward: StartLoop(ForwardStep); break;
        default: S.PlaybackActive = false; break;
    }
}

// Fast reverse and fast forward run only while held; play runs on until stop, an end or a Run.
void PlaybackButton_MouseUp(int index, int, int, float, float) {
    for (tk::PictureBox* button : F().PlaybackButton) button->setVisible(true);
    if (index == FastReverse || index == FastForward) S.PlaybackActive = false;
}

void Form_KeyPress(int keyAscii) {
    if (!F().PlaybackFrame->Visible()) return;
    const int last = LastRecord();
    if (last < 1) {
        S.PlaybackActive = false;
        return;
    }
    double pos = S.PlaybackPos;
    if (keyAscii == CommaKey) pos -= 1;
    if (keyAscii == PeriodKey) pos += 1;
    SetPosition(pos, last);
    SetFill(last);
    if (AtAnEnd(last)) S.PlaybackActive = false;
    ShowRecord(true);
    tk::DoEvents();  // a held key shows every record it passes
}

// The panel sits on the legend strip; the graph marker comes and goes with it.
void PlayImage_Click() {
    Form& f = F();
    tk::Frame& panel = *f.PlaybackFrame;
    if (panel.Visible()) {
        panel.setVisible(false);
        f.GMark->setVisible(false);
        return;
    }
    f.GMark->setVisible(true);
    panel.setTop(f.LegendFrame->Top() - panel.Height());
    panel.setLeft(docking::Margin);
    panel.setVisible(true);
    panel.ZOrder();
}

}  // namespace halvex
