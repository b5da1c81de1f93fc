#pragma once
// The dialogs a submission run opens on the desktop: the verification, the settings dialog
// when the mail settings are missing, the Simtel password, and the main report in the web
// browser.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "run/run_view.hpp"

namespace tavrisk::gui {

class QtRunDialogs final : public RunDialogs {
 public:
  // openSettings: the settings dialog as the File menu opens it; false when it was cancelled.
  // askForSimtelPassword: the Simtel password dialog.
  QtRunDialogs(QWidget* parent, std::function<bool()> openSettings,
               std::function<void()> askForSimtelPassword);

  [[nodiscard]] bool ConfirmSubmission(const SubmissionFacts& facts) override;
  [[nodiscard]] bool AskForMailSettings() override;
  void AskForSimtelPassword() override;
  void OpenReport(const std::string& fileUrl) override;

 private:
  QPointer<QWidget> parent_;
  std::function<bool()> openSettings_;
  std::function<void()> askForSimtelPassword_;
};

}  // namespace tavrisk::gui
