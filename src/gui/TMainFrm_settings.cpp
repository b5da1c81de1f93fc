/*
 * Opens the settings dialog, the mail test window and the Simtel password dialog from the main
 * window. Two are modal and gone when their method returns; the mail window stays open beside the
 * main one.
 */
#include <QApplication>

#include "gui/TMainFrm.hpp"
#include "gui/TSMTPForm.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/Tsimtellpassfrm.hpp"
#include "gui/hint_switch.hpp"
#include "net/curl_smtp_client.hpp"

namespace tavrisk::gui {

void TMainFrm::Mnu_SettingsClick() {
  (void)OpenSettings();
}

bool TMainFrm::OpenSettings() {
  // Runs before the form is built, because the form is filled from Config().Values().
  ws_.Config().ReloadDialogKeys();
  TSettingsForm dialog(ws_.Config().Values(), this);
  OfferHelp(&dialog, HelpTopic::SitesAndSettings);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (ws_.Config().ApplyDialog(dialog.Values()))
    hints_->SetEnabled(ws_.Config().Values().ShowHints);
  // True means that the dialog was accepted, whatever ApplyDialog returned.
  return true;
}

void TMainFrm::Mnu_TestMailClick() {
  const Settings& settings = ws_.Config().Values();
  MailSetup defaults;
  defaults.server = settings.SMTP;
  defaults.address = settings.EMAIL;
  defaults.name = settings.NAME;
  defaults.security = MailSecurityOf(settings);
  defaults.replyTimeoutSeconds = settings.HTTPTimeOut;
  auto* window = new TSMTPForm(ws_.Paths().MailSetupFile(), defaults, ws_.Prompts(), this);
  // The method returns while the window is still shown, so closing it has to free it; otherwise
  // each click would leave another form under the main window.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlag(Qt::Window);
  window->SetRecipient(settings.EMAIL);
  window->SetSubject("Tavrisk test mail");
  window->SetBody("This mail was sent to try the mail settings of Tavrisk.");
  window->show();
}

void TMainFrm::ShowSimtelPasswordDialog() {
  CurlSmtpClient client;
  Tsimtellpassfrm dialog(ws_.SimtelRequests(), ws_.Prompts(), client, this);
  dialog.exec();
}

}  // namespace tavrisk::gui
