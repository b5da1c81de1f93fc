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

// Every line of a page ends in CR LF, also the lines inside a peer's reply or a log line: each
// line break (CR LF, LF or CR) becomes one.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += "\r\n";
  }
  return out;
}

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
    : paths_(std::move(paths)), clock_(clock), source_(source) {}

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
  applicationHtml_ = EscapeHtml(application);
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
  // The pages of one run link each other by their names alone, so a run folder copied
  // elsewhere (kept by a pipeline, mailed) still works; the program opens it by its file URL.
  mainReportLink_ = RelativePageLink(kMainReportName);
  logReportLink_ = RelativePageLink(kLogReportName);

  footerText_ = kReportFooterText;
  finalSubsList_.clear();
}

void ReportWriter::AppendHead(std::vector<std::string>& page, std::string title,
                              std::string heading) const {
  AppendHead(page, std::move(title), std::move(heading), EscapeHtml(source_.ApplicationName()));
}

void ReportWriter::AppendHead(std::vector<std::string>& page, std::string title,
                              std::string heading, std::string applicationHtml) const {
  const DateTime now = clock_.Now();
  AppendPageHead(
      page, PageHead{std::move(title), std::move(heading), clock_.ShortDate(now),
                     clock_.LongTime(now), std::move(applicationHtml), logoUrl_, mainReportLink_});
}

std::vector<std::string> ReportWriter::StepPageHead(std::string_view site,
                                                    std::string_view kind) const {
  std::vector<std::string> page;
  const std::string heading = StepPageHeading(site, kind);
  AppendHead(page, heading, heading, applicationHtml_);
  return page;
}

std::string ReportWriter::WriteStepPage(std::string_view kind, std::string_view site,
                                        std::vector<std::string> page,
                                        std::string_view reply) const {
  // The site's reply is shown as the text it is: nothing in it reaches the network or moves
  // the page elsewhere.
  if (kind == "HTTP" && !reply.empty())
    page.push_back(std::string(kReplyPreStart) + EscapeHtml(reply) + "</pre>");
  page.emplace_back(" ");
  AppendPageEnd(page, footerText_);

  const std::string fileName = std::string(site) + " _" + std::string(kind) + ".htm";
  // The site name comes from the site files; one that could leave the run folder is refused.
  if (!IsValidFileStem(site)) throw FileWriteError(runFolder_ / Cp1252ToUtf8(fileName));
  WritePage(fileName, page);
  return std::string(site) + " " + Capitals(kind) + FieldSep +
         RelativePageLink(Cp1252ToUtf8(fileName));
}

std::string ReportWriter::StepPageUrl(std::string_view kind, std::string_view site) const {
  if (kind.empty()) return {};
  const std::string label = std::string(site) + " " + Capitals(kind) + FieldSep;
  for (const std::string& entry : finalSubsList_)
    if (entry.rfind(label, 0) == 0) return entry.substr(label.size());
  return {};
}

void ReportWriter::WriteMainReport(std::vector<SiteProblem> problems, std::string picture) {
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
  report.logReportUrl = logReportLink_;
  report.footerText = footerText_;
  report.entries = finalSubsList_;
  report.problems = std::move(problems);
  report.preview = preview_;
  report.picture = std::move(picture);
  WritePage(kMainReportName, MainReportPage(report));
}

void ReportWriter::WriteLogReport() {
  const std::string application = source_.ApplicationName();
  std::vector<std::string> page;
  AppendHead(page, EscapeHtml(application) + " Log File", LogReportHeading(application));
  // The run log is text, peers' replies among it: shown as text. Each line carries the time
  // the page is written, read once for the page's hundreds of lines.
  const std::string written = CurrentTime();
  for (const auto& line : source_.RunLog()) page.push_back(LogParagraph(written, EscapeHtml(line)));
  AppendPageEnd(page, footerText_);
  WritePage(kLogReportName, page);
}

void ReportWriter::WritePage(std::string_view fileName,
                             const std::vector<std::string>& page) const {
  const fs::path path = runFolder_ / Cp1252ToUtf8(fileName);
  if (!runFolderUsable_) throw FileWriteError(path);
  // A page is what the run saw, written again by the next run: no reason to wait for the disk.
  // The run's folder is new, so a page's name is free, unless a site is on both lists.
  const std::string bytes = WithCrLf(JoinLines(page));
  if (WriteNewFile(path, bytes)) return;
  WriteFileWhole(path, bytes, NewFileMode::Default, Durability::Replaced);
}

}  // namespace tavrisk
