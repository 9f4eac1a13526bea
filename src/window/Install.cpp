// Installs the shipped content into a new installation folder, and the missing help into an old one,
// never replacing a file that is there.
#include "window/Install.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

// The resources live in static libraries: without these calls the linker may leave them out. "assets" holds
// the files kept as they are, "shipped" the pictures drawn at build time; both under ":/shipped".
static void LoadShippedResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(assets);
        Q_INIT_RESOURCE(shipped);
        return true;
    }();
    (void)loaded;
}

namespace halvex {

namespace {

// The toolkit's writer leaves no half file, even on a full disk, that would later read as a damaged
// preset or picture.
bool CopyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return false;
    try {
        tk::BinaryWriter out(target, true);
        out.Bytes(bytes);
        out.Close();
        return true;
    } catch (const tk::Failure&) {
        return false;
    }
}

// Copies every file under `from`/`sub` (or all of `from` when sub is empty) that `folder` lacks.
bool CopyMissing(const QString& folder, const QString& from, const QString& sub) {
    bool ok = true;
    const QString root = sub.isEmpty() ? from : from + QLatin1Char('/') + sub;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = tk::JoinPath(folder, source.mid(from.size() + 1));
        if (QFileInfo::exists(target)) continue;  // what is there is the user's
        if (!QDir().mkpath(QFileInfo(target).path()) || !CopyFile(source, target)) ok = false;
    }
    return ok;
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
    return CopyMissing(folder, from, QString()) && ok;
}

bool CompleteInstallation(const QString& folder, const QString& from) {
    if (IsNewInstallation(folder)) return InstallShippedContent(folder, from);
    LoadShippedResources();
    const QString help = QStringLiteral("Help Files");
    return QDir().mkpath(tk::JoinPath(folder, help)) && CopyMissing(folder, from, help);
}

}  // namespace halvex
