// The main window's way to the data file update and to the company's BHS account ID.

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "gui/TBHSFrm.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/Tgeteng.hpp"
#include "net/curl_http_client.hpp"
#include "update/data_file_update.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

void TMainFrm::AddUpdateMenuItem(QMenu* file) {
  QAction* update = file->addAction(tr("&Update Data Files"));
  update->setObjectName("Mnu_UpdateDataFiles");
  connect(update, &QAction::triggered, this, &TMainFrm::Mnu_UpdateDataFilesClick);
}

QPushButton* TMainFrm::NewBHSIDBtn(QWidget* page) {
  auto* button = new QPushButton(tr("BHS ID#"), page);
  button->setObjectName("BHSIDBtn");
  button->setToolTip(
      tr("Click to browse/create a Beverly Hills Software account.  This is required for all "
         "submissions to the Beverly Hills Software 32 bit download center."));
  connect(button, &QPushButton::clicked, this, &TMainFrm::BHSIDBtnClick);
  return button;
}

void TMainFrm::Mnu_UpdateDataFilesClick() {
  if (!ws_.SaveBeforeDataFileUpdate()) return;
  DataFileUpdate update(ws_.Paths(), ws_.Config().Values(), ws_.Prompts());
  if (!update.Open()) return;
  CurlHttpClient client;
  {
    Tgeteng dialog(update, client, this);
    dialog.exec();
  }
  if (!update.UpdateDone()) return;
  // The new catalogue takes effect at once: the Site Builder's sites and the site list.
  (void)ws_.ReloadCatalogue();  // a failure was shown
  RefreshAll();
}

void TMainFrm::BHSIDBtnClick() {
  if (!BhsIdButton(ws_.Company(), ws_.Prompts())) return;
  CurlHttpClient client;
  {
    TBHSFrm dialog(ws_.Profiles(), ws_.Prompts(), client, ws_.Config().Values().BhsServer, this);
    dialog.exec();
  }
  RefreshAll();
}

}  // namespace tavrisk::gui
