/*
 * Replaces a text throughout the existing script files, reading, changing and writing back one
 * file at a time, so an error leaves the earlier files changed.
 */
#include "engines/tools/mass_change.hpp"

#include "common/text_file.hpp"
#include "engines/tools/script_files.hpp"

namespace tavrisk {

bool MassChangeAccepted(std::string_view from, std::string_view to) {
  return !from.empty() && from != to;
}

std::string ReplaceEvery(std::string_view text, std::string_view from, std::string_view to,
                         int* count) {
  int replaced = 0;
  std::string out;
  // An empty from would be found at position 0 without end, as nothing would be cut from text.
  if (!from.empty()) {
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
      out.append(text.substr(0, at));
      out.append(to);
      // Searching resumes behind the match: "aaa" with "aa" replaced by "b" gives "ba" and a count
      // of 1.
      text.remove_prefix(at + from.size());
      ++replaced;
    }
  }
  out.append(text);
  if (count) *count = replaced;
  return out;
}

int MassChangeScripts(const TEngBuild& engines, std::string_view from, std::string_view to) {
  if (!MassChangeAccepted(from, to)) return 0;
  int rewritten = 0;
  ForEachScriptFile(engines, [&](const ScriptFile& file) {
    int count = 0;
    const std::string changed = ReplaceEvery(ReadScriptFile(file.path), from, to, &count);
    if (count == 0) return;
    // Written as the checker's editor holds it: its lines, each ended by CR LF.
    WriteFileWhole(file.path, JoinLines(SplitLines(changed)));
    ++rewritten;
  });
  return rewritten;
}

}  // namespace tavrisk
