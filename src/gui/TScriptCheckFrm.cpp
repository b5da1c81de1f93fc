/*
 * Shows one text in a read-only box with an OK button. The text is fixed at construction and
 * nothing is handed back, so a caller has only to run the dialog.
 */
#include "gui/TScriptCheckFrm.hpp"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engines/script_text.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TScriptCheckFrm::TScriptCheckFrm(const std::string& shown, QWidget* parent) : QDialog(parent) {
  setObjectName("TScriptCheckFrm");
  setWindowTitle(tr("Script Check"));
  ScriptMemo = new QPlainTextEdit(this);
  ScriptMemo->setObjectName("ScriptMemo");
  ScriptMemo->setAccessibleName(tr("Expanded script"));
  ScriptMemo->setReadOnly(true);
  // The script is first put into the editor's form and only then turned into a QString, because
  // ScriptToEditorText works on the text as it comes in.
  ScriptMemo->setPlainText(Q(ScriptToEditorText(shown)));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ScriptMemo);
  layout->addWidget(ok, 0, Qt::AlignRight);
  resize(520, 360);
}

}  // namespace tavrisk::gui
