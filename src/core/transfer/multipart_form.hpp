#pragma once
// A multipart/form-data body (RFC 7578): text fields and files, as a site's form with file
// fields (a screenshot, an icon, the program itself) is posted by a browser.

#include <string>
#include <vector>

namespace tavrisk {

struct FormPart {
  std::string name;
  std::string value;  // a text field's value, or a file's bytes
  bool isFile = false;
  std::string fileName;  // a file's name as sent
  std::string contentType;
};

struct MultipartBody {
  std::string contentType;  // "multipart/form-data; boundary=..."
  std::string body;
};

// A boundary that no part holds; the body ends with the closing delimiter and CR LF.
[[nodiscard]] MultipartBody BuildMultipart(const std::vector<FormPart>& parts);

// The media type a file's name stands for: the pictures and archives sites take, else
// application/octet-stream.
[[nodiscard]] std::string FileContentType(const std::string& fileName);

}  // namespace tavrisk
