#pragma once
// "Update Data Files": downloads and installs the maker's site engines, showing the
// transfer's figures.

#include <QDialog>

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

  DataFileUpdate& update_;
  HttpClient& client_;
  bool busy_ = false;
  QLabel* Label4;
  QProgressBar* bar;
  QLCDNumber* percent;
  QPushButton* Button1;
};

}  // namespace tavrisk::gui
