// The program as the display and playback benchmarks measure it: started on the offscreen screen with every
// panel open, the satellite, vectors and trails on, and a graph to put the marker on.
#pragma once

#include <cmath>
#include <memory>

#include "core/State.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace halvex {

inline std::unique_ptr<Form> StartedProgram() {
    ResetState();
    auto form = BuildProgram();
    Form& f = *form;
    if (f.Halvex->Load) f.Halvex->Load();
    f.Halvex->Show();
    for (int i = 0; i < 10; ++i) tk::DoEvents();  // first activation applies the default conditions
    for (tk::Frame* panel :
         {f.SimulationControlFrame, f.SimulationPresetsFrame, f.PhysicalParametersFrame, f.AnalyticalToolsFrame,
          f.TimingParametersFrame, f.ScaleParametersFrame, f.OrbitAnalysisFrame, f.PlaybackFrame})
        panel->setVisible(true);
    f.EnableSatelliteCheck->setValue(1);
    f.ShowVectorsCheck->setValue(1);
    f.LeaveTrailCheck->setValue(1);
    S.GraphXValues.assign(HistoryRecords + 1, 1.0);
    S.GraphYValues.assign(HistoryRecords + 1, 1.0);
    S.GraphScaleX = S.GraphScaleY = 100;
    S.PlaybackPos = 1;
    tk::DoEvents();
    return form;
}

// The bodies where a run would have them at `angle` along the Moon's orbit (the satellite seven times as fast),
// so that every read-out, picture, vector and dot changes from one angle to the next. The radii are those the
// bodies had at start-up.
struct Orbit {
    double moonR = std::hypot(S.MoonX, S.MoonY), satR = std::hypot(S.SatX, S.SatY);
    void PlaceAt(double angle) const {
        S.MoonX = moonR * std::cos(angle);
        S.MoonY = moonR * std::sin(angle);
        S.MoonVx = -1000 * std::sin(angle);
        S.MoonVy = 1000 * std::cos(angle);
        S.SatX = satR * std::cos(7 * angle);
        S.SatY = satR * std::sin(7 * angle);
        S.EarthX = -0.012 * S.MoonX;
        S.EarthY = -0.012 * S.MoonY;
    }
};

}  // namespace halvex
