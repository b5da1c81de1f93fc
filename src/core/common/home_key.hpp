#pragma once
// A data home as one text however it was named (relative, through a link, with "." or a
// trailing separator), and a short digest of it for names that stand for the home: its
// section of window state, its single-instance socket.

#include <filesystem>
#include <string>

namespace tavrisk {

// The home's full path with links resolved (as far as it exists).
[[nodiscard]] std::string HomePath(const std::filesystem::path& home);
// 16 hexadecimal digits of HomePath (FNV-1a, 64 bits): the same on every start.
[[nodiscard]] std::string HomeDigest(const std::filesystem::path& home);

}  // namespace tavrisk
