// Conversions between the core's UTF-8 std::string texts and Qt's QString.
#pragma once

#include <QString>
#include <string>

namespace zelt::platform {

inline QString ToQ(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStd(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace zelt::platform
