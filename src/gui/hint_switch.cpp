/*
 * Swallows tool tip events while the hints are off; everything else goes to QObject.
 */
#include "gui/hint_switch.hpp"

#include <QEvent>

namespace tavrisk::gui {

bool HintSwitch::eventFilter(QObject* watched, QEvent* event) {
  if (!enabled_ && event->type() == QEvent::ToolTip) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace tavrisk::gui
