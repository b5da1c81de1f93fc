#pragma once
// 8-bit text files of CR LF lines, read only when they are regular files of a sane size and
// written whole (a temporary file beside the target, then renamed over it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_error.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

// No data file of the program comes near this; a larger one is refused, not read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 64u * 1024u * 1024u;

// What a new file may be read by: Private (0600) for files that can hold passwords,
// otherwise what the user's umask allows.
enum class NewFileMode { Default, Private };

// How far a write has gone when it returns. Either way the file is swapped in one rename, so a
// crash of the program leaves the old file or the new one, never a mix.
//   Durable:  the bytes and the rename are on the disk, a power cut keeps them (what the user
//             keeps: profiles, settings, site engines, the site list at the end of a run).
//   Replaced: the disk catches up in its own time, so a power cut may take the last seconds
//             back (report pages, and the site list's bookings in the middle of a run, which
//             the end of the run writes durably). A site costs no disk flushes that way.
enum class Durability { Durable, Replaced };

// Splits at CR, LF or CR LF; a break at the very end starts no extra empty line.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);
// Each line followed by CR LF, the last one too.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines);

// nullopt only when there is no file of that name (nor a link). Throws FileReadError, naming
// the file and the reason, when something is there that cannot be read: a folder, a pipe or
// device, a link to nothing, a file the user may not read, a read that fails, or a file
// larger than kMaxDataFileBytes.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const fs::path& path);
[[nodiscard]] std::optional<std::vector<std::string>> ReadLines(const fs::path& path);

// Replaces the file's bytes. A symbolic link stays a link and its final target is written;
// an existing file keeps its permission bits. Throws FileWriteError and then leaves the old
// file as it was.
void WriteFileWhole(const fs::path& path, std::string_view bytes,
                    NewFileMode mode = NewFileMode::Default,
                    Durability durability = Durability::Durable);
void WriteLines(const fs::path& path, const std::vector<std::string>& lines,
                NewFileMode mode = NewFileMode::Default,
                Durability durability = Durability::Durable);

// Makes a file that is written once and never replaced (a page of a run's new report folder)
// in place, without a temporary copy and a rename: only where the name is free, so no file, old
// or not, can be lost by it. A crash of the program meanwhile may leave the new file short.
// False, with nothing written, when the name is taken (a file, a folder, a link): the caller
// writes it whole instead. Throws FileWriteError, having removed what it began.
[[nodiscard]] bool WriteNewFile(const fs::path& path, std::string_view bytes,
                                NewFileMode mode = NewFileMode::Default);

// Removes from the folder the temporary copies a write of ours left when the program was
// killed in the middle of it (".NAME.tvtmp-XXXXXX" beside NAME, private, older than ten minutes, so
// no running writer still holds it). Returns how many it removed; never throws.
std::size_t RemoveStaleTemporaries(const fs::path& folder);

// Waits until everything written on the file system that holds path is on the disk: one flush
// for a batch of Replaced writes (the shipped files a new data home gets). Throws
// FileWriteError.
void SyncFileSystemOf(const fs::path& path);

// Puts one of the program's own files (help page, default script, report picture, example
// engine) where there is none yet, its folder made when missing; an existing file, the user's
// own included, is left alone. Written Replaced: whoever installs a batch flushes it once
// with SyncFileSystemOf. True when written. Throws FileWriteError.
bool InstallFileIfMissing(const fs::path& path, std::string_view bytes,
                          NewFileMode mode = NewFileMode::Default);

// Deletes a file; a file that does not exist is not an error. False when it stays.
bool DeleteFileIfPresent(const fs::path& path);

}  // namespace tavrisk
