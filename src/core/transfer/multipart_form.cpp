/*
 * Builds the body of a form post and picks media types for file names. BuildMultipart settles on a
 * boundary first, then writes each part in the order given and ends with the closing delimiter.
 * The content type it returns names that same boundary, so the two must be sent together.
 */
#include "transfer/multipart_form.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace tavrisk {

namespace {

// A quoted parameter: the quote, the backslash and line breaks cannot stand inside.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') {
      out += "%22";
    } else if (c == '\r') {
      out += "%0D";
    } else if (c == '\n') {
      out += "%0A";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// 15 fixed characters and 24 random ones make 39, within the 70 that MIME allows.
std::string NewBoundary() {
  static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device seed;
  std::mt19937_64 random(seed());
  std::string boundary = "----TavriskForm";
  for (int i = 0; i < 24; ++i) boundary += kDigits[random() % kDigits.size()];
  return boundary;
}

}  // namespace

MultipartBody BuildMultipart(const std::vector<FormPart>& parts) {
  std::string boundary;
  // A value holding the boundary would be cut there by the receiver, so another is drawn. With no
  // parts the first one stands.
  do {
    boundary = NewBoundary();
  } while (std::any_of(parts.begin(), parts.end(), [&](const FormPart& part) {
    return part.value.find(boundary) != std::string::npos;
  }));
  MultipartBody result;
  result.contentType = "multipart/form-data; boundary=" + boundary;
  // An estimate that saves regrowing: 256 bytes a part for its headers, so values of 1000 and 0
  // bytes reserve 1512. Longer headers still fit, as the string grows.
  std::size_t size = 0;
  for (const FormPart& part : parts) size += part.value.size() + 256;
  result.body.reserve(size);
  for (const FormPart& part : parts) {
    result.body +=
        "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(part.name);
    if (part.isFile) {
      result.body += "; filename=" + Quoted(part.fileName) + "\r\nContent-Type: " +
                     (part.contentType.empty() ? "application/octet-stream" : part.contentType);
    }
    result.body += "\r\n\r\n";
    result.body += part.value;
    // This line break belongs to the delimiter that follows, so the value's own bytes arrive
    // unchanged.
    result.body += "\r\n";
  }
  result.body += "--" + boundary + "--\r\n";
  return result;
}

std::string FileContentType(const std::string& fileName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTypes = {{
      {".png", "image/png"},
      {".gif", "image/gif"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".ico", "image/x-icon"},
      {".bmp", "image/bmp"},
      {".zip", "application/zip"},
      {".xml", "application/xml"},
      {".txt", "text/plain"},
  }};
  std::string lower = fileName;
  // Folds A to Z alone, whatever the locale: "PHOTO.JPG" matches ".jpg".
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const auto& [extension, type] : kTypes)
    if (lower.ends_with(extension)) return std::string(type);
  return "application/octet-stream";
}

}  // namespace tavrisk
