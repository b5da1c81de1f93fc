// The report pictures are shipped files ("images/tvsr.jpg", "images/back.jpg"), compiled in
// from the source tree's data folder.

#include "reports/report_images.hpp"

#include <stdexcept>
#include <string>

#include "common/shipped_files.hpp"

namespace tavrisk {

namespace {
std::string_view ShippedPicture(const char* file) {
  const auto bytes = FindShippedFile(std::string("images/") + file);
  // The build compiles the data folder in; a missing picture is a broken build.
  if (!bytes) throw std::logic_error(std::string("picture not compiled in: ") + file);
  return *bytes;
}
}  // namespace

std::string_view ReportLogoJpeg() {
  static const std::string_view logo = ShippedPicture(kReportLogoFile);
  return logo;
}

std::string_view ReportBackgroundJpeg() {
  static const std::string_view background = ShippedPicture(kReportBackgroundFile);
  return background;
}

}  // namespace tavrisk
