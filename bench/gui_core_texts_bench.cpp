// Showing the core's texts in German: a marked text, a line made from a pattern, and a line
// no pattern made (a peer's words), each new (every pattern tried) and again (the grid's
// repaint of the same cells).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "common/file_error.hpp"
#include "common/user_text.hpp"
#include "gui/core_texts.hpp"
#include "gui/program_translations.hpp"

namespace {

using namespace tavrisk;

struct German {
  gui::ProgramTranslations translations;
  German() { translations.Install(QLocale(QLocale::German, QLocale::Germany)); }
};

void BM_MarkedText(benchmark::State& state) {
  const German german;
  for (auto _ : state) benchmark::DoNotOptimize(gui::T(UserText("Idle")));
}
BENCHMARK(BM_MarkedText)->Unit(benchmark::kMicrosecond);

// A new line each time: the patterns are all tried before the match is kept.
void BM_NewLine(benchmark::State& state) {
  const German german;
  long n = 0;
  for (auto _ : state) {
    const std::string line =
        state.range(0) == 0 ? FileReadError("/x/Site " + std::to_string(++n) + ".ini", EIO).what()
                            : "550 Mailbox " + std::to_string(++n) + " unavailable";
    benchmark::DoNotOptimize(gui::T(line));
  }
}
BENCHMARK(BM_NewLine)->Arg(0)->Arg(1)->ArgNames({"unmarked"})->Unit(benchmark::kMicrosecond);

// The same line again, as the grid asks at every repaint.
void BM_SameLine(benchmark::State& state) {
  const German german;
  const std::string line = FileReadError("/x/Site.ini", EIO).what();
  for (auto _ : state) benchmark::DoNotOptimize(gui::T(line));
}
BENCHMARK(BM_SameLine)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
