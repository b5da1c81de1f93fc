/*
 * Lists an archive's entries through libzip without changing it, giving an empty list when it
 * cannot be opened.
 */
#include "common/zip_members.hpp"

#include <zip.h>

#include <memory>

namespace tavrisk {

namespace {
struct ZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
}  // namespace

std::vector<ZipMember> ZipMembers(const std::filesystem::path& archive) {
  std::vector<ZipMember> members;
  int code = 0;
  const std::unique_ptr<zip_t, ZipDiscard> zip(zip_open(archive.c_str(), ZIP_RDONLY, &code));
  if (!zip) return members;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose details cannot be read is skipped, so positions in the result may differ from
    // the archive's indexes.
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    members.push_back({stat.name ? stat.name : "", stat.size});
  }
  return members;
}

}  // namespace tavrisk
