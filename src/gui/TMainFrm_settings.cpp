#include <QApplication>

#include "gui/TMainFrm.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/hint_switch.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_SettingsClick() {
  ws_.OpenSettingsDialog();
  TSettingsForm dialog(ws_.settings, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (ws_.ApplySettingsDialog(dialog.Values())) hints_->SetEnabled(ws_.settings.ShowHints);
}

}  // namespace tavrisk::gui
