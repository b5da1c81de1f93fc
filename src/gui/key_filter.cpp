#include "gui/key_filter.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavrisk::gui {

void KeyFilterObject::Watch(QWidget* widget, KeyFilter filter) {
  filters_.insert(widget, filter);
  widget->installEventFilter(this);
}

bool KeyFilterObject::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Shortcuts and navigation keys carry no typed character; the rules are about characters.
  if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  const char32_t typed = text.toUcs4().value(0);
  if (typed < 32 && typed != kBackspace) return false;
  switch (FilterKey(filters_.value(watched, KeyFilter::None), typed)) {
    case KeyVerdict::Pass:
      return false;
    case KeyVerdict::Drop:
      return true;
    case KeyVerdict::DropWithBeep:
      QApplication::beep();
      return true;
  }
  return false;
}

}  // namespace tavrisk::gui
