/*
 * Draws a round lamp whose look depends on lit_ alone. SetState sets lit_ and runs the timer only
 * while blinking; each timeout flips lit_ through Toggle and asks for a repaint. The accessible
 * name follows the state, not the single flashes.
 */
#include "gui/run_lamp.hpp"

#include <QPainter>

namespace tavrisk::gui {

namespace {
constexpr int kBlinkMs = 500;
constexpr int kDiameter = 14;
constexpr QRgb kLitColour = qRgb(0x20, 0xE0, 0x20);
constexpr QRgb kDarkColour = qRgb(0x10, 0x40, 0x10);
}  // namespace

RunLamp::RunLamp(QWidget* parent) : QWidget(parent) {
  blink_.setInterval(kBlinkMs);
  connect(&blink_, &QTimer::timeout, this, &RunLamp::Toggle);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RunLamp::SetCaption(const QString& caption) {
  caption_ = caption;
  NameState();
}

void RunLamp::NameState() {
  const QString state = state_ == LampState::On         ? tr("on")
                        : state_ == LampState::Blinking ? tr("blinking")
                                                        : tr("off");
  setAccessibleName(tr("%1 lamp: %2").arg(caption_, state));
}

void RunLamp::SetState(LampState state) {
  // Setting the same state again must not restart the timer, or repeated calls would upset the
  // rhythm of the blinking.
  if (state == state_) return;
  state_ = state;
  NameState();
  if (state_ == LampState::Blinking) {
    lit_ = true;  // a lamp that starts blinking lights at once
    blink_.start();
  } else {
    blink_.stop();
    lit_ = state_ == LampState::On;
  }
  update();
}

void RunLamp::Toggle() {
  lit_ = !lit_;
  update();
}

QSize RunLamp::sizeHint() const {
  return {kDiameter + 2, kDiameter + 2};
}

void RunLamp::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.setBrush(QColor(lit_ ? kLitColour : kDarkColour));
  // The spare 2 pixels leave room for the outline: at 16 by 16 the side is 14 and the circle
  // starts at 1, 1.
  const int side = qMin(width(), height()) - 2;
  painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
}

}  // namespace tavrisk::gui
