// Benchmark entry: a Qt application on the offscreen platform with a private HOME and no real dialogs.
#include <benchmark/benchmark.h>

#include "support/PrivateEnvironment.h"
#include "window/toolkit/Dialogs.h"

namespace {

// Start-up asks for the installation folder once: answer with a private one; every message is OK.
class QuietDialogs : public tk::Dialogs {
public:
    explicit QuietDialogs(QString folder) : folder_(std::move(folder)) {}
    tk::MsgResult MsgBox(const QString&, tk::MsgButtons) override { return tk::MsgResult::Ok; }
    QString InputBox(const QString&, const QString&, const QString&) override { return folder_; }

private:
    QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
    halvex::test::PrivateRun run(argc, argv);
    QuietDialogs quiet(run.Home() + "/Halvex/");
    tk::SetDialogs(&quiet);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tk::SetDialogs(nullptr);
    return 0;
}
