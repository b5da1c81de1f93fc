#include "gui/submit_tab.hpp"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

#include "app/workspace.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/desktop_notice.hpp"
#include "gui/qt_text.hpp"
#include "gui/run_lamp.hpp"
#include "reports/file_url.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
constexpr int kCounterDigits = 3;
// How often the window looks at a run besides the news its jobs send.
constexpr std::chrono::milliseconds kLookInterval{100};
constexpr int kMailPercent = 100;

QLabel* NewStatus(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // site names and replies are no markup
  label->setMinimumWidth(240);
  return label;
}

QLCDNumber* NewCounter(const char* name, QWidget* parent) {
  auto* counter = new QLCDNumber(kCounterDigits, parent);
  counter->setObjectName(name);
  counter->setSegmentStyle(QLCDNumber::Flat);
  counter->setMinimumSize(60, 28);
  return counter;
}

QListWidget* NewList(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setUniformItemSizes(true);  // long runs: no measuring of every line
  return list;
}

QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The lines that came since the last frame, added at once.
void AddLines(QListWidget* list, QStringList& lines) {
  if (lines.isEmpty()) return;
  list->addItems(lines);
  lines.clear();
  list->scrollToBottom();
}

// One frame of a 60 Hz screen.
constexpr int kFrameMilliseconds = 16;
}  // namespace

SubmitTab::SubmitTab(Workspace& workspace, std::unique_ptr<RunDialogs> dialogs, QWidget* parent)
    : QWidget(parent), ws_(workspace), dialogs_(std::move(dialogs)) {
  setObjectName("SubmitSheet");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildStatus());
  // The sites in progress when several go at once; Skip takes the one chosen here.
  SitesInProgressList = NewList("SitesInProgressList", this);
  SitesInProgressList->setSelectionMode(QAbstractItemView::SingleSelection);
  SitesInProgressList->setToolTip(
      tr("The sites being posted at once; Skip skips the one chosen (else the oldest)."));
  SitesInProgressList->setAccessibleName(tr("Sites in progress"));
  SitesInProgressList->setMaximumHeight(SitesInProgressList->fontMetrics().height() * 6);
  SitesInProgressList->hide();
  layout->addWidget(SitesInProgressList);
  layout->addWidget(BuildRunSummary());
  ftplist = NewList("ftplist", this);
  layout->addWidget(ftplist, 1);
  layout->addWidget(new QLabel(tr("Log:"), this));
  log = NewList("log", this);
  layout->addWidget(log, 2);
  layout->addWidget(BuildButtons());
  ShowRunning(false);
  advanceTimer_ = new QTimer(this);
  advanceTimer_->setInterval(kLookInterval);
  connect(advanceTimer_, &QTimer::timeout, this, &SubmitTab::AdvanceRun);
  frameTimer_ = new QTimer(this);
  frameTimer_->setSingleShot(true);
  connect(frameTimer_, &QTimer::timeout, this, &SubmitTab::ShowPending);
  lastShown_.start();
}

SubmitTab::~SubmitTab() {
  // The window waits for a run to end before it closes; a tab torn down with a run still
  // going (the program ending otherwise) cancels it and lets its jobs end first.
  // A job waiting for the answer about a host key must not keep the run from ending.
  hostKeys_.Close();
  if (tools_) ws_.Run().FinishNow();
}

QWidget* SubmitTab::BuildStatus() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);

  const struct {
    QLabel*& label;
    const char* name;
    QString caption;
  } texts[] = {
      {currentsite, "currentsite", tr("Current:")}, {httpstatus, "httpstatus", tr("HTTP Status:")},
      {ftpstatus, "ftpstatus", tr("FTP Status:")},  {mailstatus, "mailstatus", tr("Mail Status:")},
      {httpbytes, "httpbytes", tr("HTTP Bytes:")},
  };
  int row = 0;
  for (const auto& text : texts) {
    text.label = NewStatus(text.name, box);
    grid->addWidget(new QLabel(text.caption, box), row, 0);
    grid->addWidget(text.label, row, 1);
    ++row;
  }

  auto* lamps = new QHBoxLayout;
  const struct {
    RunLamp*& lamp;
    const char* name;
    QString caption;
  } lampList[] = {
      {ftpled, "ftpled", tr("FTP:")},
      {httpled, "httpled", tr("HTTP:")},
      {mailled, "mailled", tr("EMAIL:")},
  };
  for (const auto& entry : lampList) {
    entry.lamp = new RunLamp(box);
    entry.lamp->setObjectName(entry.name);
    entry.lamp->SetCaption(QString(entry.caption).remove(u':'));
    lamps->addWidget(new QLabel(entry.caption, box));
    lamps->addWidget(entry.lamp);
    lamps->addSpacing(12);
  }
  lamps->addStretch(1);
  grid->addLayout(lamps, 0, 2, 1, 2);

  SitesToPostdgt = NewCounter("SitesToPostdgt", box);
  SitesProcesseddgt = NewCounter("SitesProcesseddgt", box);
  grid->addWidget(new QLabel(tr("Total To Post:"), box), 1, 2);
  grid->addWidget(SitesToPostdgt, 1, 3);
  grid->addWidget(new QLabel(tr("Total Processed:"), box), 2, 2);
  grid->addWidget(SitesProcesseddgt, 2, 3);

  PostStatus = new QProgressBar(box);
  PostStatus->setObjectName("PostStatus");
  PostStatus->setRange(0, 1);  // an empty bar until a run gives its length
  PostStatus->setAccessibleName(tr("Total Progress"));
  grid->addWidget(new QLabel(tr("Total Progress:"), box), row, 0);
  grid->addWidget(PostStatus, row, 1, 1, 3);
  ++row;
  ProgressBar1 = new QProgressBar(box);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, kMailPercent);
  ProgressBar1->setAccessibleName(tr("Mail progress"));
  grid->addWidget(ProgressBar1, row, 1, 1, 3);
  grid->setColumnStretch(1, 1);
  return box;
}

