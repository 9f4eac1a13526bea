// Paths, CR LF text files read field by field, little-endian binaries and folder entries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace {

using tk::Failure;

QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing ASSERT here only returns from this helper, so the calling test carries on, but the
// failure is still recorded against it.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class FilesTest : public ::testing::Test {
protected:
    // Every path lies inside the fixture's temporary folder, which QTemporaryDir removes with its
    // contents when the fixture is destroyed.
    QString At(const QString& name) const { return dir.filePath(name); }
    // Paths that can never be created, even by root: a folder in the way, a file in place of a folder.
    std::vector<QString> Unwritable() {
        // The three paths are the folder itself, a name under a plain file, and a name under a
        // folder that does not exist; the tests expect each of them to throw.
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        Put(At("plain"), "x");
        return {At("folder"), At("plain/inside.txt"), At("missing/inside.txt")};
    }
    QTemporaryDir dir;
};

// ---- JoinPath

struct JoinCase {
    const char* folder;
    const char* name;
    const char* expected;
};
// Gives gtest a readable label for each case in failure output, the expected path, instead of a
// byte dump.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.expected; }

class JoinPathTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinPathTest, InsertsOneSeparator) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(tk::JoinPath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)).toStdString(), c.expected);
}

// A trailing '/' or '\' on the folder is not doubled, every '\' becomes '/', a trailing separator
// on the name is kept, and an empty folder yields the name alone, e.g. "C:\Halvex\" + "Presets\"
// gives "C:/Halvex/Presets/".
INSTANTIATE_TEST_SUITE_P(Paths, JoinPathTest,
                         ::testing::Values(JoinCase{"/data", "Presets/", "/data/Presets/"},
                                           JoinCase{"/data/", "Default.txt", "/data/Default.txt"},
                                           JoinCase{"/data\\", "a.hvs", "/data/a.hvs"},
                                           JoinCase{"C:\\Halvex\\", "Presets\\", "C:/Halvex/Presets/"},
                                           JoinCase{"/data/Help Files", "Help Headings.txt",
                                                    "/data/Help Files/Help Headings.txt"},
                                           JoinCase{"", "Default.txt", "Default.txt"}));

// ---- TextWriter

TEST_F(FilesTest, TextLinesEndInCrLf) {
    // Each line is written as UTF-8 followed by CR LF, so "ü" becomes C3 BC and an empty line
    // becomes a bare CR LF.
    const QString path = At("lines.txt");
    tk::TextWriter w(path);
    for (const char* line : {"Filename=Default", "", "G=6.674E-11", "(not used)", "Jür,gen"})
        w.WriteLine(QString::fromUtf8(line));
    w.Commit();
    EXPECT_EQ(Slurp(path), QByteArray("Filename=Default\r\n\r\nG=6.674E-11\r\n(not used)\r\nJ\xC3\xBCr,gen\r\n"));
}

// Until Commit, the writer must leave the existing file untouched, both while it is alive and
// after it is destroyed without committing.
TEST_F(FilesTest, OldTextFileStaysUntilCommit) {
    const QString path = At("preset.txt");
    Put(path, "old\r\n");
    {
        tk::TextWriter abandoned(path);
        abandoned.WriteLine(QStringLiteral("new"));
        EXPECT_EQ(Slurp(path), "old\r\n");
    }
    EXPECT_EQ(Slurp(path), "old\r\n");
    // Any file the abandoned writer kept aside would raise this count above the single preset.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "a temporary file was left behind";

    tk::TextWriter w(path);
    w.WriteLine(QStringLiteral("new"));
    w.Commit();
    EXPECT_EQ(Slurp(path), "new\r\n");
}

// After every failure, the folder must still be a folder and the plain file must keep its one
// byte.
TEST_F(FilesTest, UnwritableTextIsAFailure) {
    for (const QString& path : Unwritable()) {
        EXPECT_THROW(
            {
                tk::TextWriter w(path);
                w.WriteLine(QStringLiteral("x"));
                w.Commit();
            },
            Failure)
            << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(At("folder")).isDir());
    EXPECT_EQ(Slurp(At("plain")), "x");
}

