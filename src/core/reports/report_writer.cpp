#include "reports/report_writer.hpp"

#include <cctype>
#include <system_error>

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "engines/site_row.hpp"
#include "reports/file_url.hpp"
#include "reports/report_images.hpp"
#include "reports/report_pages.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kMainReportName = "MainReport.htm";
constexpr const char* kLogReportName = "LogReport.htm";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

ReportWriter::ReportWriter(DataPaths paths, const Clock& clock, const ReportSource& source)
    : paths_(std::move(paths)), clock_(clock), source_(source), page_(PageFrame{}, clock) {}

std::string ReportWriter::CurrentTime() const {
  return clock_.LongTime(clock_.Now());
}

void ReportWriter::BeginReport(bool preview) {
  preview_ = preview;
  const DateTime now = clock_.Now();
  runDate_ = clock_.ShortDate(now);
  timeStarted_ = clock_.LongTime(now);
  timeCompleted_ = timeStarted_;
  successCount_ = 0;
  failureCount_ = 0;

  logoUrl_ = Quoted(MakeFileUrl(ResolveDataFile(paths_.images, kReportLogoFile)));
  backgroundUrl_ = Quoted(MakeFileUrl(ResolveDataFile(paths_.images, kReportBackgroundFile)));

  // The application name becomes a folder name; one that could reach outside the reports
  // folder makes no folder, and every page write of the run then fails.
  const std::string application = source_.ApplicationName();
  runFolderUsable_ = IsValidFileStem(application);
  appReportFolder_ = paths_.reports / Cp1252ToUtf8(application);
  runFolder_ = appReportFolder_ / (RunFolderName(now) + (preview ? " Preview" : ""));
  if (runFolderUsable_) {
    std::error_code ignored;  // a failure shows up at the first write
    fs::create_directory(appReportFolder_, ignored);
    fs::create_directory(runFolder_, ignored);
  }

  mainReportFile_ = runFolder_ / kMainReportName;
  mainReportUrl_ = MakeFileUrl(mainReportFile_);
  logReportFile_ = runFolder_ / kLogReportName;
  logReportUrl_ = MakeFileUrl(logReportFile_);

  footerText_ = kReportFooterText;
  finalSubsList_.clear();
}

PageFrame ReportWriter::Frame() const {
  return {runFolder_, runFolderUsable_, source_.ApplicationName(),
          logoUrl_,   mainReportUrl_,   footerText_};
}

void ReportWriter::BeginStepPage(std::string_view kind) {
  page_ = StepPage(Frame(), clock_);
  page_.Begin(currentSite_, kind);
}

void ReportWriter::AddLogLine(std::string_view text) {
  page_.AddLine(text, CurrentTime());
}

void ReportWriter::AddLogLine(std::string_view text, const std::string& time) {
  page_.AddLine(text, time);
}

void ReportWriter::SaveSiteResponse(std::string_view kind, std::string_view site) {
  page_.Save(site, kind, kind == "HTTP" ? source_.HttpReply() : std::string());
  NoteStepPage(kind, site);
}

void ReportWriter::NoteStepPage(std::string_view kind, std::string_view site) {
  const std::string fileName = StepPageFileName(site, kind);
  finalSubsList_.push_back(std::string(site) + " " + Capitals(kind) + FieldSep +
                           MakeFileUrl(runFolder_ / Cp1252ToUtf8(fileName)));
}

std::string ReportWriter::StepPageUrl(std::string_view kind, std::string_view site) const {
  if (kind.empty()) return {};
  const std::string label = std::string(site) + " " + Capitals(kind) + FieldSep;
  for (const std::string& entry : finalSubsList_)
    if (entry.rfind(label, 0) == 0) return entry.substr(label.size());
  return {};
}

void ReportWriter::WriteMainReport(std::vector<SiteProblem> problems) {
  timeCompleted_ = CurrentTime();
  WriteLogReport();

  MainReport report;
  report.backgroundUrl = backgroundUrl_;
  report.logoUrl = logoUrl_;
  report.runDate = runDate_;
  report.timeStarted = timeStarted_;
  report.timeCompleted = timeCompleted_;
  report.application = EscapeHtml(source_.ApplicationName());
  report.successCount = successCount_;
  report.failureCount = failureCount_;
  report.logReportUrl = logReportUrl_;
  report.footerText = footerText_;
  report.entries = finalSubsList_;
  report.problems = std::move(problems);
  report.preview = preview_;
  WriteRunPage(Frame(), kMainReportName, MainReportPage(report));
}

void ReportWriter::WriteLogReport() {
  const std::string application = source_.ApplicationName();
  std::vector<std::string> page;
  AppendRunPageHead(page, Frame(), clock_, EscapeHtml(application) + " Log File",
                    LogReportHeading(application));
  // The run log is text, peers' replies among it: shown as text.
  for (const auto& line : source_.RunLog())
    page.push_back(LogParagraph(CurrentTime(), EscapeHtml(line)));
  AppendPageEnd(page, footerText_);
  WriteRunPage(Frame(), kLogReportName, page);
}

}  // namespace tavrisk
