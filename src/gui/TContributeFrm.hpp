#pragma once
// "Contribute Engine to Halvenor:": sends the Site Builder's site to the maker by mail.

#include <QDialog>

#include "partners/engine_contribution.hpp"

class QLabel;
class QPushButton;

namespace tavrisk::gui {

class TContributeFrm final : public QDialog {
  Q_OBJECT
 public:
  TContributeFrm(EngineContribution& contribution, MailClient& client, QWidget* parent = nullptr);

 private:
  void SubmitBtnClick();

  EngineContribution& contribution_;
  MailClient& client_;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Panel1;
  QPushButton* SubmitBtn;
  QPushButton* CancelBtn;
};

}  // namespace tavrisk::gui
