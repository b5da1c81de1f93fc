#pragma once
// The desktop's pump: while a transfer waits, the window handles what the user does (Skip,
// Cancel, the close box) and redraws.

#include <QCoreApplication>
#include <QEventLoop>

#include "transfer/pump.hpp"

namespace tavrisk::gui {

class QtPump final : public Pump {
 public:
  void RunPending() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

}  // namespace tavrisk::gui
