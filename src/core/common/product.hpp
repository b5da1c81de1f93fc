#pragma once
// The program's name and version as it shows them, and the notice its mails carry.

namespace tavrisk {

inline constexpr const char* kProductName = "Tavrisk";
inline constexpr const char* kProductVersion = "2.26";
// The main window's title, which the program's mails name as their mailer.
inline constexpr const char* kProductTitle = "Tavrisk 2.26";
// The "X-Tavrisk" header line of a submission mail: why a site receives it.
inline constexpr const char* kMailNotice =
    "Submission sent by the software's author or publisher with Tavrisk";

}  // namespace tavrisk
