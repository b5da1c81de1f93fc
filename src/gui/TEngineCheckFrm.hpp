#pragma once
// "Engine Checker": every script of every site expanded, the failures listed; a listed
// script can be loaded, edited and saved, and the mass change starts from here.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace tavrisk {
class Prompter;
class TEngBuild;
}  // namespace tavrisk

namespace tavrisk::gui {

class TMassChangeFrm;

class TEngineCheckFrm final : public QDialog {
  Q_OBJECT
 public:
  TEngineCheckFrm(const TEngBuild& engines, Prompter& prompter, QWidget* parent = nullptr);

  // How "Mass Change" shows its dialog; tests answer it without a display loop.
  void SetMassChangeRunner(std::function<void(TMassChangeFrm&)> run) {
    runMassChange_ = std::move(run);
  }

  void BeginBtnClick();
  void LoadBtnClick();
  void SaveBtnClick();
  void MassChangeBtnClick();

 private:
  void ShowWaiting(bool waiting);

  const TEngBuild& engines_;
  Prompter& prompter_;
  std::function<void(TMassChangeFrm&)> runMassChange_;

  QPlainTextEdit* EditMemo = nullptr;
  QTreeWidget* ErrorList = nullptr;
  QLineEdit* FileNameEdit = nullptr;
  QLabel* LoadPanel = nullptr;
  QPushButton* BeginBtn = nullptr;
  QPushButton* LoadBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* MassChangeBtn = nullptr;
  QPushButton* ExitBtn = nullptr;
};

}  // namespace tavrisk::gui
