/*
 * Lets the user find the company's BHS ID in one of two ways, leaving the account work itself to
 * dialog_. Browsing fills AccountList from dialog_.Accounts(), and the chosen row goes back
 * through UseSelected(). Asking for a new account runs TBHSNewAccountFrm and hands its ID to
 * TakeNewAccount(). While a browse runs, busy_ is true, the wait panel stands in for the list, and
 * Cancel also stops the client.
 */
#include "gui/TBHSFrm.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/TBHSNewAccountFrm.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_pump.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The parent owns the button; the row only places it, in the order of the calls.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent, QHBoxLayout* row) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  row->addWidget(button);
  return button;
}
}  // namespace

// dialog_ is built from the member server_, as the parameter has been moved from by then. This
// needs server_ to be declared before dialog_ in the class.
TBHSFrm::TBHSFrm(ProfileService& profiles, Prompter& prompter, HttpClient& client,
                 std::string server, QWidget* parent)
    : QDialog(parent),
      profiles_(profiles),
      prompter_(prompter),
      client_(client),
      server_(std::move(server)),
      dialog_(profiles, prompter, server_) {
  setObjectName("TBHSFrm");
  setWindowTitle(tr("Beverly Hills Software ID"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      tr("If you already have an account set up with Beverly Hills Software, click the Browse "
         "button. If you need a new account set up with them, simply click the \"Get New "
         "Account\" button."),
      this);
  text->setWordWrap(true);
  layout->addWidget(text);

  AccountList = new QTreeWidget(this);
  AccountList->setObjectName("AccountList");
  AccountList->setAccessibleName(tr("BHS accounts"));
  AccountList->setColumnCount(2);
  AccountList->setHeaderHidden(true);
  AccountList->setRootIsDecorated(false);
  AccountList->setColumnWidth(0, 500);
  AccountList->setColumnWidth(1, 96);
  layout->addWidget(AccountList);
  connect(AccountList, &QTreeWidget::itemDoubleClicked, this, &TBHSFrm::AccountListDblClick);

  PleaseWaitPanel = new QFrame(this);
  PleaseWaitPanel->setObjectName("PleaseWaitPanel");
  PleaseWaitPanel->setFrameShape(QFrame::StyledPanel);
  auto* wait = new QVBoxLayout(PleaseWaitPanel);
  wait->addWidget(new QLabel(tr("Getting BHS Accounts. Please wait..."), PleaseWaitPanel));
  Statlbl = new QLabel(tr("(Connecting to BHS Server)"), PleaseWaitPanel);
  Statlbl->setObjectName("Statlbl");
  wait->addWidget(Statlbl);
  PleaseWaitPanel->hide();
  layout->addWidget(PleaseWaitPanel);

  auto* row = new QHBoxLayout;
  BrowseBtn = Button(tr("Browse Accounts"), "BrowseBtn", this, row);
  GetNewAccountBtn = Button(tr("Get New Account"), "GetNewAccountBtn", this, row);
  UseSelectedBtn = Button(tr("Use Selected"), "UseSelectedBtn", this, row);
  // There is nothing to select until a browse has filled the list.
  UseSelectedBtn->setEnabled(false);
  row->addStretch();
  CancelBtn = Button(tr("Cancel"), "CancelBtn", this, row);
  layout->addLayout(row);
  connect(BrowseBtn, &QPushButton::clicked, this, &TBHSFrm::BrowseBtnClick);
  connect(GetNewAccountBtn, &QPushButton::clicked, this, &TBHSFrm::GetNewAccountBtnClick);
  connect(UseSelectedBtn, &QPushButton::clicked, this, &TBHSFrm::UseSelectedBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TBHSFrm::reject);
  resize(640, 400);
}

// Overridden so that Escape and the close box stop a running browse just as the Cancel button
// does.
void TBHSFrm::reject() {
  // Cancel ends a browse in progress.
  if (busy_) client_.Cancel();
  QDialog::reject();
}

// Swaps the list for the wait panel and blocks a second browse or request meanwhile. CancelBtn is
// left alone, being the way to stop the browse.
void TBHSFrm::Waiting(bool on) {
  PleaseWaitPanel->setVisible(on);
  AccountList->setVisible(!on);
  BrowseBtn->setEnabled(!on);
  GetNewAccountBtn->setEnabled(!on);
}

void TBHSFrm::ShowStatus(const std::string& text) {
  // The first status comes once the user said he is online: the wait begins.
  if (!busy_) {
    busy_ = true;
    Waiting(true);
  }
  Statlbl->setText(T(text));
  // Painted at once, since setText() only schedules a paint for when events are next handled.
  Statlbl->repaint();
}

void TBHSFrm::BrowseBtnClick() {
  QtPump pump;
  const BhsAccountDialog::Browse outcome =
      dialog_.BrowseAccounts(client_, pump, [this](const std::string& t) { ShowStatus(t); });
  // Cleared before any way out, so that a later reject() does not cancel a client that is no
  // longer browsing.
  busy_ = false;
  if (outcome == BhsAccountDialog::Browse::Declined) return;
  Waiting(false);
  if (outcome == BhsAccountDialog::Browse::Failed) {
    QDialog::reject();
    return;
  }
  // Rows are added in the order of Accounts(), and the handlers below use the row number as the
  // index into it. Sorting the list would make them pick the wrong account.
  AccountList->clear();
  for (const BhsAccount& account : dialog_.Accounts())
    AccountList->addTopLevelItem(new QTreeWidgetItem({Q(account.name), Q(account.id)}));
  // With no accounts topLevelItem(0) is null, no row is current, and the row checks below turn a
  // click away.
  AccountList->setCurrentItem(AccountList->topLevelItem(0));
  UseSelectedBtn->setEnabled(true);
}

void TBHSFrm::GetNewAccountBtnClick() {
  TBHSNewAccountFrm form(profiles_.Company(), prompter_, client_, server_, this);
  form.exec();
  // The ID alone tells how the form ended: it is empty when no account was given. This dialog
  // closes either way.
  dialog_.TakeNewAccount(form.NewAccountId());
  accept();
}

void TBHSFrm::UseSelectedBtnClick() {
  const int row = AccountList->indexOfTopLevelItem(AccountList->currentItem());
  // The row is -1 when no item is current. With three accounts rows 0 to 2 pass.
  if (row < 0 || row >= static_cast<int>(dialog_.Accounts().size())) return;
  // When the choice is not taken the dialog stays open for another.
  if (dialog_.UseSelected(dialog_.Accounts()[static_cast<std::size_t>(row)])) accept();
}

// Only shows the ID of the row; the profile is left as it is.
void TBHSFrm::AccountListDblClick() {
  const int row = AccountList->indexOfTopLevelItem(AccountList->currentItem());
  if (row < 0 || row >= static_cast<int>(dialog_.Accounts().size())) return;
  prompter_.Information("Id = " + dialog_.Accounts()[static_cast<std::size_t>(row)].id);
}

}  // namespace tavrisk::gui
