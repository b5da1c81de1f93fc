#pragma once
// The report writer: during a submission run it builds one HTML page per step performed at a
// site, and at the end the log report and the main report that links them all. Pages live in
// reports/<application>/<run folder>/ and are built in memory, then written whole.
//
// The run calls, per run: BeginReport; per step a site's job performs, on the job's thread:
// StepPageHead, then WriteStepPage, whose entry the run lists (ListStepPage) in list order;
// per site CountSuccess or CountFailure; at the end WriteMainReport.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.hpp"
#include "common/data_paths.hpp"
#include "reports/report_pages.hpp"
#include "reports/report_source.hpp"

namespace tavrisk {

// The notice at the foot of every page.
inline constexpr const char* kReportFooterText =
    "Report written by Tavrisk - keep it as the record of this submission run.";

class ReportWriter {
 public:
  // The clock and the source must outlive the writer.
  ReportWriter(DataPaths paths, const Clock& clock, const ReportSource& source);

  // Starts a run: stamps date and time, makes the run folder, empties the list of pages
  // and zeroes the counters. A folder that cannot be made shows up at the first write. A
  // preview's folder name ends in " Preview" and its main page says so.
  void BeginReport(bool preview = false);
  // A step page ("FTP", "HTTP" or "EMAIL"), built by a site's job on a thread of its own between
  // BeginReport and WriteMainReport: its head when the step begins; then, after the job's
  // time-stamped paragraphs (LogParagraph), the page ended (with the reply for "HTTP") and
  // written as "<site> _<kind>.htm", giving its entry for ListStepPage. Neither changes the
  // writer. WriteStepPage throws FileWriteError.
  [[nodiscard]] std::vector<std::string> StepPageHead(std::string_view site,
                                                      std::string_view kind) const;
  [[nodiscard]] std::string WriteStepPage(std::string_view kind, std::string_view site,
                                          std::vector<std::string> page,
                                          std::string_view reply) const;
  void ListStepPage(std::string entry) { finalSubsList_.push_back(std::move(entry)); }
  // Writes "LogReport.htm", then "MainReport.htm" with the sites that failed or were skipped.
  // Throws FileWriteError.
  // picture: markup at the page's top (the run's results drawn), or none.
  void WriteMainReport(std::vector<SiteProblem> problems = {}, std::string picture = {});
  // The URL of the step page saved for the site, or "" when none was.
  [[nodiscard]] std::string StepPageUrl(std::string_view kind, std::string_view site) const;
  void WriteLogReport();

  // How the sites went.
  void CountSuccess() { ++successCount_; }
  void CountFailure() { ++failureCount_; }
  [[nodiscard]] std::int32_t SuccessCount() const { return successCount_; }
  [[nodiscard]] std::int32_t FailureCount() const { return failureCount_; }

  // Label (site, blank, kind), FieldSep, file URL: one entry per saved step page.
  [[nodiscard]] const std::vector<std::string>& FinalSubsList() const { return finalSubsList_; }
  [[nodiscard]] const std::filesystem::path& AppReportFolder() const { return appReportFolder_; }
  [[nodiscard]] const std::filesystem::path& RunFolder() const { return runFolder_; }
  [[nodiscard]] const std::filesystem::path& MainReportFile() const { return mainReportFile_; }
  [[nodiscard]] const std::string& MainReportUrl() const { return mainReportUrl_; }
  [[nodiscard]] const std::filesystem::path& LogReportFile() const { return logReportFile_; }
  [[nodiscard]] const std::string& LogReportUrl() const { return logReportUrl_; }
  [[nodiscard]] const std::string& LogoUrl() const { return logoUrl_; }
  [[nodiscard]] const std::string& BackgroundUrl() const { return backgroundUrl_; }
  [[nodiscard]] const std::string& FooterText() const { return footerText_; }
  [[nodiscard]] const std::string& RunDate() const { return runDate_; }
  [[nodiscard]] const std::string& TimeStarted() const { return timeStarted_; }
  [[nodiscard]] const std::string& TimeCompleted() const { return timeCompleted_; }

 private:
  [[nodiscard]] std::string CurrentTime() const;
  void AppendHead(std::vector<std::string>& page, std::string title, std::string heading) const;
  void AppendHead(std::vector<std::string>& page, std::string title, std::string heading,
                  std::string applicationHtml) const;
  // Writes into the run folder; throws FileWriteError when no usable run folder was begun.
  void WritePage(std::string_view fileName, const std::vector<std::string>& page) const;

  DataPaths paths_;
  const Clock& clock_;
  const ReportSource& source_;

  bool preview_ = false;
  std::int32_t successCount_ = 0;
  std::int32_t failureCount_ = 0;
  std::vector<std::string> finalSubsList_;
  std::filesystem::path appReportFolder_;
  std::filesystem::path runFolder_;
  bool runFolderUsable_ = false;
  std::filesystem::path mainReportFile_;
  std::string mainReportUrl_;
  std::filesystem::path logReportFile_;
  std::string logReportUrl_;
  std::string mainReportLink_;  // as the run's own pages link them
  std::string logReportLink_;
  std::string logoUrl_;
  std::string backgroundUrl_;
  std::string footerText_;
  std::string applicationHtml_;  // as the run began: what its step pages show
  std::string runDate_;
  std::string timeStarted_;
  std::string timeCompleted_;
};

}  // namespace tavrisk
