/*
 * Opens the dialogs of a submission run and hands the user's choice back to it. The verification
 * form is built here, while the settings and password dialogs are reached through the
 * constructor's callbacks. openSettings must hold a function, since calling an empty one throws;
 * an empty askForSimtelPassword is skipped.
 */
#include "gui/qt_run_dialogs.hpp"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>
#include <utility>

#include "gui/TSubmissionVerifyFrm.hpp"
#include "gui/busy_cursor.hpp"

namespace tavrisk::gui {

QtRunDialogs::QtRunDialogs(QWidget* parent, std::function<bool()> openSettings,
                           std::function<void()> askForSimtelPassword)
    : parent_(parent),
      openSettings_(std::move(openSettings)),
      askForSimtelPassword_(std::move(askForSimtelPassword)) {}

bool QtRunDialogs::ConfirmSubmission(const SubmissionFacts& facts) {
  const CursorPause pause;
  TSubmissionVerifyFrm dialog(facts, parent_);
  return dialog.exec() == QDialog::Accepted;
}

bool QtRunDialogs::AskForMailSettings() {
  const CursorPause pause;
  return openSettings_();
}

void QtRunDialogs::AskForSimtelPassword() {
  const CursorPause pause;
  if (askForSimtelPassword_) askForSimtelPassword_();
}

void QtRunDialogs::OpenReport(const std::string& fileUrl) {
  // The address is the report file's, its bytes already percent-encoded.
  const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(fileUrl), QUrl::StrictMode);
  // Only a well-formed file: address is opened; anything else is dropped without a message.
  if (url.isValid() && url.isLocalFile()) QDesktopServices::openUrl(url);
}

}  // namespace tavrisk::gui
