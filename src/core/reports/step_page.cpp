#include "reports/step_page.hpp"

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"

namespace tavrisk {

std::string StepPageFileName(std::string_view site, std::string_view kind) {
  return std::string(site) + " _" + std::string(kind) + ".htm";
}

void AppendRunPageHead(PageLines& page, const PageFrame& frame, const Clock& clock,
                       std::string title, std::string heading) {
  const DateTime now = clock.Now();
  AppendPageHead(page, PageHead{std::move(title), std::move(heading), clock.ShortDate(now),
                                clock.LongTime(now), EscapeHtml(frame.application), frame.logoUrl,
                                frame.mainReportUrl});
}

void WriteRunPage(const PageFrame& frame, std::string_view fileName, const PageLines& page) {
  const std::filesystem::path path = frame.runFolder / Cp1252ToUtf8(fileName);
  if (!frame.runFolderUsable) throw FileWriteError(path);
  // A page is what the run saw, written again by the next run: no reason to wait for the disk.
  WriteLines(path, page, NewFileMode::Default, Durability::Replaced);
}

void StepPage::Begin(std::string_view site, std::string_view kind) {
  lines_.clear();
  const std::string heading = StepPageHeading(site, kind);
  AppendRunPageHead(lines_, frame_, *clock_, heading, heading);
}

void StepPage::AddLine(std::string_view text, const std::string& time) {
  lines_.push_back(LogParagraph(time, text));
}

void StepPage::Save(std::string_view site, std::string_view kind, const std::string& httpReply) {
  if (kind == "HTTP") {
    // The site's reply is shown as the text it is: nothing in it reaches the network or
    // moves the page elsewhere.
    if (!httpReply.empty())
      lines_.push_back(std::string(kReplyPreStart) + EscapeHtml(httpReply) + "</pre>");
  }
  lines_.emplace_back(" ");
  AppendPageEnd(lines_, frame_.footerText);

  const std::string fileName = StepPageFileName(site, kind);
  // The site name comes from the site files; one that could leave the run folder is refused.
  if (!IsValidFileStem(site)) throw FileWriteError(frame_.runFolder / Cp1252ToUtf8(fileName));
  WriteRunPage(frame_, fileName, lines_);
}

}  // namespace tavrisk
