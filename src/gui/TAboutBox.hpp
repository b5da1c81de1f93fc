#pragma once
// "About Tavrisk": the program's picture, name, version and notice; "Halvenor Web" opens the
// maker's page, and the small "&D" button leaves for the engine checker.

#include <QDialog>
#include <functional>
#include <string>

class QPushButton;

namespace tavrisk::gui {

inline constexpr const char* kProgramVersion = "Version 2.26";

class TAboutBox final : public QDialog {
  Q_OBJECT
 public:
  // openMakerPage: opens the maker's web page (the dialog stays open); dataHome: the folder
  // of the user's data, shown so it can be found.
  TAboutBox(std::function<void()> openMakerPage, const QString& dataHome,
            QWidget* parent = nullptr);

  // True when the dialog was closed by "&D": the engine checker is to open.
  [[nodiscard]] bool EngineCheckerWanted() const { return engineChecker_; }

 private:
  std::function<void()> openMakerPage_;
  bool engineChecker_ = false;
  QPushButton* MassBtn = nullptr;
};

}  // namespace tavrisk::gui
