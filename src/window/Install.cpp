// Installs the shipped content into a new installation folder, never replacing a file that is there.
#include "window/Install.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "window/toolkit/Files.h"

// The resources live in a static library: without this call the linker may leave them out.
static void LoadShippedResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)loaded;
}

namespace halvex {

namespace {

// The toolkit's writer leaves no half file, even on a full disk, that would later read as a damaged
// preset or picture.
bool copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return false;
    try {
        tk::BinaryWriter out(target, true);
        out.Bytes(bytes);
        out.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool IsNewInstallation(const QString& folder) {
    for (const char* sub : InstallationFolders)
        if (QFileInfo(tk::JoinPath(folder, QString::fromLatin1(sub))).isDir()) return false;
    return true;
}

bool InstallShippedContent(const QString& folder, const QString& from) {
    LoadShippedResources();
    bool ok = true;
    // The sub-folders are made even when nothing is shipped for them: the program saves into them.
    for (const char* sub : InstallationFolders)
        ok = QDir().mkpath(tk::JoinPath(folder, QString::fromLatin1(sub))) && ok;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = tk::JoinPath(folder, source.mid(from.size() + 1));
        if (QFileInfo::exists(target)) continue;  // what is there is the user's
        if (!QDir().mkpath(QFileInfo(target).path()) || !copyFile(source, target)) ok = false;
    }
    return ok;
}

}  // namespace halvex
