#include <QApplication>

#include "gui/TMainFrm.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/hint_switch.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_SettingsClick() {
  (void)OpenSettings();
}

bool TMainFrm::OpenSettings() {
  ws_.Config().ReloadDialogKeys();
  TSettingsForm dialog(ws_.Config().Values(), this);
  OfferHelp(&dialog, HelpTopic::SitesAndSettings);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (ws_.Config().ApplyDialog(dialog.Values()))
    hints_->SetEnabled(ws_.Config().Values().ShowHints);
  return true;
}

}  // namespace tavrisk::gui
