#include <iostream>

#include "cli/commands.hpp"
#include "cli/stored_inputs.hpp"
#include "core/common/cp1252.hpp"
#include "core/common/name_list.hpp"
#include "core/common/text_file.hpp"
#include "core/engines/eng_build.hpp"

namespace tavrisk::cli {

// expand [--check] --app APP [--site SITE] [--cat1 TEXT] [--cat2 TEXT] (TEXT | --file F)
int ExpandCommand(const DataPaths& paths, std::vector<std::string> args, std::ostream& out,
                  std::ostream& err) {
  std::string error;
  const auto options = ParseCommandOptions(args,
                                           {{"--check", false},
                                            {"--app", true},
                                            {"--site", true},
                                            {"--cat1", true},
                                            {"--cat2", true},
                                            {"--file", true}},
                                           error);
  if (!options) {
    err << "tavrisk-cli: " << error << "\n";
    return kExitUsage;
  }
  const bool check = options->Has("--check");
  const auto app = options->Value("--app");
  const auto site = options->Value("--site");
  const auto cat1 = options->Value("--cat1");
  const auto cat2 = options->Value("--cat2");
  const auto file = options->Value("--file");
  const std::vector<std::string>& texts = options->positional;
  if (!app) error = "expand needs --app APP";
  if (error.empty() && (file ? !texts.empty() : texts.size() != 1))
    error = "expand needs one TEXT or --file F";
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
    script = Utf8ToCp1252(texts[0]);
  }

  SystemClock clock;
  StoredInputs inputs(paths, Utf8ToCp1252(*app), clock);
  if (!inputs.AppExists()) {
    err << "tavrisk-cli: no application named " << *app << "\n";
    return kExitUsage;
  }
  inputs.SetRowCategories(Utf8ToCp1252(cat1.value_or("")), Utf8ToCp1252(cat2.value_or("")));
  TEngBuild engines(paths, inputs);
  if (site) {
    // The site is one of the catalogue, found as the desktop finds names: ignoring case.
    engines.LoadCatalogue();
    const std::vector<std::string>& sites = engines.CombinedSites();
    const int index = FindIgnoringCase(sites, Utf8ToCp1252(*site));
    if (index < 0) {
      err << "tavrisk-cli: no site named " << *site << "\n";
      return kExitUsage;
    }
    engines.LoadSiteEngine(sites[static_cast<std::size_t>(index)]);
  }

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
