// Preset files: the list, reading a preset into the condition sets, saving and deleting presets.
#include <algorithm>
#include <vector>

#include "scenario/Conditions.h"
#include "scenario/PresetLines.h"
#include "scenario/Scenario.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Files.h"

namespace halvex {

namespace {

bool reselecting = false;  // the list is put back on the preset in force, which is not read again

QString PresetFolder() { return tk::JoinPath(QString::fromStdString(S.DiscPath), QStringLiteral("Presets/")); }

// The folder already ends with "/"; a listed file's name is used exactly as the folder gave it.
QString PresetPath(const QString& fileName) { return PresetFolder() + fileName; }

// The selected item's file, or its text with ".txt" when the list was not filled from the folder.
QString SelectedFile() {
    const tk::ComboBox& combo = *F().PresetCombo;
    const std::vector<QString>& files = F().state.PresetFiles;
    const int i = combo.ListIndex();
    if (i >= 0 && i < static_cast<int>(files.size())) {
        const QString& file = files[static_cast<size_t>(i)];
        if (file.left(file.size() - 4) == combo.Text()) return file;
    }
    return combo.Text() + QStringLiteral(".txt");
}

// Reads the 51 fields of a preset and checks them all; sets 2 and 3 change only when the whole file is good.
bool ReadPreset(const QString& fileName, const QString& name) {
    try {
        tk::FieldReader reader(PresetPath(fileName));
        ConditionSet lines = Conditions[LinesSet];
        ConditionSet values = Conditions[PresetSet];
        for (int k = 0; k < ConditionItemCount; ++k) {
            const QString field = reader.Next();
            if (field.isEmpty()) throw tk::Failure("empty field");
            lines[k] = field;
            const qsizetype eq = field.indexOf(QLatin1Char('='));
            if (eq < 0) {
                // Only the filler lines may lack "=": a keyed line without one means the lines have shifted.
                if (ConditionItems[k].kind != ItemKind::Unused) throw tk::Failure("no value");
                continue;
            }
            const QString value = field.mid(eq + 1);
            if (k == 0)
                values[k] = value;
            else
                values[k] = tk::Val(value);  // Failure beyond a double
        }
        Conditions[LinesSet] = lines;
        Conditions[PresetSet] = values;
        return true;
    } catch (const tk::Failure&) {
        tk::MsgBox(QStringLiteral("Bad Preset File. ") + name + QStringLiteral(" not loaded."));
        return false;
    }
}

// Writes the current settings as preset `name`. A name the user typed is asked about before a file is replaced,
// and a failed save is reported; the close's own save of the session stays silent, as the window is going.
void WritePreset(const QString& name, bool typedByUser) {
    const QString notSaved = QStringLiteral("Preset not saved...");
    if (!tk::IsSafeFileName(name)) {
        tk::MsgBox(notSaved);
        return;
    }
    const QString path = PresetPath(name + QStringLiteral(".txt"));
    if (typedByUser && tk::FileExists(path) &&
        tk::MsgBox(QStringLiteral("Replace the existing preset '") + name + QStringLiteral("'?"),
                   tk::MsgButtons::OkCancel) != tk::MsgResult::Ok)
        return;
    try {
        const SettingsLines lines = BuildSettingsLines(LinesFor::Preset, name);
        for (int k = 0; k < ConditionItemCount; ++k) Conditions[LinesSet][k] = lines[k];
        tk::TextWriter writer(path);
        for (const QString& line : lines) writer.WriteLine(line);
        writer.Commit();
    } catch (const tk::Failure&) {
        if (typedByUser) tk::MsgBox(notSaved);
    }
}

}  // namespace

void LoadPresetCombo() {
    tk::FileList& files = *F().File1;
    files.Path = PresetFolder();
    files.Pattern = QStringLiteral("*.txt");
    try {
        files.Refresh();
    } catch (const tk::Failure&) {
        tk::MsgBox(QStringLiteral("No presets loaded."));
        return;
    }
    tk::ComboBox& combo = *F().PresetCombo;
    std::vector<QString>& listed = F().state.PresetFiles;
    combo.Clear();
    listed.clear();
    for (int i = 0; i < files.ListCount(); ++i) {
        const QString file = files.List(i);
        combo.AddItem(file.left(file.size() - 4));
        listed.push_back(file);
    }
}

void LoadPresetFile(const QString& name) { ReadPreset(name + QStringLiteral(".txt"), name); }

void SavePresetFile(QString& name) {
    bool typed = false;
    if (name.isEmpty()) {
        name = tk::InputBox(QStringLiteral("Enter name of preset file"), QStringLiteral("Saving Preset"),
                            QStringLiteral("Current"));
        typed = true;
    }
    WritePreset(name, typed);
}

// A file that cannot be read changes nothing: the conditions are applied only after a good read, and the list
// goes back to the preset whose values are in force (or to none), so that it never names a preset that "Go To
// Preset Conditions" would not apply.
void PresetCombo_Click() {
    tk::ComboBox& combo = *F().PresetCombo;
    if (combo.ListIndex() < 0 || reselecting) return;
    FormState& state = F().state;
    const QString file = SelectedFile();
    if (ReadPreset(file, combo.Text())) {
        state.PresetInForce = file;
        GoToPresetConditions_Click();
        return;
    }
    const auto listed = std::find(state.PresetFiles.begin(), state.PresetFiles.end(), state.PresetInForce);
    const int inForce = state.PresetInForce.isEmpty() || listed == state.PresetFiles.end()
                            ? -1
                            : static_cast<int>(listed - state.PresetFiles.begin());
    reselecting = true;  // only shows it: its values are in force already
    combo.setListIndex(inForce);
    reselecting = false;
}

void SaveCurrentAsPreset_Click() {
    QString name;
    SavePresetFile(name);
    LoadPresetCombo();
}

void DeleteCurrentPreset_Click() {
    tk::ComboBox& combo = *F().PresetCombo;
    if (combo.ListIndex() < 0) return;
    const QString name = combo.Text();
    if (tk::MsgBox(QStringLiteral("Are you sure you want to delete '") + name + QStringLiteral("' preset?"),
                   tk::MsgButtons::OkCancel) != tk::MsgResult::Ok)
        return;
    try {
        tk::DeleteFile(PresetPath(SelectedFile()));
    } catch (const tk::Failure&) {
        tk::MsgBox(QStringLiteral("Preset not deleted..."));
    }
    LoadPresetCombo();
}

}  // namespace halvex
