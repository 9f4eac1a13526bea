// The message and input boxes: Qt's modal dialogs, or whatever service a test installed.
#include "window/toolkit/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>

namespace tk {

namespace {

const QString Title = QStringLiteral("Halvex");

class QtDialogs : public Dialogs {
public:
    MsgResult MsgBox(const QString& text, MsgButtons buttons) override {
        const bool withCancel = buttons == MsgButtons::OkCancel;
        QMessageBox box(QMessageBox::NoIcon, Title, text,
                        withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
        box.exec();
        // Closing the box any other way than with OK is a Cancel, where there is one.
        if (!withCancel) return MsgResult::Ok;
        return box.clickedButton() == box.button(QMessageBox::Ok) ? MsgResult::Ok : MsgResult::Cancel;
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title.isEmpty() ? Title : title);
        box.setLabelText(prompt);
        box.setTextValue(defaultAnswer);
        // Wide enough to show a whole folder path.
        box.resize(std::max(box.sizeHint().width(), 520), box.sizeHint().height());
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }
};

QtDialogs& QtService() {
    static QtDialogs service;
    return service;
}

Dialogs* installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() { return installed ? *installed : QtService(); }

Dialogs* SetDialogs(Dialogs* d) {
    Dialogs* previous = &CurrentDialogs();
    installed = d;
    return previous;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons) { return CurrentDialogs().MsgBox(text, buttons); }

QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    return CurrentDialogs().InputBox(prompt, title, defaultAnswer);
}

}  // namespace tk
