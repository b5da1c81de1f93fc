#pragma once
// "Update Data Files": downloads and installs the maker's site engines, showing the address,
// the transfer's figures and the install's progress; Cancel (or closing) stops either until
// the install's final swap.

#include <QDialog>
#include <QElapsedTimer>

#include "transfer/http_client.hpp"
#include "update/data_file_update.hpp"

class QLabel;
class QLCDNumber;
class QProgressBar;
class QPushButton;

namespace tavrisk::gui {

class Tgeteng final : public QDialog, private UpdateView {
  Q_OBJECT
 public:
  // update: already opened (the updates folder emptied).
  Tgeteng(DataFileUpdate& update, HttpClient& client, QWidget* parent = nullptr);

  void reject() override;

 private:
  void Button1Click();
  // UpdateView
  void Status(const std::string& text) override;
  void Bar(std::int64_t position, std::int64_t maximum) override;
  void Percent(int value) override;
  // The install runs on the window's thread: now and then the window is drawn and Cancel
  // heard.
  void KeepResponsive();

  DataFileUpdate& update_;
  HttpClient& client_;
  bool busy_ = false;
  QElapsedTimer lastLook_;
  QLabel* UrlLabel;
  QLabel* Label4;
  QProgressBar* bar;
  QLCDNumber* percent;
  QPushButton* Button1;
  QPushButton* CancelBtn;
};

}  // namespace tavrisk::gui
