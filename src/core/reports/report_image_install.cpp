#include <system_error>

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
  for (const auto& picture : pictures) {
    const auto path = ResolveDataFile(paths.images, picture.name);
    std::error_code error;
    if (std::filesystem::exists(path, error)) continue;
    WriteFileWhole(path, picture.bytes, NewFileMode::Default, Durability::Replaced);
    ++written;
  }
  return written;
}

}  // namespace tavrisk
