#pragma once
// A small round lamp of the Submit tab: dark when off, lit when on, and switching between
// the two every half second while it blinks.

#include <QTimer>
#include <QWidget>

#include "run/run_view.hpp"

namespace tavrisk::gui {

class RunLamp final : public QWidget {
  Q_OBJECT
 public:
  explicit RunLamp(QWidget* parent = nullptr);

  void SetState(LampState state);
  // What a screen reader calls it, with its state: "HTTP lamp: on".
  void SetCaption(const QString& caption);
  [[nodiscard]] LampState State() const { return state_; }
  // Whether it shows lit at this moment (a blinking lamp is lit half of the time).
  [[nodiscard]] bool Lit() const { return lit_; }

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Toggle();
  void NameState();

  QTimer blink_;
  LampState state_ = LampState::Off;
  bool lit_ = false;
  QString caption_;
};

}  // namespace tavrisk::gui
