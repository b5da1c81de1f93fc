#pragma once
// One-line fields keep pasted text on one line: each line break becomes a blank, by the
// core's rule. Where the core takes every edit, the field shows what the core holds; the
// fields of a dialog, whose texts reach the core only when it closes, apply the rule at once.

#include <string>

class QLineEdit;

namespace tavrisk::gui {

// Sets the field to the core's text when that differs from the field's (in the code page),
// without a change notification; the caret stays as far from the end as it was, so it
// stays behind what was just pasted.
void ShowHeldText(QLineEdit* edit, const std::string& held);

// For a dialog's field: every edit is put on one line at once.
void KeepOnOneLine(QLineEdit* edit);

}  // namespace tavrisk::gui