// Here the failure comes only at Commit: the target name turns into a folder after the writer was
// created, and that folder must survive.
TEST_F(FilesTest, TextFailingAtCommitIsAFailure) {
    const QString path = At("target.txt");
    tk::TextWriter w(path);
    w.WriteLine(QStringLiteral("x"));
    QDir(dir.path()).mkdir(QStringLiteral("target.txt"));  // the name is taken by a folder meanwhile
    EXPECT_THROW(w.Commit(), Failure);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// ---- FieldReader

struct FieldCase {
    const char* name;
    const char* bytes;
    // The fields expected in order; an empty list means AtEnd is true at once.
    std::vector<const char*> fields;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// Fields end at a comma or at CR LF, LF or a lone CR, and a final newline adds no empty field. A
// double-quoted field may hold commas and ends at its closing quote, and text after that quote up
// to the next separator is dropped. An unclosed quote runs to the end of the file. Blanks and '='
// are kept. A UTF-8 byte order mark is dropped only at the very start of the file.
const FieldCase FieldCases[] = {
    {"CrLf", "a,b\r\nc\r\n", {"a", "b", "c"}},
    {"Lf", "a,b\nc\n", {"a", "b", "c"}},
    {"LoneCr", "a\rb\r", {"a", "b"}},
    {"NoFinalNewline", "x=1\r\ny=2", {"x=1", "y=2"}},
    {"EmptyLines", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
    {"QuotedComma", "\"Filename=a,b\",rest\r\nnext\r\n", {"Filename=a,b", "rest", "next"}},
    {"QuotedThenJunk", "\"ab\"cd,e\r\n", {"ab", "e"}},
    {"QuotedAtLineEnd", "\"x\"\r\ny\r\n", {"x", "y"}},
    {"UnclosedQuote", "\"abc", {"abc"}},
    {"UnquotedComma", "Filename=a,b\r\nG=1\r\n", {"Filename=a", "b", "G=1"}},
    {"BlanksKept", " a , b \r\n", {" a ", " b "}},
    {"EqualsKept", "G=1=2\r\n", {"G=1=2"}},
    {"Utf8", "J\xC3\xBCrgen\r\n", {"J\xC3\xBCrgen"}},
    {"ByteOrderMarkAtStart",
     "\xEF\xBB\xBF"
     "a,b\r\n",
     {"a", "b"}},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", {}},
    // Found by fuzzing: the decoder dropped a U+FEFF that started any field.
    {"ByteOrderMarksInFields",
     "\xEF\xBB\xBF\xEF\xBB\xBF\r\na,\xEF\xBB\xBF"
     "b\r\n",
     {"\xEF\xBB\xBF", "a",
      "\xEF\xBB\xBF"
      "b"}},
    {"Empty", "", {}},
};

// Inherits the fixture as well as the parameter interface, so TEST_P bodies can use At() and the
// temporary folder.
class FieldReaderTest : public FilesTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldReaderTest, SplitsFields) {
    const FieldCase& c = GetParam();
    const QString path = At("fields.txt");
    Put(path, c.bytes);
    tk::FieldReader r(path);
    std::vector<std::string> got;
    while (!r.AtEnd()) got.push_back(r.Next().toStdString());
    EXPECT_EQ(got, std::vector<std::string>(c.fields.begin(), c.fields.end()));
    EXPECT_THROW(r.Next(), Failure);
}

INSTANTIATE_TEST_SUITE_P(Files, FieldReaderTest, ::testing::ValuesIn(FieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, MissingTextFileIsAFailure) {
    // The constructor itself throws, both for a missing file and for a path that names a folder.
    EXPECT_THROW(tk::FieldReader(At("absent.txt")), Failure);
    EXPECT_THROW(tk::FieldReader(dir.path()), Failure);
}

TEST_F(FilesTest, PresetLikeFileReadsBackExactly) {
    // 51 lines: key=value lines with numbers and a filler, written and read back by position.
    const double values[] = {6.674e-11, 384400000.0, -1083.25, 1.989e30, 0.1 + 0.2, -0.0, 5e-324};
    std::vector<QString> lines;
    for (int k = 0; k < 51; ++k) {
        if (k == 0)
            lines.push_back(QStringLiteral("Filename=Default"));
        else if (k % 5 == 0)
            lines.push_back(QStringLiteral("(not used)"));
        else
            lines.push_back(QStringLiteral("Item%1=").arg(k) + QString::fromStdString(tk::NumberText(values[k % 7])));
    }
    const QString path = At("Default.txt");
    tk::TextWriter w(path);
    for (const QString& line : lines) w.WriteLine(line);
    w.Commit();

    tk::FieldReader r(path);
    for (int k = 0; k < 51; ++k) {
        const QString field = r.Next();
        ASSERT_EQ(field, lines[std::size_t(k)]);
        if (k > 0 && k % 5 != 0) {
            // The number after the first '=' is parsed with Val and compared bit for bit, so -0.0
            // cannot pass as 0.0.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(tk::Val(field.mid(field.indexOf('=') + 1))),
                      std::bit_cast<std::uint64_t>(values[k % 7]))
                << field.toStdString();
        }
    }
    // Exactly 51 fields: the final CR LF from WriteLine adds no empty field.
    EXPECT_TRUE(r.AtEnd());
}

// ---- Binary files

TEST_F(FilesTest, BinaryValuesAreLittleEndian) {
    const QString path = At("layout.hvs");
    tk::BinaryWriter w(path, true);
    w.Int16(-1);
    w.Int16(258);
    w.Double(1.0);
    w.Double(-2.0);
    w.Close();
    // -1 is ffff; 258 = 0x0102 stored low byte first; 1.0 is 0x3FF0000000000000 and -2.0 is
    // 0xC000000000000000, each written low byte first.
    EXPECT_EQ(Slurp(path), QByteArray::fromHex("ffff"
                                               "0201"
                                               "000000000000f03f"
                                               "00000000000000c0"));
}

TEST_F(FilesTest, BinaryValuesRoundTrip) {
    const std::int16_t shorts[] = {0, 1, -1, 11, 32767, -32768, 20000};
    const double doubles[] = {
        0.0, -0.0, 1.5, 384400000.0, 6.674e-11, 5e-324, DBL_MAX, std::numeric_limits<double>::infinity(), std::nan("")};
    const QString path = At("values.hvs");
    tk::BinaryWriter w(path, true);
    for (auto s : shorts) w.Int16(s);
    for (double d : doubles) w.Double(d);
    w.Close();

    tk::BinaryReader r(path);
    // Seven shorts at 2 bytes plus nine doubles at 8 bytes: 14 + 72 = 86 bytes.
    EXPECT_EQ(r.Remaining(), qsizetype(sizeof shorts + sizeof doubles));
    for (auto s : shorts) EXPECT_EQ(r.Int16(), s);
    // Compared as bits, since NaN never equals itself and -0.0 equals 0.0 under ==.
    for (double d : doubles) EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Double()), std::bit_cast<std::uint64_t>(d));
    EXPECT_EQ(r.Remaining(), 0);
    EXPECT_THROW(r.Int16(), Failure);
    EXPECT_THROW(r.Double(), Failure);
}

