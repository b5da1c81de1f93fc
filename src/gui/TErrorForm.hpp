#pragma once
// The error window for duplicate names: a title line, a message and an instruction.

#include <QDialog>

class QLabel;

namespace tavrisk::gui {

class TErrorForm final : public QDialog {
  Q_OBJECT
 public:
  TErrorForm(const QString& title, const QString& message, const QString& instruction,
             QWidget* parent = nullptr);

 private:
  QLabel* LblLine1;
  QLabel* LblLine2;
  QLabel* InstructionLbl;
};

}  // namespace tavrisk::gui
