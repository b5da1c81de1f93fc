// Start-up to the shown main window, timed from outside by scripts/bench:
//   startup_probe empty        an empty Qt window: what any Qt program pays on this machine
//   startup_probe tavrisk HOME the main window opened on that data home as the program opens
//                              it (the splash's fixed 300 ms left out)
// Each quits as soon as its window has been shown and its first events are handled.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "app/workspace.hpp"
#include "common/clock.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/qt_prompter.hpp"

using namespace tavrisk;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  const auto quitSoon = [] { QTimer::singleShot(0, qApp, &QApplication::quit); };
  if (mode == "empty") {
    QWidget window;
    window.resize(1024, 700);
    window.show();
    quitSoon();
    return QApplication::exec();
  }
  if (mode != "tavrisk" || argc < 3) {
    std::fprintf(stderr, "usage: startup_probe empty | tavrisk HOME\n");
    return 2;
  }
  const std::filesystem::path home = argv[2];
  gui::QtPrompter prompter;
  SystemClock clock;
  auto workspace = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
  gui::TMainFrm window(*workspace);
  prompter.SetParent(&window);
  if (!workspace->LoadStartupData()) return 1;
  QObject::connect(&window, &gui::TMainFrm::FirstShown, quitSoon);
  window.show();
  return QApplication::exec();
}
