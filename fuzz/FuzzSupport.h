// What the fuzz harnesses share: a property check that stops the run, scratch files, and a headless Qt.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "support/PrivateEnvironment.h"

namespace halvex::fuzz {

// A broken property is a crash to the fuzzer: it keeps the input and reports it.
[[noreturn]] inline void Broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::halvex::fuzz::Broken(#cond, __FILE__, __LINE__))

// One folder per process for the files a harness writes and reads, in memory where the machine offers it
// (the writers sync every file they commit), or under HALVEX_FUZZ_SCRATCH: libFuzzer ends without running
// destructors, so scripts/fuzz gives a folder of its own that it removes afterwards.
inline const QString& ScratchFolder() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        QString parent = qEnvironmentVariable("HALVEX_FUZZ_SCRATCH");
        if (parent.isEmpty())
            parent = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        auto dir = std::make_unique<QTemporaryDir>(parent + "/halvex-fuzz-XXXXXX");
        if (!dir->isValid()) Broken("a scratch folder can be made", __FILE__, __LINE__);
        return dir;
    }();
    static const QString path = folder->path() + QLatin1Char('/');
    return path;
}

inline QString Scratch(const char* name) { return ScratchFolder() + QString::fromLatin1(name); }

// The input as a whole file, written without Qt's buffering or our writers (those are under test).
inline void PutFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    if (fd >= 0) ::close(fd);
    if (!ok) Broken("the input can be put in a file", __FILE__, __LINE__);
}

// A QApplication on the offscreen platform with a private HOME, made once, for harnesses with widgets.
inline void EnsureApplication() {
    static const std::unique_ptr<QApplication> app = [] {
        const QString home = ScratchFolder() + "home";
        QDir().mkpath(home);
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);  // also the runtime folder
        test::UsePrivateEnvironment(home);
        static int argc = 1;
        static char name[] = "halvex-fuzz";
        static char* argv[] = {name, nullptr};
        auto a = std::make_unique<QApplication>(argc, argv);
        test::NameApplication();
        return a;
    }();
    (void)app;
}

}  // namespace halvex::fuzz
