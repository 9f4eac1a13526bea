// Recorded history: playback, simulation files, the orbit analysis graph and the data export, as the rest of the
// program calls them.
#pragma once

namespace halvex {

// Playback (Playback.cpp)
void ShowPlaybackRecord();
void RunPlayback();
void PlaybackBack_MouseDown(int button, int shift, float x, float y);
void PlaybackBack_MouseMove(int button, int shift, float x, float y);
void PlaybackBack_MouseUp(int button, int shift, float x, float y);
void PlaybackButton_MouseDown(int index, int button, int shift, float x, float y);
void PlaybackButton_MouseUp(int index, int button, int shift, float x, float y);
void Form_KeyPress(int keyAscii);
void PlayImage_Click();

// Simulation files (SimulationFiles.cpp)
void LoadSimulationCombo();
void SimulationCombo_Click();
void SaveCurrentSimulation_Click();
void DeleteSimulation_Click();

// Orbit analysis graph (Graph.cpp)
void DataOption_Click(int index);
void PlotAnalysis();
void OrbitAnalysisTimer_Timer();
void FreezeScaleCk_Click();

// Data export (Export.cpp)
void ExportSimData_Click();

}  // namespace halvex
