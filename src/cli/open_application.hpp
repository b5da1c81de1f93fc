#pragma once
// How every command opens the data home and an application: through the workspace, exactly
// as the desktop does at start-up and when the user picks the application.

#include <memory>
#include <ostream>
#include <string>

#include "app/workspace.hpp"

namespace tavrisk::cli {

// The workspace of the data home as the desktop opens it (the last application loaded).
// nullptr after a message on err when start-up failed.
[[nodiscard]] std::unique_ptr<Workspace> OpenHome(const std::filesystem::path& home,
                                                  Prompter& prompter, const Clock& clock,
                                                  std::ostream& err, int& exitCode);

// The workspace of the data home with the named application selected (the exact name, else
// the only one equal ignoring case; the name is UTF-8 as typed). nullptr after a message on
// err: start-up failed, or there is no such application (usage error).
[[nodiscard]] std::unique_ptr<Workspace> OpenApplication(const std::filesystem::path& home,
                                                         Prompter& prompter, const Clock& clock,
                                                         const std::string& app, std::ostream& err,
                                                         int& exitCode);

}  // namespace tavrisk::cli
