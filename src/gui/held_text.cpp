#include "gui/held_text.hpp"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "common/text_utils.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

void ShowHeldText(QLineEdit* edit, const std::string& held) {
  // Compared in the code page: a character it lacks stays as typed until the field is shown
  // anew, as the other fields do.
  if (C(edit->text()) == held) return;
  const qsizetype fromEnd = edit->text().size() - edit->cursorPosition();
  const QString text = Q(held);
  const QSignalBlocker block(edit);
  edit->setText(text);
  edit->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - fromEnd)));
}

void KeepOnOneLine(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [edit] { ShowHeldText(edit, SingleLine(C(edit->text()))); });
}

}  // namespace tavrisk::gui
