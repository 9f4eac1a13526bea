// Test helpers: a scripted dialog answerer that fails the test on any unexpected dialog.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "window/toolkit/Dialogs.h"

namespace halvex::test {

class ScriptedDialogs : public tk::Dialogs {
public:
    struct Expected {
        bool input = false;  // input box (else message box)
        QString text;        // message text or prompt (empty: any)
        tk::MsgResult result = tk::MsgResult::Ok;
        QString answer;  // input box answer
    };
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    void ExpectMessage(const QString& text, tk::MsgResult result = tk::MsgResult::Ok);
    void ExpectInput(const QString& prompt, const QString& answer);
    // Every expected dialog was shown.
    bool Done() const { return expected_.empty(); }
    const std::vector<QString>& Shown() const { return shown_; }
    tk::MsgResult MsgBox(const QString& text, tk::MsgButtons buttons) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
    QString lastTitle, lastDefault;

private:
    std::deque<Expected> expected_;
    std::vector<QString> shown_;
    tk::Dialogs* previous_;
};

}  // namespace halvex::test
