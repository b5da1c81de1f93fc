#pragma once
// "Get New BHS Account:": the company's details, as BHS wants them, sent to BHS to open an
// account; NewAccountId() is the ID BHS gave, empty when none.

#include <QDialog>
#include <array>
#include <string>

#include "partners/bhs_account_id.hpp"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrisk::gui {

class TBHSNewAccountFrm final : public QDialog {
  Q_OBJECT
 public:
  TBHSNewAccountFrm(const CompanyInfo& company, Prompter& prompter, HttpClient& client,
                    std::string server, QWidget* parent = nullptr);

  [[nodiscard]] std::string NewAccountId() const { return request_.NewAccountId(); }

 private:
  void RequestAccountBtnClick();
  [[nodiscard]] BhsNewAccountForm Form() const;
  void ShowForm(const BhsNewAccountForm& form);

  HttpClient& client_;
  BhsNewAccountRequest request_;
  std::array<QLineEdit*, kBhsFormFields.size()> edits_{};
  QPushButton* RequestAccountBtn;
  QPushButton* CancelBtn;
  QFrame* StatPanel;
  QLabel* Statlbl;
};

}  // namespace tavrisk::gui
