#pragma once
// "Mass Change In All Scripts": which variable (or typed text) to change into which.

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrisk::gui {

class TMassChangeFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit TMassChangeFrm(QWidget* parent = nullptr);

  // After "Replace": whether the change is to be made, and its two texts.
  [[nodiscard]] bool Accepted() const { return accepted_; }
  [[nodiscard]] std::string From() const;
  [[nodiscard]] std::string To() const;

 private:
  void ReplaceBtnClick();

  bool accepted_ = false;
  QComboBox* ComboFrom = nullptr;
  QComboBox* ComboTo = nullptr;
  QPushButton* ReplaceBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* WaitPanel = nullptr;
};

}  // namespace tavrisk::gui
