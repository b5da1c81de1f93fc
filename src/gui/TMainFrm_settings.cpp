#include <QApplication>

#include "gui/TMainFrm.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/Tsimtellpassfrm.hpp"
#include "gui/hint_switch.hpp"
#include "net/curl_smtp_client.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_SettingsClick() {
  (void)OpenSettings();
}

bool TMainFrm::OpenSettings() {
  ws_.Config().ReloadDialogKeys();
  TSettingsForm dialog(ws_.Config().Values(), this);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (ws_.Config().ApplyDialog(dialog.Values()))
    hints_->SetEnabled(ws_.Config().Values().ShowHints);
  return true;
}

void TMainFrm::ShowSimtelPasswordDialog() {
  CurlSmtpClient client;
  Tsimtellpassfrm dialog(ws_.SimtelRequests(), ws_.Prompts(), client, this);
  dialog.exec();
}

}  // namespace tavrisk::gui
