#pragma once
// The mail window: one message to one recipient, sent through the mail session with the
// stages in the status bar. The program opens it from "Send Test Mail..." so a user can try the
// mail settings before a run; a run sends its mails through the same session without it.

#include <QMainWindow>
#include <memory>
#include <optional>

#include "gui/busy_cursor.hpp"
#include "gui/qt_pump.hpp"
#include "net/curl_smtp_client.hpp"
#include "transfer/mail_session.hpp"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace tavrisk::gui {

class TSMTPForm final : public QMainWindow, private MailSessionView {
  Q_OBJECT
 public:
  // setupFile: the session settings file, read now and written when the user closes the
  // window. defaults fill what the file leaves empty.
  TSMTPForm(std::filesystem::path setupFile, const MailSetup& defaults, Prompter& prompter,
            QWidget* parent = nullptr);
  ~TSMTPForm() override;

  void SetRecipient(const std::string& address);
  void SetSubject(const std::string& subject);
  void SetBody(const std::string& text);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SendButtonClick();
  void CancelButtonClick();
  void SetupButtonClick();

  // MailSessionView
  void StepLine(const std::string&) override {}
  void RunLogLine(const std::string&) override {}
  void StatusChanged(const std::string& status) override;
  void SessionProgressChanged(int percent) override;
  void MainProgressChanged(int) override {}
  void BusyChanged(bool busy) override;

  std::filesystem::path setupFile_;
  Prompter& prompter_;
  CurlSmtpClient client_;
  QtPump pump_;
  std::unique_ptr<MailSession> session_;
  std::optional<BusyCursor> busyCursor_;
  QWidget* SendInfoPanel;
  QLineEdit* ToEdit;
  QLineEdit* SubjectEdit;
  QPlainTextEdit* BodyMemo;
  QProgressBar* ProgressBar1;
  QAction* SendButton;
  QAction* SetupButton;
  QAction* ExitButton;
  QAction* CancelButton;
  QAction* sendItem_;
  QAction* cancelItem_;
  QAction* attachItem_;
  QAction* exitItem_;
  QAction* setupItem_;
  QAction* helpMenu_;
};

}  // namespace tavrisk::gui
