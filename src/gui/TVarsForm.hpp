#pragma once
// "SiteBuilder Variables": a tool window over the main window that stays open while the user
// edits; "Use Selected" puts the chosen variable into the main window's focused text field.

#include <QDialog>
#include <QPointer>

class QTreeWidget;
class QPushButton;

namespace tavrisk::gui {

class TVarsForm final : public QDialog {
  Q_OBJECT
 public:
  // target: the window whose focused field receives the variables.
  explicit TVarsForm(QWidget* target);

  // "Use Selected": false when nothing was inserted (no row, or the focus is not on a text
  // field of the main window).
  bool UseSelected();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> target_;
  QTreeWidget* VarListBox = nullptr;
  QPushButton* UseBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
};

}  // namespace tavrisk::gui
