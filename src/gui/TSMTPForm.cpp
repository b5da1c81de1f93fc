/*
 * Joins a mail window to a MailSession. The constructor merges the stored setup with the program's
 * defaults, creates the session and builds the widgets; the Set methods only fill the boxes, whose
 * text reaches the session when Send is clicked. While a message is sent, the session reports back
 * through the private MailSessionView methods, which move the status line and progress bar and
 * switch the window between its idle and busy states. Closing has to be allowed by the session,
 * and then writes the session's setup back to the file.
 */
#include "gui/TSMTPForm.hpp"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "gui/TSetupDlg.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/held_text.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
QAction* Item(QMenu* menu, const QString& caption, const char* name) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* Tool(QToolBar* bar, const QString& caption, const char* name) {
  QAction* action = bar->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(caption);
  return action;
}

// Only a string of length zero counts as missing; a value of one space is kept.
void FillEmpty(std::string& value, const std::string& fallback) {
  if (value.empty()) value = fallback;
}
}  // namespace

TSMTPForm::TSMTPForm(std::filesystem::path setupFile, const MailSetup& defaults, Prompter& prompter,
                     QWidget* parent)
    : QMainWindow(parent), setupFile_(std::move(setupFile)), prompter_(prompter) {
  setObjectName("TSMTPForm");
  setWindowTitle(tr("Send Mail"));
  // For server, address and name the file wins and the default fills a gap. Security and reply
  // time-out come from the defaults whatever the file says.
  MailSetup setup = ReadMailSetup(setupFile_);
  FillEmpty(setup.server, defaults.server);
  FillEmpty(setup.address, defaults.address);
  FillEmpty(setup.name, defaults.name);
  setup.security = defaults.security;
  setup.replyTimeoutSeconds = defaults.replyTimeoutSeconds;
  // The cast is written out because MailSessionView is a private base, which make_unique could not
  // convert to from outside the class. client_ is declared before session_, so it is built earlier
  // and destroyed later. The widget pointers are not set yet, so no view call that uses them may
  // come before the constructor has built them.
  session_ = std::make_unique<MailSession>(client_, static_cast<MailSessionView&>(*this), setup);

  QMenu* file = menuBar()->addMenu(tr("&File"));
  sendItem_ = Item(file, tr("&Send"), "Send1");
  cancelItem_ = Item(file, tr("&Cancel"), "Cancel1");
  attachItem_ = Item(file, tr("&Attach"), "Attach1");
  file->addSeparator();
  exitItem_ = Item(file, tr("E&xit"), "Exit1");
  setupItem_ = menuBar()->addAction(tr("&Setup"));
  setupItem_->setObjectName("Setup1");
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  helpMenu_ = help->menuAction();
  Item(help, tr("&About"), "About1");

  QToolBar* tools = addToolBar(tr("Tools"));
  tools->setMovable(false);
  SendButton = Tool(tools, tr("Send"), "SendButton");
  SetupButton = Tool(tools, tr("Setup"), "SetupButton");
  ExitButton = Tool(tools, tr("Exit"), "ExitButton");
  CancelButton = Tool(tools, tr("Cancel"), "CancelButton");
  // The window starts in the state that BusyChanged(false) gives: nothing to cancel, everything
  // else enabled.
  CancelButton->setEnabled(false);
  cancelItem_->setEnabled(false);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  SendInfoPanel = new QWidget(central);
  SendInfoPanel->setObjectName("SendInfoPanel");
  auto* form = new QFormLayout(SendInfoPanel);
  form->setContentsMargins(0, 0, 0, 0);
  ToEdit = new QLineEdit(SendInfoPanel);
  ToEdit->setObjectName("ToEdit");
  KeepOnOneLine(ToEdit);
  SubjectEdit = new QLineEdit(SendInfoPanel);
  SubjectEdit->setObjectName("SubjectEdit");
  KeepOnOneLine(SubjectEdit);
  form->addRow(tr("To:"), ToEdit);
  form->addRow(tr("Subject:"), SubjectEdit);
  BodyMemo = new QPlainTextEdit(central);
  BodyMemo->setObjectName("BodyMemo");
  BodyMemo->setAccessibleName(tr("Message"));
  layout->addWidget(SendInfoPanel);
  layout->addWidget(BodyMemo);
  setCentralWidget(central);

  statusBar()->setObjectName("StatusBar1");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  // Matches the percentages that SessionProgressChanged passes straight to the bar.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  statusBar()->addPermanentWidget(ProgressBar1);

  // The toolbar button and the menu item of a command share one slot, so BusyChanged has to enable
  // and disable them in pairs.
  for (QAction* send : {SendButton, sendItem_})
    connect(send, &QAction::triggered, this, &TSMTPForm::SendButtonClick);
  for (QAction* cancel : {CancelButton, cancelItem_})
    connect(cancel, &QAction::triggered, this, &TSMTPForm::CancelButtonClick);
  for (QAction* setupAction : {SetupButton, setupItem_})
    connect(setupAction, &QAction::triggered, this, &TSMTPForm::SetupButtonClick);
  for (QAction* exit : {ExitButton, exitItem_})
    connect(exit, &QAction::triggered, this, &QWidget::close);
  resize(520, 400);
}

