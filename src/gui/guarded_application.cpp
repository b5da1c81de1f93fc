/*
 * Catches what an event's handling throws and shows it in a box after the catch block, so the text
 * is copied first; the event then counts as not handled.
 */
#include "gui/guarded_application.hpp"

#include <QMessageBox>
#include <exception>

#include "gui/busy_cursor.hpp"

namespace tavrisk::gui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  QString failure;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    failure = QString::fromLocal8Bit(error.what());
  } catch (...) {
    failure = tr("an unknown error");
  }
  const CursorPause pause;
  QMessageBox::critical(activeWindow(), tr("Error"),
                        tr("The command could not be completed: %1").arg(failure));
  return false;
}

}  // namespace tavrisk::gui
