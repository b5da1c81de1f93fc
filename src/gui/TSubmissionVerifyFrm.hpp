#pragma once
// "Submission Verification": what a run is about to post, confirmed before anything starts.

#include <QDialog>

#include "run/run_view.hpp"

class QLabel;

namespace tavrisk::gui {

class TSubmissionVerifyFrm final : public QDialog {
  Q_OBJECT
 public:
  explicit TSubmissionVerifyFrm(const SubmissionFacts& facts, QWidget* parent = nullptr);

 private:
  QLabel* AppLbl = nullptr;
  QLabel* CompLbl = nullptr;
  QLabel* TotalLbl = nullptr;
  QLabel* NewLbl = nullptr;
  QLabel* UpdateLbl = nullptr;
  QLabel* HTTPLbl = nullptr;
  QLabel* FTPLbl = nullptr;
  QLabel* FTPwZIPSlbl = nullptr;
  QLabel* EmailLbl = nullptr;
};

}  // namespace tavrisk::gui
