/*
 * Loads an archive into a map from entry name to uncompressed bytes, so a test can compare
 * contents without unpacking to disk.
 */
#pragma once
// Every entry of a zip archive with its bytes, read back through libzip.

#include <zip.h>

#include <filesystem>
#include <map>
#include <string>

namespace tavrisk::testing {

inline std::map<std::string, std::string> ZipEntries(const std::filesystem::path& archive) {
  std::map<std::string, std::string> entries;
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  // An archive that cannot be opened gives the same empty map as one without entries.
  if (!zip) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    (void)zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // If two entries share a name, the one with the higher index stays.
    entries[stat.name] = bytes;
  }
  zip_close(zip);
  return entries;
}

}  // namespace tavrisk::testing
