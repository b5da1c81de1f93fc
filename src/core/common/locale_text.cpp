#include "common/locale_text.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

#include "common/cp1252.hpp"

namespace tavrisk {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// "UTF-8", "utf8" and "UTF_8" name the same set.
std::string Normalized(std::string_view codeset) {
  std::string out;
  for (const char c : codeset)
    if (c != '-' && c != '_') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : handle_(::iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (valid()) ::iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  [[nodiscard]] bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  [[nodiscard]] iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

// Text in `codeset` as UTF-8; "?" for each byte the set does not allow.
std::string ToUtf8(std::string_view text, const std::string& codeset) {
  const Converter converter("UTF-8", codeset);
  if (!converter.valid()) {
    std::string out(text);
    for (char& c : out)
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return out;
  }
  std::string out;
  std::array<char, 256> buffer{};
  char* in = const_cast<char*>(text.data());  // iconv's interface; it does not write there
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* outAt = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t done = ::iconv(converter.get(), &in, &inLeft, &outAt, &outLeft);
    const int failure = errno;
    out.append(buffer.data(), static_cast<std::size_t>(outAt - buffer.data()));
    if (done != static_cast<std::size_t>(-1) || failure == E2BIG) continue;
    out += '?';
    if (failure != EILSEQ) break;  // cut off at the end, or an error of the converter
    ++in;
    --inLeft;
  }
  // A character set with shift states ends in its initial state.
  char* outAt = buffer.data();
  std::size_t outLeft = buffer.size();
  if (::iconv(converter.get(), nullptr, nullptr, &outAt, &outLeft) != static_cast<std::size_t>(-1))
    out.append(buffer.data(), static_cast<std::size_t>(outAt - buffer.data()));
  return out;
}

}  // namespace

std::string LocaleTextToCp1252(std::string_view text, std::string_view codeset) {
  if (IsAscii(text)) return std::string(text);
  const std::string name = Normalized(codeset);
  if (name == "UTF8") return Utf8ToCp1252(text);
  if (name == "CP1252" || name == "WINDOWS1252") return std::string(text);
  return Utf8ToCp1252(ToUtf8(text, std::string(codeset)));
}

}  // namespace tavrisk
