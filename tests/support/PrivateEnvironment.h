// A run of tests or benchmarks on the offscreen platform with a private HOME and settings store.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace halvex::test {

// The virtual screens of the offscreen platform: a large one (where windows open unless a test says otherwise)
// and a small laptop screen beside it.
inline constexpr int SmallScreen = 1;
inline const char* const ScreensConfiguration = R"({"screens": [
    {"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "small", "x": 1600, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})";

// Call before the QApplication is made: every per-user folder lies under home.
inline void UsePrivateEnvironment(const QString& home) {
    QFile screens(home + QStringLiteral("/screens.json"));
    if (screens.open(QIODevice::WriteOnly)) screens.write(ScreensConfiguration);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.toUtf8());
}

// The settings store's names, as the program sets them in main().
inline void NameApplication() {
    QApplication::setOrganizationName(QStringLiteral("Halvex"));
    QApplication::setApplicationName(QStringLiteral("Halvex"));
}

// What every test and benchmark entry starts with: a private HOME that is removed at the end, the offscreen
// platform, the application object and its names.
class PrivateRun {
public:
    PrivateRun(int& argc, char** argv) : environment_(home_.path()), app_(argc, argv) { NameApplication(); }
    QString Home() const { return home_.path(); }

private:
    struct Environment {
        explicit Environment(const QString& home) { UsePrivateEnvironment(home); }
    };
    QTemporaryDir home_;
    Environment environment_;
    QApplication app_;
};

}  // namespace halvex::test
