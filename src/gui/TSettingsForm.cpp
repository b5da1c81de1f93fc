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
  [[nodiscard]] QString textFromValue(int value) const override {
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
  }
};
}  // namespace

TSettingsForm::TSettingsForm(const Settings& settings, QWidget* parent)
    : QDialog(parent), shown_(settings) {
  setObjectName("TSettingsForm");
  setWindowTitle(u"Settings"_s);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);

  auto* pages = new QTabWidget(this);
  pages->setObjectName("SettingsPages");
  pages->setAccessibleName(u"Settings pages"_s);
  auto* page = new QWidget;
  page->setObjectName("SettingsSheet");
  pages->addTab(page, u"Settings"_s);
  auto* pageLayout = new QVBoxLayout(page);

  const auto group = [pageLayout](const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* form = new QFormLayout(box);
    pageLayout->addWidget(box);
    return form;
  };

  QFormLayout* mail = group("EmailGroup", u"Email Settings:"_s);
  mail->addRow(u"SMTP Server:"_s, smtpedit = Edit("smtpedit", settings.SMTP));
  mail->addRow(u"Email Address:"_s, emailedit = Edit("emailedit", settings.EMAIL));
  mail->addRow(u"Your Name:"_s, nameedit = Edit("nameedit", settings.NAME));

  QFormLayout* proxy = group("ProxyGroup", u"HTTP Proxy Server Info (If any):"_s);
  proxy->addRow(u"Proxy Server:"_s,
                HTTPproxyServerEdit = Edit("HTTPproxyServerEdit", settings.PROXY));
  proxy->addRow(u"Proxy UserName:"_s,
                HTTPproxyUserNameEdit = Edit("HTTPproxyUserNameEdit", settings.PROXYUSERNAME));
  proxy->addRow(u"Proxy Password:"_s,
                HTTPproxyPasswordEdit = Edit("HTTPproxyPasswordEdit", settings.PROXYPASSWORD));
  HTTPproxyPasswordEdit->setEchoMode(QLineEdit::Password);
  proxy->addRow(u"Proxy Port:"_s, portedit = Edit("portedit", settings.PORT));

  QFormLayout* ftp = group("FTPGroup", u"FTP Settings:"_s);
  ftp->addRow(PassiveChk =
                  Check("PassiveChk", u"Passive Mode (Firewalls)"_s, settings.FTPPassiveMode));
  MaxRetrySpin = new TwoDigitSpinBox;
  MaxRetrySpin->setObjectName("MaxRetrySpin");
  MaxRetrySpin->setRange(kMinFTPRetries, kMaxFTPRetries);
  MaxRetrySpin->setValue(settings.FTPRetries);
  ftp->addRow(u"Maximum retries:"_s, MaxRetrySpin);

  QFormLayout* http = group("HTTPGroup", u"HTTP Settings:"_s);
  HTTPTimeOutSpin = new QSpinBox;
  HTTPTimeOutSpin->setObjectName("HTTPTimeOutSpin");
  HTTPTimeOutSpin->setRange(kMinHTTPTimeOut, kMaxHTTPTimeOut);
  HTTPTimeOutSpin->setValue(settings.HTTPTimeOut);
  http->addRow(u"Time out Seconds:"_s, HTTPTimeOutSpin);
  SimultaneousSitesSpin = new QSpinBox;
  SimultaneousSitesSpin->setObjectName("SimultaneousSitesSpin");
  SimultaneousSitesSpin->setRange(kMinSimultaneousSites, kMaxSimultaneousSites);
  SimultaneousSitesSpin->setValue(settings.SimultaneousSites);
  SimultaneousSitesSpin->setToolTip(
      u"How many sites a submission posts at once (at most one at a time per FTP server)."_s);
  http->addRow(u"Sites at once:"_s, SimultaneousSitesSpin);
  TransferTimeLimitSpin = new QSpinBox;
  TransferTimeLimitSpin->setObjectName("TransferTimeLimitSpin");
  TransferTimeLimitSpin->setRange(kMinTransferTimeLimit, kMaxTransferTimeLimit);
  TransferTimeLimitSpin->setValue(settings.TransferTimeLimit);
  TransferTimeLimitSpin->setSuffix(u" s"_s);
  TransferTimeLimitSpin->setToolTip(
      u"The longest one transfer (a post, an upload, a mail) may take, however steadily its "
      "bytes come; raise it for large uploads over a slow line."_s);
  http->addRow(u"Longest transfer:"_s, TransferTimeLimitSpin);

  QFormLayout* misc = group("MiscGroup", u"Misc. Settings:"_s);
  misc->addRow(ShowHintsChk = Check("ShowHintsChk", u"Show Hints"_s, settings.ShowHints));
  misc->addRow(ResetToNOChk = Check("ResetToNOChk",
                                    u"Reset post to 'N' in site list for successfull submissions"_s,
                                    settings.ResetToNoPost));

  // Secure transfers on a page of their own: the first page stays as it always was.
  auto* securityPage = new QWidget;
  securityPage->setObjectName("SecuritySheet");
  pages->addTab(securityPage, u"Security"_s);
  auto* securityLayout = new QVBoxLayout(securityPage);
  auto* securityBox = new QGroupBox(u"Security:"_s);
  securityBox->setObjectName("SecurityGroup");
  securityLayout->addWidget(securityBox);
  securityLayout->addStretch();
  auto* security = new QFormLayout(securityBox);
  security->addRow(HTTPSPostsChk =
                       Check("HTTPSPostsChk", u"Allow HTTPS post URLs"_s, settings.HTTPSPosts));
  security->addRow(SMTPStartTLSChk = Check("SMTPStartTLSChk", u"Send mail over STARTTLS"_s,
                                           settings.SMTPStartTLS));
  security->addRow(u"SMTP User Name:"_s,
                   SMTPUserNameEdit = Edit("SMTPUserNameEdit", settings.SMTPUserName));
  security->addRow(u"SMTP Password:"_s,
                   SMTPPasswordEdit = Edit("SMTPPasswordEdit", settings.SMTPPassword));
  SMTPPasswordEdit->setEchoMode(QLineEdit::Password);
  security->addRow(u"CA File (PEM):"_s, CAFileEdit = Edit("CAFileEdit", settings.CAFile));
  SMTPUserNameEdit->setToolTip(u"The mail server log-on is sent only over STARTTLS."_s);
  CAFileEdit->setToolTip(
      u"Authorities to trust for servers with a private certificate; empty: the system's."_s);

  auto* buttons = new QDialogButtonBox;
  auto* ok = buttons->addButton(u"&Ok"_s, QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(buttons);
}

Settings TSettingsForm::Values() const {
  Settings s = shown_;
  s.SMTP = C(smtpedit->text());
  s.EMAIL = C(emailedit->text());
  s.NAME = C(nameedit->text());
  s.PROXY = C(HTTPproxyServerEdit->text());
  s.PROXYUSERNAME = C(HTTPproxyUserNameEdit->text());
  s.PROXYPASSWORD = C(HTTPproxyPasswordEdit->text());
  s.PORT = C(portedit->text());
  s.FTPPassiveMode = PassiveChk->isChecked();
  s.FTPRetries = MaxRetrySpin->value();
  s.HTTPTimeOut = HTTPTimeOutSpin->value();
  s.SimultaneousSites = SimultaneousSitesSpin->value();
  s.TransferTimeLimit = TransferTimeLimitSpin->value();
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
