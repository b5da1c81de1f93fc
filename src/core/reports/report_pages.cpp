/*
 * Builds the HTML report pages as lists of text lines in memory; nothing here touches the disk. A
 * step page or the log report starts with AppendPageHead, takes its paragraphs from LogParagraph
 * and is closed by AppendPageEnd, in that order, because the head leaves the body open.
 * MainReportPage builds its whole page itself, from its own head to the closing tags. The
 * functions share no state: what they know comes in as arguments. Some values are escaped here and
 * others go in as ready markup, so check which applies before passing new text.
 */
#include "reports/report_pages.hpp"

#include <initializer_list>

#include "common/text_utils.hpp"
#include "engines/site_row.hpp"

namespace tavrisk {

namespace {

// Joins the parts in order with nothing between them. The parts are views, so what they point to
// must live until the call returns; temporaries written inside the braces do.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const auto part : parts) out += part;
  return out;
}

// The empty cells repeat the 20, 25 and 55 percent widths of the detail rows, so the row adds
// space without changing the table's three columns.
void AppendSpacerRow(PageLines& page) {
  page.insert(page.end(), {"  <tr>", "    <td width=\"20%\"></td>", "    <td width=\"25%\"></td>",
                           "    <td width=\"55%\"></td>", "  </tr>"});
}

// One row of the "Submission Detail" block: an empty cell, the label cell (one or two
// lines), the value cell with its own lead.
void AppendDetailRow(PageLines& page, std::initializer_list<std::string_view> label,
                     std::string_view valueLead, std::string_view value) {
  page.emplace_back("  <tr>");
  page.emplace_back("    <td width=\"20%\"></td>");
  // Each label piece becomes a page line of its own. A two-piece label therefore opens its cell in
  // the first piece and must close it in the second.
  for (const auto line : label) page.emplace_back(line);
  page.push_back(Cat({valueLead, "<td width=\"55%\"><small><font face=\"Arial\">", value,
                      "</font></small></td>"}));
  page.emplace_back("  </tr>");
}

// Gives a complete label cell on one line. The text goes in as markup, so it must be a literal or
// already escaped.
std::string Label(std::string_view text) {
  return Cat(
      {"    <td width=\"25%\" align=\"right\"><font face=\"Arial\" "
       "color=\"#000080\"><small>",
       text, "</small></font></td>"});
}

}  // namespace

// The values of the head go in unescaped. The logo URL brings its own quotes, so its src attribute
// adds none, while the main report URL is quoted here; quoting both the same way would break one
// of the two attributes.
void AppendPageHead(PageLines& page, const PageHead& head) {
  page.insert(
      page.end(),
      {"<html>", "<head>", kReportPolicy, Cat({"<title>", head.title, " </title>"}), "</head>",
       // Lines that do not run into the window's edge.
       "<body leftmargin=\"0\" bgcolor=\"#FFFFFF\" style=\"margin: 8px 16px\">",
       Cat({"<p><img src=", head.logoUrl, " alt=\".jpg\" WIDTH=\"180\" HEIGHT=\"60\"></p>"}),
       "<table border=\"0\" cellpadding=\"2\" width=\"100%\" cellspacing=\"0\">", "  <tr>",
       Cat({"    <td width=\"100%\" bgcolor=\"#000080\" colspan=\"2\"><p align=\"right\"><font "
            "face=\"Arial\" color=\"#FFFFFF\"><strong>",
            head.heading, "</strong></font></td>"}),
       "  </tr>", "  <tr>",
       "    <td width=\"50%\" align=\"right\"><font face=\"Arial\" "
       "color=\"#000080\"><small>Date:</small></font></td>",
       Cat({"    <td width=\"50%\"><small><font face=\"Arial\">", head.date,
            "</font></small></td>"}),
       "  </tr>", "  <tr>",
       "    <td width=\"50%\" align=\"right\"><font face=\"Arial\" "
       "color=\"#000080\"><small>Time:</small></font></td>",
       Cat({"    <td width=\"50%\"><small><font face=\"Arial\">", head.time,
            "</font></small></td>"}),
       "  </tr>", "  <tr>",
       "    <td width=\"50%\" align=\"right\"><font face=\"Arial\" "
       "color=\"#000080\"><small>Application:</small></font></td>",
       Cat({"    <td width=\"50%\"><small><font face=\"Arial\">", head.application,
            "</font></small></td>"}),
       "  </tr>", "  <tr>",
       Cat({"    <td width=\"100%\" colspan=\"2\" bgcolor=\"#000080\"><p align=\"right\"><a "
            "href=\"",
            head.mainReportUrl, "\"><font face=\"Arial\" color=\"#FFFFFF\"><strong>&lt;&lt;"}),
       "Back to Main</strong></font></a></td>", "  </tr>", "</table>"});
}

// Only the site is escaped; the kind goes in as it is. The result is markup that ReportWriter uses
// for both title and heading, so escaping it again would show "&mdash;" literally.
std::string StepPageHeading(std::string_view site, std::string_view kind) {
  return Cat({EscapeHtml(site), " &mdash; ", kind, " Log"});
}

