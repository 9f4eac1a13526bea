// The help's contents in the installation folder: the headings file and the page picture of each heading.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace halvex {

inline constexpr int MaxHelpHeadings = 51;  // the help window keeps headings 0 to 50

// What reading the headings file gave, in the order the help window uses it: the count becomes the number
// of tabs, then heading k becomes tab k's caption, for every heading read; a stop other than None ends the
// window's load after those headings.
struct HelpHeadings {
    enum class Stop {
        None,             // the count and every heading were read
        NoFile,           // no file, or one that cannot be opened
        BadCount,         // the first field is missing, not a number, beyond 16 bits, or below 1 once rounded
        MissingHeading,   // the file ends before heading headings.size()
        TooManyHeadings,  // the count is above MaxHelpHeadings: heading MaxHelpHeadings has no place
    };
    int count = 0;                  // the first field rounded to a whole number, halves to even (0 when not read)
    std::vector<QString> headings;  // headings 0, 1, ... as read, at most min(count, MaxHelpHeadings)
    Stop stop = Stop::None;

    bool CountRead() const { return stop != Stop::NoFile && stop != Stop::BadCount; }
    bool Complete() const { return stop == Stop::None; }
};

// "Help Files/Help Headings.txt" in the installation folder.
QString HelpHeadingsPath(const QString& installationFolder);

// Reads the file field by field: the count, then that many headings; nothing after them.
HelpHeadings ReadHelpHeadings(const QString& path);

// "Help Files/<heading>.bmp" in the installation folder. An empty heading, or one that would name a file
// outside "Help Files" (a path separator, "..", a control character), names no picture: Failure.
QString HelpPicturePath(const QString& installationFolder, const QString& heading);

// The page picture of a heading; Failure when it has none or it cannot be loaded.
QImage LoadHelpPicture(const QString& installationFolder, const QString& heading);

}  // namespace halvex
