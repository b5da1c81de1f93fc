#pragma once
// The desktop program's application object: an error that escapes a command is shown in an
// error box naming it, and the program keeps running.

#include <QApplication>

namespace tavrisk::gui {

class GuardedApplication final : public QApplication {
  Q_OBJECT

 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tavrisk::gui
