#include "gui/wheel_guard.hpp"

#include <QComboBox>
#include <QEvent>
#include <QObject>

namespace tavrisk::gui {

namespace {

class WheelGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* box = static_cast<QComboBox*>(watched);
    if (box->hasFocus()) return false;
    // Left to the parent, which may scroll the page instead.
    event->ignore();
    return true;
  }
};

}  // namespace

void TurnOnlyWhenFocused(QComboBox* box) {
  // A wheel turn must not give the box the focus either, or the next notch would switch.
  box->setFocusPolicy(Qt::StrongFocus);
  box->installEventFilter(new WheelGuard(box));
}

}  // namespace tavrisk::gui
