// Simulation files: the list of saved runs, loading one for playback, saving the current run, deleting one.
// A file is checked whole before anything changes, and a save replaces a file whole or not at all.
#include "history/SimulationFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <span>
#include <vector>

#include "core/State.h"
#include "history/History.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace halvex {

namespace {

QString NotSaved() { return QStringLiteral("Simulation not saved..."); }

// The real file name behind the picked item; empty when nothing is picked. Load and delete use it, so that a
// file whose extension is not written in lower case is still the one found.
QString PickedFile() {
    const tk::ComboBox& combo = *F().SimulationCombo;
    const std::vector<QString>& files = F().state.SimulationFiles;
    const int i = combo.ListIndex();
    if (i < 0) return {};
    if (i < static_cast<int>(files.size())) {
        const QString& file = files[static_cast<std::size_t>(i)];
        if (file.left(file.size() - 4) == combo.Text()) return file;
    }
    return combo.Text() + QStringLiteral(".hvs");
}

}  // namespace

QString SimulationFolder() { return tk::JoinPath(QString::fromStdString(S.DiscPath), QStringLiteral("Simulations/")); }

std::optional<CheckedFile> ReadSimulationFile(const QString& path) {
    // Only a plain file: a folder or a pipe of that name is no simulation, and a pipe would block the read.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Nothing after the longest possible content can be part of it, so a huge file costs no more to refuse.
    QByteArray bytes(static_cast<qsizetype>(std::clamp<qint64>(file.size(), 0, MaxSimulationBytes)), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got < 0) return std::nullopt;
    bytes.truncate(static_cast<qsizetype>(got));
    std::optional<SimulationLayout> layout = CheckSimulation(bytes);
    if (!layout) return std::nullopt;
    return CheckedFile{std::move(bytes), *layout};
}

// The records go straight from the checked bytes into History.
void PutSimulation(const CheckedFile& file) {
    CopyRecords(file.bytes, file.layout, &S.History[1]);
    S.HistIndex = static_cast<std::int16_t>(file.layout.count);
    PutSettings(file.layout.settings, S);
}

void WriteSimulationFile(const QString& path) {
    if (S.HistIndex < 0 || S.HistIndex > HistoryRecords) throw tk::Failure("no recording to save");
    const std::span<const HistoryRecord> records(S.History.data() + 1, static_cast<std::size_t>(S.HistIndex));
    const std::optional<QByteArray> bytes = EncodeSimulation(SettingsOf(S), records);
    // A file that would not load back would be a saved run lost: it is not written.
    if (!bytes || !CheckSimulation(*bytes)) throw tk::Failure("the recording would not load back");
    tk::BinaryWriter writer(path, true);
    writer.Bytes(*bytes);
    writer.Close();
}

void LoadSimulationCombo() {
    Form& f = F();
    tk::FileList& files = *f.File2;
    tk::ComboBox& combo = *f.SimulationCombo;
    std::vector<QString>& listed = f.state.SimulationFiles;
    files.Path = SimulationFolder();
    combo.Clear();
    listed.clear();
    try {
        files.Refresh();
    } catch (const tk::Failure&) {
        return;  // no folder: the list stays empty
    }
    for (int i = 0; i < files.ListCount(); ++i) {
        const QString file = files.List(i);
        combo.AddItem(file.left(file.size() - 4));
        listed.push_back(file);
    }
}

// A file that cannot be read or checked changes nothing and says nothing. A good one replaces the recording
// and the run settings, sets the controls to match (their handlers run only where they change), and shows
// record 1.
void SimulationCombo_Click() {
    const QString file = PickedFile();
    if (file.isEmpty()) return;
    const std::optional<CheckedFile> checked = ReadSimulationFile(SimulationFolder() + file);
    if (!checked) return;
    PutSimulation(*checked);
    Form& f = F();
    try {
        f.EnableSatelliteCheck->setValue(bool(S.SatelliteEnabled) ? 1 : 0);
        f.CoarseTimerScroll->setValue(tk::CInt(S.StepsPerUpdate));
        f.FineTimerScroll->setValue(tk::CInt(S.TimeStep));
    } catch (const tk::Failure&) {
        return;  // the checked values lie in the bars' ranges; should a bar refuse, the load ends here
    }
    if (!f.PlaybackFrame->Visible()) PlayImage_Click();
    PlaybackButton_MouseDown(0, 0, 0, 0, 0);
}

void SaveCurrentSimulation_Click() {
    const QString name = tk::InputBox(QStringLiteral("Enter name of file to save simulation"),
                                      QStringLiteral("Saving Simulation File"), QStringLiteral("Current"));
    // Empty (or cancelled), or a name that would leave the folder or not come back in the list as typed.
    if (!tk::IsSafeFileName(name)) {
        tk::MsgBox(NotSaved());
        return;
    }
    const QString path = SimulationFolder() + name + QStringLiteral(".hvs");
    if (tk::FileExists(path) &&
        tk::MsgBox(QStringLiteral("Replace the existing simulation '") + name + QStringLiteral("'?"),
                   tk::MsgButtons::OkCancel) != tk::MsgResult::Ok) {
        tk::MsgBox(NotSaved());
        return;
    }
    try {
        WriteSimulationFile(path);
    } catch (const tk::Failure&) {
        tk::MsgBox(NotSaved());
        return;
    }
    LoadSimulationCombo();
}

// With nothing picked the question names '' and nothing is deleted; a failed delete says nothing. The list is
// refilled only after a deletion.
void DeleteSimulation_Click() {
    const QString name = F().SimulationCombo->Text();
    if (tk::MsgBox(QStringLiteral("Are you sure you want to delete '") + name + QStringLiteral("' simulation?"),
                   tk::MsgButtons::OkCancel) != tk::MsgResult::Ok)
        return;
    const QString file = PickedFile();
    if (file.isEmpty()) return;
    try {
        tk::DeleteFile(SimulationFolder() + file);
    } catch (const tk::Failure&) {
        return;
    }
    LoadSimulationCombo();
}

}  // namespace halvex
