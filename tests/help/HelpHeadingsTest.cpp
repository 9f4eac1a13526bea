// The help headings file as the help window reads it, and the page picture that a heading names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "help/HelpHeadings.h"
#include "window/toolkit/Failure.h"

namespace halvex::test {
namespace {

using Stop = HelpHeadings::Stop;

// "n" numbered headings "Page 0", "Page 1", ..., each on its own line.
QByteArray Numbered(int n) {
    // Each heading line ends in CR LF, so Numbered(2) is "Page 0\r\nPage 1\r\n" and the count line
    // has to be put in front of it by the caller.
    QByteArray bytes;
    for (int k = 0; k < n; ++k) bytes += "Page " + QByteArray::number(k) + "\r\n";
    return bytes;
}

// The headings a read of Numbered(n) should give: the same texts without their line ends, so the
// cases can compare the two directly.
std::vector<QString> NumberedHeadings(int n) {
    std::vector<QString> v;
    for (int k = 0; k < n; ++k) v.push_back(QStringLiteral("Page %1").arg(k));
    return v;
}

// One row of the table below: the bytes put at the headings path, and the count, headings and stop
// reason the reader must report for them.
struct Case {
    const char* what;
    QByteArray content;  // "<none>": no file at all; "<folder>": a folder in its place
    // Where the count line is read, this is its value after rounding, even when the headings stop
    // short or run over; it is 0 where the read fails at or before the count (NoFile, BadCount).
    int count;
    std::vector<QString> headings;
    Stop stop;
};

// Gives each case its text as its name in failure output, in place of the raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class HeadingsFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(HeadingsFileTest, ReadsTheCountThenTheHeadingsAndStopsWhereTheWindowMust) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Help Files"));
    const QString path = HelpHeadingsPath(dir.path());
    // The path joins the given folder, "Help Files" and "Help Headings.txt" with single slashes.
    ASSERT_EQ((dir.path() + "/Help Files/Help Headings.txt").toStdString(), path.toStdString());
    if (c.content == "<folder>") {
        ASSERT_TRUE(QDir().mkpath(path));
    } else if (c.content != "<none>") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    const HelpHeadings read = ReadHelpHeadings(path);
    // The stop reasons are compared as ints so that a mismatch prints as numbers.
    EXPECT_EQ(static_cast<int>(c.stop), static_cast<int>(read.stop));
    EXPECT_EQ(c.count, read.count);
    EXPECT_EQ(c.headings, read.headings);
    // Complete() holds exactly when nothing stopped the read; CountRead() holds once the count
    // line was accepted, even if the headings then failed.
    EXPECT_EQ(c.stop == Stop::None, read.Complete());
    EXPECT_EQ(c.stop != Stop::NoFile && c.stop != Stop::BadCount, read.CountRead());
}

// Worked numbers: "1.6" rounds to 2 and "2.5" rounds to even, giving 2; "0.5" rounds to 0 and
// fails; 40000 lies beyond 16 bits and fails. A count of 52 is accepted, but the read stops after
// heading 51, whether or not a 52nd heading is there. Commas, quotes and a bare LF separate or
// group fields, and an empty field is kept as a heading.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingsFileTest,
    ::testing::Values(
        Case{"five headings", "5\r\n" + Numbered(5), 5, NumberedHeadings(5), Stop::None},
        Case{"51 headings, the most there is room for", "51\r\n" + Numbered(51), 51, NumberedHeadings(51), Stop::None},
        Case{"52 headings stop at the 52nd", "52\r\n" + Numbered(52), 52, NumberedHeadings(51), Stop::TooManyHeadings},
        Case{"a count of 52 with 51 headings stops there too", "52\r\n" + Numbered(51), 52, NumberedHeadings(51),
             Stop::TooManyHeadings},
        Case{"fewer headings than the count", "3\r\nPage 0\r\nPage 1\r\n", 3, NumberedHeadings(2),
             Stop::MissingHeading},
        Case{"nothing after the count", "1\r\n", 1, {}, Stop::MissingHeading},
        Case{"what follows the last heading is not read", "2\r\nPage 0\r\nPage 1\r\n\"unclosed,3", 2,
             NumberedHeadings(2), Stop::None},
        Case{"commas, quotes, LF and empty fields",
             "4,\"Scales, Legend\"\n\nB,C",
             4,
             {"Scales, Legend", "", "B", "C"},
             Stop::None},
        Case{"no final line end", "1\r\nPage 0", 1, NumberedHeadings(1), Stop::None},
        Case{"blanks around the count", " 2 \r\n" + Numbered(2), 2, NumberedHeadings(2), Stop::None},
        Case{"a count rounded to the nearest", "1.6\r\n" + Numbered(2), 2, NumberedHeadings(2), Stop::None},
        Case{"a count rounded halves to even", "2.5\r\n" + Numbered(3), 2, NumberedHeadings(2), Stop::None},
        Case{"a count in exponent form", "3E0\r\n" + Numbered(3), 3, NumberedHeadings(3), Stop::None},
        Case{"no file", "<none>", 0, {}, Stop::NoFile},
        Case{"a folder in place of the file", "<folder>", 0, {}, Stop::NoFile},
        Case{"an empty file", "", 0, {}, Stop::BadCount},
        Case{"an empty count", "\r\nPage 0\r\n", 0, {}, Stop::BadCount},
        Case{"a count that is no number", "five\r\n" + Numbered(5), 0, {}, Stop::BadCount},
        Case{"a count with text after it", "5 headings\r\n" + Numbered(5), 0, {}, Stop::BadCount},
        Case{"a count of 0", "0\r\n", 0, {}, Stop::BadCount},
        Case{"a negative count", "-2\r\n" + Numbered(2), 0, {}, Stop::BadCount},
        Case{"a count that rounds to 0", "0.5\r\nPage 0\r\n", 0, {}, Stop::BadCount},
        Case{"a count beyond 16 bits", "40000\r\n" + Numbered(60), 0, {}, Stop::BadCount},
        Case{"a count beyond a double", "1e400\r\n" + Numbered(2), 0, {}, Stop::BadCount}));

