// The per-user settings store, on QSettings.
#pragma once

#include <QString>

namespace tk {

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

}  // namespace tk
