/*
 * Keeps a run's account and picture text both as given and percent-encoded, so that RunValue can
 * return a pointer to either form.
 */
#include "engines/script_inputs.hpp"

#include "common/secret_memory.hpp"

namespace tavrisk {

namespace {
// application/x-www-form-urlencoded: every byte but A-Z a-z 0-9 - . _ ~ as %XX.
std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Unsigned, since a negative char would index before kHex: byte 0xE9 gives %E9.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}
}  // namespace

void RowScriptInputs::Keep(int at, std::string value) {
  // Wiped before the assignment, which may free the old buffer with its text still in it.
  WipeSecret(encoded_[at]);
  WipeSecret(plain_[at]);
  encoded_[at] = FormEncode(value);
  plain_[at] = std::move(value);
  known_[at] = true;
}

RowScriptInputs::~RowScriptInputs() {
  for (std::string& text : plain_) WipeSecret(text);
  for (std::string& text : encoded_) WipeSecret(text);
}

}  // namespace tavrisk
