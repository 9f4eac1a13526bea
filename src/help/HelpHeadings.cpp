// Reads the help headings file and finds the page picture of a heading.
#include "help/HelpHeadings.h"

#include <optional>

#include "window/toolkit/Convert.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Files.h"

namespace halvex {

namespace {

const QString HelpFolder = QStringLiteral("Help Files");

// The whole field, blanks around it aside, is one number: a sign, digits with a decimal point, an exponent.
bool IsNumber(const QString& field) {
    // Blanks around the number are allowed, so " 12 " passes while "1 2" fails at the final check.
    const QString t = field.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    auto digits = [&] {
        const int start = i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) ++i;
        return i - start;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    int mantissa = digits();
    if (i < n && t[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    // At least one digit on either side of the point: ".5" and "5." pass, "." and "+" fail.
    if (mantissa == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        // An exponent needs digits: "1e+3" passes, "1e" fails.
        if (digits() == 0) return false;
    }
    // Anything left over fails, so "12 headings" is not a number.
    return i == n;
}

}  // namespace

QString HelpHeadingsPath(const QString& installationFolder) {
    return tk::JoinPath(installationFolder, HelpFolder + QStringLiteral("/Help Headings.txt"));
}

HelpHeadings ReadHelpHeadings(const QString& path) {
    HelpHeadings result;
    // Held in an optional so that a failure to open is told apart, as NoFile, from a bad first
    // field.
    std::optional<tk::FieldReader> file;
    try {
        file.emplace(path);
    } catch (const tk::Failure&) {
        result.stop = HelpHeadings::Stop::NoFile;
        return result;
    }
    try {
        const QString first = file->Next();
        if (!IsNumber(first)) throw tk::Failure("not a number");
        const int count = tk::CInt(tk::Val(first));
        // "0" or "-3" stop here; a failure in Next, Val or CInt also ends as BadCount.
        if (count < 1) throw tk::Failure("no headings");
        result.count = count;
    } catch (const tk::Failure&) {
        result.stop = HelpHeadings::Stop::BadCount;
        return result;
    }
    for (int k = 0; k < result.count; ++k) {
        // With a count of 60, headings 0 to 50 are kept and the stop comes at k = 51.
        if (k >= MaxHelpHeadings) {
            result.stop = HelpHeadings::Stop::TooManyHeadings;
            return result;
        }
        // The headings read so far stay in the result.
        if (file->AtEnd()) {
            result.stop = HelpHeadings::Stop::MissingHeading;
            return result;
        }
        result.headings.push_back(file->Next());
    }
    return result;
}

QString HelpPicturePath(const QString& installationFolder, const QString& heading) {
    // Checked before joining, so no heading can reach a file outside the help folder.
    if (heading.isEmpty() || heading.contains(u'/') || heading.contains(u'\\') || heading.contains(QLatin1String("..")))
        throw tk::Failure("no help picture for this heading");
    for (const QChar c : heading)
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            throw tk::Failure("no help picture for this heading");
    return tk::JoinPath(installationFolder, HelpFolder + u'/' + heading + QStringLiteral(".bmp"));
}

QImage LoadHelpPicture(const QString& installationFolder, const QString& heading) {
    return tk::LoadPicture(HelpPicturePath(installationFolder, heading));
}

}  // namespace halvex
