#pragma once
// The busy cursor over a piece of work. Every dialog the work opens (a question, a message,
// the name dialog) shows the normal cursor while it is up: see CursorPause.

namespace tavrisk::gui {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Takes every busy cursor off while a dialog is up and puts them back afterwards.
class CursorPause {
 public:
  CursorPause();
  ~CursorPause();
  CursorPause(const CursorPause&) = delete;
  CursorPause& operator=(const CursorPause&) = delete;

 private:
  int paused_ = 0;
};

}  // namespace tavrisk::gui
