/*
 * Builds a modal dialog that sums up a run before it starts and asks the user to go on or cancel.
 * The constructor does all the work: it copies the facts into labels once, so a later change to
 * them does not show. The answer leaves only as the dialog's accepted or rejected result, and
 * nothing here starts a run. A preview differs in title, heading and button caption, not in layout
 * or figures.
 */
#include "gui/TSubmissionVerifyFrm.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// Plain text shows a value such as "<b>X</b>" as typed; a QLabel's default detection could render
// it as markup.
QLabel* NewValue(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

TSubmissionVerifyFrm::TSubmissionVerifyFrm(const SubmissionFacts& facts, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TSubmissionVerifyFrm");
  // A preview says so, so that it is never taken for the real run.
  setWindowTitle(facts.preview ? tr("Submission Preview:") : tr("Submission Verification:"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* heading = new QLabel(facts.preview ? tr("Submission Preview - nothing will be sent")
                                           : tr("Submission Verification"),
                             this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  heading->setFont(bold);
  layout->addWidget(heading);
  layout->addWidget(new QLabel(
      tr("  Tavrisk will submit using the settings you have chosen on the \"Sites\" tab page."),
      this));

  auto* names = new QFormLayout;
  AppLbl = NewValue("AppLbl", Q(facts.application), this);
  CompLbl = NewValue("CompLbl", Q(facts.company), this);
  names->addRow(tr("Application:"), AppLbl);
  names->addRow(tr("Company:"), CompLbl);
  layout->addLayout(names);

  auto* stats = new QGroupBox(tr("Post Stats:"), this);
  stats->setObjectName("PostStatsGroup");
  auto* grid = new QGridLayout(stats);
  const PostCounters& c = facts.counters;
  // Each entry refers to the label member itself, so the loop below fills in TotalLbl and the
  // others through it. The order of entries is the order of rows; a new counter needs only an
  // entry here and its member.
  const struct {
    QLabel*& label;
    const char* name;
    QString caption;
    int value;
  } counters[] = {
      {TotalLbl, "TotalLbl", tr("Total Sites:"), c.TotalToPost},
      {NewLbl, "NewLbl", tr("New:"), c.NewCount},
      {UpdateLbl, "UpdateLbl", tr("Update:"), c.UpdateCount},
      {HTTPLbl, "HTTPLbl", tr("HTTP:"), c.HttpCount},
      {FTPLbl, "FTPLbl", tr("FTP:"), c.FtpCount},
      {FTPwZIPSlbl, "FTPwZIPSlbl", tr("FTP w/Zips:"), c.FtpZipCount},
      {EmailLbl, "EmailLbl", tr("EMAIL:"), c.EmailCount},
  };
  int row = 0;
  for (const auto& counter : counters) {
    counter.label = NewValue(counter.name, QString::number(counter.value), stats);
    grid->addWidget(new QLabel(counter.caption, stats), row, 0);
    grid->addWidget(counter.label, row, 1);
    ++row;
  }
  layout->addWidget(stats);
  // Without a retry text the row is left out, so no blank gap appears.
  if (!facts.retry.empty()) {
    auto* retry = new QLabel(T(facts.retry), this);
    retry->setObjectName("RetryLbl");
    retry->setWordWrap(true);
    layout->addWidget(retry);
  }

  auto* buttons = new QDialogButtonBox(this);
  auto* start = buttons->addButton(facts.preview ? tr("Start Preview") : tr("Start Submission"),
                                   QDialogButtonBox::AcceptRole);
  start->setObjectName("StartBtn");
  // Enter presses this button unless another button has the focus.
  start->setDefault(true);
  buttons->addButton(tr("Cancel "), QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace tavrisk::gui
