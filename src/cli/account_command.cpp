// account set SITE USER --password-stdin | account list [--json] | account remove SITE: the
// publisher's accounts at the sites, as the Site Builder's "Your account at this site" keeps
// them. A password is only ever read from standard input (never a word of the command line,
// which any user's process list shows) and never printed.

#include <iostream>
#include <iterator>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/open_application.hpp"
#include "cli/run_json.hpp"
#include "common/cp1252.hpp"
#include "common/secret_memory.hpp"

namespace tavrisk::cli {

namespace {
constexpr const char* kUsage =
    "usage: account set SITE USER --password-stdin | account list [--json] | account remove "
    "SITE";

// Standard input's first line, without its line break.
std::string ReadPasswordLine() {
  KeepSecretsOutOfCoreDumps();
  std::string text;
  std::getline(std::cin, text);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}
}  // namespace

int AccountCommand(const DataHomeChoice& home, std::vector<std::string> args, std::ostream& out,
                   std::ostream& err) {
  std::string error;
  const auto options =
      ParseCommandOptions(args, {{"--password-stdin", false}, {"--json", false}}, error);
  if (!options) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }
  const std::vector<std::string>& words = options->positional;
  const std::string action = words.empty() ? "" : words[0];
  const bool fromInput = options->Has("--password-stdin");
  const bool json = options->Has("--json");
  const bool shape = (action == "list" && words.size() == 1 && !fromInput) ||
                     (action == "set" && words.size() == 3 && !json) ||
                     (action == "remove" && words.size() == 2 && !fromInput && !json);
  if (!shape) {
    // A password typed on the command line is refused without being echoed.
    if (action == "set" && words.size() > 3)
      err << "tavrisk-cli: account: a password is read only from standard input "
             "(--password-stdin), never from the command line\n";
    err << "tavrisk-cli: " << kUsage << "\n";
    return kExitUsage;
  }

  const TerminalHome opened(home, err);
  if (!opened.ws) return opened.exitCode;
  SiteAccounts& accounts = opened.ws->Config().Accounts();
  try {
    if (action == "list") {
      const std::vector<SiteAccount> list = accounts.List();
      if (json) {
        // For scripts: the site, the user and whether a password is set; never the password.
        out << "[";
        for (std::size_t i = 0; i < list.size(); ++i)
          out << (i ? ",\n " : "") << "{\"site\": " << JsonString(list[i].site)
              << ", \"user\": " << JsonString(list[i].user)
              << ", \"password\": " << (list[i].hasPassword ? "true" : "false") << "}";
        out << "]\n";
      } else {
        for (const SiteAccount& account : list)
          out << Cp1252ToUtf8(account.site) << "\t" << Cp1252ToUtf8(account.user)
              << (account.hasPassword ? "\t(password set)" : "") << "\n";
      }
      return kExitOk;
    }
    const std::string site = Utf8ToCp1252(words[1]);
    if (action == "remove") {
      if (accounts.Remove(site)) return kExitOk;
      err << "tavrisk-cli: account: no account is set for " << words[1] << "\n";
      return kExitFailures;
    }
    std::optional<std::string> password;
    if (fromInput) password = Utf8ToCp1252(ReadPasswordLine());
    accounts.Set(site, Utf8ToCp1252(words[2]), password);
    if (password) WipeSecret(*password);
    return kExitOk;
  } catch (const std::invalid_argument& refusal) {
    err << "tavrisk-cli: account: " << Cp1252ToUtf8(refusal.what()) << "\n";
    return kExitUsage;
  } catch (const std::exception& failure) {
    err << "tavrisk-cli: account: " << Cp1252ToUtf8(failure.what()) << "\n";
    return kExitFailures;
  }
}

}  // namespace tavrisk::cli
