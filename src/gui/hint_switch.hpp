#pragma once
// Switches the pop-up hints of the whole program on and off.

#include <QObject>

namespace tavrisk::gui {

class HintSwitch final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void SetEnabled(bool on) { enabled_ = on; }
  [[nodiscard]] bool Enabled() const { return enabled_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool enabled_ = true;
};

}  // namespace tavrisk::gui
