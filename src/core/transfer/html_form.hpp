#pragma once
// The hidden fields of a site's submission form, read from its page with an HTML5 parser (as
// a browser reads it: entities decoded, unclosed tags closed), never with patterns.

#include <map>
#include <string>
#include <string_view>

namespace tavrisk {

// The hidden inputs (name to value) of the page's form whose action leads to postUrl (the
// action resolved against pageUrl), else of its first form; empty without a form. A page
// larger than a site's page can be is read only up to the HTTP client's bound already.
[[nodiscard]] std::map<std::string, std::string> HiddenFormFields(std::string_view html,
                                                                  std::string_view pageUrl,
                                                                  std::string_view postUrl);

}  // namespace tavrisk
