#pragma once
// The one place where the program's Windows-1252 texts meet Qt's Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString ToQString(std::string_view cp1252);
// A character Windows-1252 lacks becomes '?'.
std::string FromQString(const QString& text);

} // namespace ui