// Each heading that is accepted gives "<folder>/Help Files/<heading>.bmp". Any heading that is
// empty, holds a slash, backslash or tab, is "..", ends in dots or is absolute throws tk::Failure
// instead.
TEST(HelpPictureTest, AHeadingNamesItsPictureInsideHelpFilesOnly) {
    struct Case {
        const char* heading;
        const char* path;  // nullptr: no picture (Failure)
    } cases[] = {
        {"Default Orbit", "/data/Help Files/Default Orbit.bmp"},
        {"Scales, Legend", "/data/Help Files/Scales, Legend.bmp"},
        {"", nullptr},
        {"../Presets/Default", nullptr},
        {"..", nullptr},
        {"Wait...", nullptr},
        {"sub/page", nullptr},
        {"sub\\page", nullptr},
        {"/etc/passwd", nullptr},
        {"tab\there", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // Both spellings of the folder must give the same path, with no doubled slash.
        for (const char* folder : {"/data", "/data/"}) {
            if (c.path) {
                EXPECT_EQ(c.path, HelpPicturePath(folder, c.heading).toStdString());
            } else {
                EXPECT_THROW(HelpPicturePath(folder, c.heading), tk::Failure);
            }
        }
    }
}

TEST(HelpPictureTest, LoadsAPageAtItsSizeAndFailsOnAnythingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Help Files"));
    // The page is 30 x 20 pixels.
    QImage page(30, 20, QImage::Format_RGB32);
    page.fill(Qt::darkBlue);
    ASSERT_TRUE(page.save(dir.path() + "/Help Files/Page.bmp", "BMP"));
    // The same picture is also saved outside "Help Files", so the "../Outside" load fails on its
    // place and not because the file is absent.
    ASSERT_TRUE(page.save(dir.path() + "/Outside.bmp", "BMP"));
    // A ".bmp" name whose content is text, which must fail as a picture that cannot be read.
    QFile text(dir.path() + "/Help Files/Text.bmp");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // The loaded picture keeps the pixel size it was saved at.
    EXPECT_EQ(QSize(30, 20), LoadHelpPicture(dir.path(), "Page").size());
    EXPECT_THROW(LoadHelpPicture(dir.path(), "Missing"), tk::Failure);
    EXPECT_THROW(LoadHelpPicture(dir.path(), "Text"), tk::Failure);
    EXPECT_THROW(LoadHelpPicture(dir.path(), "../Outside"), tk::Failure) << "it is there, but outside";
}

}  // namespace
}  // namespace halvex::test
