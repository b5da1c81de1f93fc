#pragma once
// The two pictures the HTML reports link to: the logo and the main report's background.
// They are the program's own and are put into the images folder when they are missing.

#include <string_view>

#include "common/data_paths.hpp"

namespace tavrisk {

inline constexpr const char* kReportLogoFile = "tvsr.jpg";
inline constexpr const char* kReportBackgroundFile = "back.jpg";

[[nodiscard]] std::string_view ReportLogoJpeg();
[[nodiscard]] std::string_view ReportBackgroundJpeg();

// Writes each picture that the images folder lacks (a file whose name differs only in case
// counts as present); existing pictures, the user's own included, are left alone.
// Returns how many were written. Throws FileWriteError.
int InstallReportImages(const DataPaths& paths);

}  // namespace tavrisk