TEST_F(FilesTest, ReadingPastTheEndIsAFailure) {
    Put(At("one"), QByteArray(1, '\x01'));
    Put(At("seven"), QByteArray(7, '\x01'));
    // One byte is too few for an Int16 and seven too few for a Double; each read is refused, not
    // padded.
    EXPECT_THROW(tk::BinaryReader(At("one")).Int16(), Failure);
    EXPECT_THROW(tk::BinaryReader(At("seven")).Double(), Failure);
    tk::BinaryReader r(At("seven"));
    // Both bytes are 01, giving 0x0101; the 5 bytes left are still too few for a Double.
    EXPECT_EQ(r.Int16(), 0x0101);
    EXPECT_THROW(r.Double(), Failure);
    EXPECT_THROW(tk::BinaryReader(At("absent")), Failure);
}

// Without truncation the writer overwrites from the start and keeps the old tail (ffff over 0102
// leaves 03 to 0a); with truncation, or for a new file, only the written bytes remain.
TEST_F(FilesTest, BinaryWriteOverKeepsOrReplacesTheRest) {
    struct Case {
        const char* name;
        bool existing;
        bool truncate;
        QByteArray expected;
    };
    const QByteArray old = QByteArray::fromHex("0102030405060708090a");
    const Case cases[] = {
        {"over a longer file", true, false, QByteArray::fromHex("ffff030405060708090a")},
        {"truncating", true, true, QByteArray::fromHex("ffff")},
        {"new file", false, false, QByteArray::fromHex("ffff")},
    };
    for (const Case& c : cases) {
        const QString path = At("sim.hvs");
        // The same path serves every case, so it is cleared first.
        QFile::remove(path);
        if (c.existing) Put(path, old);
        tk::BinaryWriter w(path, c.truncate);
        w.Int16(-1);
        // Nothing reaches the path before Close: it keeps the old bytes, or stays absent, which
        // Slurp reports as empty.
        EXPECT_EQ(Slurp(path), c.existing ? old : QByteArray()) << c.name << ": changed before Close";
        w.Close();
        EXPECT_EQ(Slurp(path), c.expected) << c.name;
    }
}