std::string LogReportHeading(std::string_view application) {
  return Cat({EscapeHtml(application), " Log:"});
}

// A recipient such as "Ann <ann>" would lose its bracketed part as an unknown tag if it were not
// escaped. The bold labels make each line markup, which must not be escaped again.
std::vector<std::string> MailPageLines(std::string_view recipient, std::string_view subject) {
  return {Cat({"<b>To:</b> ", EscapeHtml(recipient)}),
          Cat({"<b>Subject:</b> ", EscapeHtml(subject)})};
}

// A caller with plain text escapes it first, as WriteLogReport does with each line of the run log.
std::string LogParagraph(std::string_view time, std::string_view text) {
  return Cat({"<p><small><font face=\"Arial\">[", time, "] - ", text, "</font></small></p>"});
}

std::string FooterLine(std::string_view footerText) {
  return Cat(
      {"<p><small><font face=\"Arial\" color=\"#400080\">", footerText, "</font></small></p>"});
}

// Nothing may be appended after this, since it closes the body and html elements that
// AppendPageHead opened.
void AppendPageEnd(PageLines& page, std::string_view footerText) {
  page.push_back(FooterLine(footerText));
  page.emplace_back("</body>");
  page.emplace_back("</html>");
}

namespace {
// The sites that failed or were skipped, each with its reason and a link to its step page.
void AppendProblems(PageLines& page, const std::vector<SiteProblem>& problems) {
  // A run without problems gets neither the heading nor the spacer row below it.
  if (problems.empty()) return;
  page.insert(page.end(), {"  <tr>",
                           "    <td width=\"100%\" colspan=\"3\" bgcolor=\"#000080\"><p "
                           "align=\"right\"><strong><font face=\"Arial\" color=\"#FFFFFF\">"
                           "Failed and Skipped Sites:</font></strong></td>",
                           "  </tr>", "  <tr>", "    <td width=\"20%\"></td>",
                           "    <td width=\"80%\" colspan=\"2\"><ul>"});
  for (const SiteProblem& problem : problems) {
    const std::string site = EscapeHtml(problem.site);
    // A site with no page is shown as plain text, because a link with an empty address would lead
    // back to the report itself.
    const std::string name = problem.pageUrl.empty()
                                 ? site
                                 : Cat({"<a href=\"", EscapeHtml(problem.pageUrl),
                                        "\"><font color=\"#0000FF\"><u>", site, "</u></font></a>"});
    page.push_back(Cat({"      <li><small><font face=\"Arial\">", name, " - ", problem.result, ": ",
                        EscapeHtml(problem.reason), "</font></small></li>"}));
  }
  page.insert(page.end(), {"    </ul>", "    </td>", "  </tr>"});
  AppendSpacerRow(page);
}

// How the step behind a saved page went, shown after its link. A failed or skipped site names
// the page of the step that stopped it; every other page is of a step that went through.
std::string StepResult(std::string_view url, const std::vector<SiteProblem>& problems,
                       bool preview) {
  // The first problem with this URL decides the result. The comparison is exact, so pageUrl must
  // have the form the entry holds, as StepPageUrl returns it. Problems without a page are passed
  // over; otherwise one would match an entry that has no URL.
  for (const SiteProblem& problem : problems) {
    if (problem.pageUrl.empty() || problem.pageUrl != url) continue;
    // Any result other than "failed" gets the second colour, the one used for skipped sites.
    const bool failed = problem.result == "failed";
    return Cat({"<small><font face=\"Arial\"> &mdash; <font color=\"",
                failed ? "#B00000" : "#A05000", "\"><b>", EscapeHtml(problem.result),
                "</b></font>: ", EscapeHtml(problem.reason), "</font></small>"});
  }
  // No problem names this page, so its step went through. If a site's HTTP page is named by a
  // failure and its FTP page is not, the HTTP link shows the failure and the FTP link shows OK.
  return Cat({"<small><font face=\"Arial\"> &mdash; <font color=\"#006000\"><b>OK</b></font>",
              preview ? " (nothing was sent)" : "", "</font></small>"});
}
}  // namespace

