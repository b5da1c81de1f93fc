#pragma once
// The label beside a field that holds only so many characters: how many it holds of how
// many it may, and, when an edit (a paste above all) did not fit, that it was cut.

#include <QLabel>

namespace tavrisk::gui {

class LengthCounter final : public QLabel {
  Q_OBJECT
 public:
  LengthCounter(int limit, QWidget* parent = nullptr);
  // The field now holds `length` characters; `cut` when the last edit lost some.
  void Show(qsizetype length, bool cut);

 private:
  int limit_;
};

}  // namespace tavrisk::gui
