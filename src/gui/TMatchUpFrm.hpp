#pragma once
// The Field Translations dialog: the current site's eighteen words for the profile's fixed
// choices, one labelled box each. There is no Cancel: whatever the boxes hold when the
// dialog closes, by "&Ok" or the close box, is taken.

#include <QDialog>
#include <array>

#include "engines/field_translations.hpp"

class QLineEdit;

namespace tavrisk::gui {

class TMatchUpFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit TMatchUpFrm(const FieldTranslations& words, QWidget* parent = nullptr);
  [[nodiscard]] FieldTranslations Words() const;

 private:
  std::array<QLineEdit*, kTranslationCount> edits_{};
};

}  // namespace tavrisk::gui
