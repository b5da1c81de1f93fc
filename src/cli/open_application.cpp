#include "cli/open_application.hpp"

#include "app/first_start.hpp"
#include "cli/cli_args.hpp"
#include "common/cp1252.hpp"

namespace tavrisk::cli {

OpenedWorkspace OpenHome(const DataHomeChoice& home, Prompter& prompter, const Clock& clock,
                         std::ostream& err, int& exitCode, const std::string& application) {
  // A home the user named (--home or TAVRISK_HOME) that does not exist is most likely a typo:
  // a command that only reads refuses it, one that writes makes it and says so. A home of the
  // program's own choice is made at its first start, as the desktop does.
  const bool named = !home.chosen || home.chosen->source == DataHomeSource::Environment;
  const char* namedBy = home.chosen ? "TAVRISK_HOME" : "--home";
  std::error_code missing;
  const bool existed = std::filesystem::exists(home.folder, missing);
  if (named && !existed && !home.commandWrites) {
    err << "tavrisk-cli: no data home at " << home.folder.string() << " (named by " << namedBy
        << "; a command that only reads does not make one)\n";
    exitCode = kExitUsage;
    return {};
  }
  try {
    if (PrepareDataHome(home.folder)) {
      if (named && !existed)
        err << "tavrisk-cli: made a new data home at " << home.folder.string() << " (named by "
            << namedBy << ", it did not exist)\n";
      else if (home.chosen)
        err << "tavrisk-cli: " << DescribeDataHome(*home.chosen) << "\n";
    }
  } catch (const std::exception& error) {
    err << "tavrisk-cli: " << Cp1252ToUtf8(error.what()) << "\n";
    exitCode = kExitFailures;
    return {};
  }
  // One writer per data home: a command that writes waits briefly for another, then says who
  // holds the home. Commands that only read take nothing.
  std::unique_ptr<DataHomeLock> lock;
  if (home.commandWrites) {
    try {
      lock = std::make_unique<DataHomeLock>(
          home.folder,
          home.activity + (application.empty() ? "" : " of " + Cp1252ToUtf8(application)));
    } catch (const DataHomeBusy& busy) {
      err << "tavrisk-cli: " << busy.what() << "\n";
      exitCode = kExitUsage;
      return {};
    } catch (const std::exception& error) {
      err << "tavrisk-cli: " << Cp1252ToUtf8(error.what()) << "\n";
      exitCode = kExitFailures;
      return {};
    }
  }
  std::unique_ptr<UserPasswordVault> vault;
  try {
    vault = std::make_unique<UserPasswordVault>(DefaultKeyFile(), home.folder);
  } catch (const std::exception& error) {
    err << "tavrisk-cli: " << Cp1252ToUtf8(error.what()) << "\n";
    exitCode = kExitFailures;
    return {};
  }
  auto ws = std::make_unique<Workspace>(home.folder, UserStore(UserStore::DefaultFolder()),
                                        prompter, clock, vault.get());
  if (!ws->Open(application)) {
    err << "tavrisk-cli: " << kUnableToInitialize << "\n"
        << Cp1252ToUtf8(ws->StartupProblem()) << "\n";
    exitCode = kExitFailures;
    return {};
  }
  return OpenedWorkspace(std::move(lock), std::move(vault), std::move(ws));
}

OpenedWorkspace OpenApplication(const DataHomeChoice& home, Prompter& prompter, const Clock& clock,
                                const std::string& app, std::ostream& err, int& exitCode) {
  const std::string name = Utf8ToCp1252(app);
  auto ws = OpenHome(home, prompter, clock, err, exitCode, name);
  if (!ws) return {};
  // The start has loaded it when the list has it: loading it again would only repeat that.
  const ProfileService& profiles = ws->Profiles();
  const int wanted = profiles.FindApplication(name);
  if (wanted >= 0 && wanted == profiles.AppIndex()) return ws;
  if (!ws->OpenApplicationNamed(name)) {
    err << "tavrisk-cli: no application named " << app << "\n";
    exitCode = kExitUsage;
    return {};
  }
  return ws;
}

}  // namespace tavrisk::cli
