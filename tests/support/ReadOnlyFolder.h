// A folder that refuses new files for as long as the object lives, for tests of failed writes.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

namespace halvex::test {

// Makes a folder refuse new files while it lives; Protected() is false where the machine cannot do it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (Writable()) {  // the super-user ignores permissions: try the immutable flag
            QProcess chattr;
            chattr.start("chattr", {"+i", path_});
            immutable_ =
                chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
        }
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            QProcess chattr;
            chattr.start("chattr", {"-i", path_});
            chattr.waitForFinished();
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Protected() { return !Writable(); }

private:
    bool Writable() {
        QFile probe(path_ + "/probe");
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }
    QString path_;
    bool immutable_ = false;
};

}  // namespace halvex::test
