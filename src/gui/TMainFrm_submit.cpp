// The main window's part in the "Submit" tab: the menus locked while a run goes, the pages
// redrawn after it, a refused run showing its row on the Sites tab, and a close the user
// asked for during the run carried out once the run has returned.

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "gui/TMainFrm.hpp"
#include "gui/sites_tab.hpp"

namespace tavrisk::gui {

void TMainFrm::RunLocked(bool running) {
  // The menus' items go too, so that no shortcut reaches them.
  for (QMenu* menu : {File1, Tools1, Help2}) {
    menu->menuAction()->setEnabled(!running);
    for (QAction* action : menu->actions()) action->setEnabled(!running);
  }
}

void TMainFrm::RunFinished() {
  RefreshAll();
  if (!closeAfterRun_) return;
  closeAfterRun_ = false;
  close();
}

void TMainFrm::ShowSitesPage() {
  sites_->RevealSelectedRow();
  const int sites = static_cast<int>(MainTab::Sites);
  if (PageControl1->currentIndex() != sites) {
    PageControl1->setCurrentIndex(sites);  // entering the tab redraws it
    return;
  }
  sites_->Refresh();
  sites_->FocusGrid();
}

}  // namespace tavrisk::gui
