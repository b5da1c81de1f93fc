#pragma once
// "Script Check": what "Test Script" made of one editor's text.

#include <QDialog>

class QPlainTextEdit;

namespace tavrisk::gui {

class TScriptCheckFrm final : public QDialog {
  Q_OBJECT
 public:
  // shown: the expanded text or "Script Error! -> [...]", in the data code page.
  explicit TScriptCheckFrm(const std::string& shown, QWidget* parent = nullptr);

 private:
  QPlainTextEdit* ScriptMemo = nullptr;
};

}  // namespace tavrisk::gui
