#pragma once
// The settings dialog: mail account, proxy, FTP and HTTP settings, misc. switches.

#include <QDialog>

#include "common/settings.hpp"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace tavrisk::gui {

class TSettingsForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TSettingsForm(const Settings& settings, QWidget* parent = nullptr);
  // The controls' values (the keys the dialog does not show are those it was given).
  [[nodiscard]] Settings Values() const;

 private:
  Settings shown_;
  QLineEdit* smtpedit;
  QLineEdit* emailedit;
  QLineEdit* nameedit;
  QLineEdit* HTTPproxyServerEdit;
  QLineEdit* HTTPproxyUserNameEdit;
  QLineEdit* HTTPproxyPasswordEdit;
  QLineEdit* portedit;
  QCheckBox* PassiveChk;
  QSpinBox* MaxRetrySpin;
  QSpinBox* HTTPTimeOutSpin;
  QSpinBox* SimultaneousSitesSpin;
  QSpinBox* TransferTimeLimitSpin;
  QLineEdit* UpdateArchiveUrlEdit;
  QCheckBox* ShowHintsChk;
  QCheckBox* ResetToNOChk;
  QCheckBox* HTTPSPostsChk;
  QCheckBox* SMTPStartTLSChk;
  QLineEdit* SMTPUserNameEdit;
  QLineEdit* SMTPPasswordEdit;
  QLineEdit* CAFileEdit;
};

}  // namespace tavrisk::gui
