// The sheet and the tables hold UTF-8 texts; Qt shows UTF-16 ones.
#pragma once

#include <QString>

#include <string_view>

namespace ionvale {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ionvale
