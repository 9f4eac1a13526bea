// Builds the export's lines: the settings block, the table's titles and one row of numbers per record.
#include "history/ExportText.h"

#include <algorithm>

#include "window/toolkit/Convert.h"

namespace halvex {

// clang-format off
const std::array<const char*, ComputedColumns> ExportTitles = {
    "Time (s)",
    "Earth X (m)", "Earth Y (m)", "Earth Vx (m/s)", "Earth Vy (m/s)",
    "Moon X (m)",  "Moon Y (m)",  "Moon Vx (m/s)",  "Moon Vy (m/s)",
    "Sat X (m)",   "Sat Y (m)",   "Sat Vx (m/s)",   "Sat Vy (m/s)",
    "Earth/Moon Distance (m)", "Earth/Sat Distance (m)", "Moon/Sat Distance (m)",
    "Earth/Moon Gravity (N)",  "Earth/Sat Gravity (N)",  "Moon/Sat Gravity (N)",
};
// clang-format on

QString ExportFileName(const QDateTime& now, int copy) {
    QString name = tk::FormatDate(now, QStringLiteral("mm-dd-yy hh-mm-ss"));
    // Copy 1 gets no suffix, so the first free name is plain; copy 3 gives "... (3).txt".
    if (copy > 1) name += QStringLiteral(" (%1)").arg(copy);
    return name + QStringLiteral(".txt");
}

void ForEachExportPiece(const SettingsLines& settings, const std::vector<HistoryRecord>& history, int count,
                        const std::function<void(const QString&)>& piece) {
    for (const QString& line : settings) piece(line);
    piece(QStringLiteral("Tabular Data"));
    QString header;
    // Titles are joined with tabs between them only, so the header has no trailing tab, unlike the
    // rows.
    for (const char* title : ExportTitles) {
        if (!header.isEmpty()) header += QLatin1Char('\t');
        header += QLatin1String(title);
    }
    piece(header);

    // Each row is laid out in a fixed buffer and gathered into a block of about PieceSize characters.
    constexpr qsizetype PieceSize = 1 << 16;
    // Room for every column's number text plus its tab.
    char row[ComputedColumns * (tk::NumberTextSize + 1)];
    QString block;
    // Before a flush the block is under PieceSize, then gains CR LF and one row, so this reserve
    // means it never has to grow.
    block.reserve(PieceSize + qsizetype(sizeof row) + 2);
    // Record 0 is never exported, and `count` is capped at the history's last index: count 500
    // with 300 entries gives 299. An empty history gives -1, so no rows are written.
    const int last = std::min(count, static_cast<int>(history.size()) - 1);
    for (int r = 1; r <= last; ++r) {
        const HistoryRecord& record = history[static_cast<size_t>(r)];
        char* end = row;
        for (int c = 0; c < ComputedColumns; ++c) {
            end = tk::NumberText(record[c], end);
            *end++ = '\t';
        }
        // CR LF goes only between rows; the last line of each piece gets its end from the
        // receiver.
        if (!block.isEmpty()) block += QLatin1String("\r\n");
        block += QLatin1String(row, end - row);
        // The final row flushes whatever is left, so no partial block is dropped.
        if (block.size() >= PieceSize || r == last) {
            piece(block);
            block.clear();
        }
    }
}

QByteArray ExportText(const SettingsLines& settings, const std::vector<HistoryRecord>& history, int count) {
    QByteArray text;
    // Each piece, including the last one, gets its CR LF here, so the text ends with a line end.
    ForEachExportPiece(settings, history, count, [&](const QString& piece) { text += piece.toUtf8() + "\r\n"; });
    return text;
}

}  // namespace halvex
