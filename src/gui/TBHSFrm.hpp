#pragma once
// "Beverly Hills Software ID": pick the company from BHS's account list or ask BHS for a
// new account; the ID found becomes the company profile's.

#include <QDialog>
#include <string>

#include "partners/bhs_account_id.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavrisk::gui {

class TBHSFrm final : public QDialog {
  Q_OBJECT
 public:
  // server: the host of BHS's account pages.
  TBHSFrm(ProfileService& profiles, Prompter& prompter, HttpClient& client, std::string server,
          QWidget* parent = nullptr);

  void reject() override;

 private:
  void BrowseBtnClick();
  void GetNewAccountBtnClick();
  void UseSelectedBtnClick();
  void AccountListDblClick();
  void Waiting(bool on);
  void ShowStatus(const std::string& text);

  ProfileService& profiles_;
  Prompter& prompter_;
  HttpClient& client_;
  std::string server_;
  BhsAccountDialog dialog_;
  bool busy_ = false;
  QPushButton* BrowseBtn;
  QPushButton* GetNewAccountBtn;
  QPushButton* UseSelectedBtn;
  QPushButton* CancelBtn;
  QTreeWidget* AccountList;
  QFrame* PleaseWaitPanel;
  QLabel* Statlbl;
};

}  // namespace tavrisk::gui