QWidget* SubmitTab::BuildRunSummary() {
  RunSummaryBox = new QGroupBox(tr("Last run"), this);
  RunSummaryBox->setObjectName("RunSummaryBox");
  auto* column = new QVBoxLayout(RunSummaryBox);
  auto* top = new QHBoxLayout;
  RunSummaryLbl = NewStatus("RunSummaryLbl", RunSummaryBox);
  RunSummaryLbl->setAccessibleName(tr("Result of the last run"));
  OpenReportBtn = NewButton("OpenReportBtn", tr("Open &Report"), RunSummaryBox);
  OpenReportBtn->setToolTip(tr("Open the report of the last run"));
  connect(OpenReportBtn, &QPushButton::clicked, this, &SubmitTab::OpenReportClick);
  RetryFailedBtn = NewButton("RetryFailedBtn", tr("Retry &Failed Sites"), RunSummaryBox);
  RetryFailedBtn->setToolTip(
      tr("Post again only the sites the last run did not post, whatever their marks"));
  connect(RetryFailedBtn, &QPushButton::clicked, this, &SubmitTab::RetryFailedClick);
  top->addWidget(RunSummaryLbl, 1);
  top->addWidget(RetryFailedBtn);
  top->addWidget(OpenReportBtn);
  column->addLayout(top);
  NotPostedList = NewList("NotPostedList", RunSummaryBox);
  NotPostedList->setAccessibleName(tr("Sites not posted in the last run"));
  NotPostedList->setToolTip(tr("The sites the last run did not post, and why"));
  NotPostedList->setMaximumHeight(NotPostedList->fontMetrics().height() * 6);
  column->addWidget(NotPostedList);
  RunSummaryBox->hide();
  return RunSummaryBox;
}

void SubmitTab::ShowRunSummary(const RunResult& result) {
  // A run stopped for a write it could not make says so under its totals.
  RunSummaryLbl->setText(T(RunTotalsLine(result.rows, result.preview) +
                           (result.stopMessage.empty() ? "" : "\n" + result.stopMessage)));
  NotPostedList->clear();
  for (const std::string& line : NotPostedLines(result)) NotPostedList->addItem(T(line));
  NotPostedList->setVisible(NotPostedList->count() > 0);
  lastReport_ = result.mainReport;
  OpenReportBtn->setEnabled(!lastReport_.empty());
  RetryFailedBtn->setEnabled(!result.preview && NotPostedList->count() > 0);
  RunSummaryBox->show();
}

void SubmitTab::ClearRunSummary() {
  RunSummaryBox->hide();
  NotPostedList->clear();
  lastReport_.clear();
}

void SubmitTab::OpenReportClick() {
  if (!lastReport_.empty()) dialogs_->OpenReport(MakeFileUrl(lastReport_));
}

void SubmitTab::RetryFailedClick() {
  StartRun(false, true);
}