// A writer destroyed without Close must discard its bytes and leave no extra file beside the old
// one.
TEST_F(FilesTest, UnclosedBinaryLeavesTheOldFile) {
    const QString path = At("sim.hvs");
    Put(path, "old");
    {
        tk::BinaryWriter w(path, true);
        w.Double(1.0);
    }
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(FilesTest, UnwritableBinaryIsAFailure) {
    for (const QString& path : Unwritable()) {
        // Both modes must refuse every unwritable path.
        for (bool truncate : {false, true}) {
            EXPECT_THROW(
                {
                    tk::BinaryWriter w(path, truncate);
                    w.Int16(1);
                    w.Close();
                },
                Failure)
                << path.toStdString();
        }
    }
}

// ---- Folder entries

TEST_F(FilesTest, FileExistsOnlyForFiles) {
    // FileExists is true only for a file: a folder and a missing name both give false.
    Put(At("a.txt"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_TRUE(tk::FileExists(At("a.txt")));
    EXPECT_FALSE(tk::FileExists(At("sub")));
    EXPECT_FALSE(tk::FileExists(At("absent.txt")));
}

TEST_F(FilesTest, DeleteFileRemovesOrFails) {
    Put(At("a.txt"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // DeleteFile throws for a name that is already gone and for a folder, and leaves the folder in
    // place.
    tk::DeleteFile(At("a.txt"));
    EXPECT_FALSE(QFileInfo::exists(At("a.txt")));
    EXPECT_THROW(tk::DeleteFile(At("a.txt")), Failure);
    EXPECT_THROW(tk::DeleteFile(At("sub")), Failure);
    EXPECT_TRUE(QFileInfo(At("sub")).isDir());
}

TEST_F(FilesTest, LoadPictureReadsBmpOrFails) {
    // Qt writes a small BMP with one cyan pixel at (2, 1) for LoadPicture to read back; RGB32
    // pixels carry alpha ff, as qRgb does.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(2, 1, qRgb(0, 255, 255));
    ASSERT_TRUE(picture.save(At("graph background quadrant.bmp"), "BMP"));
    const QImage loaded = tk::LoadPicture(At("graph background quadrant.bmp"));
    EXPECT_EQ(loaded.size(), QSize(3, 2));
    EXPECT_EQ(loaded.pixel(2, 1), qRgb(0, 255, 255));

    // Bytes that are not an image and a missing file both throw instead of giving a null image.
    Put(At("not a picture.bmp"), "hello");
    EXPECT_THROW(tk::LoadPicture(At("not a picture.bmp")), Failure);
    EXPECT_THROW(tk::LoadPicture(At("absent.bmp")), Failure);
}

// ---- Typed names

struct NameCase {
    const char* name;
    bool safe;
};
// Quotes the name so blank-only and empty cases can be told apart in the output.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, RefusesWhatCannotBeAPlainFileName) {
    EXPECT_EQ(tk::IsSafeFileName(QString::fromUtf8(GetParam().name)), GetParam().safe) << GetParam().name;
}

// Blanks inside or around a name, non-ASCII letters and a trailing dot pass. A leading dot, only
// blanks, an empty name, either slash, "..", any run of two dots, control characters (tab,
// newline, DEL, C1 U+0085) and : * ? " < > | , are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(NameCase{"Current", true}, NameCase{"Last Program Session", true}, NameCase{"Orbit 2.5", true},
                      NameCase{"J\xC3\xBCrgen", true}, NameCase{" blanks around ", true}, NameCase{"ends.", true},
                      NameCase{".hidden", false}, NameCase{"   ", false}, NameCase{"", false}, NameCase{"a/b", false},
                      NameCase{"a\\b", false}, NameCase{"..", false}, NameCase{"a..b", false},
                      NameCase{"tab\there", false}, NameCase{"new\nline", false}, NameCase{"del\x7f", false},
                      NameCase{"c1\xC2\x85", false}, NameCase{"a:b", false}, NameCase{"a*b", false},
                      NameCase{"a?b", false}, NameCase{"a\"b", false}, NameCase{"a<b", false}, NameCase{"a>b", false},
                      NameCase{"a|b", false}, NameCase{"a,b", false}));

}  // namespace
