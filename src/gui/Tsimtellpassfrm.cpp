/*
 * Gathers the details for an upload password request to Simtel and mails it, or takes the password
 * once the user has it. The constructor builds the fields, fills them from requests_ and sets the
 * first answers before it connects the clicks. Check boxes stand in for radio buttons:
 * UploadedClick, PlatformClick and StatusClick rewrite their whole group, and Request reads the
 * result back. okboxClick reveals the password part and resizes the dialog. Accepting and
 * rejecting both pass through done, which reports the password field's text to requests_.
 */
#include "gui/Tsimtellpassfrm.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/busy_cursor.hpp"
#include "gui/held_text.hpp"
#include "gui/qt_pump.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// Least heights with the password part hidden and shown; okboxClick uses the larger of these and
// what the layout needs.
constexpr int kClosedHeight = 415;
constexpr int kOpenHeight = 531;
// The program's width; the dialog grows past it, and past the heights, when the captions
// need more room (a larger font, a scaled screen).
constexpr int kWidth = 880;

QLabel* Text(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

QCheckBox* Box(const QString& caption, const char* name, QWidget* parent, QHBoxLayout* row) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  row->addWidget(box);
  return box;
}

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  KeepOnOneLine(edit);
  return edit;
}
}  // namespace

Tsimtellpassfrm::Tsimtellpassfrm(SimtelPasswordRequest& requests, Prompter& prompter,
                                 MailClient& client, QWidget* parent)
    : QDialog(parent), requests_(requests), prompter_(prompter), client_(client) {
  setObjectName("Tsimtellpassfrm");
  setWindowTitle(tr("Simtel Password - PLEASE READ!"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text(
      tr("You have chosen to post your application to Simtel.  For legal reasons, Simtel requires "
         "that you first send them an e-mail and read their submission rules in order to gain the "
         "upload password for their site."),
      this, "Label1"));
  layout->addWidget(Text(
      tr("In cooperation with Simtel, we have taken measures to simplify the process.  Please "
         "enter your e-mail information below and click on the Send button.  A response by Simtel "
         "will arrive in your e-mail.  Please read it in full and note the FTP Password. "),
      this, "Label2"));
  layout->addWidget(
      Text(tr("Once you have the FTP password, you can enter it below and Tavrisk "
              "will automatically post and upload to Simtel from that point forward."),
           this, "Label3"));

  auto* form = new QFormLayout;
  layout->addLayout(form);
  Edit1 = Field("Edit1", this);
  Edit1->installEventFilter(this);
  form->addRow(tr("Full name of the person who will be uploading\n(Not a company Name)"), Edit1);
  // The address and its mail server share a row, so the dialog keeps its height.
  Edit2 = Field("Edit2", this);
  Edit3 = Field("Edit3", this);
  auto* mailRow = new QHBoxLayout;
  mailRow->addWidget(Edit2, 3);
  auto* serverLabel = new QLabel(tr("SMTP Server:"), this);
  serverLabel->setBuddy(Edit3);
  mailRow->addWidget(serverLabel);
  mailRow->addWidget(Edit3, 2);
  form->addRow(tr("E-Mail Reply-To Address:"), mailRow);
  // QFormLayout ties a caption to its field by itself only when the field is a widget; this row is
  // a layout, so the caption is tied to the address here.
  if (auto* caption = qobject_cast<QLabel*>(form->labelForField(mailRow))) caption->setBuddy(Edit2);
  Edit6 = Field("Edit6", this);
  form->addRow(tr("My home page URL on the web (if any):"), Edit6);
  Edit5 = Field("Edit5", this);
  form->addRow(tr("Name of Application you will be uploading:"), Edit5);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setTabChangesFocus(true);
  // Room for two lines: with a line spacing of 16 and a frame of 1, 32 + 2 + 8 gives 42 pixels.
  Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 2 + 2 * Memo1->frameWidth() + 8);
  form->addRow(tr("Brief Description of file you will be uploading (IN ENGLISH):"), Memo1);

  auto* uploadedRow = new QHBoxLayout;
  SimUpYes = Box(tr("Yes"), "SimUpYes", this, uploadedRow);
  SimUpNo = Box(tr("No"), "SimUpNo", this, uploadedRow);
  uploadedRow->addStretch();
  // The question is itself a flat button, and a click on it answers No.
  auto* uploadedLabel = new QPushButton(tr("Have you uploaded to Simtel in the past?"), this);
  uploadedLabel->setFlat(true);
  uploadedLabel->setObjectName("SimUpLabel");
  connect(uploadedLabel, &QPushButton::clicked, this, [this] { UploadedClick(false); });
  form->addRow(uploadedLabel, uploadedRow);

  auto* platformRow = new QHBoxLayout;
  win95 = Box(tr("Win95/98"), "win95", this, platformRow);
  win31 = Box(tr("Win 3.1"), "win31", this, platformRow);
  msdos = Box(tr("MS-DOS"), "msdos", this, platformRow);
  winnt = Box(tr("Win NT"), "winnt", this, platformRow);
  form->addRow(tr("Platform for the software you will upload:"), platformRow);

  auto* statusRow = new QHBoxLayout;
  share = Box(tr("Shareware"), "share", this, statusRow);
  free = Box(tr("Freeware"), "free", this, statusRow);
  demo = Box(tr("Demo"), "demo", this, statusRow);
  pd = Box(tr("Public Domain"), "pd", this, statusRow);
  form->addRow(tr("Status of the software you will upload:"), statusRow);

  authorcheck =
      new QCheckBox(tr("I am the author of this software or the author's authorized agent"), this);
  authorcheck->setObjectName("authorcheck");
  auto* Button1 = new QPushButton(tr("Send Request to Simtel"), this);
  Button1->setObjectName("Button1");
  auto* sendRow = new QHBoxLayout;
  sendRow->addWidget(authorcheck);
  sendRow->addStretch();
  sendRow->addWidget(Button1);
  layout->addLayout(sendRow);

  okbox = new QCheckBox(
      tr("Click here if you have received the Simtel password and agree to all terms."), this);
  okbox->setObjectName("okbox");
  // Bold in the palette's link colour: it stands out under a light and a dark theme alike.
  QFont bold = okbox->font();
  bold.setBold(true);
  okbox->setFont(bold);
  QPalette accent = okbox->palette();
  accent.setColor(QPalette::WindowText, accent.color(QPalette::Link));
  okbox->setPalette(accent);
  layout->addWidget(okbox);

  passwordPart_ = new QWidget(this);
  auto* passwordLayout = new QVBoxLayout(passwordPart_);
  passwordLayout->setContentsMargins(0, 0, 0, 0);
  passwordLayout->addWidget(
      Text(tr("Enter the password below ONLY after you have received the agreement in your e-mail "
              "with the current Simtel password:"),
           passwordPart_));
  Edit4 = Field("Edit4", passwordPart_);
  Edit4->setAccessibleName(tr("Simtel password"));
  // Only the display is masked; text() still gives the typed password to Button2Click and done.
  Edit4->setEchoMode(QLineEdit::Password);
  passwordLayout->addWidget(Edit4);
  passwordLayout->addWidget(Text(
      tr("If you enter an incorrect password in this section, all uploads to Simtel will fail."),
      passwordPart_));
  auto* Button2 = new QPushButton(tr("Accept Password"), passwordPart_);
  Button2->setObjectName("Button2");
  passwordLayout->addWidget(Button2);
  layout->addWidget(passwordPart_);
  layout->addStretch();

  const SimtelRequest initial = requests_.Initial();
  Edit1->setText(Q(initial.fullName));
  Edit2->setText(Q(initial.replyTo));
  Edit3->setText(Q(initial.smtpServer));
  // The first answers go through the click handlers, so each group starts under the same rules a
  // click follows.
  UploadedClick(false);
  PlatformClick(SimtelPlatform::Win95);
  StatusClick(SimtelStatus::Shareware);

  // clicked, not toggled: setChecked in the handlers does not raise it, so they cannot call
  // themselves again. A click on a ticked box first clears it, and the handler then ticks it
  // again, so Yes and No do not both end up clear.
  connect(SimUpYes, &QCheckBox::clicked, this, [this] { UploadedClick(true); });
  connect(SimUpNo, &QCheckBox::clicked, this, [this] { UploadedClick(false); });
  const std::pair<QCheckBox*, SimtelPlatform> platforms[] = {{win95, SimtelPlatform::Win95},
                                                             {win31, SimtelPlatform::Win31},
                                                             {msdos, SimtelPlatform::MsDos},
                                                             {winnt, SimtelPlatform::WinNt}};
  // Each lambda keeps its own copy of the value, since the array is gone when a click comes.
  for (const auto& [box, platform] : platforms)
    connect(box, &QCheckBox::clicked, this, [this, p = platform] { PlatformClick(p); });
  const std::pair<QCheckBox*, SimtelStatus> statuses[] = {{share, SimtelStatus::Shareware},
                                                          {free, SimtelStatus::Freeware},
                                                          {demo, SimtelStatus::Demo},
                                                          {pd, SimtelStatus::PublicDomain}};
  for (const auto& [box, status] : statuses)
    connect(box, &QCheckBox::clicked, this, [this, s = status] { StatusClick(s); });
  connect(okbox, &QCheckBox::clicked, this, &Tsimtellpassfrm::okboxClick);
  connect(Button1, &QPushButton::clicked, this, &Tsimtellpassfrm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tsimtellpassfrm::Button2Click);
  // Last, as it measures the finished layout; okbox is clear here, so the dialog opens in its
  // closed size.
  okboxClick();
}

