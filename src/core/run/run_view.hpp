#pragma once
// What a submission run shows while it goes: the Submit tab's labels, lamps and counters as
// one snapshot, and the lines of the run log and the transfer list as they are written.

#include <cstdint>
#include <string>
#include <vector>

#include "common/user_text.hpp"
#include "sitelist/post_counters.hpp"

namespace tavrisk {

enum class LampState { Off, On, Blinking };

// A site in progress while several are posted at once.
struct SiteInProgress {
  std::string site;
  std::string step;  // "FTP", "HTTP", "EMAIL", or empty before the first
  std::uint64_t bytes = 0;

  friend bool operator==(const SiteInProgress&, const SiteInProgress&) = default;
};

struct RunDisplay {
  std::string currentSite;  // "Current:"
  std::string httpStatus = UserText("Idle");
  std::string ftpStatus = UserText("Idle");
  std::string mailStatus = UserText("Idle");
  std::string httpBytes;           // "HTTP Bytes:"
  std::string currentStep;         // the current site's step in progress: "FTP", "HTTP", "EMAIL"
  std::uint64_t currentBytes = 0;  // moved by that step's transfer so far
  LampState ftpLamp = LampState::Off;
  LampState httpLamp = LampState::Off;
  LampState mailLamp = LampState::Off;
  int sitesToPost = 0;      // "Total To Post:"
  int sitesProcessed = 0;   // "Total Processed:"
  int progressMaximum = 0;  // "Total Progress:"
  int progressPosition = 0;
  int mailProgress = 0;  // percent of the mail being sent
  bool running = false;  // between locking for the run and unlocking after it
  // With several sites at once, each in progress, oldest first; empty in a serial run.
  std::vector<SiteInProgress> sitesInProgress;

  friend bool operator==(const RunDisplay&, const RunDisplay&) = default;
};

class RunView {
 public:
  virtual ~RunView() = default;
  virtual void DisplayChanged(const RunDisplay& display) = 0;
  // A line was added to the run log ("Log:") or to the transfer list.
  virtual void RunLogAdded(const std::string& line) = 0;
  virtual void TransferLogAdded(const std::string& line) = 0;
  // At the end of a run, after its log: one line per row marked to post ("posted  SITE",
  // "failed  SITE: REASON", ...), then the totals. They close the run log as well.
  virtual void RunResultAdded(const std::string& line) = 0;
  virtual void RunLogCleared() = 0;
  virtual void TransferLogCleared() = 0;
  // A row stops the run before it starts (a category not set, nothing to post): the Sites
  // tab is shown with that row selected.
  virtual void ShowSitesTab() = 0;
  // The run is over and its result final (SubmissionRun::LastResult); its last questions
  // (a stop, "View Report?") come after this.
  virtual void RunEnded() {}
};

// The facts the verification dialog shows before a run.
struct SubmissionFacts {
  std::string application;
  std::string company;
  PostCounters counters;
  bool preview = false;  // a preview is confirmed as one: nothing will be sent
  // A retry of the last run: which sites it posts and why, as one line; else empty.
  std::string retry = {};
};

// The dialogs a run opens.
class RunDialogs {
 public:
  virtual ~RunDialogs() = default;
  // "Submission Verification": true for "Start Submission".
  [[nodiscard]] virtual bool ConfirmSubmission(const SubmissionFacts& facts) = 0;
  // The mail server, sender address or sender name is missing: the settings dialog. False
  // when the user gave up (the run does not start).
  [[nodiscard]] virtual bool AskForMailSettings() = 0;
  // The Simtel upload password is needed and unknown.
  virtual void AskForSimtelPassword() = 0;
  // "View Report?" was answered Yes: the main report in the web browser.
  virtual void OpenReport(const std::string& fileUrl) = 0;
};

}  // namespace tavrisk
