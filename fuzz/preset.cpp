// The whole preset load path, as choosing a preset in the list runs it: a file that is refused changes
// nothing (state, controls, condition sets); a file that loads re-saves to a file that loads to the same
// values and re-saves byte for byte.
//
// The main window is built once, started as the program starts, and put back after every input.
#include <QByteArray>
#include <QFile>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "core/State.h"
#include "scenario/Conditions.h"
#include "scenario/Scenario.h"
#include "window/Install.h"
#include "window/Window.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Settings.h"

namespace halvex {
namespace {

using fuzz::Scratch;

const QString Fuzzed = QStringLiteral("Fuzzed");    // the preset under test, selected in the list
const QString Resaved = QStringLiteral("Resaved");  // where it is saved again
const QString Refused = QStringLiteral("Bad Preset File. Fuzzed not loaded.");
const QString NotApplied = QStringLiteral("Bad preset conditions.");

// Answers every box with OK and keeps what it said.
class RecordingDialogs : public tk::Dialogs {
public:
    tk::MsgResult MsgBox(const QString& text, tk::MsgButtons) override {
        shown << text;
        return tk::MsgResult::Ok;
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override {
        shown << prompt;
        return {};
    }
    QStringList shown;
};

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool Same(const ConditionValue& a, const ConditionValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* d = std::get_if<double>(&a)) return Same(*d, std::get<double>(b));
    return a == b;
}

bool Same(const std::array<ConditionSet, ConditionSetCount>& a, const std::array<ConditionSet, ConditionSetCount>& b) {
    for (int s = 0; s < ConditionSetCount; ++s)
        for (int k = 0; k < ConditionItemCount; ++k)
            if (!Same(a[s][k], b[s][k])) return false;
    return true;
}

// clang-format off
constexpr double SimState::*Doubles[] = {
    &SimState::MassEarth, &SimState::RadiusEarth, &SimState::EarthX, &SimState::EarthY, &SimState::EarthVx,
    &SimState::EarthVy, &SimState::EarthFx, &SimState::EarthFy, &SimState::EarthAx, &SimState::EarthAy,
    &SimState::EarthSpeed, &SimState::MassMoon, &SimState::RadiusMoon, &SimState::MoonX, &SimState::MoonY,
    &SimState::MoonVx, &SimState::MoonVy, &SimState::MoonFx, &SimState::MoonFy, &SimState::MoonAx,
    &SimState::MoonAy, &SimState::MoonSpeed, &SimState::MassSat, &SimState::RadiusSat, &SimState::SatX,
    &SimState::SatY, &SimState::SatVx, &SimState::SatVy, &SimState::SatFx, &SimState::SatFy, &SimState::SatAx,
    &SimState::SatAy, &SimState::SatSpeed, &SimState::MassSun, &SimState::RadiusSun, &SimState::SunX,
    &SimState::SunY, &SimState::G, &SimState::DistEM, &SimState::DistES, &SimState::DistMS, &SimState::FgEM,
    &SimState::FgES, &SimState::FgMS, &SimState::PEem, &SimState::PEes, &SimState::PEms, &SimState::SatLaunchTime,
    &SimState::OriginX, &SimState::OriginY, &SimState::ScreenScale, &SimState::DefaultScreenScale,
    &SimState::GraphScaleX, &SimState::GraphScaleY, &SimState::GraphYOrigin, &SimState::GraphXMin,
    &SimState::GraphYMin,
};
// clang-format on

// Bit for bit, in one pass: 20000 records are compared for every input.
bool SameRecords(const std::vector<HistoryRecord>& a, const std::vector<HistoryRecord>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(HistoryRecord)) == 0);
}

