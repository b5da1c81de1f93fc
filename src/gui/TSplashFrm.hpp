#pragma once
// The start-up picture, shown for at least 300 ms while the data loads.

#include <QWidget>

namespace tavrisk::gui {

class TSplashFrm final : public QWidget {
  Q_OBJECT
 public:
  TSplashFrm();
  // Raised at creation, lowered when the 300 ms timer first fires.
  [[nodiscard]] bool Showing() const { return showing_; }

 protected:
  void paintEvent(class QPaintEvent* event) override;

 private:
  bool showing_ = true;
};

}  // namespace tavrisk::gui
