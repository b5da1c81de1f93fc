#pragma once
// One step page of a site ("HTTP", "FTP", "EMAIL"): begun, its time-stamped paragraphs added,
// then written whole as "<site> _<kind>.htm" in the run's folder. A page carries what it
// needs of the run's report (its frame, from ReportWriter once the report has begun).

#include <filesystem>
#include <string>
#include <string_view>

#include "common/clock.hpp"
#include "reports/report_pages.hpp"

namespace tavrisk {

// What every page of a run shares: its folder, the application, the logo, the link back to
// the main report and the footer.
struct PageFrame {
  std::filesystem::path runFolder;
  bool runFolderUsable = false;  // false: every write of the run fails
  std::string application;
  std::string logoUrl;  // already in double quotes
  std::string mainReportUrl;
  std::string footerText;
};

// "<site> _<kind>.htm", in the data code page.
[[nodiscard]] std::string StepPageFileName(std::string_view site, std::string_view kind);
// The head of a page of the run: the title, the heading, the date and time now.
void AppendRunPageHead(PageLines& page, const PageFrame& frame, const Clock& clock,
                       std::string title, std::string heading);
// Writes the page into the run's folder (without waiting for the disk). Throws
// FileWriteError, also when the run has no usable folder.
void WriteRunPage(const PageFrame& frame, std::string_view fileName, const PageLines& page);

class StepPage {
 public:
  StepPage(PageFrame frame, const Clock& clock) : frame_(std::move(frame)), clock_(&clock) {}

  // Empties the page and starts it with the head of the site's step.
  void Begin(std::string_view site, std::string_view kind);
  // One paragraph; the text may carry HTML and is not escaped.
  void AddLine(std::string_view text, const std::string& time);
  // Ends the page (the site's reply, shown as text, on an "HTTP" page) and writes it. Throws
  // FileWriteError; a site name that could leave the run's folder writes nothing.
  void Save(std::string_view site, std::string_view kind, const std::string& httpReply);

  [[nodiscard]] const PageLines& Lines() const { return lines_; }
  [[nodiscard]] const PageFrame& Frame() const { return frame_; }

 private:
  PageFrame frame_;
  const Clock* clock_;
  PageLines lines_;
};

}  // namespace tavrisk