QWidget* SubmitTab::BuildButtons() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  submitBtn = NewButton("submitBtn", tr("Save/Submit"), box);
  previewBtn = NewButton("previewBtn", tr("Preview"), box);
  previewBtn->setToolTip(
      tr("Go through the run and write what would be sent into a report, "
         "without sending anything"));
  skip = NewButton("skip", tr("Skip"), box);
  cancel = NewButton("cancel", tr("Cancel"), box);
  ViewReport = NewButton("ViewReport", tr("View Reports"), box);
  print = NewButton("print", tr("Print Log"), box);
  exitb = NewButton("exitb", tr("Exit"), box);
  for (QPushButton* button : {submitBtn, previewBtn, skip, cancel, ViewReport, print, exitb})
    row->addWidget(button);
  row->addStretch(1);
  connect(submitBtn, &QPushButton::clicked, this, &SubmitTab::submitBtnClick);
  connect(previewBtn, &QPushButton::clicked, this, &SubmitTab::previewBtnClick);
  connect(skip, &QPushButton::clicked, this, &SubmitTab::skipClick);
  connect(cancel, &QPushButton::clicked, this, &SubmitTab::cancelClick);
  connect(exitb, &QPushButton::clicked, this, &SubmitTab::exitbClick);
  return box;
}

void SubmitTab::Refresh() {
  if (!ws_.Running()) (void)ws_.Run().CountSitesToPost(false);
  DisplayChanged(ws_.Run().Display());
  ShowPending();
}

// --- handlers ---

void SubmitTab::submitBtnClick() {
  StartRun(false);
}

void SubmitTab::previewBtnClick() {
  StartRun(true);
}

namespace {
// What a run's jobs call, from their own threads, when the run has news: one look at the run
// is queued on the window's thread at a time, and none once the tab is gone.
struct RunWake {
  std::atomic<bool> queued = false;
  QPointer<SubmitTab> tab;
};
}  // namespace

void SubmitTab::StartRun(bool preview, bool retryFailed) {
  if (submitting_) return;  // a click that waited in the queue while the run went on
  submitting_ = true;
  busy_.emplace();  // every dialog of the run shows the normal cursor
  auto wake = std::make_shared<RunWake>();
  wake->tab = this;
  const auto wakeUp = [wake] {
    if (wake->queued.exchange(true)) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [wake] {
          wake->queued = false;
          if (wake->tab) wake->tab->AdvanceRun();
        },
        Qt::QueuedConnection);
  };
  // On the heap: what the run was lent is gone once the tab has let go of it.
  tools_ = std::make_unique<RunTools>(
      RunTools{*this, *dialogs_, noPump_, clients_, 0, wakeUp, &hostKeys_, retryFailed});
  const bool started = preview ? ws_.Run().StartPreview(*tools_) : ws_.Run().StartSubmit(*tools_);
  if (!started) {
    EndRun();
    return;
  }
  ClearRunSummary();
  advanceTimer_->start();
}

void SubmitTab::AdvanceRun() {
  // The run's last questions come from inside Advance, which keeps the tools until it has
  // returned false.
  if (!tools_ || ws_.Run().Advance()) return;
  EndRun();
}

void SubmitTab::EndRun() {
  advanceTimer_->stop();
  tools_.reset();
  busy_.reset();
  submitting_ = false;
  emit RunFinished();
}

void SubmitTab::skipClick() {
  const QListWidgetItem* chosen = SitesInProgressList->currentItem();
  ws_.Run().Skip(chosen && chosen->isSelected() ? C(chosen->data(Qt::UserRole).toString())
                                                : std::string());
}

void SubmitTab::cancelClick() {
  (void)ws_.Run().Cancel();  // No leaves the run going
}

// --- RunView ---

void SubmitTab::DisplayChanged(const RunDisplay& display) {
  pendingDisplay_ = display;
  if (display.running != running_) {
    ShowPending();
    return;
  }
  ShowAtNextFrame();
}

void SubmitTab::ShowAtNextFrame() {
  if (frameTimer_->isActive()) return;
  frameTimer_->start(std::max<qint64>(0, kFrameMilliseconds - lastShown_.elapsed()));
}

void SubmitTab::ShowPending() {
  frameTimer_->stop();
  lastShown_.restart();
  if (pendingDisplay_) ShowDisplay(*std::exchange(pendingDisplay_, std::nullopt));
  AddLines(log, pendingRunLog_);
  AddLines(ftplist, pendingTransferLog_);
}

