// The simulation decoder's fuzz harness over its seed corpus, as an ordinary test: every seed goes through the
// harness (which aborts on a broken property), and each seed is accepted or refused as its name says.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdint>

#include "history/SimulationCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace halvex::test {
namespace {

// The seeds that hold a file the program loads; every other seed is damaged.
const QSet<QString> Loadable = {"run-with-satellite.hvs",  "two-records.hvs",        "after-an-apply.hvs",
                                "satellite-never-set.hvs", "header-only.hvs",        "time-step-as-double.hvs",
                                "tail-after-records.hvs",  "nan-in-spare-column.hvs"};

TEST(SimulationDecodeCorpus, EverySeedKeepsTheHarnessPropertiesAndLoadsAsItsNameSays) {
    const QDir corpus(QStringLiteral(HALVEX_FUZZ_DIR "/simulation_decode/corpus"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    ASSERT_GE(seeds.size(), 20);
    int loadable = 0;
    for (const QString& seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        QFile file(corpus.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
        const bool loads = DecodeSimulation(bytes).has_value();
        EXPECT_EQ(loads, Loadable.contains(seed));
        loadable += loads;
    }
    EXPECT_EQ(loadable, Loadable.size()) << "every loadable seed is there";
}

}  // namespace
}  // namespace halvex::test
