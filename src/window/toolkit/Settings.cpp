// The per-user settings store: one QSettings file per application, a group per section.
#include "window/toolkit/Settings.h"

#include <QSettings>

#include "window/toolkit/Failure.h"

namespace tk {

namespace {

// With the app name this picks the per-user store, so changing it makes every saved setting read
// back as its default.
const QString Organisation = QStringLiteral("Halvex");

// A "/" makes the section a QSettings group: section "Graph" and key "Scale" give "Graph/Scale".
QString Key(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, app);
    return store.value(Key(section, key), defaultValue).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, app);
    store.setValue(Key(section, key), value);
    // Writing now lets status() report a failed write before returning; otherwise the write would
    // happen later, with no check.
    store.sync();
    if (store.status() != QSettings::NoError) throw Failure("Cannot save the setting " + key.toStdString());
}

}  // namespace tk
