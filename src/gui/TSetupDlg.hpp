#pragma once
// "Setup": the mail session's server and sender; its log file, character set and encoding are
// kept but not shown.

#include <QDialog>

#include "transfer/mail_setup.hpp"

class QComboBox;
class QLineEdit;

namespace tavrisk::gui {

class TSetupDlg final : public QDialog {
  Q_OBJECT
 public:
  explicit TSetupDlg(const MailSetup& setup, QWidget* parent = nullptr);
  [[nodiscard]] MailSetup Values() const;

 private:
  QLineEdit* ServerEdit;
  QLineEdit* UserAddressEdit;
  QLineEdit* UserNameEdit;
  QLineEdit* LogFileNameEdit;
  QComboBox* CharSetComboBox;
  QComboBox* EncodingComboBox;
};

}  // namespace tavrisk::gui
