// Loading a large catalogue and every site in it once, as a run over a long site list does.

#include <benchmark/benchmark.h>

#include <string>

#include "common/text_file.hpp"
#include "engines/eng_build.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace tavrisk;

// Writes a generated catalogue into a temporary home, then times reading it back. MakeCatalogue
// fills and saves the sites through one TEngBuild, and LoadEverySite reads them through a separate
// second one. The writing is done before the timed loop starts. Inside the loop the catalogue is
// loaded first, because CombinedSites supplies the names for the site loads. The two benchmarks
// differ only in the `complete` flag.
constexpr int kSiteCount = 2000;

using NoInputs = testing::FakeInputs;

std::string SiteName(int i) {
  return "Download Site " + std::to_string(i);
}

// Every site with settings, two category lists of 40 lines and all five scripts; with
// `complete` false, only settings, the primary list and two scripts, so five of its eight
// files are missing.
void MakeCatalogue(const DataPaths& paths, bool complete) {
  std::filesystem::create_directories(paths.sites);
  std::filesystem::create_directories(paths.cat);
  NoInputs inputs;
  TEngBuild build(paths, inputs);
  std::vector<std::string> names;
  for (int i = 0; i < kSiteCount; ++i) {
    SiteEngine& e = build.Engine();
    // The reference leads to the engine that build works on, so it is cleared before the next site
    // is filled in. Without this the push_back calls would add to the previous site's lists, and
    // cat1 would hold 80 lines at site 1.
    e = SiteEngine{};
    e.SITES_WEB_URL = "http://www.site" + std::to_string(i) + ".test/";
    e.USE_HTTP_POST = true;
    e.USE_CAT1 = true;
    e.HTTP_NEW_SCRIPT_URL = "http://www.site" + std::to_string(i) + ".test/cgi-bin/submit.cgi";
    e.USE_EMAIL = true;
    e.EMAIL_TONAME = "submit@site.test";
    e.EMAIL_SUBJECT = "New: %APPNAME% %APPVERSION%";
    for (int c = 0; c < 40; ++c) {
      e.cat1.push_back(std::to_string(c) + "\">Category number " + std::to_string(c));
      if (complete) e.cat2.push_back("Secondary " + std::to_string(c));
    }
    const std::string script =
        "name=%APPNAME%&version=%APPVERSION%&company=%COMPNAME%&email=%CONTEMAIL%&"
        "url=%APPURL%&dl=%APP32DL1%&size=%APPSIZE32%&cat=%SITECAT1%&desc=%APPSHORTDESC%&"
        "long=%APPLONGDESC%&price=%APPPRICE%&status=%APPSTATUS%&platform=%APPPLAT%\r\n";
    for (const ScriptKind kind : kScriptKinds)
      if (complete || kind == ScriptKind::HttpNew || kind == ScriptKind::EmailNew)
        e.Script(kind) = script + script;
    // Only the name is passed here; the content comes from build.Engine(), so the engine has to be
    // filled first.
    build.SaveSiteEngine(SiteName(i));
    names.push_back(SiteName(i));
  }
  WriteLines(paths.sites / "Sites.dat", names);
  WriteLines(paths.sites / "User_Sites.dat", {});
}

void LoadEverySite(benchmark::State& state, bool complete) {
  const testing::TempDir home;
  const DataPaths paths = DataPaths::ForHome(home.path());
  MakeCatalogue(paths, complete);
  NoInputs inputs;
  TEngBuild build(paths, inputs);
  for (auto _ : state) {
    build.LoadCatalogue();
    for (const std::string& site : build.CombinedSites()) build.LoadSiteEngine(site);
    benchmark::DoNotOptimize(build.Engine());
  }
  // The rate is iterations * 2000 sites over the measured time, and kInvert turns it into time per
  // site: 100 ms for one iteration shows as 50 us.
  state.counters["per_site"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSiteCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LoadCatalogueAndEverySite(benchmark::State& state) {
  LoadEverySite(state, true);
}
BENCHMARK(BM_LoadCatalogueAndEverySite)->Unit(benchmark::kMillisecond);

void BM_LoadCatalogueAndEverySiteWithMissingFiles(benchmark::State& state) {
  LoadEverySite(state, false);
}
BENCHMARK(BM_LoadCatalogueAndEverySiteWithMissingFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
