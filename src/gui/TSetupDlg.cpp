#include "gui/TSetupDlg.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "gui/held_text.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
QLineEdit* Field(const char* name, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(Q(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  KeepOnOneLine(edit);
  return edit;
}

QComboBox* Choice(const char* name, const QStringList& items, int index, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  box->setCurrentIndex(index);
  box->hide();
  return box;
}
}  // namespace

TSetupDlg::TSetupDlg(const MailSetup& setup, QWidget* parent) : QDialog(parent) {
  setObjectName("TSetupDlg");
  setWindowTitle(u"Setup"_s);
  auto* form = new QFormLayout(this);
  ServerEdit = Field("ServerEdit", setup.server, this);
  UserAddressEdit = Field("UserAddressEdit", setup.address, this);
  UserNameEdit = Field("UserNameEdit", setup.name, this);
  form->addRow(u"SMTP Server"_s, ServerEdit);
  form->addRow(u"EMail address"_s, UserAddressEdit);
  form->addRow(u"Name"_s, UserNameEdit);
  LogFileNameEdit = Field("LogFileNameEdit", setup.logFile, this);
  LogFileNameEdit->setAccessibleName(u"Log file"_s);
  LogFileNameEdit->hide();
  CharSetComboBox = Choice("CharSetComboBox", {u"US-ASCII"_s, u"ISO-8859-1"_s},
                           setup.charSet == MailCharSet::Iso88591 ? 1 : 0, this);
  EncodingComboBox = Choice("EncodingComboBox", {u"MIME"_s, u"UUCode"_s},
                            setup.encoding == MailEncoding::UUCode ? 1 : 0, this);
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  setMinimumWidth(360);
}

MailSetup TSetupDlg::Values() const {
  MailSetup setup;
  setup.server = C(ServerEdit->text());
  setup.address = C(UserAddressEdit->text());
  setup.name = C(UserNameEdit->text());
  setup.logFile = C(LogFileNameEdit->text());
  setup.charSet =
      CharSetComboBox->currentIndex() == 1 ? MailCharSet::Iso88591 : MailCharSet::UsAscii;
  setup.encoding =
      EncodingComboBox->currentIndex() == 1 ? MailEncoding::UUCode : MailEncoding::Mime;
  return setup;
}

}  // namespace tavrisk::gui
