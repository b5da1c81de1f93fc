#pragma once
// Zip archives for the FTP upload: a new archive of one file at compression level 9, and one
// more entry added to it (or replaced), the others kept.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavrisk {

// An archive that could not be made or changed; what() names it and the reason.
class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes archive anew, replacing any file of that name, with file as its only entry, named
// after the file (its name in the data files' code page).
void CreateZipWithFile(const std::filesystem::path& archive, const std::filesystem::path& file);
// Adds file to an existing archive under its name, replacing an entry of that name.
void AddFileToZip(const std::filesystem::path& archive, const std::filesystem::path& file);

}  // namespace tavrisk
