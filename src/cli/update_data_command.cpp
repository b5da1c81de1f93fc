// update-data [--url URL]: the data file update without its dialog — the maker's archive of site
// engines downloaded, checked, unpacked and installed into the site and category folders, with
// a progress line on a terminal. It ends with "Data File Update Complete: N sites, M new", or
// with exit code 1 and the word that nothing was installed when a file could not be.

#include <unistd.h>

#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/terminal_text.hpp"
#include "common/cp1252.hpp"
#include "net/curl_http_client.hpp"
#include "update/data_file_update.hpp"

namespace tavrisk::cli {

namespace {
// The dialog's status and bar as one line on a terminal; nothing on a pipe or a file.
class TerminalUpdateView final : public UpdateView {
 public:
  explicit TerminalUpdateView(std::ostream& err) : err_(err), shown_(::isatty(STDERR_FILENO)) {}
  ~TerminalUpdateView() override {
    if (shown_ && !line_.empty()) WriteControl(err_, kEraseLine);
    err_ << std::flush;
  }
  TerminalUpdateView(const TerminalUpdateView&) = delete;
  TerminalUpdateView& operator=(const TerminalUpdateView&) = delete;

  void Status(const std::string& text) override {
    status_ = Cp1252ToUtf8(text);
    Show();
  }
  void Bar(std::int64_t, std::int64_t) override {}
  void Percent(int percent) override {
    percent_ = percent;
    Show();
  }

 private:
  void Show() {
    if (!shown_) return;
    const std::string line =
        status_ + (percent_ > 0 ? " " + std::to_string(percent_) + " %" : std::string());
    if (line == line_) return;
    line_ = line;
    WriteControl(err_, kEraseLine);
    err_ << line << std::flush;
  }

  std::ostream& err_;
  const bool shown_;
  std::string status_;
  int percent_ = 0;
  std::string line_;
};
}  // namespace

int UpdateDataCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                      std::ostream& err) {
  const auto options = ParseNoArgumentOptions("update-data", args, {{"--url", true}}, err);
  if (!options) return kExitUsage;
  TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  Settings settings = opened.ws->Config().Values();
  if (const auto url = options->Value("--url")) settings.UpdateArchiveUrl = Utf8ToCp1252(*url);

  // The update's closing message is the command's result.
  opened.prompter.SendInformationTo(out);
  DataFileUpdate update(opened.ws->Paths(), settings, opened.prompter);
  if (!update.Open()) return kExitFailures;  // the message was shown
  CurlHttpClient http;
  NoPump pump;
  bool installed = false;
  {
    TerminalUpdateView view(err);
    installed = update.Start(http, pump, view);
  }
  if (!installed) {
    if (!opened.prompter.ErrorShown())
      err << "tavrisk-cli: update-data: the server sent no archive; nothing was changed\n";
    return kExitFailures;
  }
  // The update may have replaced the Simtel sites' files: the upload password known at the
  // start goes back into them, as the desktop does after an update.
  return opened.ws->ReloadCatalogue() ? kExitOk : kExitFailures;
}

}  // namespace tavrisk::cli
