#pragma once
// Writes a zip archive of given members (names as they are, folder paths included) for
// tests that unpack archives.

#include <zip.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavrisk::testing {

struct ZipMember {
  std::string name;
  std::string bytes;
};

// Members are stored uncompressed, so a test can find and damage their bytes.
inline void WriteZip(const std::filesystem::path& archive, const std::vector<ZipMember>& members) {
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) throw std::runtime_error("cannot create " + archive.string());
  for (const ZipMember& m : members) {
    zip_source_t* source = zip_source_buffer(zip, m.bytes.data(), m.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      zip_discard(zip);
      throw std::runtime_error("cannot add " + m.name);
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    throw std::runtime_error("cannot write " + archive.string());
  }
}

}  // namespace tavrisk::testing
