#pragma once
// The engine checker: every script file of every catalogue site expanded as "Test Script"
// expands it, and the failures listed. %SITECAT1% and %SITECAT2% resolve against the current
// engine (the site the Site Builder shows), not the site whose file is examined.

#include <filesystem>
#include <string>
#include <vector>

#include "common/user_text.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk {

inline constexpr const char* kNoErrorsFound = UserText("No Errors found! :)");
inline constexpr const char* kCheckingAllEngines = UserText("Checking All Engines. Please Wait...");

// "Save Script" with an empty editor asks first: the file would lose every line.
[[nodiscard]] inline std::string EmptyScriptQuestion(const std::string& file) {
  return FillText(UserText("The editor is empty. Do you want to replace %1 with an empty script?"),
                  {file});
}

struct EngineCheckError {
  std::string site;
  std::string error;  // "Error! -> [NAME]", or why the file cannot be read
  std::filesystem::path file;

  friend bool operator==(const EngineCheckError&, const EngineCheckError&) = default;
};

// The list's line: site, error and the file's full path joined by FieldSep.
[[nodiscard]] std::string EngineCheckLine(const EngineCheckError& error);
// The third column of a list line: the script file to load.
[[nodiscard]] std::filesystem::path EngineCheckLineFile(std::string_view line);

// The failures in catalogue order, then script order. A script file that exists but cannot
// be read is listed with the reason, naming the file, in its place.
[[nodiscard]] std::vector<EngineCheckError> CheckAllEngines(const TEngBuild& engines);

}  // namespace tavrisk
