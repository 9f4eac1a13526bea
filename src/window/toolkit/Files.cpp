// Files as the program uses them: CR LF text, fields, little-endian binaries, atomic replacement.
#include "window/toolkit/Files.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <bit>

#include "window/toolkit/Failure.h"

namespace tk {

QString JoinPath(const QString& folder, const QString& name) {
    QString joined = folder;
    joined.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString tail = name;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (joined.isEmpty()) return tail;
    if (!joined.endsWith(QLatin1Char('/'))) joined += QLatin1Char('/');
    return joined + tail;
}

namespace {

[[noreturn]] void Abandon(QSaveFile& file) {
    // Once cancelled, no later commit can put a partial file in place; the destructor removes it.
    file.cancelWriting();
    throw Failure("Cannot write " + file.fileName().toStdString());
}

void Put(QSaveFile& file, const char* bytes, qsizetype size) {
    if (!file.isOpen() || file.write(bytes, size) != size || file.error() != QFileDevice::NoError) Abandon(file);
}

// QSaveFile's commit() renames even when only its last buffered write failed (a full disk then leaves an
// empty file in place of the old one), so the buffer is flushed and the data synced, both checked, first.
void Finish(QSaveFile& file) {
    if (!file.isOpen() || !file.flush() || file.error() != QFileDevice::NoError || ::fsync(file.handle()) != 0)
        Abandon(file);
    if (!file.commit()) throw Failure("Cannot write " + file.fileName().toStdString());
}

}  // namespace

// ---- Text files

struct TextWriter::Impl {
    QSaveFile file;
};

TextWriter::TextWriter(const QString& path) : d(std::make_unique<Impl>()) {
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly)) throw Failure("Cannot create " + path.toStdString());
}

// Without Commit() the temporary file is discarded by QSaveFile and the old file stays.
TextWriter::~TextWriter() = default;

void TextWriter::WriteLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + "\r\n";
    Put(d->file, bytes.constData(), bytes.size());
}

void TextWriter::Commit() { Finish(d->file); }

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("Cannot open " + path.toStdString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw Failure("Cannot read " + path.toStdString());
    return data;
}

bool EndsField(char c) { return c == ',' || c == '\n' || c == '\r'; }

}  // namespace

// A byte-order mark that an editor put at the start of the file is not part of the first field.
FieldReader::FieldReader(const QString& path) : data_(ReadAll(path)) {
    if (data_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

bool FieldReader::AtEnd() const { return pos_ >= data_.size(); }

QString FieldReader::Next() {
    const qsizetype n = data_.size();
    if (pos_ >= n) throw Failure("Input past end of file");
    QByteArray field;
    if (data_[pos_] == '"') {
        qsizetype close = data_.indexOf('"', pos_ + 1);
        if (close < 0) close = n;
        field = data_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = std::min(close + 1, n);
        while (pos_ < n && !EndsField(data_[pos_])) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && !EndsField(data_[pos_])) ++pos_;
        field = data_.mid(start, pos_ - start);
    }
    if (pos_ < n) pos_ += (data_[pos_] == '\r' && pos_ + 1 < n && data_[pos_ + 1] == '\n') ? 2 : 1;
    // QString::fromUtf8 would drop a U+FEFF that starts the field: keep the field's text as the file has it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(field);
}

// ---- Binary files

struct BinaryWriter::Impl {
    QSaveFile file;
    bool truncate = false;
    QByteArray data;
};

BinaryWriter::BinaryWriter(const QString& path, bool truncate) : d(std::make_unique<Impl>()) {
    d->truncate = truncate;
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly)) throw Failure("Cannot create " + path.toStdString());
}

BinaryWriter::~BinaryWriter() = default;

void BinaryWriter::Int16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    d->data.append(char(u & 0xFF)).append(char(u >> 8));
}

void BinaryWriter::Double(double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) d->data.append(char((u >> (8 * i)) & 0xFF));
}

void BinaryWriter::Bytes(const QByteArray& bytes) { d->data.append(bytes); }

void BinaryWriter::Close() {
    const QString path = d->file.fileName();
    if (!d->file.isOpen()) throw Failure("Cannot write " + path.toStdString());
    QByteArray content = d->data;
    if (!d->truncate) {
        // Writing over a longer file leaves its later bytes in place.
        QFile old(path);
        if (old.exists() && old.size() > content.size()) {
            if (!old.open(QIODevice::ReadOnly) || !old.seek(content.size())) Abandon(d->file);
            content += old.readAll();
            if (old.error() != QFileDevice::NoError) Abandon(d->file);
        }
    }
    Put(d->file, content.constData(), content.size());
    Finish(d->file);
}

BinaryReader::BinaryReader(const QString& path) : data_(ReadAll(path)) {}

std::int16_t BinaryReader::Int16() {
    if (Remaining() < 2) throw Failure("Input past end of file");
    const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
    pos_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

double BinaryReader::Double() {
    if (Remaining() < 8) throw Failure("Input past end of file");
    const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
    pos_ += 8;
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    return std::bit_cast<double>(u);
}

// ---- Folder entries

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

void DeleteFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) throw Failure("File not found: " + path.toStdString());
    if (!file.remove()) throw Failure("Cannot delete " + path.toStdString());
}

QImage LoadPicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Failure("Cannot load " + path.toStdString() + ": " + reader.errorString().toStdString());
    return picture;
}

bool IsSafeFileName(const QString& name) {
    // Blanks alone are no name, and a name that starts with "." would be a hidden file that no list shows.
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    static const QString Refused = QStringLiteral("/\\:*?\"<>|,");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || Refused.contains(c)) return false;
    return true;
}

}  // namespace tk
