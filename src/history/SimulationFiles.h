// Simulation files between the disk and the state, below the handlers: for the handlers and the benchmarks.
#pragma once

#include <QString>
#include <optional>

#include "history/SimulationCodec.h"

namespace halvex {

// The folder of the simulation files, ending with "/".
QString SimulationFolder();

// A simulation file read into memory and checked whole.
struct CheckedFile {
    QByteArray bytes;
    SimulationLayout layout;
};

// Reads at most MaxSimulationBytes of the file and checks them; nothing when the file cannot be read or is
// not a simulation file that the program can load.
std::optional<CheckedFile> ReadSimulationFile(const QString& path);

// Makes a checked file the recording and the run settings: HistIndex, History rows 1 to n (the rows after
// them keep what they hold) and the four values with their kinds.
void PutSimulation(const CheckedFile& file);

// Writes the current recording and run settings as the file at `path`, replacing it whole; tk::Failure
// when the file is not written, which then is as it was.
void WriteSimulationFile(const QString& path);

}  // namespace halvex
