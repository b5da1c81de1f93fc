/*
 * Shows the core's messages and questions as modal boxes on the desktop. The box calls turn the
 * core's code-page text into Unicode with T(), block until the user closes the box, and map the
 * result back to the core's own types. They share parent_, a QPointer that turns null when the
 * window is destroyed, so a later box then opens without a parent.
 */
#include "gui/qt_prompter.hpp"

#include <QApplication>
#include <QMessageBox>

#include "gui/TErrorForm.hpp"
#include "gui/TSiteEntryFrm.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_picture_question.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

void QtPrompter::Beep() {
  QApplication::beep();
}

void QtPrompter::Information(const std::string& text) {
  const CursorPause pause;
  QMessageBox::information(parent_, QApplication::applicationName(), T(text));
}

void QtPrompter::Error(const std::string& text) {
  const CursorPause pause;
  QMessageBox::critical(parent_, QCoreApplication::translate("tavrisk::gui::QtPrompter", "Error"),
                        T(text));
}

Answer QtPrompter::Confirm(const std::string& text, bool withCancel) {
  const CursorPause pause;
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  const auto answer = QMessageBox::question(
      parent_, QCoreApplication::translate("tavrisk::gui::QtPrompter", "Confirm"), T(text), buttons,
      QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return Answer::Yes;
  if (answer == QMessageBox::No) return Answer::No;
  // What is left is Cancel or a closed box. A caller that did not offer Cancel gets No, so it has
  // no third answer to handle.
  return withCancel ? Answer::Cancel : Answer::No;
}

Answer QtPrompter::ConfirmDelete(const std::string& text) {
  const CursorPause pause;
  // No is the default button here, unlike in Confirm, so a hasty Enter deletes nothing.
  const auto answer = QMessageBox::question(
      parent_, QCoreApplication::translate("tavrisk::gui::QtPrompter", "Confirm"), T(text),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> QtPrompter::AskName(const std::string& title) {
  const CursorPause pause;
  TSiteEntryFrm dialog(T(title), parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return C(dialog.Entry());
}

void QtPrompter::ErrorWindow(const std::string& title, const std::string& message,
                             const std::string& instruction) {
  const CursorPause pause;
  TErrorForm form(T(title), T(message), T(instruction), parent_);
  form.exec();
}

// No CursorPause here, because this call may come from a job's thread.
PictureAnswer QtPrompter::ReadPicture(const PictureQuestion& question) {
  return AskForPictureText(parent_, question);
}

}  // namespace tavrisk::gui
