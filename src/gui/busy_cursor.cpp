/*
 * Stacks Qt's override cursor for scoped work and unstacks it while a dialog shows.
 */
#include "gui/busy_cursor.hpp"

#include <QApplication>
#include <QCursor>

namespace tavrisk::gui {

BusyCursor::BusyCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
  QApplication::restoreOverrideCursor();
}

CursorPause::CursorPause() {
  // Two nested busy cursors give paused_ 2, and the destructor pushes two back.
  while (QApplication::overrideCursor()) {
    QApplication::restoreOverrideCursor();
    ++paused_;
  }
}

CursorPause::~CursorPause() {
  for (int i = 0; i < paused_; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace tavrisk::gui
