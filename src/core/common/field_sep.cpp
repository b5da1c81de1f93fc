/*
 * Refuses text that would break a list line into the wrong fields.
 */
#include "common/field_sep.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

std::string FieldSepProblem(std::string_view what, std::string_view text) {
  if (text.find(FieldSep) == std::string_view::npos) return {};
  // The length 1 is needed because FieldSep is a lone char with no terminating zero.
  return FillText(UserText("%1 \"%2\" holds the character \"%3\" (0xB1), which separates the "
                           "fields of a site list: it cannot be used there."),
                  {what, text, std::string_view(&FieldSep, 1)});
}

}  // namespace tavrisk
