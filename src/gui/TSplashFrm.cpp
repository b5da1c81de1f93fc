/*
 * Draws the start-up window entirely in code, with no image file, and tells through Showing()
 * whether its minimum time is still running. It never closes itself; the owner does that.
 */
#include "gui/TSplashFrm.hpp"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TSplashFrm::TSplashFrm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("TSplashFrm");
  setFixedSize(420, 240);
  // With no screen the window keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  // The flag drops only once events are processed, so a wait on Showing() has to keep the event
  // loop turning. Passing this as context drops the call if the window is destroyed first.
  QTimer::singleShot(300, this, [this] { showing_ = false; });
}

void TSplashFrm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(24, 58, 110));
  sky.setColorAt(1, QColor(70, 130, 180));
  painter.fillRect(rect(), sky);
  painter.setPen(Qt::white);
  QFont title = font();
  title.setPointSize(30);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(0, 40, width(), 100), Qt::AlignHCenter | Qt::AlignVCenter, u"Tavrisk"_s);
  // The one-line panel at the foot.
  const QRect panel(0, height() - 32, width(), 32);
  // Painted after the gradient so that it covers its foot: at a height of 240 the strip runs from
  // 208 down.
  painter.fillRect(panel, QColor(230, 230, 230));
  painter.setPen(Qt::black);
  QFont footer = font();
  footer.setPointSize(9);
  painter.setFont(footer);
  painter.drawText(panel, Qt::AlignCenter, tr("Submitting your software to the download sites..."));
}

}  // namespace tavrisk::gui
