// Test entry for everything that needs Qt: offscreen platform, a private HOME, no real dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// Any dialog that a test did not script fails that test instead of blocking.
class FailingDialogs : public tk::Dialogs {
public:
    tk::MsgResult MsgBox(const QString& text, tk::MsgButtons) override {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        return tk::MsgResult::Ok;
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvex"));
    QApplication::setApplicationName(QStringLiteral("Halvex"));
    FailingDialogs failing;
    tk::SetDialogs(&failing);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
