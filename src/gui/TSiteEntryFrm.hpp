#pragma once
// The one-line name dialog for new companies, applications and sites.

#include <QDialog>

class QLineEdit;

namespace tavrisk::gui {

class TSiteEntryFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit TSiteEntryFrm(const QString& title, QWidget* parent = nullptr);
  [[nodiscard]] QString Entry() const;

 private:
  QLineEdit* SiteEdit;
};

}  // namespace tavrisk::gui
