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
// ("\" from old settings counts as one and is turned into "/"). An empty folder gives the name alone.
QString JoinPath(const QString& folder, const QString& name);

// Writes lines ending CR LF into a temporary file and renames it into place on Commit(); a failure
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

// Reads a text file field by field: a field ends at a comma or a line end (CR LF or LF); a field that
// starts with a double quote ends at the closing quote and loses its quotes; blanks around an unquoted
// field are kept. A missing final newline ends the last field.
class FieldReader {
public:
    explicit FieldReader(const QString& path);  // Failure when it cannot be opened
    bool AtEnd() const;
    QString Next();  // Failure at end of file

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

// Little-endian typed values.
class BinaryWriter {
public:
    explicit BinaryWriter(const QString& path, bool truncate);  // Failure when it cannot be opened
    ~BinaryWriter();
    void Int16(std::int16_t v);
    void Double(double v);
    void Close();  // Failure when it cannot be written

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class BinaryReader {
public:
    explicit BinaryReader(const QString& path);  // Failure when it cannot be opened
    std::int16_t Int16();  // Failure past the end
    double Double();
    qsizetype Remaining() const { return data_.size() - pos_; }

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

bool FileExists(const QString& path);
void DeleteFile(const QString& path);  // Failure when it cannot be deleted
QImage LoadPicture(const QString& path);  // Failure when it cannot be read

// Whether a typed name may become a file name: not empty, no path separator, no "..", no control
// character and none of :*?"<>|,
bool IsSafeFileName(const QString& name);

}  // namespace tk
