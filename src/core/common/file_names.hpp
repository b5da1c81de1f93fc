#pragma once
// Names of companies, applications and sites become file-name stems; these functions keep
// such names from reaching outside their folder and find data files without regard to case.

#include <filesystem>
#include <string>
#include <string_view>

namespace tavrisk {

// Not empty, no "/" or "\", no drive colon, no "..", no control character.
[[nodiscard]] bool IsValidFileStem(std::string_view name);

// The message shown when a proposed name cannot be a file-name stem.
[[nodiscard]] std::string InvalidNameMessage(std::string_view what);

// The path of a data file named in the code page of the data files. An existing entry of
// the folder whose name differs only in letter case is the file; otherwise the name as given.
[[nodiscard]] std::filesystem::path ResolveDataFile(const std::filesystem::path& folder,
                                                    std::string_view fileName);

}  // namespace tavrisk
