#pragma once
// The engine checker: every script file of every catalogue site expanded as "Test Script"
// expands it, and the failures listed. %SITECAT1% and %SITECAT2% resolve against the current
// engine (the site the Site Builder shows), not the site whose file is examined.

#include <filesystem>
#include <string>
#include <vector>

#include "engines/eng_build.hpp"

namespace tavrisk {

inline constexpr const char* kNoErrorsFound = "No Errors found! :)";
inline constexpr const char* kCheckingAllEngines = "Checking All Engines. Please Wait...";

struct EngineCheckError {
  std::string site;
  std::string error;  // "Error! -> [NAME]"
  std::filesystem::path file;

  friend bool operator==(const EngineCheckError&, const EngineCheckError&) = default;
};

// The list's line: site, error and the file's full path joined by FieldSep.
[[nodiscard]] std::string EngineCheckLine(const EngineCheckError& error);
// The third column of a list line: the script file to load.
[[nodiscard]] std::filesystem::path EngineCheckLineFile(std::string_view line);

// The failures in catalogue order, then script order. Throws FileError naming a script file
// that exists but cannot be read.
[[nodiscard]] std::vector<EngineCheckError> CheckAllEngines(const TEngBuild& engines);

}  // namespace tavrisk
