#pragma once
// The script files the engine checker and the mass change walk: for every site of the
// combined catalogue, in its order, the five scripts in the order HTTP new, HTTP update, FTP,
// e-mail new, e-mail update; only the files that exist. Settings files are never among them.

#include <filesystem>
#include <functional>
#include <string>

#include "engines/eng_build.hpp"

namespace tavrisk {

struct ScriptFile {
  const std::string& site;
  const std::filesystem::path& path;  // as it exists on disk
};

// Calls visit for each existing script file. A name in the catalogue that cannot be a file
// stem has no files.
void ForEachScriptFile(const TEngBuild& engines,
                       const std::function<void(const ScriptFile&)>& visit);

// The bytes of a script file; throws FileError naming it when it cannot be read.
[[nodiscard]] std::string ReadScriptFile(const std::filesystem::path& path);

}  // namespace tavrisk
