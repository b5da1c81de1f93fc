#pragma once
// The "Submit" tab: starts a submission run and shows it as it goes — the current site, the
// step statuses, the three lamps, the counters and bars, the transfer list and the run log —
// with Skip and Cancel reaching the run while a transfer waits.

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "gui/busy_cursor.hpp"
#include "gui/qt_host_key_question.hpp"
#include "net/curl_client_factory.hpp"
#include "run/run_view.hpp"
#include "run/submission_run.hpp"
#include "transfer/pump.hpp"

class QLCDNumber;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tavrisk {
class Workspace;
}

namespace tavrisk::gui {

class RunLamp;

class SubmitTab final : public QWidget, public RunView {
  Q_OBJECT
 public:
  SubmitTab(Workspace& workspace, std::unique_ptr<RunDialogs> dialogs, QWidget* parent = nullptr);
  ~SubmitTab() override;

  // Shows the run's figures anew; outside a run they are counted first.
  void Refresh();
  // True while a run (its checks and questions included) is under way on this tab.
  [[nodiscard]] bool Submitting() const { return submitting_; }
  // "View Reports" and "Print Log", which the main window serves, and the run log, whose
  // font the printout takes.
  [[nodiscard]] QPushButton* ViewReportButton() const { return ViewReport; }
  [[nodiscard]] QPushButton* PrintButton() const { return print; }
  [[nodiscard]] QListWidget* RunLog() const { return log; }
  [[nodiscard]] QListWidget* TransferList() const { return ftplist; }
  // The FTP, HTTP and e-mail lamps, which the main window gives their hints.
  [[nodiscard]] std::array<RunLamp*, 3> Lamps() const { return {ftpled, httpled, mailled}; }

  // RunView
  void DisplayChanged(const RunDisplay& display) override;
  void RunLogAdded(const std::string& line) override;
  void RunResultAdded(const std::string& line) override;
  void TransferLogAdded(const std::string& line) override;
  void RunLogCleared() override;
  void TransferLogCleared() override;
  void ShowSitesTab() override;
  void RunEnded() override;

 signals:
  // The run locked or unlocked the window: the main window's menus follow.
  void RunningChanged(bool running);
  // A run was refused for a row of the site list, which the Sites tab is to show.
  void SitesTabWanted();
  // "Save/Submit" has returned: the pages show what the run booked.
  void RunFinished();
  void exitbClick();

 private:
  QWidget* BuildStatus();
  QWidget* BuildButtons();
  QWidget* BuildRunSummary();

  // handlers
  void submitBtnClick();
  void previewBtnClick();
  // The run, or its preview: its checks and questions, then its rows posted by jobs of their
  // own while the window goes on; AdvanceRun takes the run on whenever it has news.
  // retryFailed: only what the last run did not post ("Retry Failed Sites").
  void StartRun(bool preview, bool retryFailed = false);
  void AdvanceRun();
  void EndRun();
  void skipClick();
  void cancelClick();

  void ShowRunning(bool running);
  // After a run: its totals, the sites not posted with their reasons, the way to its report.
  void ShowRunSummary(const RunResult& result);
  void ClearRunSummary();
  void OpenReportClick();
  void RetryFailedClick();
  void ShowSitesInProgress(const std::vector<SiteInProgress>& sites);
  // What the run says is shown at most once per frame: a look that books many rows, or a job
  // saying many things at once, is drawn once. A run starting or ending is shown at once.
  void ShowAtNextFrame();
  void ShowPending();
  void ShowDisplay(const RunDisplay& display);

  Workspace& ws_;
  std::unique_ptr<RunDialogs> dialogs_;
  CurlClientFactory clients_;
  QtHostKeyQuestion hostKeys_{this};  // an SFTP server's new host key, asked of the user
  NoPump noPump_;                     // the run's transfers never wait on this thread
  std::unique_ptr<RunTools> tools_;   // while a run goes
  std::optional<BusyCursor> busy_;
  QTimer* advanceTimer_ = nullptr;  // a look at the run now and then, whatever its news
  QTimer* frameTimer_ = nullptr;    // the next frame that shows what is pending
  QElapsedTimer lastShown_;         // when the pending state was last shown
  std::optional<RunDisplay> pendingDisplay_;
  QStringList pendingRunLog_;
  QStringList pendingTransferLog_;
  bool submitting_ = false;
  bool running_ = false;
  int taskBarPercent_ = -1;  // as last told to the task bar; -1: not shown

  QLabel* currentsite = nullptr;
  QLabel* httpstatus = nullptr;
  QLabel* ftpstatus = nullptr;
  QLabel* mailstatus = nullptr;
  QLabel* httpbytes = nullptr;
  RunLamp* ftpled = nullptr;
  RunLamp* httpled = nullptr;
  RunLamp* mailled = nullptr;
  QLCDNumber* SitesToPostdgt = nullptr;
  QLCDNumber* SitesProcesseddgt = nullptr;
  QProgressBar* PostStatus = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QListWidget* SitesInProgressList = nullptr;
  QWidget* RunSummaryBox = nullptr;
  QLabel* RunSummaryLbl = nullptr;
  QListWidget* NotPostedList = nullptr;
  QPushButton* OpenReportBtn = nullptr;
  QPushButton* RetryFailedBtn = nullptr;
  std::filesystem::path lastReport_;
  QListWidget* ftplist = nullptr;
  QListWidget* log = nullptr;
  QPushButton* submitBtn = nullptr;
  QPushButton* previewBtn = nullptr;
  QPushButton* skip = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ViewReport = nullptr;
  QPushButton* print = nullptr;
  QPushButton* exitb = nullptr;
};

}  // namespace tavrisk::gui
