/*
 * Parses a page with Gumbo and searches the tree for forms, password inputs and pictures. Each
 * public function builds its own ParsedPage and hands back copied strings or a bool, since the
 * node pointers die with that page. Addresses found in the page go through ResolveLocation, and an
 * empty form action stands for the page's own URL. Nothing is kept between calls.
 */
#include "transfer/html_form.hpp"

#include <gumbo.h>

#include <memory>
#include <vector>

#include "transfer/http_url.hpp"

namespace tavrisk {

namespace {

struct OutputDeleter {
  void operator()(GumboOutput* output) const {
    gumbo_destroy_output(&kGumboDefaultOptions, output);
  }
};

// A missing attribute and an empty one both come back as "", so callers treat them alike.
std::string Attribute(const GumboNode* node, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
  return attribute == nullptr ? std::string() : std::string(attribute->value);
}

bool IsElement(const GumboNode* node, GumboTag tag) {
  // The type is tested first because v is a union: v.element may be read only on an element node.
  return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag;
}

// Every element of a tag below node, in document order; a stack, not recursion, so a page of
// deeply nested tags cannot exhaust the stack.
std::vector<const GumboNode*> ElementsBelow(const GumboNode* root, GumboTag tag) {
  std::vector<const GumboNode*> found;
  std::vector<const GumboNode*> pending{root};
  while (!pending.empty()) {
    const GumboNode* node = pending.back();
    pending.pop_back();
    // Text and comment nodes hold no v.element, so they are dropped before their children are
    // read; a template node shares the element layout and is walked through.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    if (IsElement(node, tag)) found.push_back(node);
    const GumboVector& children = node->v.element.children;
    // Pushed last to first, so the first child is popped next: with children A and B, A and all
    // below it come out before B.
    for (unsigned i = children.length; i > 0; --i)
      pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
  }
  return found;
}

// Owns the parsed tree: pointers from Elements are valid only while this object lives. A parse
// that gave no output yields an empty list.
struct ParsedPage {
  std::unique_ptr<GumboOutput, OutputDeleter> output;
  explicit ParsedPage(std::string_view html)
      : output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size())) {}
  [[nodiscard]] std::vector<const GumboNode*> Elements(GumboTag tag) const {
    return output ? ElementsBelow(output->root, tag) : std::vector<const GumboNode*>{};
  }
};

// Folds only the ASCII letters of text; lower must already be in lower case, so "HIDDEN" equals
// "hidden" but nothing equals "Hidden".
bool EqualsLower(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

bool HoldsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part matches nothing; otherwise ImageAddress would take the first picture with a
  // source.
  if (part.empty()) return false;
  // Adding to the left side keeps the bound right for a part longer than text: the loop then never
  // runs, where a subtraction of unsigned sizes would wrap.
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < part.size() && same; ++i) {
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
      same = lower(text[at + i]) == lower(part[i]);
    }
    if (same) return true;
  }
  return false;
}

// The hidden inputs of a form, the first of a name.
std::map<std::string, std::string> HiddenInputs(const GumboNode* form) {
  std::map<std::string, std::string> fields;
  for (const GumboNode* input : ElementsBelow(form, GUMBO_TAG_INPUT)) {
    const std::string name = Attribute(input, "name");
    if (name.empty() || !EqualsLower(Attribute(input, "type"), "hidden")) continue;
    // emplace leaves an existing entry alone, which is what keeps the first of two inputs with the
    // same name.
    fields.emplace(name, Attribute(input, "value"));
  }
  return fields;
}

bool HasPasswordInput(const GumboNode* node) {
  for (const GumboNode* input : ElementsBelow(node, GUMBO_TAG_INPUT))
    if (EqualsLower(Attribute(input, "type"), "password")) return true;
  return false;
}

bool SameUrl(std::string_view a, std::string_view b) {
  // A form's action and the post URL may differ only in a query the step adds.
  return a == b || a.substr(0, a.find('?')) == b.substr(0, b.find('?'));
}

}  // namespace

std::map<std::string, std::string> HiddenFormFields(std::string_view html, std::string_view pageUrl,
                                                    std::string_view postUrl) {
  const ParsedPage page(html);
  const std::vector<const GumboNode*> forms = page.Elements(GUMBO_TAG_FORM);
  if (forms.empty()) return {};
  const GumboNode* chosen = forms.front();
  for (const GumboNode* form : forms) {
    const std::string action = Attribute(form, "action");
    // An empty action posts to the page itself.
    const std::optional<std::string> target = action.empty()
                                                  ? std::optional<std::string>(std::string(pageUrl))
                                                  : ResolveLocation(pageUrl, action);
    if (target && SameUrl(*target, postUrl)) {
      chosen = form;
      break;
    }
  }
  return HiddenInputs(chosen);
}

std::optional<LoginForm> FindLoginForm(std::string_view html, std::string_view pageUrl) {
  const ParsedPage page(html);
  const std::vector<const GumboNode*> forms = page.Elements(GUMBO_TAG_FORM);
  if (forms.empty()) return std::nullopt;
  const GumboNode* chosen = forms.front();
  // Stops at the first form with a password input, so a search form placed before the log-in form
  // is passed over.
  for (const GumboNode* form : forms)
    if (HasPasswordInput(form)) {
      chosen = form;
      break;
    }
  const std::string action = Attribute(chosen, "action");
  const std::optional<std::string> target = action.empty()
                                                ? std::optional<std::string>(std::string(pageUrl))
                                                : ResolveLocation(pageUrl, action);
  if (!target) return std::nullopt;
  return LoginForm{*target, HiddenInputs(chosen)};
}

// Searches the whole page, so a password input outside any form counts too, unlike in
// FindLoginForm.
bool AsksForPassword(std::string_view html) {
  const ParsedPage page(html);
  return page.output && HasPasswordInput(page.output->root);
}

std::optional<std::string> ImageAddress(std::string_view html, std::string_view pageUrl,
                                        std::string_view text) {
  const ParsedPage page(html);
  // The first picture that matches decides: if its source cannot be resolved, the result is
  // nullopt and later pictures are not tried.
  for (const GumboNode* image : page.Elements(GUMBO_TAG_IMG)) {
    const std::string source = Attribute(image, "src");
    if (source.empty()) continue;
    for (const char* attribute : {"id", "name", "class"})
      if (HoldsIgnoringCase(Attribute(image, attribute), text))
        return ResolveLocation(pageUrl, source);
  }
  return std::nullopt;
}

}  // namespace tavrisk
