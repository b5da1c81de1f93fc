#include <iostream>

#include "cli/commands.hpp"
#include "cli/stored_inputs.hpp"
#include "core/common/cp1252.hpp"
#include "core/common/text_file.hpp"
#include "core/engines/eng_build.hpp"

namespace tavrisk::cli {

// expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file F)
int ExpandCommand(const DataPaths& paths, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err) {
  std::string error;
  const bool check = TakeFlag(args, "--check");
  const auto app = TakeOption(args, "--app", error);
  const auto site = TakeOption(args, "--site", error);
  const auto cat1 = TakeOption(args, "--cat1", error);
  const auto cat2 = TakeOption(args, "--cat2", error);
  const auto file = TakeOption(args, "--file", error);
  if (error.empty() && !app) error = "expand needs --app APP";
  if (error.empty() && (file ? !args.empty() : args.size() != 1))
    error = "expand needs one TEXT or --file F";
  if (error.empty() && !args.empty() && args[0].rfind("--", 0) == 0)
    error = "unknown option " + args[0];
  if (!error.empty()) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }

  // Arguments come from a UTF-8 terminal; data files are in the data code page.
  std::string script;
  if (file) {
    const auto bytes = ReadFileBytes(*file);
    if (!bytes) {
      err << "tavrisk-cli: cannot read " << *file << "\n";
      return kExitUsage;
    }
    script = *bytes;
  } else {
    script = Utf8ToCp1252(args[0]);
  }

  SystemClock clock;
  StoredInputs inputs(paths, Utf8ToCp1252(*app), clock);
  if (!inputs.AppExists()) {
    err << "tavrisk-cli: no application named " << *app << "\n";
    return kExitUsage;
  }
  inputs.SetRowCategories(Utf8ToCp1252(cat1.value_or("")), Utf8ToCp1252(cat2.value_or("")));
  TEngBuild engines(paths, inputs);
  if (site) engines.LoadSiteEngine(Utf8ToCp1252(*site));

  const std::string expanded =
      engines.ExpandScript(script, check ? ExpandMode::Check : ExpandMode::Live);
  if (engines.ScriptError()) {
    err << "Script Error! -> [" << Cp1252ToUtf8(engines.ScriptErrorText()) << "]\n";
    return kExitFailures;
  }
  out << Cp1252ToUtf8(expanded);
  return kExitOk;
}

}  // namespace tavrisk::cli
