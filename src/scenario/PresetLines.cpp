// Builds the settings lines of a preset file or an export from the current state and controls.
#include "scenario/PresetLines.h"

#include "window/toolkit/Convert.h"

namespace halvex {

SettingsLines BuildSettingsLines(LinesFor use, const QString& name) {
    SettingsLines lines;
    for (int k = 0; k < ConditionItemCount; ++k) {
        const ConditionItem& item = ConditionItems[k];
        QString& line = lines[k];
        switch (item.kind) {
            case ItemKind::Name:
                line = use == LinesFor::Export ? QStringLiteral("Preset values") : QLatin1String(item.key) + name;
                break;
            case ItemKind::Variable:
                line = QLatin1String(item.key) + QString::fromStdString(tk::NumberText(S.*item.variable));
                break;
            case ItemKind::Scroll:
            case ItemKind::Check: line = QLatin1String(item.key) + QString::number(ControlValue(item)); break;
            case ItemKind::Unused: line = QLatin1String(item.key); break;
        }
    }
    // Exports spell this one key with a small "v"; keep them as they have always been.
    if (use == LinesFor::Export)
        lines[15] = QStringLiteral("EnableSunCheck.value=") + QString::number(ControlValue(ConditionItems[15]));
    return lines;
}

}  // namespace halvex
