/*
 * Turns each request, upload and message into lines for a writer, raising the transfer events
 * around them. The FTP client remembers the sizes it was given, so that a listing asked for after
 * an upload can answer with them. Mail goes through MailPreviewLines, which swaps encoded
 * attachments for their size. PreviewClients binds the three writers to one job, which must be set
 * with WriteTo before anything is sent.
 */
#include "run/preview_clients.hpp"

#include <filesystem>

#include "common/text_file.hpp"
#include "common/zip_members.hpp"
#include "transfer/http_request_text.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kMaskedPassword = "********";

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A file whose size cannot be read counts as 0 bytes, so the preview goes on instead of throwing.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? 0 : size;
}

// The bytes a run of base64 lines holds.
std::uint64_t Base64Bytes(const std::vector<std::string>& lines) {
  std::uint64_t characters = 0;
  std::uint64_t padding = 0;
  for (const std::string& line : lines) {
    characters += line.size();
    for (auto it = line.rbegin(); it != line.rend() && *it == '='; ++it) ++padding;
  }
  // Four characters carry three bytes, less one for each '=' at a line's end: "TWFu" and "TQ=="
  // are 8 characters with 2 of padding, so 8 / 4 * 3 - 2 = 4 bytes.
  return characters / 4 * 3 - padding;
}

// The bytes a run of uuencoded lines holds: each line's first character counts them.
std::uint64_t UuBytes(const std::vector<std::string>& lines) {
  // The count is the character's code less 32, kept to six bits: 'M' (77) gives 45, and a closing
  // '`' (96) gives 64, which the mask turns into 0.
  std::uint64_t bytes = 0;
  for (const std::string& line : lines)
    if (!line.empty()) bytes += static_cast<unsigned char>(line[0] - ' ') & 0x3F;
  return bytes;
}

std::string LeftOut(std::uint64_t bytes) {
  return "[" + std::to_string(bytes) + " bytes of the attachment left out]";
}
}  // namespace

HttpReply PreviewHttpClient::Send(const HttpRequest& request, HttpEvents& events, Pump&) {
  HttpReply reply;
  const std::optional<std::string> text = HttpRequestPreview(request);
  if (!text) {
    reply.error = "Invalid URL";
    return reply;
  }
  events.Sending();
  write_("Preview: the request that would be sent:");
  for (const std::string& line : SplitLines(*text)) write_(line);
  reply.ok = true;
  reply.body = kPreviewReply;
  return reply;
}

FtpResult PreviewFtpClient::Logon(const FtpLogon& logon, FtpEvents&, Pump&) {
  write_("Preview: FTP server " + logon.server + (logon.passive ? " (passive)" : "") +
         (logon.tls ? " (TLS)" : ""));
  // The mask has the same length for every password, so the line tells only whether one is set.
  write_("Preview: user " + (logon.user.empty() ? std::string("anonymous") : logon.user) +
         ", password " + (logon.password.empty() ? std::string("(none)") : kMaskedPassword));
  // A new logon forgets earlier uploads, so LongList answers only for files sent since.
  sent_.clear();
  return FtpResult{true, 0, {}};
}

FtpResult PreviewFtpClient::Upload(const fs::path& localFile, const std::string& remoteFile,
                                   FtpTransferMode mode, FtpEvents& events, Pump&) {
  const std::uintmax_t size = SizeOf(localFile);
  events.TransferStarted();
  write_("Preview: would send " + localFile.filename().string() + " as " + remoteFile + " (" +
         (mode == FtpTransferMode::Binary ? "binary" : "ASCII") + ", " + std::to_string(size) +
         " bytes)");
  if (Lower(localFile.extension().string()) == ".zip")
    for (const ZipMember& member : ZipMembers(localFile))
      write_("Preview:   archive member " + member.name + " (" + std::to_string(member.size) +
             " bytes)");
  if (mode == FtpTransferMode::Ascii)
    if (const auto lines = ReadLines(localFile))
      for (const std::string& line : *lines) write_("Preview:   | " + line);
  events.TransferProgress(size);
  events.TransferEnded();
  // Kept under the exact remote name, which LongList looks up; sending the same name again
  // replaces the size.
  sent_[remoteFile] = size;
  return FtpResult{true, 0, {}};
}

