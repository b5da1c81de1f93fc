/*
 * Builds a known_hosts line from a host, a port and a raw key blob, and appends it to a file. The
 * key type in the line is read out of the blob itself, with "unknown" where none can be read.
 * Building the line touches no file, so a caller can make it first and append it later.
 */
#include "net/known_hosts.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace tavrisk {

std::optional<std::string> KeyBlobType(std::string_view keyBlob) {
  if (keyBlob.size() < 4) return std::nullopt;
  std::uint32_t length = 0;
  // Big-endian: the bytes 0, 0, 0, 11 give 11, the length of "ssh-ed25519".
  for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(keyBlob[i]);
  // Subtracting from the size, at least 4 here, cannot wrap; adding 4 to a huge length could.
  if (length == 0 || length > keyBlob.size() - 4) return std::nullopt;
  const std::string_view name = keyBlob.substr(4, length);
  for (const char c : name)
    if (c <= ' ' || c > '~') return std::nullopt;
  return std::string(name);
}

std::string KnownHostsPattern(std::string_view host, int port) {
  const bool bracketed = host.size() > 1 && host.front() == '[' && host.back() == ']';
  // "[::1]" gives "::1" for port 22 and "[::1]:2222" for port 2222.
  if (port == 22) return std::string(bracketed ? host.substr(1, host.size() - 2) : host);
  return (bracketed ? std::string(host) : "[" + std::string(host) + "]") + ":" +
         std::to_string(port);
}

std::string KnownHostsLine(std::string_view host, int port, std::string_view keyBlob) {
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  std::vector<char> base64(sodium_base64_ENCODED_LEN(keyBlob.size(), kVariant));
  sodium_bin2base64(base64.data(), base64.size(),
                    reinterpret_cast<const unsigned char*>(keyBlob.data()), keyBlob.size(),
                    kVariant);
  return KnownHostsPattern(host, port) + " " + KeyBlobType(keyBlob).value_or("unknown") + " " +
         std::string(base64.data()) + "\n";
}

bool AppendKnownHost(const std::filesystem::path& file, const std::string& line) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // One write of the whole line in append mode: lines written at once by other jobs stay whole.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const ssize_t written = ::write(fd, line.data(), line.size());
  const bool closed = ::close(fd) == 0;
  // A partial write counts as failure, and so does a failed close, which can report a late write
  // error.
  return written == static_cast<ssize_t>(line.size()) && closed;
}

}  // namespace tavrisk
