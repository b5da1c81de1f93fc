#pragma once
// Unpacking the maker's update archive: every member written into one folder under its bare
// file name, so no member can land anywhere else.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

// The file name a member is written under (UTF-8, as on disk): the text after
// the last "/" or "\". Empty for a folder entry and for a name that is no file name ("",
// ".", "..", a control character).
[[nodiscard]] std::string MemberFileName(std::string_view memberName);

// An archive of site engines is small: one with more members, or more bytes unpacked, is
// refused before anything is written.
inline constexpr std::size_t kMaxUpdateMembers = 20000;
inline constexpr std::uint64_t kMaxUpdateUnpackedBytes = 256ull * 1024 * 1024;

// Extracts every member of the archive into folder under MemberFileName, overwriting files
// of the same name; members without a usable name are passed over. The files are written
// without a flush each: the caller flushes the batch (SyncFileSystemOf). progress(done, count)
// is called after each member; when it gives false the extraction stops there. Gives the names
// written, in archive order. Throws ZipError when
// the archive cannot be read, has more than kMaxUpdateMembers members, unpacks to more than
// kMaxUpdateUnpackedBytes or more than the folder's free space, or a member is damaged or
// larger than a data file may be (all but the damage found before anything is written), and
// FileWriteError when a file cannot be written; members written before stay.
std::vector<std::string> ExtractFlat(
    const std::filesystem::path& archive, const std::filesystem::path& folder,
    const std::function<bool(std::size_t done, std::size_t count)>& progress);

}  // namespace tavrisk
