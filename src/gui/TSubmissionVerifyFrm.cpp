#include "gui/TSubmissionVerifyFrm.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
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
  setWindowTitle(facts.preview ? u"Submission Preview:"_s : u"Submission Verification:"_s);
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* heading = new QLabel(
      facts.preview ? u"Submission Preview - nothing will be sent"_s : u"Submission Verification"_s,
      this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  heading->setFont(bold);
  layout->addWidget(heading);
  layout->addWidget(new QLabel(
      u"  Tavrisk will submit using the settings you have chosen on the \"Sites\" tab page."_s,
      this));

  auto* names = new QFormLayout;
  AppLbl = NewValue("AppLbl", Q(facts.application), this);
  CompLbl = NewValue("CompLbl", Q(facts.company), this);
  names->addRow(u"Application:"_s, AppLbl);
  names->addRow(u"Company:"_s, CompLbl);
  layout->addLayout(names);

  auto* stats = new QGroupBox(u"Post Stats:"_s, this);
  stats->setObjectName("PostStatsGroup");
  auto* grid = new QGridLayout(stats);
  const PostCounters& c = facts.counters;
  const struct {
    QLabel*& label;
    const char* name;
    QString caption;
    int value;
  } counters[] = {
      {TotalLbl, "TotalLbl", u"Total Sites:"_s, c.TotalToPost},
      {NewLbl, "NewLbl", u"New:"_s, c.NewCount},
      {UpdateLbl, "UpdateLbl", u"Update:"_s, c.UpdateCount},
      {HTTPLbl, "HTTPLbl", u"HTTP:"_s, c.HttpCount},
      {FTPLbl, "FTPLbl", u"FTP:"_s, c.FtpCount},
      {FTPwZIPSlbl, "FTPwZIPSlbl", u"FTP w/Zips:"_s, c.FtpZipCount},
      {EmailLbl, "EmailLbl", u"EMAIL:"_s, c.EmailCount},
  };
  int row = 0;
  for (const auto& counter : counters) {
    counter.label = NewValue(counter.name, QString::number(counter.value), stats);
    grid->addWidget(new QLabel(counter.caption, stats), row, 0);
    grid->addWidget(counter.label, row, 1);
    ++row;
  }
  layout->addWidget(stats);

  auto* buttons = new QDialogButtonBox(this);
  auto* start = buttons->addButton(facts.preview ? u"Start Preview"_s : u"Start Submission"_s,
                                   QDialogButtonBox::AcceptRole);
  start->setObjectName("StartBtn");
  start->setDefault(true);
  buttons->addButton(u"Cancel "_s, QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace tavrisk::gui
