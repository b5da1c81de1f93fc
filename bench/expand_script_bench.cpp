// Expanding a 10 KB script that names 500 variables, as a run does for every site's scripts.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engines/eng_build.hpp"

namespace {

using namespace tavrisk;

// Times ExpandScript on one script held in memory. BenchInputs supplies fixed company,
// application, row and clock values through the ScriptInputs interface, MakeScript builds the text
// once before the timing, and the benchmark fills the engine by hand, so the script does not come
// from a site file. The inputs are declared before the TEngBuild that is given them and so outlive
// it.
class BenchInputs final : public ScriptInputs {
 public:
  BenchInputs() {
    company.CONAME = "Acme & Sons Software";
    company.CONTACT = "Jane Roe";
    company.CEMAIL = "jane@acme.test";
    company.CURL = "http://www.acme.test/";
    app.NAME = "Widget Pro";
    app.CHAR8 = "WIDGETPR";
    app.VERSION = "2.1";
    app.PLATFORM = "Windows 95/98";
    app.STATUS = "Shareware";
    app.SIZE32 = "1500000";
    app.SHORTDESC = "Edits widgets & gadgets quickly";
    app.LONGDESC = {"Widget Pro edits widgets.", "It is fast & small.", "Try it today."};
    app.DL1_32 = "http://www.acme.test/download/wpro21.zip";
    row.Category1 = "Utilities";
  }
  [[nodiscard]] const CompanyInfo& Company() const override { return company; }
  [[nodiscard]] const AppInfo& App() const override { return app; }
  [[nodiscard]] const SiteRow& CurrentRow() const override { return row; }
  [[nodiscard]] const Clock& Time() const override { return clock; }

  CompanyInfo company;
  AppInfo app;
  SiteRow row;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 0}};
};

// A form post of 500 fields, each "field<n>=<variable>&", padded with literal text to ~10 KB.
std::string MakeScript() {
  constexpr std::array<const char*, 10> kNames = {
      "%APPNAME%",   "%COMPNAME%",  "%APPVERSION%", "%APPPLAT%",  "%APPSIZE32%",
      "%APPSTATUS%", "%CONTEMAIL%", "%SITECAT1%",   "%APP32DL1%", "%CURDATE%"};
  std::string script;
  // The index modulo 10 uses the names in turn, 50 times each: field 0 is "f0=%APPNAME%&" and
  // field 10 names %APPNAME% again. The 500 fields take 7,990 characters, so the padding adds
  // 2,250 to reach 10,240.
  for (int i = 0; i < 500; ++i) {
    script += 'f';
    script += std::to_string(i);
    script += '=';
    script += kNames[static_cast<std::size_t>(i) % kNames.size()];
    script += "&";
  }
  while (script.size() < 10 * 1024) script += "x";
  return script;
}

void BM_ExpandScript10KB500Variables(benchmark::State& state) {
  BenchInputs inputs;
  TEngBuild build(DataPaths::ForHome("/nonexistent"), inputs);
  build.Engine().name = "Bench Site";
  build.Engine().BYTE_FORMAT = 3;
  build.Engine().USE_CAT1 = true;
  // The label on the second line is the Category1 of the inputs' row, so the two have to be
  // changed together.
  build.Engine().cat1 = {"1\">Games", "2\">Utilities", "3\">Business"};
  const std::string script = MakeScript();
  bool failed = false;
  for (auto _ : state) {
    ScriptExpansion out = build.ExpandScript(script, ExpandMode::Live);
    // One failed expansion is remembered through the later iterations and reported after the loop.
    failed = failed || out.scriptError;
    benchmark::DoNotOptimize(out);
  }
  if (failed) state.SkipWithError("expansion failed");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
}
BENCHMARK(BM_ExpandScript10KB500Variables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
