// Modal message and input boxes behind one interface, so tests can answer them.
#pragma once

#include <QString>
#include <memory>

namespace tk {

enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult MsgBox(const QString& text, MsgButtons buttons) = 0;
    // The typed answer, or empty text on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) = 0;
};

// The installed service (Qt's dialogs unless a test installed its own).
Dialogs& CurrentDialogs();
// Installs a service; returns the previous one. nullptr restores Qt's dialogs.
Dialogs* SetDialogs(Dialogs* d);

MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok);
QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer);

}  // namespace tk
