// The data export: the settings and the whole recorded run, written to a new dated file in the data folder.
#include "history/Export.h"

#include "history/ExportText.h"
#include "history/History.h"
#include "scenario/Conditions.h"
#include "scenario/PresetLines.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace halvex {

namespace {

std::function<QDateTime()>& Clock() {
    static std::function<QDateTime()> clock;
    return clock;
}

// The first name of this moment that no file holds yet: an export never replaces a file, be it an export of
// the same second or a file of the user's.
QString FreeExportPath(const QDateTime& now) {
    const QString folder = QString::fromStdString(S.DiscPath);
    for (int copy = 1;; ++copy) {
        const QString path = tk::JoinPath(folder, ExportFileName(now, copy));
        if (!tk::FileExists(path)) return path;
    }
}

}  // namespace

void SetExportClock(std::function<QDateTime()> clock) { Clock() = std::move(clock); }

// Written through a temporary file and renamed into place, so success is reported only for a complete file,
// and a failure leaves nothing behind. No event pump: a run cannot move the history while it is written.
void ExportSimData_Click() {
    const QDateTime now = Clock() ? Clock()() : QDateTime::currentDateTime();
    const QString path = FreeExportPath(now);
    const int count = S.HistIndex;
    try {
        tk::TextWriter writer(path);
        const SettingsLines settings = BuildSettingsLines(LinesFor::Export);
        for (int k = 0; k < ConditionItemCount; ++k) Conditions[LinesSet][k] = settings[k];
        ForEachExportPiece(settings, S.History, count, [&](const QString& piece) { writer.WriteLine(piece); });
        writer.Commit();
    } catch (const tk::Failure&) {
        tk::MsgBox(path + QStringLiteral(" not exported successfully."));
        return;
    }
    tk::MsgBox(path + QStringLiteral(" exported successfully."));
}

}  // namespace halvex
