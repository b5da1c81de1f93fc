#include "engines/tools/engine_checker.hpp"

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "engines/site_row.hpp"
#include "engines/tools/script_files.hpp"

namespace tavrisk {

std::string EngineCheckLine(const EngineCheckError& error) {
  std::string line = error.site;
  line += FieldSep;
  line += error.error;
  line += FieldSep;
  line += Utf8ToCp1252(error.file.string());
  return line;
}

std::filesystem::path EngineCheckLineFile(std::string_view line) {
  const auto first = line.find(FieldSep);
  if (first == std::string_view::npos) return {};
  const auto second = line.find(FieldSep, first + 1);
  if (second == std::string_view::npos) return {};
  return std::filesystem::path(Cp1252ToUtf8(line.substr(second + 1)));
}

std::vector<EngineCheckError> CheckAllEngines(const TEngBuild& engines) {
  std::vector<EngineCheckError> errors;
  ForEachScriptFile(engines, [&](const ScriptFile& file) {
    std::string script;
    try {
      script = ReadScriptFile(file.path);
    } catch (const FileError& error) {
      // One unreadable file is one more line; the checks before and after it stand.
      errors.push_back({file.site, error.what(), file.path});
      return;
    }
    const ScriptExpansion result = engines.ExpandScript(script, ExpandMode::Check);
    if (result.scriptError)
      errors.push_back({file.site, "Error! -> [" + result.scriptErrorText + "]", file.path});
  });
  return errors;
}

}  // namespace tavrisk
