// Filling the Sites tab's grid with a list of 2,000 rows, and scrolling through it; and what
// its cells' texts cost in German: a marked text, a line made from a pattern, and a line no
// pattern made (a peer's words), each new (every pattern tried) and again (the repaint of the
// same cells).

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <memory>

#include "app/workspace.hpp"
#include "common/file_error.hpp"
#include "common/user_text.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/core_texts.hpp"
#include "gui/program_translations.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace tavrisk;

constexpr int kSites = 2000;

struct Home {
  testing::TempDir dir;
  testing::ScriptedPrompter prompter;
  FixedClock clock{DateTime{2026, 12, 14, 9, 0, 0, 0}};
  std::unique_ptr<Workspace> ws;
  std::unique_ptr<gui::TMainFrm> window;
  QTableView* grid = nullptr;
  QAction* changePostDate = nullptr;

  Home() {
    std::string catalogue;
    for (int i = 0; i < kSites; ++i) {
      const std::string name = "Site " + std::to_string(10000 + i);
      catalogue += name + "\r\n";
      testing::WriteBytes(dir.path() / "sites" / (name + ".ini"),
                          "[SETTINGS]\r\nUSE_CAT1=1\r\nSITE_SYSTEM=" + std::to_string(i % 4) +
                              "\r\nUSE_HTTP_POST=1\r\n");
    }
    testing::WriteBytes(dir.path() / "sites" / "Sites.dat", catalogue);
    testing::WriteBytes(dir.path() / "companies" / "companies.dat", "Acme\r\n");
    testing::WriteBytes(dir.path() / "companies" / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    testing::WriteBytes(dir.path() / "data" / "Applications.dat", "Tool\r\n");
    testing::WriteBytes(dir.path() / "data" / "Tool.dat",
                        "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 95/98\r\n");
    ws = std::make_unique<Workspace>(dir.path(), UserStore(dir.path() / "store"), prompter, clock);
    if (!ws->LoadStartupData()) throw std::runtime_error("start-up failed");
    window = std::make_unique<gui::TMainFrm>(*ws);
    window->show();
    window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    grid = window->findChild<QTableView*>(QStringLiteral("SiteGrid"));
    changePostDate = window->findChild<QAction*>(QStringLiteral("SG_PopUp_ChangePostDate"));
    QApplication::processEvents();
  }
};

// The window's redraw after a rebuild (model reset, selection, group, labels) and the grid's
// first paint; the rebuild itself is the core's (site_list_bench).
void BM_FillGrid(benchmark::State& state) {
  Home home;
  for (auto _ : state) {
    home.window->RefreshAll();
    home.grid->viewport()->repaint();
  }
  state.counters["rows"] = home.grid->model()->rowCount();
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// One row edit through the context menu: the row is redrawn, nothing else.
void BM_RowEdit(benchmark::State& state) {
  Home home;
  home.grid->setCurrentIndex(home.grid->model()->index(kSites / 2, 0));
  for (auto _ : state) {
    home.changePostDate->trigger();
    home.grid->viewport()->repaint();
  }
}
BENCHMARK(BM_RowEdit)->Unit(benchmark::kMicrosecond);

// Scrolling from the top to the bottom of the list a page at a time.
void BM_ScrollThrough(benchmark::State& state) {
  Home home;
  for (auto _ : state) {
    home.grid->scrollToTop();
    for (int row = 0; row < kSites; row += 25) {
      home.grid->scrollTo(home.grid->model()->index(row, 0));
      home.grid->viewport()->repaint();
    }
  }
}
BENCHMARK(BM_ScrollThrough)->Unit(benchmark::kMillisecond);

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
