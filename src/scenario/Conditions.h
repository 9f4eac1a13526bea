// Condition sets: the table of saved scenarios and the 51 items that make one up (the lines of a preset).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <variant>

#include "core/State.h"
#include "window/form/Form.h"

namespace halvex {

// One cell: not yet set, a 16-bit integer (a control's Value), a double (a variable) or a text (a line, a name).
using ConditionValue = std::variant<std::monostate, std::int16_t, double, QString>;

constexpr int ConditionSetCount = 6;
constexpr int ConditionItemCount = 51;
using ConditionSet = std::array<ConditionValue, ConditionItemCount>;

// 0 defaults, 1 start conditions, 2 values of the preset loaded last, 3 lines of the file read or written last.
enum ConditionSetIndex { DefaultSet = 0, StartSet = 1, PresetSet = 2, LinesSet = 3 };

extern std::array<ConditionSet, ConditionSetCount> Conditions;

// Empties every set (a fresh program; tests use it between cases).
void ResetConditions();

enum class ItemKind {
    Name,      // item 0: the preset's name, never applied
    Variable,  // a double of the shared state, assigned
    Scroll,    // a scroll bar's Value, assigned so that its Change handler runs
    Check,     // a check box's Value, assigned so that its Click handler runs
    Unused,    // a filler line "(not used)"
};

struct ConditionItem {
    const char* key;  // written before the value; the whole line for Unused items
    ItemKind kind;
    double SimState::*variable = nullptr;
    tk::ScrollBar* Form::*scroll = nullptr;
    tk::CheckBox* Form::*check = nullptr;
};

// Item k is line k of a preset file.
extern const std::array<ConditionItem, ConditionItemCount> ConditionItems;

// The items that are saved and applied, in the order they are applied (fillers and the name left out).
extern const std::array<int, 37> AppliedItems;

// A control item's current Value.
int ControlValue(const ConditionItem& item);
// Assigns a control item's Value (its handler runs on change); Failure when the control refuses it.
void SetControlValue(const ConditionItem& item, int value);

}  // namespace halvex
