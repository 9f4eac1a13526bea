// Files as the program uses them: CR LF text, fields, little-endian binaries, atomic replacement.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tk {

// Joins the installation folder and a relative name; inserts "/" when the folder lacks a separator
// ("\" from old settings counts as one; every "\", in the folder or the name, becomes "/").
// An empty folder gives the name alone.
QString JoinPath(const QString& folder, const QString& name);

// Writes lines (UTF-8) ending CR LF into a temporary file and renames it into place on Commit(); a failure
// anywhere throws Failure and leaves an existing file untouched.
class TextWriter {
public:
    explicit TextWriter(const QString& path);  // Failure when it cannot be created
    ~TextWriter();
    void WriteLine(const QString& line);
    void Commit();  // Failure when it cannot be written

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Reads a text file (UTF-8) field by field: a field ends at a comma or a line end (CR LF, LF or a lone
// CR); an empty line is an empty field. A field that starts with a double quote runs to the closing
// quote (commas and line ends inside are kept) and loses its quotes; what follows up to the next comma
// or line end is skipped. Blanks around an unquoted field are kept. The end of the file ends the last
// field, so a missing final newline loses nothing.
class FieldReader {
public:
    explicit FieldReader(const QString& path);  // Failure when it cannot be opened
    bool AtEnd() const;
    QString Next();  // Failure at end of file

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

// Little-endian typed values, written from byte 0. Without truncate, an existing longer file keeps its
// bytes after the ones written (saved simulations rely on that); with truncate, the file is replaced.
// Either way the file changes only on Close(), by atomic replacement; a writer destroyed without
// Close() leaves the file as it was.
class BinaryWriter {
public:
    explicit BinaryWriter(const QString& path, bool truncate = false);  // Failure when it cannot be opened
    ~BinaryWriter();
    void Int16(std::int16_t v);
    void Double(double v);
    void Bytes(const QByteArray& bytes);  // as they are, for copies of whole files
    void Close();                         // Failure when it cannot be written

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Reads the whole file at once; Failure when a value runs past its end.
class BinaryReader {
public:
    explicit BinaryReader(const QString& path);  // Failure when it cannot be opened
    std::int16_t Int16();                        // Failure past the end
    double Double();
    qsizetype Remaining() const { return data_.size() - pos_; }

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

bool FileExists(const QString& path);     // a regular file (not a folder) is there
void DeleteFile(const QString& path);     // Failure when it is absent or cannot be deleted
QImage LoadPicture(const QString& path);  // Failure when it cannot be read

// Whether a typed name may become a file name: not empty, no path separator, no "..", no control
// character and none of :*?"<>|,
bool IsSafeFileName(const QString& name);

}  // namespace tk