bool Same(const SimState& a, const SimState& b) {
    for (auto m : Doubles)
        if (!Same(a.*m, b.*m)) return false;
    return a.TimeStep.value == b.TimeStep.value && a.TimeStep.set == b.TimeStep.set &&
           a.StepsPerUpdate.value == b.StepsPerUpdate.value && a.StepsPerUpdate.set == b.StepsPerUpdate.set &&
           Same(a.StepCount.value, b.StepCount.value) && a.StepCount.kind() == b.StepCount.kind() &&
           a.Running == b.Running && a.SatelliteEnabled.value == b.SatelliteEnabled.value &&
           a.SatelliteEnabled.set == b.SatelliteEnabled.set && a.SunEnabled == b.SunEnabled &&
           a.QuadrantStopArmed == b.QuadrantStopArmed && a.PlanetScale == b.PlanetScale &&
           a.SatelliteScale == b.SatelliteScale && a.IdealOrbitRadius == b.IdealOrbitRadius &&
           a.HistIndex == b.HistIndex && SameRecords(a.History, b.History) && a.EditingParam == b.EditingParam &&
           a.PlaybackPos == b.PlaybackPos && a.PlaybackActive == b.PlaybackActive && a.PlaybackStep == b.PlaybackStep &&
           a.GraphXValues == b.GraphXValues && a.GraphYValues == b.GraphYValues && a.DiscPath == b.DiscPath &&
           a.ShuttingDown == b.ShuttingDown;
}

// What a control shows and holds.
struct ControlState {
    tk::Control* control;
    float left, top, width, height;
    bool visible, enabled;
    int value;
    QString text;
    bool operator==(const ControlState&) const = default;
};

void Collect(tk::Control* c, std::vector<ControlState>& out) {
    ControlState s{c, c->Left(), c->Top(), c->Width(), c->Height(), c->Visible(), c->Enabled(), 0, {}};
    if (auto* x = dynamic_cast<tk::CheckBox*>(c)) s.value = x->Value();
    if (auto* x = dynamic_cast<tk::ScrollBar*>(c)) s.value = x->Value();
    if (auto* x = dynamic_cast<tk::OptionButton*>(c)) s.value = x->Value();
    if (auto* x = dynamic_cast<tk::ComboBox*>(c)) s.value = x->ListIndex();
    if (auto* x = dynamic_cast<tk::Label*>(c)) s.text = x->Caption();
    if (auto* x = dynamic_cast<tk::TextBox*>(c)) s.text = x->Text();
    if (auto* x = dynamic_cast<tk::Frame*>(c)) s.text = x->Caption();
    out.push_back(s);
    if (auto* container = dynamic_cast<tk::Container*>(c))
        for (tk::Control* child : container->children()) Collect(child, out);
}

// The state, the condition sets and the controls. The 20000 records are left out (the state's copy has
// none): copying them for every input would cost more than the load itself; Program keeps them once.
struct Snapshot {
    SimState state;
    std::array<ConditionSet, ConditionSetCount> conditions;
    std::vector<ControlState> controls;

    static Snapshot Take() {
        std::vector<HistoryRecord> records;
        records.swap(S.History);
        Snapshot s{S, Conditions, {}};
        records.swap(S.History);
        Collect(F().Halvex, s.controls);
        return s;
    }
    bool operator==(const Snapshot& o) const {
        return controls == o.controls && Same(conditions, o.conditions) && Same(state, o.state);
    }
    // Controls first, since their handlers change the state; then the state and the sets as they were.
    void Restore(const std::vector<HistoryRecord>& records) const {
        for (const ControlState& c : controls) {
            c.control->Move(c.left, c.top, c.width, c.height);
            c.control->setVisible(c.visible);
            c.control->setEnabled(c.enabled);
            if (auto* x = dynamic_cast<tk::CheckBox*>(c.control)) x->setValue(c.value);
            if (auto* x = dynamic_cast<tk::ScrollBar*>(c.control)) x->setValue(c.value);
            if (auto* x = dynamic_cast<tk::OptionButton*>(c.control); x && c.value) x->setValue(true);
            if (auto* x = dynamic_cast<tk::Label*>(c.control)) x->setCaption(c.text);
            if (auto* x = dynamic_cast<tk::TextBox*>(c.control)) x->setText(c.text);
        }
        std::vector<HistoryRecord> kept;
        kept.swap(S.History);
        S = state;
        S.History.swap(kept);
        if (!SameRecords(S.History, records)) S.History = records;  // same size: no new memory
        Conditions = conditions;
    }
};

