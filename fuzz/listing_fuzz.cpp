// libFuzzer: a server's listing, any bytes, put together into lines and read for a file's size
// as the FTP step reads it. Nothing may crash, throw or grow past the line bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/protocol_lines.hpp"
#include "run/listing_size.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first line names the file asked for; the rest is the listing, in two pieces.
  const std::size_t end = bytes.find('\n');
  const std::string_view remote = bytes.substr(0, end);
  const std::string_view listing = end == std::string_view::npos ? "" : bytes.substr(end + 1);
  tavrisk::LineAssembler lines;
  const auto read = [&](const std::string& line) {
    if (line.size() > tavrisk::kMaxProtocolLineBytes + tavrisk::kCutLineMark.size())
      __builtin_trap();
    (void)tavrisk::ListedFileSize(line, remote);
  };
  lines.Feed(listing.substr(0, listing.size() / 2), read);
  lines.Feed(listing.substr(listing.size() / 2), read);
  if (const auto last = lines.TakeRest()) read(*last);
  return 0;
}
