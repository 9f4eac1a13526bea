// A fresh wired main window with empty condition sets, and helpers to read and write preset files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "scenario/Conditions.h"
#include "support/AppFixture.h"

namespace halvex::test {

class ScenarioTest : public AppFixture {
protected:
    QString presetPath(const QString& fileName) const { return path("Presets/" + fileName); }

    QByteArray readBytes(const QString& fileName) const {
        QFile file(presetPath(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(presetPath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The file's lines without their CR LF; empty when it is not there.
    QStringList readLines(const QString& fileName) const {
        QString text = QString::fromUtf8(readBytes(fileName));
        if (text.isEmpty()) return {};
        EXPECT_TRUE(text.endsWith("\r\n"));
        text.chop(2);
        return text.split("\r\n");
    }
};

// The shipped default preset, as it lies in the source tree.
inline QByteArray ShippedDefault() {
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../data/Presets/Default.txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace halvex::test
