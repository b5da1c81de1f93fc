/*
 * Goes through a fixed table of file names and compiled-in bytes, writing and counting the
 * pictures the images folder lacks.
 */
#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "reports/report_images.hpp"

namespace tavrisk {

int InstallReportImages(const DataPaths& paths) {
  struct Picture {
    const char* name;
    std::string_view bytes;
  };
  const Picture pictures[] = {{kReportLogoFile, ReportLogoJpeg()},
                              {kReportBackgroundFile, ReportBackgroundJpeg()}};
  int written = 0;
  // With one picture present and the other missing, the result is 1.
  for (const auto& picture : pictures)
    if (InstallFileIfMissing(ResolveDataFile(paths.images, picture.name), picture.bytes)) ++written;
  return written;
}

}  // namespace tavrisk
