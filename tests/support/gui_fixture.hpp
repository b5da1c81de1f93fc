#pragma once
// The desktop over a data home in a fresh folder: the scripted prompter answers every
// question the core asks, the clock is fixed, and the main window is shown, which opens the
// home as the program's first showing does.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.hpp"
#include "gui/TMainFrm.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk::testing {

// A data file of the home: its path below the home and its bytes.
struct HomeFile {
  const char* path;
  std::string bytes;
};

// Saves a picture of the window when TAVRISK_SHOTS names a folder; does nothing otherwise.
inline void Shoot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("TAVRISK_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

class GuiFixture {
 public:
  // vault, when given, seals the passwords (it outlives the fixture).
  explicit GuiFixture(const std::vector<HomeFile>& files = {}, PasswordVault* vault = nullptr) {
    for (const auto& file : files) WriteBytes(dir.path() / file.path, file.bytes);
    ws = std::make_unique<Workspace>(dir.path(), UserStore(dir.path() / "store"), prompter, clock,
                                     vault);
    if (!ws->LoadStartupData()) qFatal("start-up failed: %s", ws->StartupProblem().c_str());
    window = std::make_unique<gui::TMainFrm>(*ws);
    window->show();
  }

  // The control of that object name; a missing one stops the tests with its name.
  template <typename T>
  T* Find(const char* name) const {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }

  // A run goes on after its button's click, while the window handles events: waits (handling
  // them) until it is over and its report offered.
  [[nodiscard]] bool RunEnded() const {
    return QTest::qWaitFor([this] { return !ws->Running(); }, 60000);
  }

  TempDir dir;
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  std::unique_ptr<Workspace> ws;
  std::unique_ptr<gui::TMainFrm> window;
};

// Runs `act` on the modal dialog as soon as one is up, from inside the event loop the dialog
// runs; declare it before the action that opens the dialog. `act` only records and clicks: a
// failed check there could not end the test, so the checks belong after the dialog has
// closed. A dialog `act` leaves open is rejected, and without any dialog `act` runs with
// nullptr after ten seconds (a first file dialog on a busy machine can take seconds), so no
// test waits forever. Nothing runs after the object is gone.
class WhenModal {
 public:
  explicit WhenModal(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    started_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  WhenModal(const WhenModal&) = delete;
  WhenModal& operator=(const WhenModal&) = delete;

  [[nodiscard]] bool Ran() const { return ran_; }

 private:
  void Poll() {
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal && started_.elapsed() < 10000) return;
    timer_.stop();
    ran_ = true;
    act_(modal);
    if (modal && modal->isVisible()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
        dialog->reject();
      else
        modal->close();
    }
  }

  std::function<void(QWidget*)> act_;
  QTimer timer_;
  QElapsedTimer started_;
  bool ran_ = false;
};

}  // namespace tavrisk::testing
