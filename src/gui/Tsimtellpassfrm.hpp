#pragma once
// "Simtel Password - PLEASE READ!": before a run posts to Simtel without its upload password,
// the author either mails Simtel the request for it or enters the password Simtel sent.

#include <QDialog>
#include <memory>

#include "partners/simtel_request.hpp"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tavrisk::gui {

class Tsimtellpassfrm final : public QDialog {
  Q_OBJECT
 public:
  // client: the mail client the request goes out with.
  Tsimtellpassfrm(SimtelPasswordRequest& requests, Prompter& prompter, MailClient& client,
                  QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Button1Click();
  void Button2Click();
  void okboxClick();
  void PlatformClick(SimtelPlatform clicked);
  void StatusClick(SimtelStatus clicked);
  void UploadedClick(bool yes);
  [[nodiscard]] SimtelRequest Request() const;

  SimtelPasswordRequest& requests_;
  Prompter& prompter_;
  MailClient& client_;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QPlainTextEdit* Memo1;
  QCheckBox* SimUpYes;
  QCheckBox* SimUpNo;
  QCheckBox* win95;
  QCheckBox* win31;
  QCheckBox* msdos;
  QCheckBox* winnt;
  QCheckBox* share;
  QCheckBox* free;
  QCheckBox* demo;
  QCheckBox* pd;
  QCheckBox* authorcheck;
  QCheckBox* okbox;
  QWidget* passwordPart_;
};

}  // namespace tavrisk::gui
