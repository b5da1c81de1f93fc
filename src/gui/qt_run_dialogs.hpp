#pragma once
// The dialogs a submission run opens on the desktop: the verification, the settings dialog
// when the mail settings are missing, and the main report in the web browser.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "run/run_view.hpp"

namespace tavrisk::gui {

class QtRunDialogs final : public RunDialogs {
 public:
  // openSettings: the settings dialog as the File menu opens it; false when it was cancelled.
  QtRunDialogs(QWidget* parent, std::function<bool()> openSettings);

  [[nodiscard]] bool ConfirmSubmission(const SubmissionFacts& facts) override;
  [[nodiscard]] bool AskForMailSettings() override;
  // No password dialog yet: the run goes on without the password.
  void AskForSimtelPassword() override {}
  void OpenReport(const std::string& fileUrl) override;

 private:
  QPointer<QWidget> parent_;
  std::function<bool()> openSettings_;
};

}  // namespace tavrisk::gui
