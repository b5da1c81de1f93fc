/*
 * Reduces a folder path to one text and hashes that text, so spellings that HomePath brings to the
 * same string get the same digits from HomeDigest.
 */
#include "common/home_key.hpp"

#include <cstdint>
#include <cstdio>

namespace tavrisk {

namespace fs = std::filesystem;

std::string HomePath(const fs::path& home) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(home, error);
  // The fallback only tidies the text: links stay unresolved and a relative path stays relative.
  if (error) return home.lexically_normal().string();
  // "/data/home/" and "/data/home" are one home.
  if (!canonical.has_filename() && canonical.has_parent_path() &&
      canonical != canonical.root_path())
    canonical = canonical.parent_path();
  return canonical.string();
}

std::string HomeDigest(const fs::path& home) {
  std::uint64_t digest = 14695981039346656037ULL;
  for (const char c : HomePath(home)) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the digest's upper bits.
    digest ^= static_cast<unsigned char>(c);
    digest *= 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return hex;
}

}  // namespace tavrisk