// Dates, application, picture and footer go in as markup, while the texts of the problems and the
// entry labels are escaped on the way.
PageLines MainReportPage(const MainReport& r) {
  PageLines page = {
      "<html>",
      "<head>",
      kReportPolicy,
      r.preview ? "<title>Preview - Submission Report</title>" : "<title>Submission Report</title>",
      "</head>",
      Cat({"<body topmargin=\"0\" leftmargin=\"0\" background=", r.backgroundUrl, ">"}),
      "<blockquote>",
      "  <p><br>",
      Cat({"<img src=", r.logoUrl, " alt=\".jpg\" WIDTH=\"180\" HEIGHT=\"60\"></p>"}),
      r.picture.empty() ? std::string() : Cat({"  <p>", r.picture, "</p>"}),
      "</blockquote>",
      "<table border=\"0\" cellpadding=\"2\" width=\"100%\" cellspacing=\"0\">",
      "  <tr>",
      Cat({"    <td width=\"100%\" bgcolor=\"#000080\" colspan=\"3\"><p align=\"right\"><font "
           "face=\"Arial\" color=\"#FFFFFF\"><strong>",
           r.preview ? "Preview - nothing was sent" : "Submission Detail",
           "</strong></font></td>"}),
      "  </tr>",
  };

  // This removes every empty string in the page, not just the picture's, so it runs while the page
  // holds only its head. A blank line wanted further down is written as a single space.
  std::erase(page, std::string());  // no picture: no line for it
  const std::string successes = std::to_string(r.successCount);
  const std::string failures = std::to_string(r.failureCount);
  // Opens a label cell that the second label piece closes, for the two count rows whose label
  // takes two lines.
  const std::string twoLineLabelStart =
      "    <td width=\"25%\" align=\"right\"><font face=\"Arial\" color=\"#000080\">";
  AppendDetailRow(page, {Label("Date:")}, "", r.runDate);
  AppendDetailRow(page, {Label("Time Started:")}, "    ", r.timeStarted);
  AppendDetailRow(page, {Label("Time Completed:")}, "     ", r.timeCompleted);
  AppendDetailRow(page, {Label("Application:")}, "    ", r.application);
  AppendDetailRow(page,
                  {twoLineLabelStart, "<small># of Successful Submissions</small></font></td>"},
                  "    ", successes);
  AppendDetailRow(page, {twoLineLabelStart, "<small># of Failed Submissions</small></font></td>"},
                  "    ", failures);
  AppendSpacerRow(page);
  AppendProblems(page, r.problems);

  page.insert(page.end(),
              {"  <tr>",
               "    <td width=\"100%\" colspan=\"3\" bgcolor=\"#000080\"><p align=\"right\"><font "
               "face=\"Arial\" color=\"#FFFFFF\"><strong>Submission Log</strong></font></td>",
               "  </tr>", "  <tr>", "    <td width=\"20%\"></td>",
               "    <td width=\"80%\" colspan=\"2\"><ul>",
               Cat({"      <li><a href=\"", r.logReportUrl,
                    "\"><small><font face=\"Arial\" color=\"#0000FF\"><u>View Submission "
                    "Log</u></font></small></a></li>"}),
               "    </ul>", "    </td>", "  </tr>"});
  AppendSpacerRow(page);

  page.insert(page.end(), {"  <tr>",
                           "    <td width=\"100%\" colspan=\"3\" bgcolor=\"#000080\"><p "
                           "align=\"right\"><strong><font face=\"Arial\" color=\"#FFFFFF\">Site "
                           "Responses:</font></strong></td>",
                           "  </tr>"});
  for (const auto& entry : r.entries) {
    // Splits at the first separator. In an entry labelled "Simtel HTTP" it stands at index 11, so
    // the label is the first 11 characters and the URL starts at index 12. Without a separator the
    // whole entry is the label and the URL is empty. Both views point into the entry, which stays
    // unchanged during the loop.
    const auto sep = entry.find(FieldSep);
    const std::string_view label = std::string_view(entry).substr(0, sep);
    const std::string_view url =
        sep == std::string::npos ? std::string_view() : std::string_view(entry).substr(sep + 1);
    page.insert(
        page.end(),
        // One line each, so that the responses of many sites stay one list to read.
        {"  <tr>", "    <td width=\"20%\"></td>",
         "    <td width=\"80%\" colspan=\"2\"><ul style=\"margin-top: 0; margin-bottom: 0\">",
         // The label holds the site's name, text from the site files.
         Cat({"       <li><a href=\"", url, "\"><font face=\"Arial\" color=\"#0000FF\"><u><small>",
              EscapeHtml(label), "</small></u></font></a>", StepResult(url, r.problems, r.preview),
              "</li>"}),
         "    </ul>", "    </td>", "  </tr>"});
  }

  // The footer goes inside the last table cell, so the closing tags are written here instead of
  // through AppendPageEnd, which would put the footer between an open table and the end of the
  // body.
  page.insert(page.end(),
              {"  <tr>", "    <td width=\"20%\"></td>",
               "    <td width=\"80%\" colspan=\"2\"><small><font face=\"Arial\" "
               "color=\"#400080\"><small>*E-Mail Note: ",
               "    that a successful e-mail only means that the e-mail was sent. However there "
               "are many",
               "    circumstances that can cause the mail not to be delivered which are beyond "
               "the control of",
               "    Tavrisk.</small></font></small>", " ", FooterLine(r.footerText), "</td>",
               "  </tr>", "</table>", "</body>", "</html>"});
  // The lines carry no line ends; ReportWriter joins them and makes every break CR LF when it
  // writes the file.
  return page;
}

}  // namespace tavrisk
