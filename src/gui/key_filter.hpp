#pragma once
// Applies the form's key rules (digits only, no "$", no blanks, pick lists not typeable) to
// the characters typed into the widgets it watches.

#include <QHash>
#include <QObject>

#include "profiles/input_rules.hpp"

class QWidget;

namespace tavrisk::gui {

class KeyFilterObject final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Watch(QWidget* widget, KeyFilter filter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, KeyFilter> filters_;
};

}  // namespace tavrisk::gui
