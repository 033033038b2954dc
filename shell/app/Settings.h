// Where the program keeps what it remembers between runs.
#pragma once

#include <QSettings>
#include <QString>

namespace Settings {
inline const QString Organisation = QStringLiteral("应用程序向导生成的本地应用程序");
inline const QString Application = QStringLiteral("Quorix");
}  // namespace Settings
