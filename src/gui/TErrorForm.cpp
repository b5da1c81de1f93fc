/*
 * Builds a modal error dialog entirely in its constructor: a bold title, a word-wrapped message, a
 * right-aligned instruction and one default button that closes it with Accepted.
 */
#include "gui/TErrorForm.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompter.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TErrorForm::TErrorForm(const QString& title, const QString& message, const QString& instruction,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName("TErrorForm");
  setWindowTitle(tr("ERROR"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  LblLine1 = new QLabel(title, this);
  LblLine1->setObjectName("LblLine1");
  // font() hands out a copy, so the bold setting takes effect once the copy is set back on the
  // label.
  QFont bold = LblLine1->font();
  bold.setBold(true);
  LblLine1->setFont(bold);
  LblLine2 = new QLabel(message, this);
  LblLine2->setObjectName("LblLine2");
  LblLine2->setWordWrap(true);
  // A caller with no particular advice passes an empty string and gets the shared default
  // instruction instead.
  InstructionLbl =
      new QLabel(instruction.isEmpty() ? T(kDefaultErrorInstruction) : instruction, this);
  InstructionLbl->setObjectName("InstructionLbl");
  InstructionLbl->setAlignment(Qt::AlignRight);
  auto* ok = new QPushButton(tr("&Ok"), this);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(LblLine1);
  layout->addWidget(LblLine2);
  layout->addWidget(InstructionLbl);
  layout->addWidget(ok, 0, Qt::AlignRight);
  setMinimumWidth(360);
}

}  // namespace tavrisk::gui
