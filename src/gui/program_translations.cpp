/*
 * Loads two catalogues and installs each one found, independently of the other. The flags record
 * which were installed, so Remove takes out just those; it runs before each new load and at
 * destruction, while the translators still exist.
 */
#include "gui/program_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

ProgramTranslations::~ProgramTranslations() {
  Remove();
}

void ProgramTranslations::Install(const QLocale& locale) {
  Remove();
  if (program_.load(locale, u"tavrisk"_s, u"_"_s, u":/i18n"_s))
    programInstalled_ = QCoreApplication::installTranslator(&program_);
  if (qt_.load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

void ProgramTranslations::Remove() {
  if (programInstalled_) QCoreApplication::removeTranslator(&program_);
  if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
  programInstalled_ = qtInstalled_ = false;
}

}  // namespace tavrisk::gui
