#pragma once
// Runs tests/support/smtp_sink.py for one test: a loopback SMTP server on a free port that
// stores each message it accepts in a folder of the test, with Python's own reading of it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "net/peer_process.hpp"

namespace tavrisk::testing {

class SmtpSink {
 public:
  struct Message {
    // "HELO <name>", "FROM <sender>", "OPTIONS <MAIL FROM parameters>", "TO <recipient>"...
    std::vector<std::string> envelope;
    std::string data;  // as received, dot-stuffing undone
    // Python's reading: "header NAME", "value NAME HEX", "type ...", "charset ...",
    // "encoding ...", "text HEX", "attachment NAME-HEX HEX" (see mail_parts.py).
    std::vector<std::string> parts;
  };

  // folder: where messages are stored; options as the script takes them.
  explicit SmtpSink(std::filesystem::path folder, const std::vector<std::string>& options = {})
      : folder_(Created(std::move(folder))),
        peer_("smtp_sink.py", Arguments(options), "SMTP sink") {}

  [[nodiscard]] int port() const { return peer_.port(); }
  [[nodiscard]] std::string Address() const { return peer_.Address(); }

  // How many connections were made to it so far.
  [[nodiscard]] int Connections() const {
    return static_cast<int>(Lines(folder_ / "connections").size());
  }

  // The messages stored so far, in the order they came.
  [[nodiscard]] std::vector<Message> Messages() const {
    std::vector<Message> messages;
    for (int n = 1;; ++n) {
      const std::filesystem::path base = folder_ / std::to_string(n);
      // The envelope is written last: a message is complete once it is there.
      if (!std::filesystem::exists(base.string() + ".envelope")) break;
      messages.push_back(Message{Lines(base.string() + ".envelope"), Bytes(base.string() + ".data"),
                                 Lines(base.string() + ".parts")});
    }
    return messages;
  }

 private:
  static std::filesystem::path Created(std::filesystem::path folder) {
    std::filesystem::create_directories(folder);
    return folder;
  }
  std::vector<std::string> Arguments(const std::vector<std::string>& options) const {
    std::vector<std::string> arguments = {folder_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }
  static std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  std::filesystem::path folder_;
  PeerProcess peer_;
};

}  // namespace tavrisk::testing