// The line has the nine fields of the Unix form with the size fifth, where ListedFileSize reads
// it. A name that was not uploaded since the logon gets no entry, yet the call still succeeds.
FtpResult PreviewFtpClient::LongList(const std::string& remoteFile, FtpEvents& events, Pump&) {
  if (const auto it = sent_.find(remoteFile); it != sent_.end())
    events.DirectoryEntry("-rw-r--r--   1 preview  preview  " + std::to_string(it->second) +
                          " Jan  1 00:00 " + remoteFile);
  return FtpResult{true, 0, {}};
}

// Walks the message once, copying lines and tracking whether it is inside a part's headers.
// Encoded data is cut in two cases: a base64 part of a message with a boundary, and a uuencoded
// block in a message without one.
std::vector<std::string> MailPreviewLines(const std::string& message) {
  const std::vector<std::string> lines = SplitLines(message);
  // The parts' boundary, from the message's own headers (before the first empty line).
  std::string boundary;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    const std::string marker = "boundary=\"";
    if (const auto at = line.find(marker); at != std::string::npos) {
      // The value runs to the closing quote: boundary="abc" makes the delimiter --abc.
      const auto start = at + marker.size();
      boundary = "--" + line.substr(start, line.find('"', start) - start);
    }
  }
  // An empty boundary has to be ruled out first, since every line starts with an empty string.
  // Matching the start also catches the closing delimiter, --abc--.
  const auto isBoundary = [&](const std::string& line) {
    return !boundary.empty() && line.starts_with(boundary);
  };
  std::vector<std::string> out;
  bool base64Part = false;  // the part being read is an attachment in base64
  bool inPartHeaders = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (isBoundary(line)) {
      inPartHeaders = true;
      base64Part = false;
      out.push_back(line);
      continue;
    }
    if (inPartHeaders) {
      if (Lower(line) == "content-transfer-encoding: base64") base64Part = true;
      out.push_back(line);
      if (line.empty()) {
        inPartHeaders = false;
        // The empty line ends the headers, so the data starts on the next one. The inner loop
        // moves i past the lines it gathers and stops before an empty line or a delimiter, which
        // the outer loop then handles as usual.
        if (base64Part) {
          std::vector<std::string> encoded;
          while (i + 1 < lines.size() && !isBoundary(lines[i + 1]) && !lines[i + 1].empty())
            encoded.push_back(lines[++i]);
          out.push_back(LeftOut(Base64Bytes(encoded)));
        }
      }
      continue;
    }
    if (boundary.empty() && line.starts_with("begin 644 ")) {
      out.push_back(line);
      std::vector<std::string> encoded;
      while (i + 1 < lines.size() && lines[i + 1] != "end") encoded.push_back(lines[++i]);
      // The "end" line is not consumed here; the next turn copies it like ordinary text.
      out.push_back(LeftOut(UuBytes(encoded)));
      continue;
    }
    out.push_back(line);
  }
  return out;
}

MailResult PreviewMailClient::Send(const MailEnvelope& envelope, const std::string& message,
                                   MailEvents& events, Pump&) {
  events.Opening();
  events.Preparing();
  write_("Preview: the mail that would be sent through " + envelope.server + ":");
  write_("MAIL FROM:<" + envelope.sender + ">");
  write_("RCPT TO:<" + envelope.recipient + ">");
  events.Sending();
  for (const std::string& line : MailPreviewLines(message)) write_(line);
  // No "Mail Sent": nothing was.
  events.Closing();
  events.Closed();
  return MailResult{true, false, {}};
}

// The lambdas hold this and read job_ only when a line is written, so the clients can be built
// before the job is known. The captured pointer is also why the object must not be copied.
PreviewClients::PreviewClients()
    : http_([this](const std::string& line) { job_->PreviewLine(line, true); }),
      ftp_([this](const std::string& line) { job_->PreviewLine(line, false); }),
      mail_([this](const std::string& line) { job_->PreviewLine(line, true); }) {}

}  // namespace tavrisk
