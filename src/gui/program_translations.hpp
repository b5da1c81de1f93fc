#pragma once
// The windows in the user's language: the program's own catalogue (built into the program)
// and Qt's catalogue for its standard dialogs and buttons, each when there is one for that
// language. Texts that come from the core are shown as they are.

#include <QLocale>
#include <QTranslator>

namespace tavrisk::gui {

class ProgramTranslations {
 public:
  ProgramTranslations() = default;
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;
  // Takes the catalogues out of the application again.
  ~ProgramTranslations();

  // Loads and installs the catalogues for the locale's languages; one installed before is
  // replaced. Call it with a QCoreApplication in place.
  void Install(const QLocale& locale);

  [[nodiscard]] bool ProgramInstalled() const { return programInstalled_; }
  [[nodiscard]] bool QtInstalled() const { return qtInstalled_; }

 private:
  void Remove();

  QTranslator program_;
  QTranslator qt_;
  bool programInstalled_ = false;
  bool qtInstalled_ = false;
};

}  // namespace tavrisk::gui
