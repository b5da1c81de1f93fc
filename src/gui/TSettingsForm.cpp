/*
 * Shows a Settings value in two tabbed pages of controls and reads it back. The constructor keeps
 * a copy of what it was given and fills each control from it; Values() overlays the controls on
 * that copy. Nothing is stored or applied here: Ok and Cancel only set the dialog's result, and
 * the caller decides whether to use Values(). A setting added to the dialog needs both its control
 * in the constructor and its line in Values().
 */
#include "gui/TSettingsForm.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/held_text.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The box is made without a parent; the form row it is added to gives it one, which then owns it.
// The object name is the member's own name, so the two should change together.
QLineEdit* Edit(const char* name, const std::string& value) {
  auto* edit = new QLineEdit(Q(value));
  KeepOnOneLine(edit);
  edit->setObjectName(name);
  return edit;
}

QCheckBox* Check(const char* name, const QString& caption, bool on) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  box->setChecked(on);
  return box;
}

// Shows its value with two digits, like the dialog's LED figures: 03, 10, 50.
class TwoDigitSpinBox final : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // Two is the least width, not a limit: 3 becomes "03", 10 stays "10" and 120 would be "120".
  // Only the display changes; value() still returns the plain number.
  [[nodiscard]] QString textFromValue(int value) const override {
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
  }
};
}  // namespace

TSettingsForm::TSettingsForm(const Settings& settings, QWidget* parent)
    : QDialog(parent), shown_(settings) {
  setObjectName("TSettingsForm");
  setWindowTitle(tr("Settings"));
  // Changing a window flag hides a window that is already visible, so this belongs here, before
  // the dialog is first shown.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);

  auto* pages = new QTabWidget(this);
  pages->setObjectName("SettingsPages");
  pages->setAccessibleName(tr("Settings pages"));
  auto* page = new QWidget;
  page->setObjectName("SettingsSheet");
  pages->addTab(page, tr("Settings"));
  auto* pageLayout = new QVBoxLayout(page);

  // Adds a titled box to the first page and returns its form layout, so the boxes appear in the
  // order of the calls below. The second page has a layout of its own and does not use this.
  const auto group = [pageLayout](const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* form = new QFormLayout(box);
    pageLayout->addWidget(box);
    return form;
  };

  QFormLayout* mail = group("EmailGroup", tr("Email Settings:"));
  // Each row stores the new box in its member and passes it to the layout in one expression.
  // Values() reads through these members, so a row added without the assignment would leave its
  // pointer unset.
  mail->addRow(tr("SMTP Server:"), smtpedit = Edit("smtpedit", settings.SMTP));
  mail->addRow(tr("Email Address:"), emailedit = Edit("emailedit", settings.EMAIL));
  mail->addRow(tr("Your Name:"), nameedit = Edit("nameedit", settings.NAME));

  QFormLayout* proxy = group("ProxyGroup", tr("HTTP Proxy Server Info (If any):"));
  proxy->addRow(tr("Proxy Server:"),
                HTTPproxyServerEdit = Edit("HTTPproxyServerEdit", settings.PROXY));
  proxy->addRow(tr("Proxy UserName:"),
                HTTPproxyUserNameEdit = Edit("HTTPproxyUserNameEdit", settings.PROXYUSERNAME));
  proxy->addRow(tr("Proxy Password:"),
                HTTPproxyPasswordEdit = Edit("HTTPproxyPasswordEdit", settings.PROXYPASSWORD));
  // Masks only what is drawn; text() still returns the real password, which Values() needs.
  HTTPproxyPasswordEdit->setEchoMode(QLineEdit::Password);
  proxy->addRow(tr("Proxy Port:"), portedit = Edit("portedit", settings.PORT));

  QFormLayout* ftp = group("FTPGroup", tr("FTP Settings:"));
  ftp->addRow(PassiveChk =
                  Check("PassiveChk", tr("Passive Mode (Firewalls)"), settings.FTPPassiveMode));
  MaxRetrySpin = new TwoDigitSpinBox;
  MaxRetrySpin->setObjectName("MaxRetrySpin");
  // The range has to be set before the value, because setValue cuts to the range in force at that
  // moment. A stored number outside the limits is therefore shown as the nearest limit, and
  // Values() returns that limit even if the user touches nothing.
  MaxRetrySpin->setRange(kMinFTPRetries, kMaxFTPRetries);
  MaxRetrySpin->setValue(settings.FTPRetries);
  ftp->addRow(tr("Maximum retries:"), MaxRetrySpin);

  QFormLayout* http = group("HTTPGroup", tr("HTTP Settings:"));
  HTTPTimeOutSpin = new QSpinBox;
  HTTPTimeOutSpin->setObjectName("HTTPTimeOutSpin");
  // With the two calls swapped, a stored 120 would first be cut to 99, the largest value a new
  // QSpinBox accepts.
  HTTPTimeOutSpin->setRange(kMinHTTPTimeOut, kMaxHTTPTimeOut);
  HTTPTimeOutSpin->setValue(settings.HTTPTimeOut);
  http->addRow(tr("Time out Seconds:"), HTTPTimeOutSpin);
  SimultaneousSitesSpin = new QSpinBox;
  SimultaneousSitesSpin->setObjectName("SimultaneousSitesSpin");
  // The limits come from the settings' own constants, so the box cannot yield a count outside
  // them.
  SimultaneousSitesSpin->setRange(kMinSimultaneousSites, kMaxSimultaneousSites);
  SimultaneousSitesSpin->setValue(settings.SimultaneousSites);
  SimultaneousSitesSpin->setToolTip(
      tr("How many sites a submission posts at once (at most one at a time per FTP server)."));
  http->addRow(tr("Sites at once:"), SimultaneousSitesSpin);
  TransferTimeLimitSpin = new QSpinBox;
  TransferTimeLimitSpin->setObjectName("TransferTimeLimitSpin");
  TransferTimeLimitSpin->setRange(kMinTransferTimeLimit, kMaxTransferTimeLimit);
  TransferTimeLimitSpin->setValue(settings.TransferTimeLimit);
  // The suffix is part of the display only; value() gives the number without it.
  TransferTimeLimitSpin->setSuffix(tr(" s"));
  TransferTimeLimitSpin->setToolTip(
      tr("The longest one transfer (a post, an upload, a mail) may take, however steadily its "
         "bytes come; raise it for large uploads over a slow line."));
  http->addRow(tr("Longest transfer:"), TransferTimeLimitSpin);
  http->addRow(tr("Update Data Files from:"),
               UpdateArchiveUrlEdit = Edit("UpdateArchiveUrlEdit", settings.UpdateArchiveUrl));
  UpdateArchiveUrlEdit->setToolTip(tr("The address of the maker's archive of site engines."));

  QFormLayout* misc = group("MiscGroup", tr("Misc. Settings:"));
  misc->addRow(ShowHintsChk = Check("ShowHintsChk", tr("Show Hints"), settings.ShowHints));
  misc->addRow(ResetToNOChk = Check(
                   "ResetToNOChk", tr("Reset post to 'N' in site list for successfull submissions"),
                   settings.ResetToNoPost));

  // Secure transfers on a page of their own: the first page stays as it always was.
  auto* securityPage = new QWidget;
  securityPage->setObjectName("SecuritySheet");
  pages->addTab(securityPage, tr("Security"));
  auto* securityLayout = new QVBoxLayout(securityPage);
  auto* securityBox = new QGroupBox(tr("Security:"));
  securityBox->setObjectName("SecurityGroup");
  securityLayout->addWidget(securityBox);
  // Takes up the spare height, so the group stays at the top of a page that has less in it than
  // the first.
  securityLayout->addStretch();
  auto* security = new QFormLayout(securityBox);
  security->addRow(HTTPSPostsChk =
                       Check("HTTPSPostsChk", tr("Allow HTTPS post URLs"), settings.HTTPSPosts));
  security->addRow(SMTPStartTLSChk = Check("SMTPStartTLSChk", tr("Send mail over STARTTLS"),
                                           settings.SMTPStartTLS));
  security->addRow(tr("SMTP User Name:"),
                   SMTPUserNameEdit = Edit("SMTPUserNameEdit", settings.SMTPUserName));
  security->addRow(tr("SMTP Password:"),
                   SMTPPasswordEdit = Edit("SMTPPasswordEdit", settings.SMTPPassword));
  // Masked on screen in the same way as the proxy password, and read back in full.
  SMTPPasswordEdit->setEchoMode(QLineEdit::Password);
  security->addRow(tr("CA File (PEM):"), CAFileEdit = Edit("CAFileEdit", settings.CAFile));
  SMTPUserNameEdit->setToolTip(
      tr("The mail server log-on is sent only over TLS: STARTTLS, or a server given as smtps:// or "
         "on port 465."));
  CAFileEdit->setToolTip(
      tr("Authorities to trust for servers with a private certificate; empty: the system's."));

  auto* buttons = new QDialogButtonBox;
  auto* ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkBtn");
  // Return presses Ok from the edit boxes, as it is the dialog's default button.
  ok->setDefault(true);
  buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
}

