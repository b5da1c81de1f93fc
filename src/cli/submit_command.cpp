// submit (--app APP | --pad FILE [--file ARCHIVE] [--app APP]) [--yes] [--verbose] [--dry-run]
// [--jobs N] [--json FILE] [--accept-host-key SITE] [--retry-failed]: a whole submission run
// without a display, through the same run as the desktop's "Save/Submit" (or its "Preview", which
// sends nothing), with the terminal as its view.

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "cli/commands.hpp"
#include "cli/host_key_answer.hpp"
#include "cli/open_application.hpp"
#include "cli/pad_release.hpp"
#include "cli/progress_line.hpp"
#include "cli/run_json.hpp"
#include "cli/terminal_prompter.hpp"
#include "cli/terminal_text.hpp"
#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "net/curl_client_factory.hpp"

namespace tavrisk::cli {

namespace {

// The signal that ended the run: SIGINT (Ctrl-C), SIGTERM (a kill, a service stopping) or
// SIGHUP (the terminal closed); 0 while none came.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int signal) {
  if (interrupted == 0) interrupted = signal;
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While the run goes, the ending signals cancel it instead of killing the program, so that its
// bookings and reports are written; before and after, they do what they did.
class EndingSignalsCancel {
 public:
  EndingSignalsCancel() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &action, &previous_[i]);
  }
  ~EndingSignalsCancel() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
  }
  EndingSignalsCancel(const EndingSignalsCancel&) = delete;
  EndingSignalsCancel& operator=(const EndingSignalsCancel&) = delete;

 private:
  struct sigaction previous_[std::size(kEndingSignals)]{};
};

// Ctrl-C (or SIGTERM, SIGHUP) cancels the run as the Cancel button does, and says so at once;
// the bookings and the report are still written.
class InterruptPump final : public Pump {
 public:
  InterruptPump(SubmissionRun& run, std::ostream& err) : run_(run), err_(err) {}
  void RunPending() override {
    if (!interrupted) return;
    if (!said_) {
      said_ = true;
      err_ << "\nCancelling after the current step\u2026\n" << std::flush;
    }
    run_.CancelNow();
  }

 private:
  SubmissionRun& run_;
  std::ostream& err_;
  bool said_ = false;
};

// The run log on standard output as it is written; with verbose the transfer lines too; on
// a terminal a one-line progress on standard error.
// The width of the terminal on standard error; 80 when it does not say.
std::size_t TerminalWidth() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return static_cast<std::size_t>(size.ws_col) - 1;  // the cursor stays on the line
  return 79;
}

class TerminalRunView final : public RunView {
 public:
  TerminalRunView(std::ostream& out, std::ostream& err, bool verbose)
      : out_(out), err_(err), verbose_(verbose), progress_(::isatty(STDERR_FILENO) == 1) {}

  void DisplayChanged(const RunDisplay& display) override {
    if (!progress_ || !display.running || display.currentSite.empty()) return;
    const std::string line = ProgressLine(display, TerminalWidth());
    if (line == shown_) return;
    shown_ = line;
    WriteControl(err_, kEraseLine);
    err_ << line << std::flush;
  }
  void RunLogAdded(const std::string& line) override {
    ClearProgress();
    out_ << Cp1252ToUtf8(line) << "\n" << std::flush;
  }
  void RunResultAdded(const std::string& line) override { RunLogAdded(line); }
  void TransferLogAdded(const std::string& line) override {
    if (!verbose_) return;
    ClearProgress();
    out_ << Cp1252ToUtf8(line) << "\n" << std::flush;
  }
  void RunLogCleared() override {}
  void TransferLogCleared() override {}
  void ShowSitesTab() override {}
  void Done() { ClearProgress(); }

 private:
  void ClearProgress() {
    if (!progress_ || shown_.empty()) return;
    WriteControl(err_, kEraseLine);
    err_ << std::flush;
    shown_.clear();
  }

