/*
 * Asks for one line of text under a title chosen by the caller, which also serves as the box's
 * accessible name. The caller runs the dialog and takes Entry() if it was accepted.
 */
#include "gui/TSiteEntryFrm.hpp"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/held_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TSiteEntryFrm::TSiteEntryFrm(const QString& title, QWidget* parent) : QDialog(parent) {
  setObjectName("TSiteEntryFrm");
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  SiteEdit = new QLineEdit(this);
  KeepOnOneLine(SiteEdit);
  SiteEdit->setObjectName("SiteEdit");
  SiteEdit->setAccessibleName(title);
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(SiteEdit);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

// Returns the text just as typed, even after Cancel. Ok is enabled for an empty box too, so the
// caller has to deal with an empty or blank name.
QString TSiteEntryFrm::Entry() const {
  return SiteEdit->text();
}

}  // namespace tavrisk::gui