// Passes each single typed character of the name to a check before the field gets it. Nothing here
// depends on the outcome of the check: the key goes on to the field either way.
bool Tsimtellpassfrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Arrow keys and the like carry no text and are skipped. A character outside Latin-1 reaches
    // the check as 0.
    if (typed.size() == 1) {
      const CursorPause pause;
      CheckSimtelFullNameCharacter(typed.at(0).toLatin1(), prompter_);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tsimtellpassfrm::okboxClick() {
  passwordPart_->setVisible(okbox->isChecked());
  QLayout* box = layout();
  // Showing or hiding a part changes the sizes the layout has cached, so they are dropped and
  // worked out again before being read.
  box->invalidate();
  box->activate();
  // The width is settled first because wrapped labels need more height when narrow. With okbox
  // clear, a need of 400 gives 415 and a need of 450 gives 450.
  const int width = std::max(kWidth, box->totalMinimumSize().width());
  const int needed =
      box->hasHeightForWidth() ? box->totalHeightForWidth(width) : box->totalSizeHint().height();
  setFixedSize(width, std::max(needed, okbox->isChecked() ? kOpenHeight : kClosedHeight));
}

void Tsimtellpassfrm::UploadedClick(bool yes) {
  SimUpYes->setChecked(yes);
  SimUpNo->setChecked(!yes);
}

// The clicked platform is only a proposal; ChooseSimtelPlatform has the last word. Whatever it
// returns, the MS-DOS and Win NT boxes end up clear, so at most one of the other two is ticked.
void Tsimtellpassfrm::PlatformClick(SimtelPlatform clicked) {
  const SimtelPlatform chosen = [&] {
    const CursorPause pause;
    return ChooseSimtelPlatform(clicked, prompter_);
  }();
  win95->setChecked(chosen == SimtelPlatform::Win95);
  win31->setChecked(chosen == SimtelPlatform::Win31);
  msdos->setChecked(false);
  winnt->setChecked(false);
}

void Tsimtellpassfrm::StatusClick(SimtelStatus clicked) {
  share->setChecked(clicked == SimtelStatus::Shareware);
  free->setChecked(clicked == SimtelStatus::Freeware);
  demo->setChecked(clicked == SimtelStatus::Demo);
  pd->setChecked(clicked == SimtelStatus::PublicDomain);
}

SimtelRequest Tsimtellpassfrm::Request() const {
  SimtelRequest r;
  r.fullName = C(Edit1->text());
  r.replyTo = C(Edit2->text());
  r.smtpServer = C(Edit3->text());
  r.homePage = C(Edit6->text());
  r.application = C(Edit5->text());
  r.description = C(Memo1->toPlainText());
  r.uploadedBefore = SimUpYes->isChecked();
  // Only win31 needs asking, since PlatformClick leaves msdos and winnt clear; with neither of the
  // others ticked the answer is Win95.
  r.platform = win31->isChecked() ? SimtelPlatform::Win31 : SimtelPlatform::Win95;
  r.status = free->isChecked()   ? SimtelStatus::Freeware
             : demo->isChecked() ? SimtelStatus::Demo
             : pd->isChecked()   ? SimtelStatus::PublicDomain
                                 : SimtelStatus::Shareware;
  r.author = authorcheck->isChecked();
  return r;
}

void Tsimtellpassfrm::Button1Click() {
  SimtelRequest request = Request();
  bool sent = false;
  {
    const BusyCursor busy;
    QtPump pump;
    // The pump may let events through during the send; a disabled dialog takes no second click or
    // edit meanwhile.
    setEnabled(false);
    sent = requests_.SendRequest(request, client_, pump);
    setEnabled(true);
  }
  // Written back whether or not the mail went out, so the field shows the description as
  // SendRequest left it.
  Memo1->setPlainText(Q(request.description));
  if (sent) accept();
}

void Tsimtellpassfrm::Button2Click() {
  // accept runs done, so requests_ hears of the password twice: first here, then through Closed.
  requests_.AcceptPassword(C(Edit4->text()));
  accept();
}

// Runs for accept and reject alike, so Closed also gets whatever is in the password field after a
// cancel. It comes before QDialog::done, so requests_ knows before the dialog hides and its result
// is delivered.
void Tsimtellpassfrm::done(int result) {
  requests_.Closed(C(Edit4->text()));
  QDialog::done(result);
}

}  // namespace tavrisk::gui
