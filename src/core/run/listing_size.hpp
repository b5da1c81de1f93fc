#pragma once
// The size of a file as a server's long listing gives it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrisk {

// The size in a listing line that names the remote file (compared without regard to case),
// by the path and name as sent or, at the line's end, by the file's own name alone:
// the fifth field of the Unix form ("-rw-r--r-- 1 owner group SIZE month day time name"),
// wherever the server's column widths put it; for other forms the nine characters from the
// 30th, blanks removed. Nothing when the line names another file or its size is no number a
// file can have.
[[nodiscard]] std::optional<std::uintmax_t> ListedFileSize(std::string_view entry,
                                                           std::string_view remoteFile);

}  // namespace tavrisk
