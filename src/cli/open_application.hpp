#pragma once
// How every command opens the data home and an application: through the workspace, exactly
// as the desktop does at start-up and when the user picks the application.

#include <memory>
#include <ostream>
#include <string>

#include "app/workspace.hpp"
#include "cli/terminal_prompter.hpp"
#include "common/clock.hpp"
#include "common/data_home.hpp"
#include "common/data_home_lock.hpp"
#include "common/user_password_vault.hpp"

namespace tavrisk::cli {

// The data home a command works on: its folder, and the program's choice when no --home named
// one. The home is made (as at the desktop's first start) only when a command opens it, after
// its arguments were found good: a usage error creates nothing.
struct DataHomeChoice {
  std::filesystem::path folder;
  std::optional<DataHome> chosen;  // the first start in a home of the program's choice says so
  // A --home folder that does not exist is made only by a command that writes to the home; a
  // command that only reads refuses it (a mistyped --home makes nothing).
  bool commandWrites = true;
  // What a command that writes does, for the data home's lock ("a submission run"; the
  // application's name is added when the command names one).
  std::string activity = "a change of the data home";
};

// An opened workspace with the password store it reads the settings' passwords through:
// the per-user key the desktop uses, so the stored proxy and mail passwords are the same.
class OpenedWorkspace {
 public:
  OpenedWorkspace() = default;
  OpenedWorkspace(std::unique_ptr<DataHomeLock> lock, std::unique_ptr<UserPasswordVault> vault,
                  std::unique_ptr<Workspace> ws)
      : lock_(std::move(lock)), vault_(std::move(vault)), ws_(std::move(ws)) {}
  explicit operator bool() const { return ws_ != nullptr; }
  Workspace* operator->() const { return ws_.get(); }
  Workspace& operator*() const { return *ws_; }

 private:
  std::unique_ptr<DataHomeLock> lock_;  // a writing command's, held until the workspace is gone
  std::unique_ptr<UserPasswordVault> vault_;  // outlives the workspace that uses it
  std::unique_ptr<Workspace> ws_;
};

// The workspace of the data home as the desktop opens it (the last application loaded, or
// the one named). Empty after a message on err when start-up failed.
[[nodiscard]] OpenedWorkspace OpenHome(const DataHomeChoice& home, Prompter& prompter,
                                       const Clock& clock, std::ostream& err, int& exitCode,
                                       const std::string& application = {});

// For a command's length: the data home's workspace (as OpenHome opens it) with the terminal
// as its prompter and the system's clock. ws is empty after a message when start-up failed;
// exitCode then says how the command ends.
struct TerminalHome {
  TerminalHome(const DataHomeChoice& home, std::ostream& err)
      : prompter(err), ws(OpenHome(home, prompter, clock, err, exitCode)) {}
  TerminalPrompter prompter;
  SystemClock clock;
  int exitCode = 0;
  OpenedWorkspace ws;
};

// The workspace of the data home with the named application selected (the exact name, else
// the only one equal ignoring case; the name is UTF-8 as typed). Empty after a message on
// err: start-up failed, or there is no such application (usage error).
[[nodiscard]] OpenedWorkspace OpenApplication(const DataHomeChoice& home, Prompter& prompter,
                                              const Clock& clock, const std::string& app,
                                              std::ostream& err, int& exitCode);

}  // namespace tavrisk::cli