Settings TSettingsForm::Values() const {
  // Starting from the copy instead of an empty Settings is what carries the keys without a control
  // through. It also means that a control forgotten below would silently keep its old value.
  Settings s = shown_;
  s.SMTP = C(smtpedit->text());
  s.EMAIL = C(emailedit->text());
  s.NAME = C(nameedit->text());
  s.PROXY = C(HTTPproxyServerEdit->text());
  s.PROXYUSERNAME = C(HTTPproxyUserNameEdit->text());
  s.PROXYPASSWORD = C(HTTPproxyPasswordEdit->text());
  // The port is text, not a number, so an emptied box gives an empty string and not 0.
  s.PORT = C(portedit->text());
  s.FTPPassiveMode = PassiveChk->isChecked();
  s.FTPRetries = MaxRetrySpin->value();
  s.HTTPTimeOut = HTTPTimeOutSpin->value();
  s.SimultaneousSites = SimultaneousSitesSpin->value();
  s.TransferTimeLimit = TransferTimeLimitSpin->value();
  // Only this box is trimmed, so an address pasted with blanks around it still works and one of
  // blanks alone counts as empty. In the others, passwords among them, leading and trailing spaces
  // are kept as typed.
  s.UpdateArchiveUrl = C(UpdateArchiveUrlEdit->text().trimmed());
  s.ShowHints = ShowHintsChk->isChecked();
  s.ResetToNoPost = ResetToNOChk->isChecked();
  s.HTTPSPosts = HTTPSPostsChk->isChecked();
  s.SMTPStartTLS = SMTPStartTLSChk->isChecked();
  s.SMTPUserName = C(SMTPUserNameEdit->text());
  s.SMTPPassword = C(SMTPPasswordEdit->text());
  s.CAFile = C(CAFileEdit->text());
  return s;
}

}  // namespace tavrisk::gui
