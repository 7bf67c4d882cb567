#pragma once
// Qt edge of the Windows-1252 text: QString conversions through the same table
// as text.h (never through a codec's locale guess). Include only from .cpp
// files: the platform API stays free of Qt.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view cp1252);
// Characters Windows-1252 cannot hold (and lone surrogates) become '?'.
std::string FromQString(const QString& text);
// nullopt when the conversion would lose or change anything.
std::optional<std::string> FromQStringExact(const QString& text);

}  // namespace platform
