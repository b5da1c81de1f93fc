// The main window's part in the "Submit" tab: the menus locked while a run goes, the pages
// redrawn after it, a refused run showing its row on the Sites tab, and a close the user
// asked for during the run carried out once the run has returned; SIGTERM and SIGHUP end a
// run the same way, without asking.

#include <QAction>
#include <QApplication>
#include <QDialog>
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
  if (endCode_ != 0) {
    emit EndRequested(endCode_);
    return;
  }
  if (!closeAfterRun_) return;
  closeAfterRun_ = false;
  close();
}

void TMainFrm::EndBySignal(int signal) {
  endCode_ = 128 + signal;
  if (!ws_.Running()) {
    // Nothing is being posted: the program ends as the signal would have ended it, and the
    // questions of a run being prepared go unanswered with the event loops.
    emit EndRequested(endCode_);
    return;
  }
  ws_.Run().CancelForEnding();
  // No one answers now: a box the run left open would hold the run's end.
  for (int i = 0; i < 16; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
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
