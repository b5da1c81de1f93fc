#pragma once
// The desktop's answers to what the core asks: message boxes and the program's dialogs.

#include <QPointer>
#include <QWidget>

#include "common/prompter.hpp"

namespace tavrisk::gui {

class QtPrompter final : public Prompter {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Beep() override;
  void Information(const std::string& text) override;
  void Error(const std::string& text) override;
  [[nodiscard]] Answer Confirm(const std::string& text, bool withCancel) override;
  [[nodiscard]] Answer ConfirmDelete(const std::string& text) override;
  [[nodiscard]] std::optional<std::string> AskName(const std::string& title) override;
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& instruction) override;
  // From a job's thread: the picture's dialog on the window's thread.
  [[nodiscard]] PictureAnswer ReadPicture(const PictureQuestion& question) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tavrisk::gui
