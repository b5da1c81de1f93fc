#pragma once
// The lines of the HTML report pages, built from their values. Every line is one text line
// of the page file; leading spaces are part of the page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

using PageLines = std::vector<std::string>;

// The head of every step page and of the log report. Title and heading go in as markup.
struct PageHead {
  std::string title;
  std::string heading;
  std::string date;
  std::string time;
  std::string application;  // markup
  std::string logoUrl;      // already in double quotes
  std::string mainReportUrl;
};

void AppendPageHead(PageLines& page, const PageHead& head);

// The heading (and title) of a step page: "Simtel &mdash; HTTP Log", the site as text.
[[nodiscard]] std::string StepPageHeading(std::string_view site, std::string_view kind);
// The heading of the log report: "Demo Log:", the application as text.
[[nodiscard]] std::string LogReportHeading(std::string_view application);

// The lines an e-mail step page opens each mail with: whom it goes to and its subject, as text.
[[nodiscard]] std::vector<std::string> MailPageLines(std::string_view recipient,
                                                     std::string_view subject);

// Every page carries this policy: nothing on it may run a script, load a plugin or a frame,
// fetch anything from the network or send a form from the local report.
inline constexpr const char* kReportPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "img-src file: data:; style-src 'unsafe-inline' file:; "
    "form-action 'none'; base-uri 'none'\">";

// Opens the site's reply on an HTTP step page: kept as it came, set apart from the log lines,
// long lines wrapped at the page's width.
inline constexpr const char* kReplyPreStart =
    "<pre style=\"white-space: pre-wrap; overflow-wrap: anywhere; background: #F4F4F8; "
    "border: 1px solid #C8C8D8; padding: 6px\">";

// One time-stamped paragraph; the text goes in unchanged, markup included.
[[nodiscard]] std::string LogParagraph(std::string_view time, std::string_view text);
[[nodiscard]] std::string FooterLine(std::string_view footerText);
// The footer line, "</body>" and "</html>".
void AppendPageEnd(PageLines& page, std::string_view footerText);

// A site of the run that failed or was skipped, as the main report lists it.
struct SiteProblem {
  std::string site;
  std::string result;   // "failed" or "skipped"
  std::string reason;   // the step, the host and the error
  std::string pageUrl;  // the step page that shows it; empty when there is none
};

struct MainReport {
  std::string backgroundUrl;  // already in double quotes
  std::string logoUrl;        // already in double quotes
  std::string runDate;
  std::string timeStarted;
  std::string timeCompleted;
  std::string application;  // markup
  std::int32_t successCount = 0;
  std::int32_t failureCount = 0;
  std::string logReportUrl;
  std::string footerText;
  // label, FieldSep, URL: one per saved step page
  std::vector<std::string> entries;
  std::vector<SiteProblem> problems;  // texts as the run and the peers gave them: escaped here
  bool preview = false;               // nothing was sent: the title and the heading say so
  std::string picture = {};           // markup (inline SVG) of the run's results, at the page's top
};

[[nodiscard]] PageLines MainReportPage(const MainReport& report);

}  // namespace tavrisk
