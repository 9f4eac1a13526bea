// Writes on a full file system: the old file stays whole and the writer reports the failure.
//
// The real case fills a small tmpfs mounted in a private mount namespace, which main() enters before any
// thread exists: directly as root (as CI runs), else through a user namespace. Where neither is allowed
// the real case is skipped, never as root, and the same cases still run with the failure injected through
// the file-size limit, under which write(2) fails as it does on a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "support/FileSizeLimit.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace {

using halvex::test::FileSizeLimit;

constexpr const char* TmpfsSize = "size=256k";

// The mounted file system, or why there is none.
std::string tmpfsRoot;
std::string noTmpfsReason;
bool startedAsRoot = false;

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteSmallFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Empty on success, else the reason.
std::string MountPrivateTmpfs() {
    if (startedAsRoot) {
        if (::unshare(CLONE_NEWNS) != 0) return Why("unshare(CLONE_NEWNS)");
    } else {
        const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Why("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        WriteSmallFile("/proc/self/setgroups", "deny");
        if (!WriteSmallFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteSmallFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return Why("writing the id maps");
    }
    // Nothing mounted from here on may show outside this process.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Why("making / private");
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/halvex-fulldisk-XXXXXX";
    if (!::mkdtemp(pattern.data())) return Why("mkdtemp");
    if (::mount("halvex-fulldisk", pattern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, TmpfsSize) != 0) {
        const std::string why = Why("mount tmpfs");
        ::rmdir(pattern.c_str());
        return why;
    }
    tmpfsRoot = pattern;
    return {};
}

void UnmountPrivateTmpfs() {
    if (tmpfsRoot.empty()) return;
    ::umount2(tmpfsRoot.c_str(), MNT_DETACH);
    ::rmdir(tmpfsRoot.c_str());
}

QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
    ASSERT_TRUE(f.flush());
}

// Takes every free block of the file system that holds `path`, then gives back `spare` bytes.
void Fill(const QString& path, qint64 spare) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << Why("open filler");
    static const std::string block(4096, 'f');
    qint64 size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n <= 0) break;
        size += n;
    }
    ASSERT_EQ(errno, ENOSPC) << Why("filling");
    ASSERT_EQ(::ftruncate(fd, std::max<qint64>(0, size - spare)), 0);
    ::close(fd);
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(QFile::encodeName(path).constData(), &fs), 0);
    ASSERT_LE(qint64(fs.f_bavail * fs.f_frsize), spare + 4096);
}

QByteArray Lines(int count, const char* stem) {
    QByteArray bytes;
    for (int k = 0; k < count; ++k) bytes += QByteArray(stem) + QByteArray::number(k) + "=6.674E-11\r\n";
    return bytes;
}

QByteArray Bytes(int size, char seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char(seed + i * 7);
    return bytes;
}

struct Case {
    const char* name;
    QByteArray old;       // the file written over
    QByteArray expected;  // what a write with room to spare leaves
    qint64 spare;         // room left on the disk (or the file-size limit)
    std::function<void(const QString&)> write;
};

void WriteText(const QString& path, int lines, const char* stem) {
    tk::TextWriter w(path);
    for (int k = 0; k < lines; ++k) w.WriteLine(QString::fromLatin1(stem) + QString::number(k) + "=6.674E-11");
    w.Commit();
}

void WriteBinary(const QString& path, const QByteArray& bytes, bool truncate) {
    tk::BinaryWriter w(path, truncate);
    for (int i = 0; i + 1 < bytes.size(); i += 2) w.Int16(std::int16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
    w.Close();
}

const Case& CaseAt(int i) {
    static const QByteArray oldBinary = Bytes(16384, 'a');
    static const QByteArray newBinary = Bytes(800, 'N');
    static const Case cases[] = {
        // A preset's worth of lines fits the writer's buffer: the one write is the final flush.
        {"PresetOverPreset", Lines(51, "Old"), Lines(51, "New"), 0, [](const QString& p) { WriteText(p, 51, "New"); }},
        // Long enough that the disk fills between writes.
        {"LongText", Lines(5, "Old"), Lines(3000, "Long"), 8192, [](const QString& p) { WriteText(p, 3000, "Long"); }},
        {"BinaryReplacing", oldBinary, newBinary, 0, [](const QString& p) { WriteBinary(p, newBinary, true); }},
        {"BinaryOverLongerFile", oldBinary, newBinary + oldBinary.mid(800), 8192,
         [](const QString& p) { WriteBinary(p, newBinary, false); }},
        {"LongBinary", oldBinary, Bytes(65536, 'L'), 8192,
         [](const QString& p) { WriteBinary(p, Bytes(65536, 'L'), true); }},
    };
    return cases[i];
}
constexpr int CaseCount = 5;

enum class Way { RealDisk, FileSizeLimit };
void PrintTo(Way w, std::ostream* os) { *os << (w == Way::RealDisk ? "tmpfs" : "file-size limit"); }

class FullDisk : public ::testing::TestWithParam<std::tuple<Way, int>> {
protected:
    void SetUp() override {
        if (way() == Way::RealDisk) {
            if (tmpfsRoot.empty()) {
                if (startedAsRoot) FAIL() << "root could not mount a private tmpfs: " << noTmpfsReason;
                GTEST_SKIP() << "no private tmpfs (" << noTmpfsReason << "); the injected cases run instead";
            }
            folder_ = std::make_unique<QTemporaryDir>(QString::fromStdString(tmpfsRoot) + "/case-XXXXXX");
        } else {
            folder_ = std::make_unique<QTemporaryDir>();
        }
        ASSERT_TRUE(folder_->isValid());
    }
    Way way() const { return std::get<0>(GetParam()); }
    const Case& theCase() const { return CaseAt(std::get<1>(GetParam())); }
    QString At(const char* name) const { return folder_->filePath(QString::fromLatin1(name)); }
    QStringList Entries() const { return QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

TEST_P(FullDisk, KeepsTheOldFileAndReportsTheFailure) {
    const Case& c = theCase();
    const QString target = At("target");
    Put(target, c.old);
    if (way() == Way::RealDisk) {
        Fill(At("filler"), c.spare);
        EXPECT_THROW(c.write(target), tk::Failure);
    } else {
        FileSizeLimit limit(static_cast<rlim_t>(c.spare));
        ASSERT_TRUE(limit.Active());
        EXPECT_THROW(c.write(target), tk::Failure);
    }
    EXPECT_TRUE(Slurp(target) == c.old) << "the old file was damaged";
    const QStringList left = way() == Way::RealDisk ? QStringList{"filler", "target"} : QStringList{"target"};
    EXPECT_EQ(Entries(), left) << "a temporary file was left behind";

    // With room again the same write goes through: the failure above was the disk's.
    QFile::remove(At("filler"));
    c.write(target);
    EXPECT_TRUE(Slurp(target) == c.expected);
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk,
                         ::testing::Combine(::testing::Values(Way::RealDisk, Way::FileSizeLimit),
                                            ::testing::Range(0, CaseCount)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Way::RealDisk ? "Tmpfs_"
                                                                                         : "FileSizeLimit_") +
                                    CaseAt(std::get<1>(info.param)).name;
                         });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Entered before any thread starts (a user namespace requires that); listing the tests needs no mount.
    startedAsRoot = ::geteuid() == 0;
    if (!::testing::GTEST_FLAG(list_tests)) noTmpfsReason = MountPrivateTmpfs();
    const int rc = RUN_ALL_TESTS();
    UnmountPrivateTmpfs();
    return rc;
}
