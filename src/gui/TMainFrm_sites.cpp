// The main window's part in the "Sites" tab: the jump to the Site Builder.

#include <QTabWidget>

#include "gui/TMainFrm.hpp"

namespace tavrisk::gui {

void TMainFrm::SG_PopUp_GoToSiteBuilderClick() {
  if (!ws_.ViewSelectedRowInSiteBuilder()) return;
  // Showing the tab redraws it with the site just loaded.
  PageControl1->setCurrentIndex(static_cast<int>(MainTab::SiteBuilder));
}

}  // namespace tavrisk::gui
