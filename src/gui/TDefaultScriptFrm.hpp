#pragma once
// "Default Script:": edits one of the three default scripts of the data folder.

#include <QDialog>

#include "common/data_paths.hpp"
#include "engines/tools/default_scripts.hpp"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavrisk::gui {

class TDefaultScriptFrm final : public QDialog {
  Q_OBJECT
 public:
  TDefaultScriptFrm(const DataPaths& paths, DefaultScript which, Prompter& prompter,
                    QWidget* parent = nullptr);

  void SaveBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const DataPaths& paths_;
  DefaultScript which_;
  Prompter& prompter_;
  bool loaded_ = false;
  QLabel* HeadLbl = nullptr;
  QPlainTextEdit* DefaultScriptMemo = nullptr;
  QPushButton* SaveBtn = nullptr;
};

}  // namespace tavrisk::gui