struct Program {
    std::unique_ptr<Form> form;
    RecordingDialogs dialogs;
    QString presets;
    std::unique_ptr<Snapshot> started;
    std::vector<HistoryRecord> startedRecords;
};

Program& TheProgram() {
    static Program* program = [] {
        fuzz::EnsureApplication();
        auto* p = new Program;
        tk::SetDialogs(&p->dialogs);
        const QString folder = Scratch("install/");
        InstallShippedContent(folder);
        p->presets = folder + "Presets/";
        QFile::copy(p->presets + "Default.txt", p->presets + Fuzzed + ".txt");
        tk::SaveSetting(QStringLiteral("Halvex"), QStringLiteral("Parameters"), QStringLiteral("DiscPath"), folder);
        ResetState();
        ResetConditions();
        p->form = BuildProgram();
        Form_Load();
        F().PresetCombo->setText(Fuzzed);  // selects it: later inputs go through the list's own handler
        FUZZ_CHECK(p->dialogs.shown.isEmpty());
        p->started = std::make_unique<Snapshot>(Snapshot::Take());
        p->startedRecords = S.History;
        return p;
    }();
    return *program;
}

QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts `bytes` in the selected preset's file and chooses it; the boxes shown on the way.
QStringList Choose(Program& p, const std::uint8_t* data, std::size_t size) {
    fuzz::PutFile(p.presets + Fuzzed + ".txt", data, size);
    p.dialogs.shown.clear();
    PresetCombo_Click();
    return p.dialogs.shown;
}

QByteArray Resave(Program& p) {
    QString name = Resaved;
    SavePresetFile(name);
    return Slurp(p.presets + Resaved + ".txt");
}

}  // namespace
}  // namespace halvex

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    halvex::TheProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    Program& p = TheProgram();
    const Snapshot before = Snapshot::Take();
    const QStringList shown = Choose(p, data, size);

    if (shown == QStringList{Refused}) {
        FUZZ_CHECK(Snapshot::Take() == before);
        FUZZ_CHECK(SameRecords(S.History, p.startedRecords));  // as put back after the input before
    } else if (shown.isEmpty()) {
        // Loaded: every variable holds exactly the value its line gave.
        for (int k : AppliedItems) {
            const ConditionItem& item = ConditionItems[k];
            if (item.kind == ItemKind::Variable)
                FUZZ_CHECK(Same(S.*item.variable, std::get<double>(Conditions[PresetSet][k])));
        }
        const Snapshot loaded = Snapshot::Take();
        const HistoryRecord first = S.History[1];  // the load starts the record again
        const QByteArray resaved = Resave(p);
        FUZZ_CHECK(p.dialogs.shown.isEmpty());
        FUZZ_CHECK(resaved.count("\r\n") == ConditionItemCount);
        // The re-saved file loads to the same state and saves to the same bytes.
        FUZZ_CHECK(Choose(p, reinterpret_cast<const std::uint8_t*>(resaved.constData()),
                          static_cast<std::size_t>(resaved.size()))
                       .isEmpty());
        FUZZ_CHECK(Same(Snapshot::Take().state, loaded.state));
        FUZZ_CHECK(std::memcmp(S.History[1].data(), first.data(), sizeof first) == 0);
        FUZZ_CHECK(Resave(p) == resaved);
    } else {
        // The file read, but its values could not all be applied: what was applied stays, as the program
        // does; nothing else may be said.
        FUZZ_CHECK(shown == QStringList{NotApplied});
    }
    p.started->Restore(p.startedRecords);
    return 0;
}
