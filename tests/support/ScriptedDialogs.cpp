/*
 * Answers the program's message and input boxes from a queue of expected dialogs, in the order
 * they were scripted. The object installs itself as the dialog handler for its lifetime and puts
 * the previous handler back on destruction. Any dialog still queued at that point fails the test.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace halvex::test {

ScriptedDialogs::ScriptedDialogs() { previous_ = tk::SetDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() {
    tk::SetDialogs(previous_);
    EXPECT_TRUE(expected_.empty()) << "expected dialogs were not shown";
}

void ScriptedDialogs::ExpectMessage(const QString& text, tk::MsgResult result) {
    expected_.push_back({false, text, result, {}});
}
void ScriptedDialogs::ExpectInput(const QString& prompt, const QString& answer) {
    expected_.push_back({true, prompt, tk::MsgResult::Ok, answer});
}

tk::MsgResult ScriptedDialogs::MsgBox(const QString& text, tk::MsgButtons) {
    shown_.push_back(text);
    // A dialog of the wrong kind at the head of the queue fails the test without using up that
    // entry, and Ok is returned so the program goes on.
    if (expected_.empty() || expected_.front().input) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        return tk::MsgResult::Ok;
    }
    Expected e = expected_.front();
    expected_.pop_front();
    if (!e.text.isEmpty()) {
        EXPECT_EQ(e.text.toStdString(), text.toStdString());
    }
    return e.result;
}

QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    shown_.push_back(prompt);
    lastTitle = title;
    lastDefault = defaultAnswer;
    // An unexpected input box gets an empty answer.
    if (expected_.empty() || !expected_.front().input) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
    Expected e = expected_.front();
    expected_.pop_front();
    if (!e.text.isEmpty()) {
        EXPECT_EQ(e.text.toStdString(), prompt.toStdString());
    }
    return e.answer;
}

}  // namespace halvex::test