void SubmitTab::ShowDisplay(const RunDisplay& display) {
  currentsite->setText(Q(display.currentSite));
  httpstatus->setText(T(display.httpStatus));
  ftpstatus->setText(T(display.ftpStatus));
  mailstatus->setText(T(display.mailStatus));
  httpbytes->setText(Q(display.httpBytes));
  ftpled->SetState(display.ftpLamp);
  httpled->SetState(display.httpLamp);
  mailled->SetState(display.mailLamp);
  SitesToPostdgt->display(display.sitesToPost);
  SitesProcesseddgt->display(display.sitesProcessed);
  // A screen reader reads the counters as their captions say them.
  SitesToPostdgt->setAccessibleName(tr("Total To Post: %1").arg(display.sitesToPost));
  SitesProcesseddgt->setAccessibleName(tr("Total Processed: %1").arg(display.sitesProcessed));
  // A maximum of 0 would turn the bar into a busy indicator.
  PostStatus->setMaximum(std::max(display.progressMaximum, 1));
  PostStatus->setValue(display.progressPosition);
  ProgressBar1->setValue(std::clamp(display.mailProgress, 0, kMailPercent));
  ShowSitesInProgress(display.sitesInProgress);
  // The task bar entry shows the run's progress, in whole percents so it is told rarely.
  const int percent = display.running && display.progressMaximum > 0
                          ? display.progressPosition * 100 / display.progressMaximum
                          : -1;
  if (percent != taskBarPercent_) {
    taskBarPercent_ = percent;
    ShowTaskBarProgress(percent < 0 ? 0 : percent / 100.0, percent >= 0);
  }
  if (display.running != running_) ShowRunning(display.running);
}

void SubmitTab::ShowSitesInProgress(const std::vector<SiteInProgress>& sites) {
  SitesInProgressList->setVisible(!sites.empty());
  // The user's choice stays on its site wherever the site moves; a site that has ended takes
  // the choice with it, so that Skip never reaches the site that moved into its place.
  const QListWidgetItem* current = SitesInProgressList->currentItem();
  const QString chosen =
      current && current->isSelected() ? current->data(Qt::UserRole).toString() : QString();
  // The rows are updated in place.
  while (SitesInProgressList->count() > static_cast<int>(sites.size()))
    delete SitesInProgressList->takeItem(SitesInProgressList->count() - 1);
  QListWidgetItem* chosenItem = nullptr;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const SiteInProgress& site = sites[i];
    QString text = Q(site.site);
    if (!site.step.empty()) text += u"  —  "_s + Q(site.step);
    if (site.bytes > 0) text += tr(", %1 bytes").arg(site.bytes);
    const int row = static_cast<int>(i);
    QListWidgetItem* item = SitesInProgressList->item(row);
    if (!item) item = new QListWidgetItem(SitesInProgressList);
    item->setText(text);
    item->setData(Qt::UserRole, Q(site.site));
    if (!chosen.isEmpty() && Q(site.site) == chosen) chosenItem = item;
  }
  if (chosen.isEmpty()) return;
  if (!chosenItem) {
    SitesInProgressList->selectionModel()->clear();
  } else if (SitesInProgressList->currentItem() != chosenItem || !chosenItem->isSelected()) {
    SitesInProgressList->setCurrentItem(chosenItem, QItemSelectionModel::ClearAndSelect);
  }
}

void SubmitTab::RunLogAdded(const std::string& line) {
  pendingRunLog_.append(Q(line));
  ShowAtNextFrame();
}

// The run's results close its log: a line per site, then the totals.
void SubmitTab::RunResultAdded(const std::string& line) {
  RunLogAdded(line);
}

void SubmitTab::TransferLogAdded(const std::string& line) {
  pendingTransferLog_.append(Q(line));
  ShowAtNextFrame();
}

void SubmitTab::RunLogCleared() {
  pendingRunLog_.clear();
  log->clear();
}

void SubmitTab::TransferLogCleared() {
  pendingTransferLog_.clear();
  ftplist->clear();
}

void SubmitTab::ShowSitesTab() {
  emit SitesTabWanted();
}

// Before "View Report?": the box is asked over the run's result.
void SubmitTab::RunEnded() {
  advanceTimer_->stop();
  ShowPending();
  ShowTaskBarProgress(0, false);
  // A long run ends while the user is elsewhere: the desktop says so.
  if (!window()->isActiveWindow()) {
    const RunResult& result = ws_.Run().LastResult();
    const QString summary = result.outcome == RunOutcome::Cancelled ? tr("Submission run cancelled")
                            : result.outcome == RunOutcome::Stopped ? tr("Submission run stopped")
                            : result.preview                        ? tr("Preview done")
                                                                    : tr("Submission run done");
    (void)NotifyDesktop(summary, Q(ws_.Profiles().App().NAME) + u": "_s +
                                     T(RunTotalsLine(result.rows, result.preview)));
  }
  ShowRunSummary(ws_.Run().LastResult());
}

// While a run goes, only Skip and Cancel do anything.
void SubmitTab::ShowRunning(bool running) {
  running_ = running;
  skip->setEnabled(running);
  cancel->setEnabled(running);
  for (QPushButton* button : {submitBtn, previewBtn, ViewReport, print, exitb})
    button->setEnabled(!running);
  emit RunningChanged(running);
}

}  // namespace tavrisk::gui
