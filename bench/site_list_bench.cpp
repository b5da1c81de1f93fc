// Building the site list of an application against a large catalogue with a saved list.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/workspace.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace tavrisk;

// Times BuildSiteList alone on a workspace that is already loaded. Home writes the catalogue, one
// application and its saved list to a temporary folder, then opens a Workspace on them, so the
// files have to exist before LoadStartupData runs.
constexpr int kSites = 2000;

struct Home {
  testing::TempDir dir;
  testing::ScriptedPrompter prompter;
  FixedClock clock{DateTime{2026, 12, 14, 9, 0, 0, 0}};
  // Declared last, so it is destroyed first, while the folder, prompter and clock given to it
  // still exist.
  std::unique_ptr<Workspace> ws;

  Home() {
    std::string catalogue;
    std::string saved;
    for (int i = 0; i < kSites; ++i) {
      const std::string name = "Site " + std::to_string(i);
      catalogue += name + "\r\n";
      testing::WriteBytes(dir.path() / "sites" / (name + ".ini"),
                          "[SETTINGS]\r\nUSE_CAT1=1\r\nSITE_SYSTEM=" + std::to_string(i % 4) +
                              "\r\nUSE_HTTP_POST=1\r\nUSE_FTP_UPLOAD=" + std::to_string(i % 2) +
                              "\r\n");
      // Sites 0, 3, 6 and so on up to 1998 get a script file, 667 of the 2,000.
      if (i % 3 == 0)
        testing::WriteBytes(dir.path() / "sites" / (name + " HTTP_NEW.scp"), "a=%APPNAME%\r\n");
      // The byte 0xB1 separates the fields. The literal is split before "1/2/26" because a hex
      // escape takes in all hex digits that follow, so "\xB11" would be read as one number.
      saved += name + "\xB1Update\xB1Games\xB1N/A\xB1" + "1/2/26\xB1Y\r\n";
    }
    testing::WriteBytes(dir.path() / "sites" / "Sites.dat", catalogue);
    testing::WriteBytes(dir.path() / "data" / "Applications.dat", "Tool\r\n");
    testing::WriteBytes(dir.path() / "data" / "Tool.dat",
                        "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\nPLATFORM=Windows 95/98\r\n");
    testing::WriteBytes(dir.path() / "data" / "Tool_SITES.dat", saved);
    ws = std::make_unique<Workspace>(dir.path(), UserStore(dir.path() / "store"), prompter, clock);
    if (!ws->LoadStartupData()) throw std::runtime_error("start-up failed");
    ws->ShowFirstTime();
  }
};

void BM_BuildSiteList(benchmark::State& state) {
  Home home;
  for (auto _ : state) {
    home.ws->SiteList().BuildSiteList();
    benchmark::DoNotOptimize(home.ws->SiteList().Rows().data());
  }
  state.counters["rows"] = static_cast<double>(home.ws->SiteList().Rows().size());
}
BENCHMARK(BM_BuildSiteList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
