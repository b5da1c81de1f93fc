#pragma once
// The core keeps texts in the data files' code page; widgets speak Unicode. Q() shows a text
// as it is (names, log lines); the core's words for the user go through T() (core_texts.hpp).

#include <QString>
#include <string>
#include <string_view>

#include "common/cp1252.hpp"

namespace tavrisk::gui {

[[nodiscard]] inline QString Q(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}
[[nodiscard]] inline std::string C(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace tavrisk::gui
