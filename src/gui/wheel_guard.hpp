#pragma once
// Keeps a choice box from changing under a resting mouse pointer: a wheel turn reaches the
// box only while it has the keyboard focus, so a site or profile is switched only by a
// deliberate choice and never by scrolling past it.

class QComboBox;

namespace tavrisk::gui {

void TurnOnlyWhenFocused(QComboBox* box);

}  // namespace tavrisk::gui
