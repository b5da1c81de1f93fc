#include "common/field_sep.hpp"

namespace tavrisk {

std::string FieldSepProblem(std::string_view what, std::string_view text) {
  if (text.find(FieldSep) == std::string_view::npos) return {};
  return std::string(what) + " \"" + std::string(text) + "\" holds the character \"" + FieldSep +
         "\" (0xB1), which separates the fields of a site list: it cannot be used there.";
}

}  // namespace tavrisk
