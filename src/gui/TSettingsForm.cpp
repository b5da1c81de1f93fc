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

#include "gui/qt_text.hpp"

namespace tavrisk::gui {

namespace {
QLineEdit* Edit(const char* name, const std::string& value) {
  auto* edit = new QLineEdit(Q(value));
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
    return QString("%1").arg(value, 2, 10, QChar('0'));
  }
};
}  // namespace

TSettingsForm::TSettingsForm(const Settings& settings, QWidget* parent)
    : QDialog(parent), shown_(settings) {
  setObjectName("TSettingsForm");
  setWindowTitle("Settings");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);

  auto* pages = new QTabWidget(this);
  pages->setObjectName("SettingsPages");
  auto* page = new QWidget;
  page->setObjectName("SettingsSheet");
  pages->addTab(page, "Settings");
  auto* pageLayout = new QVBoxLayout(page);

  const auto group = [pageLayout](const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* form = new QFormLayout(box);
    pageLayout->addWidget(box);
    return form;
  };

  QFormLayout* mail = group("EmailGroup", "Email Settings:");
  mail->addRow("SMTP Server:", smtpedit = Edit("smtpedit", settings.SMTP));
  mail->addRow("Email Address:", emailedit = Edit("emailedit", settings.EMAIL));
  mail->addRow("Your Name:", nameedit = Edit("nameedit", settings.NAME));

  QFormLayout* proxy = group("ProxyGroup", "HTTP Proxy Server Info (If any):");
  proxy->addRow("Proxy Server:", HTTPproxyServerEdit = Edit("HTTPproxyServerEdit", settings.PROXY));
  proxy->addRow("Proxy UserName:",
                HTTPproxyUserNameEdit = Edit("HTTPproxyUserNameEdit", settings.PROXYUSERNAME));
  proxy->addRow("Proxy Password:",
                HTTPproxyPasswordEdit = Edit("HTTPproxyPasswordEdit", settings.PROXYPASSWORD));
  HTTPproxyPasswordEdit->setEchoMode(QLineEdit::Password);
  proxy->addRow("Proxy Port:", portedit = Edit("portedit", settings.PORT));

  QFormLayout* ftp = group("FTPGroup", "FTP Settings:");
  ftp->addRow(PassiveChk =
                  Check("PassiveChk", "Passive Mode (Firewalls)", settings.FTPPassiveMode));
  MaxRetrySpin = new TwoDigitSpinBox;
  MaxRetrySpin->setObjectName("MaxRetrySpin");
  MaxRetrySpin->setRange(kMinFTPRetries, kMaxFTPRetries);
  MaxRetrySpin->setValue(settings.FTPRetries);
  ftp->addRow("Maximum retries:", MaxRetrySpin);

  QFormLayout* http = group("HTTPGroup", "HTTP Settings:");
  HTTPTimeOutSpin = new QSpinBox;
  HTTPTimeOutSpin->setObjectName("HTTPTimeOutSpin");
  HTTPTimeOutSpin->setRange(kMinHTTPTimeOut, kMaxHTTPTimeOut);
  HTTPTimeOutSpin->setValue(settings.HTTPTimeOut);
  http->addRow("Time out Seconds:", HTTPTimeOutSpin);

  QFormLayout* misc = group("MiscGroup", "Misc. Settings:");
  misc->addRow(ShowHintsChk = Check("ShowHintsChk", "Show Hints", settings.ShowHints));
  misc->addRow(ResetToNOChk = Check("ResetToNOChk",
                                    "Reset post to 'N' in site list for successfull submissions",
                                    settings.ResetToNoPost));

  auto* buttons = new QDialogButtonBox;
  auto* ok = buttons->addButton("&Ok", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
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
  s.ShowHints = ShowHintsChk->isChecked();
  s.ResetToNoPost = ResetToNOChk->isChecked();
  return s;
}

}  // namespace tavrisk::gui
