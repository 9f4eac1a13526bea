// Test entry for everything that needs Qt: offscreen platform, a private HOME, no real dialogs.
#include <gtest/gtest.h>

#include "support/PrivateEnvironment.h"
#include "support/ScriptedDialogs.h"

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
    halvex::test::PrivateRun run(argc, argv);
    FailingDialogs failing;
    tk::SetDialogs(&failing);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    tk::SetDialogs(nullptr);
    return rc;
}