  std::ostream& out_;
  std::ostream& err_;
  bool verbose_;
  bool progress_;
  std::string shown_;
};

class TerminalRunDialogs final : public RunDialogs {
 public:
  TerminalRunDialogs(std::ostream& err, bool yes, SimtelPasswordRequest& simtel)
      : err_(err), yes_(yes), simtel_(simtel) {}
  bool ConfirmSubmission(const SubmissionFacts& f) override {
    const PostCounters& c = f.counters;
    err_ << "Submission Verification: " << Cp1252ToUtf8(f.application) << " ("
         << Cp1252ToUtf8(f.company) << "): " << c.TotalToPost << " sites, " << c.NewCount
         << " new, " << c.UpdateCount << " update, HTTP " << c.HttpCount << ", FTP " << c.FtpCount
         << " (" << c.FtpZipCount << " with zip), e-mail " << c.EmailCount
         << (f.retry.empty() ? "" : "\n" + Cp1252ToUtf8(f.retry)) << "\n";
    // A preview sends nothing and books nothing: there is nothing to confirm.
    if (!yes_ && !f.preview) {
      err_ << "tavrisk-cli: the submission was not confirmed (give --yes to start it)\n";
      refused_ = true;
    }
    return yes_ || f.preview;
  }
  bool AskForMailSettings() override { return false; }
  // The request and the password need the desktop's dialog: this run leaves Simtel out.
  void AskForSimtelPassword() override {
    err_ << "The Simtel upload password is not set: the Simtel sites are not posted to in this "
            "run (set the password in the desktop program).\n";
    simtel_.Closed({});
  }
  void OpenReport(const std::string& /*fileUrl*/) override {}
  [[nodiscard]] bool Refused() const { return refused_; }

 private:
  std::ostream& err_;
  bool yes_;
  SimtelPasswordRequest& simtel_;
  bool refused_ = false;
};

}  // namespace

int SubmitCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err) {
  const auto options = ParseNoArgumentOptions("submit", args,
                                              {{"--app", true},
                                               {"--pad", true},
                                               {"--file", true},
                                               {"--yes", false},
                                               {"--verbose", false},
                                               {"--dry-run", false},
                                               {"--jobs", true},
                                               {"--json", true},
                                               {"--accept-host-key", true},
                                               {"--retry-failed", false}},
                                              err);
  if (!options) return kExitUsage;
  const std::optional<std::string> pad = options->Value("--pad");
  if (!pad && !options->Has("--app")) {
    err << "tavrisk-cli: submit needs --app APP or --pad FILE\n";
    return kExitUsage;
  }
  if (!pad && options->Has("--file")) {
    err << "tavrisk-cli: submit: --file names the archive of a PAD file's release: it needs "
           "--pad\n";
    return kExitUsage;
  }
  // A release described by a PAD file: the application is imported from it, or updated when
  // it is on the list (APP, else the file's program name), before the run.
  PadStep padStep;
  padStep.mode = options->Has("--app") ? PadStep::Mode::Update : PadStep::Mode::ImportOrUpdate;
  padStep.application = options->Value("--app");
  if (pad && !ArchiveOption(options->Value("--file"), "submit", padStep, err)) return kExitUsage;
  int jobs = 0;  // the setting
  if (const auto text = options->Value("--jobs")) {
    const std::string& value = *text;
    const bool digits = !value.empty() && value.size() <= 2 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    jobs = digits ? std::stoi(value) : 0;
    if (jobs < kMinSimultaneousSites || jobs > kMaxSimultaneousSites) {
      err << "tavrisk-cli: submit: --jobs takes a number from " << kMinSimultaneousSites << " to "
          << kMaxSimultaneousSites << ", not \"" << value << "\"\n";
      return kExitUsage;
    }
  }
  const auto app = options->Value("--app");
  const bool yes = options->Has("--yes");

  // "--json -": the result on standard output, so the log goes to standard error.
  const std::optional<std::string> jsonFile = options->Value("--json");
  const bool jsonOut = jsonFile == "-";
  std::ostream& log = jsonOut ? err : out;
  TerminalPrompter prompter(err, yes);
  prompter.SendAnswersTo(log);
  SystemClock clock;
  int exitCode = kExitOk;
  const auto ws = [&] {
    if (!pad) return OpenApplication(home, prompter, clock, *app, err, exitCode);
    // The PAD file in the publisher's repository is the release: its step needs no --yes.
    prompter.AnswerYes(true);
    PadOutcome outcome = PadOutcome::Imported;
    auto opened = OpenWithPad(home, prompter, clock, *pad, padStep, log, err, exitCode, outcome);
    prompter.AnswerYes(yes);
    static constexpr const char* kOutcomes[] = {"imported", "updated", "unchanged"};
    if (opened)
      log << "Release of " << Cp1252ToUtf8(opened->Profiles().App().NAME) << " from " << *pad
          << " (" << kOutcomes[static_cast<int>(outcome)] << ")\n";
    return opened;
  }();
  if (!ws) return exitCode;
  // A settings file or site list that could not be read was told: a run on the defaults
  // would post to every site of the catalogue.
  if (!ws->Config().LoadProblem().empty() || !ws->SiteList().BuildProblem().empty())
    return kExitFailures;

  // A pipeline's secrets: for this run only, never written.
  for (const auto& [variable, key] : {std::pair{"TAVRISK_PROXY_PASSWORD", "PROXYPASSWORD"},
                                      std::pair{"TAVRISK_SMTP_PASSWORD", "SMTPPassword"}})
    if (const char* secret = std::getenv(variable))
      ws->Config().UsePasswordForThisProcess(key, Utf8ToCp1252(secret));

  // The mail settings come from the settings dialog, which has no place here.
  std::string missing;
  const Settings& settings = ws->Config().Values();
  for (const auto& [key, value] :
       {std::pair{"SMTP", &settings.SMTP}, std::pair{"EMAIL", &settings.EMAIL},
        std::pair{"NAME", &settings.NAME}})
    if (value->empty()) missing += (missing.empty() ? "" : ", ") + std::string(key);
  if (!missing.empty()) {
    err << "tavrisk-cli: settings.dat lacks " << missing
        << " (set them with tavrisk-cli settings set KEY VALUE, or in the desktop program's "
           "settings)\n";
    return kExitUsage;
  }

  TerminalRunView view(log, err, options->Has("--verbose"));
  TerminalRunDialogs dialogs(err, yes, ws->SimtelRequests());
  InterruptPump pump(ws->Run(), err);
  CurlClientFactory clients;
  HostKeyAnswer hostKeys(options->Value("--accept-host-key").value_or(""), err);
  const RunTools tools{view, dialogs, pump,      clients,
                       jobs, {},      &hostKeys, options->Has("--retry-failed")};
  const RunResult result = [&] {
    const EndingSignalsCancel signals;
    return options->Has("--dry-run") ? ws->Run().Preview(tools) : ws->Run().Submit(tools);
  }();
  view.Done();

  if (result.outcome == RunOutcome::NotStarted) return kExitFailures;
  // A run that could not write its main report has none to name (the run log said why).
  if (!result.mainReport.empty()) log << "Report: " << result.mainReport.string() << "\n";
  if (jsonFile) {
    const std::string json =
        RunResultJson(ws->Profiles().App().NAME, result, options->Has("--dry-run"));
    if (jsonOut) {
      out << json << std::flush;
    } else {
      try {
        WriteFileWhole(*jsonFile, json);
      } catch (const std::exception& error) {
        err << "tavrisk-cli: " << error.what() << "\n";
        return kExitFailures;
      }
    }
  }
  // Ended by a signal: the shell's code for a program stopped by it (130 for Ctrl-C).
  if (interrupted) return kExitSignalBase + interrupted;
  return result.outcome == RunOutcome::Completed && result.failures == 0 ? kExitOk : kExitFailures;
}

}  // namespace tavrisk::cli
