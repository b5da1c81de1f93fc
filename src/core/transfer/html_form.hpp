#pragma once
// The hidden fields of a site's submission form, read from its page with an HTML5 parser (as
// a browser reads it: entities decoded, unclosed tags closed), never with patterns.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavrisk {

// The hidden inputs (name to value) of the page's form whose action leads to postUrl (the
// action resolved against pageUrl), else of its first form; empty without a form. A page
// larger than a site's page can be is read only up to the HTTP client's bound already.
[[nodiscard]] std::map<std::string, std::string> HiddenFormFields(std::string_view html,
                                                                  std::string_view pageUrl,
                                                                  std::string_view postUrl);

// A site's log-in form: the page's form that holds a password field (else its first form).
struct LoginForm {
  std::string action;  // resolved against the page: where the log-in is posted
  std::map<std::string, std::string> hiddenFields;
};
// nullopt when the page has no form (or its action cannot be resolved).
[[nodiscard]] std::optional<LoginForm> FindLoginForm(std::string_view html,
                                                     std::string_view pageUrl);
// Whether the page asks for a password: a reply to a log-in that does still did not take it.
[[nodiscard]] bool AsksForPassword(std::string_view html);

// The address of the page's picture whose id, name or class holds text (ignoring case),
// resolved against the page; nullopt when there is none.
[[nodiscard]] std::optional<std::string> ImageAddress(std::string_view html,
                                                      std::string_view pageUrl,
                                                      std::string_view text);

}  // namespace tavrisk
