// Tools > "Check Listings…": where the application is listed, each marked or posted site's
// listing page looked at as the command line's check-listings does, the window going on
// meanwhile; the answers are kept in the run history and shown in the Sites tab.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <thread>

#include "gui/TMainFrm.hpp"
#include "gui/qt_text.hpp"
#include "gui/sites_tab.hpp"
#include "net/curl_client_factory.hpp"
#include "run/listing_check.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_CheckListingsClick() {
  std::vector<std::string> lines;
  const std::vector<ListingTarget> targets =
      ListingTargets(ws_.SiteList().Rows(), ws_.Builder(), ws_, lines);
  if (targets.empty()) {
    lines.insert(lines.begin(),
                 C(tr("No site marked to post or posted to has a listing page (LISTING_URL on the "
                      "Site Builder's Site page).")));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ws_.Prompts().Information(text);
    return;
  }
  const std::string application = ws_.Profiles().App().NAME;
  const Settings settings = ws_.Config().Values();
  std::vector<ListingCheck> checks;
  std::atomic<bool> done = false;
  // On a thread of its own: every page is bounded by the settings' time-outs.
  std::thread worker([&] {
    CurlClientFactory clients;
    checks = CheckListings(targets, application, settings, clients, settings.SimultaneousSites,
                           ws_.Time());
    done = true;
  });
  {
    QProgressDialog progress(
        tr("Checking where %1 is listed (%2 sites)\u2026").arg(Q(application)).arg(targets.size()),
        QString(), 0, 0, this);
    progress.setObjectName("CheckListingsProgress");
    progress.setWindowTitle(tr("Check Listings"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    while (!done) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(10);
    }
  }
  worker.join();
  std::vector<std::string> shown;
  for (const ListingCheck& check : checks) shown.push_back(ListingCheckLine(check));
  shown.insert(shown.end(), lines.begin(), lines.end());
  if (const std::string problem = KeepListingChecks(ws_.Paths().HistoryFile(), checks);
      !problem.empty())
    shown.push_back(problem);
  std::string text;
  for (const std::string& line : shown) text += line + "\n";
  sites_->Refresh();
  ws_.Prompts().Information(text);
}

}  // namespace tavrisk::gui
