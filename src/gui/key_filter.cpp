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
  // The rules are about typed characters. Editing and navigation keys, and shortcuts, pass
  // untouched: some carry a control character as their text (Backspace 0x08, Tab 0x09, and
  // on X11 Delete 0x7F), which is no typed character.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QList<uint> characters = key->text().toUcs4();
  if (characters.isEmpty() || !QChar::isPrint(characters.front())) return false;
  // Each typed character is checked; one refused drops the key.
  KeyVerdict verdict = KeyVerdict::Pass;
  for (const uint character : characters) {
    const KeyVerdict one =
        FilterKey(filters_.value(watched, KeyFilter::None), static_cast<char32_t>(character));
    if (one == KeyVerdict::DropWithBeep || verdict == KeyVerdict::Pass) verdict = one;
  }
  switch (verdict) {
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
