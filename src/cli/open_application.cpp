#include "cli/open_application.hpp"

#include "cli/cli_args.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

std::unique_ptr<Workspace> OpenHome(const std::filesystem::path& home, Prompter& prompter,
                                    const Clock& clock, std::ostream& err, int& exitCode) {
  auto ws =
      std::make_unique<Workspace>(home, UserStore(UserStore::DefaultFolder()), prompter, clock);
  if (!ws->Open()) {
    err << "tavrisk-cli: " << kUnableToInitialize << "\n"
        << Cp1252ToUtf8(ws->StartupProblem()) << "\n";
    exitCode = kExitFailures;
    return nullptr;
  }
  return ws;
}

std::unique_ptr<Workspace> OpenApplication(const std::filesystem::path& home, Prompter& prompter,
                                           const Clock& clock, const std::string& app,
                                           std::ostream& err, int& exitCode) {
  auto ws = OpenHome(home, prompter, clock, err, exitCode);
  if (!ws) return nullptr;
  if (!ws->OpenApplicationNamed(Utf8ToCp1252(app))) {
    err << "tavrisk-cli: no application named " << app << "\n";
    exitCode = kExitUsage;
    return nullptr;
  }
  return ws;
}

}  // namespace tavrisk::cli
