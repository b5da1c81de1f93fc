/*
 * Explains the contribution of a site, then sends it through contribution_ when the user presses
 * Submit. The dialog has two looks: the explanation with both buttons live, and the "Please Wait"
 * panel with both disabled. SubmitBtnClick() changes from the first to the second only when
 * Submit() calls back, and closes the dialog when Submit() returns. The contribution and the mail
 * client are held by reference and must outlive the dialog.
 */
#include "gui/TContributeFrm.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_pump.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TContributeFrm::TContributeFrm(EngineContribution& contribution, MailClient& client,
                               QWidget* parent)
    : QDialog(parent), contribution_(contribution), client_(client) {
  setObjectName("TContributeFrm");
  setWindowTitle(tr("Contribute Engine to Halvenor:"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(
      tr("  If the current site was added directly by you as a new site and you would like to "
         "contribute the site and its engine data to Halvenor for addition into future updates "
         "then we welcome your submission."),
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label2 = new QLabel(tr("  Click the \"Submit\" button below to submit your new added site. The "
                         "data files for the added site will be sent via email to Halvenor."),
                      this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  // The mail goes to the maker in the clear: the user is told the log-on stays home.
  auto* passwordNote = new QLabel(T(kContributionPasswordNote), this);
  passwordNote->setObjectName("PasswordNoteLbl");
  passwordNote->setWordWrap(true);
  Panel1 = new QLabel(tr("Sending Submission. Please Wait..."), this);
  Panel1->setObjectName("Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->hide();
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(passwordNote);
  layout->addWidget(Panel1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SubmitBtn = new QPushButton(tr("Submit"), this);
  SubmitBtn->setObjectName("SubmitBtn");
  SubmitBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  buttons->addWidget(SubmitBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(SubmitBtn, &QPushButton::clicked, this, &TContributeFrm::SubmitBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The fixed size keeps the window from jumping when the two labels give way to the panel.
  setFixedSize(420, 230);
}

void TContributeFrm::SubmitBtnClick() {
  // Empty until the callback fills it, so the busy cursor does not show before Submit() calls
  // back.
  std::optional<BusyCursor> busy;
  QtPump pump;
  // The outcome was told.
  (void)contribution_.Submit(client_, pump, [&] {
    busy.emplace();
    // Neither a second submission nor a Cancel can be clicked while Submit() is still running.
    CancelBtn->setEnabled(false);
    SubmitBtn->setEnabled(false);
    Label1->hide();
    Label2->hide();
    Panel1->show();
  });
  // Ends the busy cursor before the dialog closes; it does nothing if the callback never ran.
  busy.reset();
  // Closes whatever the outcome was, so an accepted dialog does not mean that the mail was sent.
  accept();
}

}  // namespace tavrisk::gui
