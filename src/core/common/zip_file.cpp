/*
 * Puts one file into a new or an existing zip archive through libzip. Both entry points run Open,
 * Add and Close in that order; libzip reads the added file and writes the archive only in
 * zip_close, so the file must stay in place until then. A failure on the way throws ZipError, and
 * the handle's deleter drops the pending changes.
 */
#include "common/zip_file.hpp"
#include "common/user_text.hpp"

#include <zip.h>

#include <memory>

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr zip_uint32_t kCompressionLevel = 9;

struct ZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;

[[noreturn]] void Fail(const fs::path& archive, const std::string& reason) {
  throw ZipError(
      FillText(UserText("Unable to write the zip archive %1: %2"), {archive.string(), reason}));
}

ZipHandle Open(const fs::path& archive, int flags) {
  int code = 0;
  zip_t* zip = zip_open(archive.c_str(), flags, &code);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string first, as zip_error_fini releases the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(archive, reason);
  }
  return ZipHandle(zip);
}

void Add(zip_t* zip, const fs::path& archive, const fs::path& file) {
  std::error_code missing;
  // With the error_code overload, a missing file or a folder gives false and ends as a ZipError.
  if (!fs::is_regular_file(file, missing)) Fail(archive, file.string() + " is not a file");
  // A length of -1: the whole file.
  zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
  if (!source) Fail(archive, zip_strerror(zip));
  // The entry is named as the file is; file names here are UTF-8.
  const std::string name = file.filename().string();
  const zip_int64_t index =
      zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  // The archive takes over the source only when the add succeeds; after a failure it is still ours
  // to free.
  if (index < 0) {
    zip_source_free(source);
    Fail(archive, zip_strerror(zip));
  }
  if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                               kCompressionLevel) != 0)
    Fail(archive, zip_strerror(zip));
}

void Close(ZipHandle zip, const fs::path& archive) {
  // A failed zip_close leaves the handle open, so its error text can still be read before the
  // deleter discards it.
  if (zip_close(zip.get()) != 0) Fail(archive, zip_strerror(zip.get()));
  (void)zip.release();  // closed: nothing left to discard
}
}  // namespace

void CreateZipWithFile(const fs::path& archive, const fs::path& file) {
  ZipHandle zip = Open(archive, ZIP_CREATE | ZIP_TRUNCATE);
  Add(zip.get(), archive, file);
  Close(std::move(zip), archive);
}

void AddFileToZip(const fs::path& archive, const fs::path& file) {
  // Without ZIP_CREATE, a missing archive is an error.
  ZipHandle zip = Open(archive, 0);
  Add(zip.get(), archive, file);
  Close(std::move(zip), archive);
}

}  // namespace tavrisk
