#pragma once
// A received message as Python's mail package read it (the "parts" lines of the SMTP sink),
// decoded back into texts and bytes.

#include <string>
#include <utility>
#include <vector>

#include "net/smtp_sink.hpp"

namespace tavrisk::testing {

struct MailReading {
  std::vector<std::string> headers;                         // the header names in order
  std::vector<std::pair<std::string, std::string>> values;  // From, To, Reply-To, Subject
  std::string type;
  std::string charset;
  std::string encoding;  // the text's transfer encoding, as "quoted-printable"
  std::string text;      // line ends as LF, UTF-8
  std::vector<std::pair<std::string, std::string>> attachments;  // name, bytes

  [[nodiscard]] std::string Value(const std::string& name) const {
    for (const auto& [key, value] : values)
      if (key == name) return value;
    return "(none)";
  }
  [[nodiscard]] std::vector<std::string> AttachmentNames() const {
    std::vector<std::string> names;
    for (const auto& attachment : attachments) names.push_back(attachment.first);
    return names;
  }
};

inline std::string Unhex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

inline MailReading Read(const SmtpSink::Message& message) {
  MailReading reading;
  for (const std::string& line : message.parts) {
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    const auto second = rest.find(' ');
    if (kind == "header") {
      reading.headers.push_back(rest);
    } else if (kind == "value") {
      reading.values.emplace_back(rest.substr(0, second), Unhex(rest.substr(second + 1)));
    } else if (kind == "type") {
      reading.type = rest;
    } else if (kind == "charset") {
      reading.charset = rest;
    } else if (kind == "encoding") {
      reading.encoding = rest;
    } else if (kind == "text") {
      reading.text = Unhex(rest);
    } else if (kind == "attachment") {
      reading.attachments.emplace_back(Unhex(rest.substr(0, second)),
                                       Unhex(rest.substr(second + 1)));
    }
  }
  return reading;
}

}  // namespace tavrisk::testing
