// The engine checker over a generated catalogue of 2,000 sites with five scripts each: the
// catalogue read, every script file found, read and expanded. Every tenth site has a script
// with an unknown variable, so the error list is filled too.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "engines/eng_build.hpp"
#include "engines/tools/engine_checker.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace tavrisk;

constexpr int kSiteCount = 2000;

void MakeCatalogue(const DataPaths& paths) {
  std::filesystem::create_directories(paths.sites);
  std::filesystem::create_directories(paths.cat);
  const std::string script =
      "name=%APPNAME%&version=%APPVERSION%&company=%COMPNAME%&email=%CONTEMAIL%&"
      "url=%APPURL%&dl=%APP32DL1%&size=%APPSIZE32%&cat=%SITECAT1%&desc=%APPSHORTDESC%&"
      "long=%APPLONGDESC%&price=%APPPRICE%&status=%APPSTATUS%&platform=%APPPLAT%\r\n";
  std::vector<std::string> names;
  for (int i = 0; i < kSiteCount; ++i) {
    const std::string site = "Download Site " + std::to_string(i);
    for (const ScriptKind kind : kScriptKinds) {
      std::string text = script + script;
      if (i % 10 == 0 && kind == ScriptKind::EmailUpdate) text += "%NOSUCHVARIABLE%\r\n";
      WriteFileWhole(paths.sites / (site + " " + ScriptSuffix(kind) + ".scp"), text);
    }
    WriteLines(paths.cat / (site + " Cat1.cat"), {"1\">Utilities", "2\">Games"});
    names.push_back(site);
  }
  WriteLines(paths.sites / "Sites.dat", names);
  WriteLines(paths.sites / "User_Sites.dat", {});
}

void BM_CheckAllEngines(benchmark::State& state) {
  testing::TempDir home;
  const DataPaths paths = DataPaths::ForHome(home.path());
  MakeCatalogue(paths);
  testing::FakeInputs inputs;
  inputs.app.NAME = "Tool";
  for (auto _ : state) {
    TEngBuild build(paths, inputs);
    build.LoadCatalogue();
    build.LoadSiteEngine("Download Site 1");  // the Site Builder's site, with categories
    const auto errors = CheckAllEngines(build);
    if (errors.size() != kSiteCount / 10) state.SkipWithError("unexpected error count");
    benchmark::DoNotOptimize(errors);
  }
  state.SetItemsProcessed(state.iterations() * kSiteCount * 5);
}
BENCHMARK(BM_CheckAllEngines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
