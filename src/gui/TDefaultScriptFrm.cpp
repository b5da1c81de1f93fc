/*
 * Edits the default script that which_ selects. The text is read when the dialog is first shown,
 * changed in the memo, and written back by "Save Script", which closes the dialog only on success.
 * The paths and the prompter are held by reference and must outlive it.
 */
#include "gui/TDefaultScriptFrm.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engines/script_text.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TDefaultScriptFrm::TDefaultScriptFrm(const DataPaths& paths, DefaultScript which,
                                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), paths_(paths), which_(which), prompter_(prompter) {
  setObjectName("TDefaultScriptFrm");
  setWindowTitle(T(kDefaultScriptCaption));
  HeadLbl = new QLabel(this);
  HeadLbl->setObjectName("HeadLbl");
  QFont heading = HeadLbl->font();
  heading.setBold(true);
  HeadLbl->setFont(heading);
  DefaultScriptMemo = new QPlainTextEdit(this);
  DefaultScriptMemo->setObjectName("DefaultScriptMemo");
  DefaultScriptMemo->setAccessibleName(tr("Default script"));
  SaveBtn = new QPushButton(tr("Save Script"), this);
  SaveBtn->setObjectName("SaveBtn");
  connect(SaveBtn, &QPushButton::clicked, this, &TDefaultScriptFrm::SaveBtnClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HeadLbl);
  layout->addWidget(DefaultScriptMemo);
  layout->addWidget(SaveBtn, 0, Qt::AlignRight);
  resize(560, 420);
}

void TDefaultScriptFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once, and loading again would overwrite the user's edits. The
  // flag is set before the script is opened, so a show event arriving during a prompt does not
  // load it twice.
  if (loaded_) return;
  loaded_ = true;
  HeadLbl->setText(QString::fromLatin1(DefaultScriptOf(which_).heading));
  DefaultScriptMemo->setPlainText(
      Q(ScriptToEditorText(OpenDefaultScript(paths_, which_, prompter_))));
}

void TDefaultScriptFrm::SaveBtnClick() {
  // A file that cannot be written was named; the dialog stays open with the edits.
  if (SaveDefaultScript(paths_, which_, C(DefaultScriptMemo->toPlainText()), prompter_)) accept();
}

}  // namespace tavrisk::gui
