// Test entry for everything that needs Qt: offscreen platform, a private HOME, no real dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "PrivateEnvironment.h"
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
    QTemporaryDir home;
    halvex::test::UsePrivateEnvironment(home.path());
    QApplication app(argc, argv);
    halvex::test::NameApplication();
    FailingDialogs failing;
    tk::SetDialogs(&failing);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
