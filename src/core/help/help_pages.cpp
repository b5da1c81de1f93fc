/*
 * Maps help topics to page files and installs the shipped pages into the same folder.
 */
#include "help/help_pages.hpp"

#include <string>

#include "common/shipped_files.hpp"
#include "common/text_file.hpp"

namespace tavrisk {

namespace {
constexpr std::string_view kHelpPrefix = "help/";
}

std::filesystem::path HelpFolder(const DataPaths& paths) {
  return paths.program / "help";
}

// The enum's number is part of the file name: General, 1001, opens "topic1001.html", so
// renumbering a topic means renaming its page.
std::filesystem::path HelpPage(const DataPaths& paths, std::optional<HelpTopic> topic) {
  if (!topic) return HelpFolder(paths) / "index.html";
  return HelpFolder(paths) / ("topic" + std::to_string(static_cast<int>(*topic)) + ".html");
}

int InstallHelpPages(const DataPaths& paths) {
  int written = 0;
  for (const ShippedFile& file : ShippedFiles()) {
    // Shipped files of other kinds are passed over; "help/index.html" loses its prefix and lands
    // as "index.html".
    if (!file.name.starts_with(kHelpPrefix)) continue;
    const auto path = HelpFolder(paths) / std::string(file.name.substr(kHelpPrefix.size()));
    if (InstallFileIfMissing(path, file.bytes)) ++written;
  }
  return written;
}

}  // namespace tavrisk
