/*
 * Edits a MailSetup: three boxes are shown, and three more controls are created hidden just to
 * carry their values from the constructor to Values(). Security and reply time-out have no control
 * at all, so a caller has to put them back into the result. Nothing is applied here; the caller
 * reads Values() after the dialog is accepted.
 */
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

// The box is never put in a layout, so the parent passed in is what owns it. Without hide() it
// would appear with the dialog, drawn over the form at the top left corner.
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
  setWindowTitle(tr("Setup"));
  auto* form = new QFormLayout(this);
  ServerEdit = Field("ServerEdit", setup.server, this);
  UserAddressEdit = Field("UserAddressEdit", setup.address, this);
  UserNameEdit = Field("UserNameEdit", setup.name, this);
  form->addRow(tr("SMTP Server"), ServerEdit);
  form->addRow(tr("EMail address"), UserAddressEdit);
  form->addRow(tr("Name"), UserNameEdit);
  // Hidden and outside the form, but filled and read like the others, so the log file name
  // survives an OK.
  LogFileNameEdit = Field("LogFileNameEdit", setup.logFile, this);
  LogFileNameEdit->setAccessibleName(tr("Log file"));
  LogFileNameEdit->hide();
  // The position in the list stands for the value: 1 is ISO-8859-1 and 0 is everything else.
  // Values() turns it back by the same numbers, so the order of the items here and the tests there
  // must change together. The encoding below works the same way, with UUCode as 1.
  CharSetComboBox = Choice("CharSetComboBox", {u"US-ASCII"_s, u"ISO-8859-1"_s},
                           setup.charSet == MailCharSet::Iso88591 ? 1 : 0, this);
  EncodingComboBox = Choice("EncodingComboBox", {u"MIME"_s, u"UUCode"_s},
                            setup.encoding == MailEncoding::UUCode ? 1 : 0, this);
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  setMinimumWidth(360);
}

MailSetup TSetupDlg::Values() const {
  // Fields not assigned below keep the defaults of MailSetup, not the values the dialog was opened
  // with.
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
