// The field reader on any file, and lines written by the text writer read back as they were written.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <cstdint>

#include "FuzzSupport.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace {

using halvex::fuzz::Scratch;

bool EndsField(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

QStringList ReadAllFields(const QString& path, std::size_t size) {
    tk::FieldReader reader(path);
    QStringList fields;
    while (!reader.AtEnd()) {
        fields << reader.Next();
        FUZZ_CHECK(static_cast<std::size_t>(fields.size()) <= size);  // every field takes at least one byte
    }
    try {
        reader.Next();
        FUZZ_CHECK(!"a field past the end");
    } catch (const tk::Failure&) {
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = Scratch("input.txt");
    halvex::fuzz::PutFile(input, data, size);
    const QStringList fields = ReadAllFields(input, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;  // without a byte-order mark
    FUZZ_CHECK(fields.isEmpty() == text.isEmpty());
    qsizetype kept = 0;
    for (const QString& f : fields) kept += f.toUtf8().size();
    FUZZ_CHECK(kept <= bytes.size() * 3);  // a bad byte becomes U+FFFD, three bytes, never more
    // Without quotes a field holds no separator, and the fields joined by separators are the file.
    if (!bytes.contains('"')) {
        for (const QString& f : fields)
            for (const QChar c : f) FUZZ_CHECK(!EndsField(c));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = decoder.decode(bytes);
        if (!decoder.hasError() && decoded.toUtf8() == bytes) {
            QByteArray normalised = text;
            normalised.replace("\r\n", "\n").replace('\r', '\n').replace(',', '\n');
            if (normalised.endsWith('\n')) normalised.chop(1);
            FUZZ_CHECK(fields.join(QLatin1Char('\n')).toUtf8() == normalised);
        }
    }

    // Lines as the program writes them (no separator inside, no leading quote, no byte-order mark in front
    // of the first) read back field for field.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char(','));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        while (!line.isEmpty() && (line[0] == QLatin1Char('"') || (i == 0 && line[0] == QChar(0xFEFF))))
            line.remove(0, 1);
    }
    if (bytes.isEmpty()) lines.clear();
    const QString written = Scratch("written.txt");
    {
        tk::TextWriter writer(written);
        for (const QString& line : lines) writer.WriteLine(line);
        writer.Commit();
    }
    FUZZ_CHECK(ReadAllFields(written, static_cast<std::size_t>(lines.join(QString()).toUtf8().size()) +
                                          2 * static_cast<std::size_t>(lines.size())) == lines);
    return 0;
}
