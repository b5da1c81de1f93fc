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

std::string Attribute(const GumboNode* node, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
  return attribute == nullptr ? std::string() : std::string(attribute->value);
}

bool IsElement(const GumboNode* node, GumboTag tag) {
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
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    if (IsElement(node, tag)) found.push_back(node);
    const GumboVector& children = node->v.element.children;
    for (unsigned i = children.length; i > 0; --i)
      pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
  }
  return found;
}

bool SameUrl(std::string_view a, std::string_view b) {
  // A form's action and the post URL may differ only in a query the step adds.
  return a == b || a.substr(0, a.find('?')) == b.substr(0, b.find('?'));
}

}  // namespace

std::map<std::string, std::string> HiddenFormFields(std::string_view html, std::string_view pageUrl,
                                                    std::string_view postUrl) {
  const std::unique_ptr<GumboOutput, OutputDeleter> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
  std::map<std::string, std::string> fields;
  if (!output) return fields;
  const std::vector<const GumboNode*> forms = ElementsBelow(output->root, GUMBO_TAG_FORM);
  if (forms.empty()) return fields;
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
  for (const GumboNode* input : ElementsBelow(chosen, GUMBO_TAG_INPUT)) {
    const std::string type = Attribute(input, "type");
    const std::string name = Attribute(input, "name");
    if (name.empty() || (type != "hidden" && type != "HIDDEN" && type != "Hidden")) continue;
    fields.emplace(name, Attribute(input, "value"));  // the first of a name
  }
  return fields;
}

}  // namespace tavrisk
