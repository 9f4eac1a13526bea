// The per-user settings store, on QSettings (organisation "Halvex", one store per application).
#pragma once

#include <QString>

namespace tk {

// The stored text, or defaultValue when the store has none under that section and key.
QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue);
// Failure when the store cannot be written.
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

}  // namespace tk