TSMTPForm::~TSMTPForm() = default;

void TSMTPForm::SetRecipient(const std::string& address) {
  ToEdit->setText(Q(address));
}

void TSMTPForm::SetSubject(const std::string& subject) {
  SubjectEdit->setText(Q(subject));
}

void TSMTPForm::SetBody(const std::string& text) {
  BodyMemo->setPlainText(Q(text));
}

void TSMTPForm::SendButtonClick() {
  // Keeps a second click from changing the recipient, subject or body of a message that is still
  // being sent.
  if (session_->Busy()) return;
  session_->SetRecipient(C(ToEdit->text()));
  session_->SetSubject(C(SubjectEdit->text()));
  session_->SetBody(SplitLines(C(BodyMemo->toPlainText())));
  MailResult result;
  try {
    // The pump is handed to the session for the length of the call, and the result is known only
    // when Send returns.
    result = session_->Send(pump_, StampForNow());
  } catch (const FileError& error) {
    // The exception's text goes into the result so that the one prompt below reports both kinds of
    // failure. This relies on a fresh MailResult being neither ok nor cancelled.
    result.message = error.what();
  }
  // A cancelled send is the user's own doing and brings up no error box.
  if (!result.ok && !result.cancelled) prompter_.Error(result.message);
}

void TSMTPForm::CancelButtonClick() {
  session_->Cancel();
}

void TSMTPForm::SetupButtonClick() {
  TSetupDlg dialog(session_->Setup(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog shows the session's own keys; the security and the time-out stay the program
  // settings'.
  MailSetup setup = dialog.Values();
  // Values() starts from a fresh MailSetup, so without these two lines pressing OK would put that
  // type's own defaults in place of the session's security and time-out.
  setup.security = session_->Setup().security;
  setup.replyTimeoutSeconds = session_->Setup().replyTimeoutSeconds;
  session_->SetSetup(setup);
}

void TSMTPForm::StatusChanged(const std::string& status) {
  statusBar()->showMessage(T(status));
}

void TSMTPForm::SessionProgressChanged(int percent) {
  ProgressBar1->setValue(percent);
}

// Switches the whole window in one place: busy leaves only the two Cancel actions usable and shows
// the progress bar, idle reverses it. An action added to the window belongs in one of these
// groups, or it stays usable during a send.
void TSMTPForm::BusyChanged(bool busy) {
  for (QAction* action : {SendButton, SetupButton, ExitButton, sendItem_, attachItem_, exitItem_,
                          setupItem_, helpMenu_})
    action->setEnabled(!busy);
  CancelButton->setEnabled(busy);
  cancelItem_->setEnabled(busy);
  SendInfoPanel->setEnabled(!busy);
  BodyMemo->setEnabled(!busy);
  ProgressBar1->setVisible(busy);
  // The wait cursor lasts as long as the BusyCursor object, so filling the optional shows it and
  // emptying it puts the normal one back.
  if (busy)
    busyCursor_.emplace();
  else
    busyCursor_.reset();
}

void TSMTPForm::closeEvent(QCloseEvent* event) {
  // The session decides, with the prompter at hand for a question. A refusal ignores the event, so
  // the window stays open and nothing is written.
  if (!session_->MayClose(prompter_)) {
    event->ignore();
    return;
  }
  // The session's settings are kept for the next window.
  try {
    // A failed write is reported, but the window still closes; only the settings for the next
    // window are lost.
    WriteMailSetup(setupFile_, session_->Setup());
  } catch (const FileError& error) {
    prompter_.Error(error.what());
  }
  event->accept();
}

}  // namespace tavrisk::gui
