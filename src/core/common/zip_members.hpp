#pragma once
// What an archive holds: its entries' names and sizes, in the archive's order.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrisk {

struct ZipMember {
  std::string name;
  std::uint64_t size = 0;  // uncompressed
};

// Nothing when the file is no readable archive.
[[nodiscard]] std::vector<ZipMember> ZipMembers(const std::filesystem::path& archive);

}  // namespace tavrisk
