#pragma once
// Names of companies, applications and sites become file-name stems; these functions keep
// such names from reaching outside their folder and find data files without regard to case.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavrisk {

// The longest name, in code-page bytes, that may become a file-name stem. It leaves room
// for the suffixes of a site's files within the 255 bytes of a file name on disk, where a
// letter beyond ASCII takes two or three bytes.
inline constexpr std::size_t kMaxFileStemBytes = 120;

// Not empty, no "/" or "\", no drive colon, no "..", no control character, at most
// kMaxFileStemBytes bytes.
[[nodiscard]] bool IsValidFileStem(std::string_view name);

// The message shown when a proposed name cannot be a file-name stem (what: "company",
// "application", "site").
[[nodiscard]] std::string InvalidNameMessage(std::string_view what);
// The message shown when a proposed name is longer than kMaxFileStemBytes: "The company
// name is too long: a name may hold at most 120 characters."
[[nodiscard]] std::string NameTooLongMessage(std::string_view what);

// The path of a data file named in the code page of the data files. An existing entry of
// the folder whose name differs only in letter case is the file; otherwise the name as given.
[[nodiscard]] std::filesystem::path ResolveDataFile(const std::filesystem::path& folder,
                                                    std::string_view fileName);

}  // namespace tavrisk
