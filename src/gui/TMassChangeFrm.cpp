/*
 * Asks which text to change into which variable, and changes no script itself. Both lists are
 * filled from the same variable rows. "Replace" records whether MassChangeAccepted agrees to the
 * pair and closes the dialog; the caller then reads Accepted(), From() and To() while the dialog
 * object still exists.
 */
#include "gui/TMassChangeFrm.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "engines/tools/mass_change.hpp"
#include "engines/tools/script_variables.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TMassChangeFrm::TMassChangeFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("TMassChangeFrm");
  setWindowTitle(tr("Mass Change In All Scripts"));
  QStringList variables;
  for (const ScriptVariableRow& row : ScriptVariableRows()) variables << Q(row.variable);
  ComboFrom = new QComboBox(this);
  ComboFrom->setObjectName("ComboFrom");
  ComboFrom->setEditable(true);  // any text, not only a variable
  // Typed text stays in the edit field and is not added to the list, which keeps only the known
  // variables.
  ComboFrom->setInsertPolicy(QComboBox::NoInsert);
  ComboFrom->addItems(variables);
  ComboTo = new QComboBox(this);
  ComboTo->setObjectName("ComboTo");
  // Not editable, unlike ComboFrom, so the replacement can only be one of the listed variables.
  ComboTo->addItems(variables);

  ReplaceBtn = new QPushButton(tr("Replace"), this);
  ReplaceBtn->setObjectName("ReplaceBtn");
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  connect(ReplaceBtn, &QPushButton::clicked, this, &TMassChangeFrm::ReplaceBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  WaitPanel = new QLabel(T(kReplacingWait), this);
  WaitPanel->setObjectName("WaitPanel");
  WaitPanel->hide();

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("Change Any Vars Found of:"), this), 0, 0);
  grid->addWidget(ComboFrom, 0, 1);
  grid->addWidget(new QLabel(tr("To:"), this), 1, 0);
  grid->addWidget(ComboTo, 1, 1);
  grid->addWidget(WaitPanel, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ReplaceBtn);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, 3, 0, 1, 2);
}

std::string TMassChangeFrm::From() const {
  return C(ComboFrom->currentText());
}

std::string TMassChangeFrm::To() const {
  return C(ComboTo->currentText());
}

void TMassChangeFrm::ReplaceBtnClick() {
  // The dialog closes with QDialog::Accepted even when this gives false, so exec()'s result alone
  // does not mean that a change is to be made. After "Cancel" accepted_ keeps its initial false.
  accepted_ = MassChangeAccepted(From(), To());
  ReplaceBtn->setEnabled(false);
  CancelBtn->setEnabled(false);
  accept();
}

}  // namespace tavrisk::gui
