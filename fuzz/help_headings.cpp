// The help headings reader on any file: where it stops agrees with what it read, every heading it gives either
// names a picture inside "Help Files" or none, and a complete file written back reads back the same.
#include <QDir>
#include <QString>
#include <cstdint>

#include "FuzzSupport.h"
#include "help/HelpHeadings.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace {

using halvex::HelpHeadings;
using Stop = HelpHeadings::Stop;

void CheckConsistent(const HelpHeadings& h) {
    FUZZ_CHECK(h.stop != Stop::NoFile);  // the file is there
    FUZZ_CHECK(h.headings.size() <= static_cast<std::size_t>(halvex::MaxHelpHeadings));
    if (!h.CountRead()) {
        FUZZ_CHECK(h.headings.empty());
        return;
    }
    FUZZ_CHECK(h.count >= 1);
    FUZZ_CHECK(h.headings.size() <= static_cast<std::size_t>(h.count));
    switch (h.stop) {
        case Stop::None: FUZZ_CHECK(h.headings.size() == static_cast<std::size_t>(h.count)); break;
        case Stop::MissingHeading: FUZZ_CHECK(h.headings.size() < static_cast<std::size_t>(h.count)); break;
        case Stop::TooManyHeadings:
            FUZZ_CHECK(h.count > halvex::MaxHelpHeadings);
            FUZZ_CHECK(h.headings.size() == static_cast<std::size_t>(halvex::MaxHelpHeadings));
            break;
        default: FUZZ_CHECK(!"a stop that leaves the count read");
    }
}

// A heading names a picture in "Help Files" itself, or none at all.
void CheckPicturePaths(const QString& folder, const HelpHeadings& h) {
    const QString pictures = QDir::cleanPath(folder + QStringLiteral("/Help Files"));
    for (const QString& heading : h.headings) {
        QString path;
        try {
            path = halvex::HelpPicturePath(folder, heading);
        } catch (const tk::Failure&) {
            continue;
        }
        FUZZ_CHECK(!heading.isEmpty());
        FUZZ_CHECK(QDir::cleanPath(path) == pictures + QLatin1Char('/') + heading + QStringLiteral(".bmp"));
        FUZZ_CHECK(QFileInfo(QDir::cleanPath(path)).dir().path() == pictures);
    }
}

// The headings written back as the program ships them, one a line, read back as they were, when none holds
// what a field cannot hold.
void CheckRoundTrip(const QString& folder, const HelpHeadings& h) {
    if (!h.Complete()) return;
    for (const QString& heading : h.headings)
        if (heading.isEmpty() || heading.contains(QLatin1Char(',')) || heading.contains(QLatin1Char('"')) ||
            heading.contains(QLatin1Char('\r')) || heading.contains(QLatin1Char('\n')) ||
            heading.startsWith(QChar(0xFEFF)) || heading.trimmed() != heading)
            return;
    const QString copy = folder + QStringLiteral("/copy.txt");
    tk::TextWriter writer(copy);
    writer.WriteLine(QString::number(h.count));
    for (const QString& heading : h.headings) writer.WriteLine(heading);
    writer.Commit();
    const HelpHeadings again = halvex::ReadHelpHeadings(copy);
    FUZZ_CHECK(again.Complete());
    FUZZ_CHECK(again.count == h.count);
    FUZZ_CHECK(again.headings == h.headings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString folder = halvex::fuzz::Scratch("install");
    QDir().mkpath(folder + QStringLiteral("/Help Files"));
    const QString path = halvex::HelpHeadingsPath(folder);
    halvex::fuzz::PutFile(path, data, size);
    const HelpHeadings h = halvex::ReadHelpHeadings(path);
    CheckConsistent(h);
    CheckPicturePaths(folder, h);
    CheckRoundTrip(folder, h);
    return 0;
}
