// The window's event loop during a desktop run, measured from inside by scripts/bench:
//   run_stall_probe URL [SITES [AT_ONCE]]
// opens the main window on a fresh data home of SITES sites (default 200) that each post to
// URL, starts "Save/Submit" with AT_ONCE sites at once (default 8) and prints the longest
// lateness of a 5 ms timer over the whole run and over its end (from its last site to the
// result shown):
//   longest stall: 12.3 ms (run's end: 4.5 ms)

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>

#include "support/event_loop_probe.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_stall_probe URL [SITES [AT_ONCE]]\n");
    return 2;
  }
  const std::string url = argv[1];
  const int sites = argc > 2 ? std::stoi(argv[2]) : 200;
  const std::string atOnce = argc > 3 ? argv[3] : "8";
  testing::TempDir dist;
  testing::WriteBytes(dist.path() / "tool.zip", "PK");
  std::vector<testing::HomeFile> files = {
      {"companies/companies.dat", "Acme\r\n"},
      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
      {"data/Applications.dat", "Bench App\r\n"},
      {"data/Bench App.dat",
       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=bench\r\n"
       "PLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\n"
       "PATH=" +
           (dist.path() / "tool.zip").string() + "\r\n"},
      {"settings.dat",
       "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"
       "LastAppLoaded=Bench App\r\nSimultaneousSites=" +
           atOnce + "\r\n"},
  };
  std::string catalogue;
  std::vector<std::string> names;
  for (int i = 0; i < sites; ++i) names.push_back("Site " + std::to_string(10000 + i));
  for (const std::string& name : names) catalogue += name + "\r\n";
  files.push_back({"sites/Sites.dat", catalogue});
  std::vector<std::string> keep;  // the paths the file list points into
  keep.reserve(names.size() * 2 + 1);
  for (const std::string& name : names) {
    keep.push_back("sites/" + name + ".ini");
    files.push_back({keep.back().c_str(),
                     "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n"});
    keep.push_back("sites/" + name + " HTTP_NEW.scp");
    files.push_back({keep.back().c_str(), "name=%APPNAME%\r\nversion=1.0\r\n"});
  }
  testing::GuiFixture f(files);
  QApplication::processEvents();

  testing::EventLoopProbe probe;
  testing::WhenModal verify([](QWidget* dialog) {
    if (!dialog) return;
    for (auto* button : dialog->findChildren<QAbstractButton*>())
      if (button->text().remove(u'&') == QStringLiteral("Start Submission")) button->click();
  });
  f.window->findChild<QPushButton*>(QStringLiteral("submitBtn"))->click();
  // From the run's start (the verification answered) to its result shown.
  bool started = false;
  bool marked = false;
  const bool ended = QTest::qWaitFor(
      [&] {
        const RunDisplay& display = f.ws->Run().Display();
        if (!started && display.running) {
          probe.Start();
          started = true;
        }
        if (!marked && display.running && display.progressPosition >= display.progressMaximum &&
            display.progressMaximum > 0) {
          probe.Mark();
          marked = true;
        }
        return verify.Ran() && !f.ws->Running();
      },
      600000);
  probe.Stop();
  if (!ended) {
    std::fprintf(stderr, "the run did not end\n");
    return 1;
  }
  std::printf("longest stall: %.1f ms (run's end: %.1f ms)\n", probe.Longest(),
              marked ? probe.LongestSinceMark() : 0.0);
  return 0;
}
