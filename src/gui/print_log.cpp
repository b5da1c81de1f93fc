/*
 * Prints log lines one under another, from the left edge of the page. PrintLog lets LogToPrint
 * choose the lines, asks for a printer and hands both to PrintLines, stopping early without lines
 * or when the dialog is cancelled.
 */
#include "gui/print_log.hpp"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/qt_text.hpp"
#include "reports/print_log.hpp"

namespace tavrisk::gui {

bool PrintLines(QPrinter& printer, const QFont& font, const std::vector<std::string>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect page = painter.viewport();
  const int lineHeight = metrics.lineSpacing();
  int y = metrics.ascent();
  for (const std::string& line : lines) {
    // y is the baseline. With ascent 80, descent 20, spacing 100 and height 250, the baselines 80
    // and 180 fit and 280 starts a new page. The second test keeps a page too short for one line
    // from being left blank.
    if (y + metrics.descent() > page.height() && y > metrics.ascent()) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, Q(line));
    y += lineHeight;
  }
  return painter.end();
}

void PrintLog(const std::vector<std::string>& runLog, const QFont& font, Prompter& prompter,
              QWidget* parent) {
  const auto lines = LogToPrint(runLog, prompter);
  if (!lines) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // The prompter speaks the data files' code page, which holds the Western languages.
  if (!PrintLines(printer, font, *lines))
    prompter.Error(C(QCoreApplication::translate("tavrisk::gui::TMainFrm",
                                                 "The printer could not be started.")));
}

}  // namespace tavrisk::gui
