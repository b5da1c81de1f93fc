/*
 * Shows a length against its limit, or beeps and says the text was cut; the label itself neither
 * counts nor cuts.
 */
#include "gui/length_counter.hpp"

#include <QApplication>

namespace tavrisk::gui {

LengthCounter::LengthCounter(int limit, QWidget* parent) : QLabel(parent), limit_(limit) {
  setToolTip(tr("At most %1 characters").arg(limit));
  Show(0, false);
}

void LengthCounter::Show(qsizetype length, bool cut) {
  if (cut) {
    QApplication::beep();
    setText(tr("Cut to %1 characters").arg(limit_));
    return;
  }
  setText(tr("%1 of %2").arg(length).arg(limit_));
}

}  // namespace tavrisk::gui
