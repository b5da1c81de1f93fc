// tavrisk: the desktop program.

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/first_start.hpp"
#include "app/workspace.hpp"
#include "common/clock.hpp"
#include "common/data_home.hpp"
#include "common/product.hpp"
#include "common/user_password_vault.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/TSplashFrm.hpp"
#include "gui/core_texts.hpp"
#include "gui/ending_signals.hpp"
#include "gui/guarded_application.hpp"
#include "gui/program_translations.hpp"
#include "gui/qt_prompter.hpp"
#include "gui/qt_text.hpp"
#include "gui/single_instance.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {
constexpr const char* kUsage =
    "Usage: tavrisk [--help] [--version] [Qt options such as -platform NAME]\n"
    "The Tavrisk desktop program: company and application profiles, the catalogue of\n"
    "download sites and the submission run. The data home is the one tavrisk-cli uses;\n"
    "the same work without a display: tavrisk-cli --help\n";

// --help and --version answer without a display: before Qt looks for one.
bool AnsweredWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--version") {
      std::cout << "tavrisk " << kProductVersion << "\n";
      return true;
    }
    if (word == "--help" || word == "-h") {
      std::cout << kUsage;
      return true;
    }
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (AnsweredWithoutDisplay(argc, argv)) return 0;
  gui::GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavrisk"));
  QApplication::setOrganizationName(QStringLiteral("Halvenor"));
  // The desktop matches the windows with the program's entry, and its icon is theirs.
  QApplication::setDesktopFileName(QStringLiteral("tavrisk"));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("tavrisk"), QIcon(QStringLiteral(":/icons/tavrisk.svg"))));
  gui::ProgramTranslations translations;
  translations.Install(QLocale::system());

  // One copy per data home: a second start on the same home brings the running copy to the
  // front (on whatever display it is) and says so; another home gets a copy of its own.
  std::optional<DataHome> home;
  std::string homeProblem;
  try {
    home = FindDataHome(argv[0]);
  } catch (const std::exception& error) {
    homeProblem = error.what();  // told as the start-up's failure
  }
  gui::SingleInstance instance(gui::SingleInstance::NameFor(home ? home->folder : ""));
  if (home) {
    if (instance.SignalRunningCopy()) {
      gui::SingleInstance::TellBroughtToFront(home->folder);
      return 0;
    }
    instance.Listen();
  }

  bool startupOk = true;
  std::string startupProblem;
  std::unique_ptr<gui::TSplashFrm> splash;
  gui::QtPrompter prompter;
  SystemClock clock;
  std::unique_ptr<UserPasswordVault> vault;
  std::unique_ptr<Workspace> workspace;
  std::unique_ptr<gui::TMainFrm> window;
  try {
    splash = std::make_unique<gui::TSplashFrm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    const UserStore store(UserStore::DefaultFolder());
    if (!home) throw std::runtime_error(homeProblem);
    vault = std::make_unique<UserPasswordVault>(DefaultKeyFile(), home->folder);
    // The first start in a home says which one it made, on the log (standard error).
    if (PrepareDataHome(home->folder)) std::cerr << DescribeDataHome(*home) << std::endl;
    workspace = std::make_unique<Workspace>(home->folder, store, prompter, clock, vault.get());
    window = std::make_unique<gui::TMainFrm>(*workspace);
    prompter.SetParent(window.get());
    startupOk = workspace->LoadStartupData();
    if (!startupOk) startupProblem = workspace->StartupProblem();
  } catch (const std::exception& error) {
    startupOk = false;
    startupProblem = error.what();
  }
  while (splash && splash->Showing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!startupOk) {
    splash.reset();
    QString text = gui::T(kUnableToInitialize);
    if (!startupProblem.empty()) text += QLatin1Char('\n') + gui::T(startupProblem);
    QMessageBox::critical(nullptr, QStringLiteral("Tavrisk"), text);
    return 1;
  }
  QObject::connect(&instance, &gui::SingleInstance::BringToFrontRequested, window.get(),
                   &gui::TMainFrm::BringToFront);
  QObject::connect(window.get(), &gui::TMainFrm::FirstShown, [&splash] { splash.reset(); });
  // The session ending (SIGTERM) or the terminal closing (SIGHUP) ends a run as Cancel does.
  gui::EndingSignals endingSignals;
  QObject::connect(&endingSignals, &gui::EndingSignals::Received, window.get(),
                   &gui::TMainFrm::EndBySignal);
  QObject::connect(window.get(), &gui::TMainFrm::EndRequested,
                   [](int exitCode) { QApplication::exit(exitCode); });
  window->show();
  return QApplication::exec();
}
