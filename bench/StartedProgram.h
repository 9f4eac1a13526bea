// The program as the display and playback benchmarks measure it: started on the offscreen screen with every
// panel open, the satellite, vectors and trails on, and a graph to put the marker on.
#pragma once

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

}  // namespace halvex
