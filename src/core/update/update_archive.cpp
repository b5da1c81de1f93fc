/*
 * Unpacks a zip archive into a single folder, dropping the folder part of each member name.
 * ExtractFlat opens the archive, lets CheckBounds weigh the stated sizes of the members, then
 * reads each member whole into memory before writing it out. MemberFileName decides in both passes
 * which members count, so the sizes added up are those of the members written. Failures reported
 * by libzip and broken bounds leave through Fail as a ZipError. Files written before a failure or
 * a stop stay in the folder.
 */
#include "update/update_archive.hpp"

#include <zip.h>

#include <memory>

#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "common/zip_file.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {

// zip_discard closes the archive without writing anything back and has no failure to report, which
// suits a destructor.
struct ZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct ZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;
using ZipMember = std::unique_ptr<zip_file_t, ZipFileClose>;

[[noreturn]] void Fail(const fs::path& archive, const std::string& reason) {
  throw ZipError(
      FillText(UserText("Unable to unpack the archive %1: %2"), {archive.string(), reason}));
}

ZipHandle OpenForReading(const fs::path& archive) {
  int code = 0;
  // ZIP_CHECKCONS adds consistency checks at opening, so an archive whose headers disagree fails
  // here, before any member is read.
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string because the text belongs to error and goes with zip_error_fini.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(archive, reason);
  }
  return ZipHandle(zip);
}

// The member's bytes; its checksum is checked by libzip at the end of the read.
std::string ReadMember(zip_t* zip, zip_uint64_t index, const fs::path& archive,
                       const std::string& name) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(zip, index, 0, &stat) != 0) Fail(archive, zip_strerror(zip));
  // The stated size sets the buffer allocated below, so it must be known and within the limit
  // first.
  if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxDataFileBytes)
    Fail(archive, name + " is larger than a data file may be");
  const ZipMember member(zip_fopen_index(zip, index, 0));
  if (!member) Fail(archive, name + ": " + zip_strerror(zip));
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  std::size_t got = 0;
  // zip_fread may return less than asked: a member of 10 bytes can come as 6 and then 4. A member
  // of size 0 skips the loop and goes straight to the final read.
  while (got < bytes.size()) {
    const zip_int64_t read = zip_fread(member.get(), bytes.data() + got, bytes.size() - got);
    if (read < 0) Fail(archive, name + ": " + zip_file_strerror(member.get()));
    if (read == 0) Fail(archive, name + " ends early");
    got += static_cast<std::size_t>(read);
  }
  // One more read finds the end and checks the checksum.
  char extra = 0;
  const zip_int64_t rest = zip_fread(member.get(), &extra, 1);
  if (rest < 0) Fail(archive, name + ": " + zip_file_strerror(member.get()));
  if (rest > 0) Fail(archive, name + " is longer than it says");
  return bytes;
}

constexpr std::uint64_t kMiB = 1024 * 1024;

// Refuses an archive past the bounds, or larger unpacked than the folder's free space, before
// anything is written; the sizes are those the archive states (a member longer than it says
// fails as it is read).
void CheckBounds(zip_t* zip, std::size_t count, const fs::path& archive, const fs::path& folder) {
  if (count > kMaxUpdateMembers)
    Fail(archive, "it has " + std::to_string(count) + " members, more than the " +
                      std::to_string(kMaxUpdateMembers) + " a data archive may have");
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(zip, index, 0);
    if (!raw) Fail(archive, zip_strerror(zip));
    const std::string name = MemberFileName(raw);
    // A member without a usable file name is not written, so it adds nothing to total, though it
    // counts towards the member limit.
    if (name.empty()) continue;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0) Fail(archive, zip_strerror(zip));
    if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxDataFileBytes)
      Fail(archive, name + " is larger than a data file may be");
    // Each size is bounded before it is added and the sum is checked after it, so total passes its
    // limit by one member at most. Members sharing a file name are each counted, though only the
    // last one's bytes remain.
    total += stat.size;
    if (total > kMaxUpdateUnpackedBytes)
      Fail(archive, "it unpacks to more than " + std::to_string(kMaxUpdateUnpackedBytes / kMiB) +
                        " MB, more than a data archive may");
  }
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  // When the free space cannot be read the check is skipped. In the message the need is rounded up
  // and the free space down: 5.4 MB needed with 5.3 free reads as 6 and 5, never as equal numbers.
  if (!error && space.available < total)
    Fail(archive, "it unpacks to " + std::to_string((total + kMiB - 1) / kMiB) + " MB, and " +
                      std::to_string(space.available / kMiB) + " MB are free in " +
                      folder.string());
}

}  // namespace

std::string MemberFileName(std::string_view memberName) {
  // Both separators count, so "a/b\c.txt" gives "c.txt", while a folder member such as "sites/"
  // gives an empty name and is skipped.
  const std::size_t slash = memberName.find_last_of("/\\");
  const std::string_view name =
      slash == std::string_view::npos ? memberName : memberName.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return {};
  // The cast matters where char is signed: bytes of UTF-8 letters, 0x80 and up, would be negative
  // and taken for control characters.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {};
  return std::string(name);
}

std::vector<std::string> ExtractFlat(
    const fs::path& archive, const fs::path& folder,
    const std::function<bool(std::size_t done, std::size_t count)>& progress) {
  const ZipHandle zip = OpenForReading(archive);
  const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
  if (entries < 0) Fail(archive, zip_strerror(zip.get()));
  const auto count = static_cast<std::size_t>(entries);
  CheckBounds(zip.get(), count, archive, folder);
  std::vector<std::string> written;
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    // libzip gives the name in UTF-8, the form file names take here.
    const char* raw = zip_get_name(zip.get(), index, 0);
    if (!raw) Fail(archive, zip_strerror(zip.get()));
    const std::string name = MemberFileName(raw);
    if (!name.empty()) {
      // Read and checked in full before the folder is touched, so a damaged member leaves an
      // earlier file of that name as it was.
      const std::string bytes = ReadMember(zip.get(), index, archive, name);
      // The writer follows a link to its target; a member replaces the link itself.
      std::error_code ignored;
      if (fs::is_symlink(folder / name, ignored)) fs::remove(folder / name, ignored);
      // A name seen before is written over whole.
      if (!WriteNewFile(folder / name, bytes))
        WriteFileWhole(folder / name, bytes, NewFileMode::Default, Durability::Replaced);
      // "a/x.txt" and "b/x.txt" both become "x.txt": the name is listed twice and the file holds
      // the later member.
      written.push_back(name);
    }
    // Skipped members are reported too, so done reaches count in a full run. After a stop the
    // names written so far are returned as usual; only the caller's progress function knows that
    // it stopped.
    if (progress && !progress(i + 1, count)) break;
  }
  return written;
}

}  // namespace tavrisk
