#include "cli/progress_line.hpp"

#include <algorithm>

#include "common/cp1252.hpp"

namespace tavrisk::cli {

namespace {
// "NAME (STEP, N bytes)", "NAME (STEP)" or "NAME" before its first step.
std::string SiteDoing(const std::string& site, const std::string& step, std::uint64_t bytes) {
  std::string text = Cp1252ToUtf8(site);
  if (step.empty()) return text;
  text += " (" + step;
  if (bytes > 0) text += ", " + std::to_string(bytes) + " bytes";
  return text + ")";
}

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte where the UTF-8 text's character number `count` starts (its size when shorter).
std::size_t CharacterStart(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCharacter(text[i])) continue;
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

// At most width characters of UTF-8 text; a cut one ends in "...".
std::string CutToWidth(const std::string& text, std::size_t width) {
  if (CharacterStart(text, width) == text.size()) return text;
  const std::size_t dots = width < 3 ? width : 3;
  return text.substr(0, CharacterStart(text, width - dots)) + std::string(dots, '.');
}
}  // namespace

std::string ProgressLine(const RunDisplay& display, std::size_t width) {
  std::string line;
  if (display.sitesInProgress.empty()) {
    // The last site stays the last one while the run finishes: never "site 2 of 1".
    const auto site = display.progressMaximum > 0
                          ? std::min(display.progressPosition + 1, display.progressMaximum)
                          : display.progressPosition + 1;
    line = "site " + std::to_string(site) + " of " + std::to_string(display.progressMaximum) +
           ": " + SiteDoing(display.currentSite, display.currentStep, display.currentBytes);
  } else {
    line = std::to_string(display.progressPosition) + " of " +
           std::to_string(display.progressMaximum) + " done; in progress: ";
    const char* sep = "";
    for (const SiteInProgress& site : display.sitesInProgress) {
      line += sep + SiteDoing(site.site, site.step, site.bytes);
      sep = ", ";
    }
  }
  return CutToWidth(line, width);
}

}  // namespace tavrisk::cli
