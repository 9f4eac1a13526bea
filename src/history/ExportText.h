// The export file's name and text, from the settings lines, the recorded run and the moment of the export.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/Record.h"
#include "core/State.h"
#include "scenario/PresetLines.h"

namespace halvex {

// The titles of the table's columns, History columns 0 to 18 (the spare columns are not exported).
extern const std::array<const char*, ComputedColumns> ExportTitles;

// The file name of an export at `now`: month-day-year, a blank, the 24-hour time, ".txt"
// ("03-05-26 14-07-09.txt"). A `copy` from 2 on is put before ".txt" as " (2)", so that no file is replaced.
QString ExportFileName(const QDateTime& now, int copy = 1);

// Hands over the export's text in order, in pieces of one or more whole lines joined by CR LF, each piece
// without its last line's end: the 51 settings lines, "Tabular Data", the titles joined by tabs, then one
// row per record 1 to `count` of `history`, every value followed by a tab. Rows come many to a piece, so that
// a long table costs one conversion per piece rather than per row.
// Failure when a value is not finite: it could not be read back.
void ForEachExportPiece(const SettingsLines& settings, const std::vector<HistoryRecord>& history, int count,
                        const std::function<void(const QString&)>& piece);

// The whole file as it lies on disk: the lines above, each ending CR LF.
QByteArray ExportText(const SettingsLines& settings, const std::vector<HistoryRecord>& history, int count);

}  // namespace halvex
