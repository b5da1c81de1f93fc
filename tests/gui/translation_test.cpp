// The windows in the user's language: the catalogue holds the windows' texts, and the
// program's translator, installed for a locale, changes the captions the windows show.

#include <QCheckBox>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <utility>

#include "gui/TSettingsForm.hpp"
#include "gui/program_translations.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {
// Context and source text -> translation, of every finished message of a catalogue.
std::map<std::pair<QString, QString>, QString> Catalogue(const QString& path) {
  std::map<std::pair<QString, QString>, QString> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader xml(&file);
  QString context;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name"_s) {
      context = xml.readElementText();
    } else if (xml.name() == u"source"_s) {
      source = xml.readElementText();
    } else if (xml.name() == u"translation"_s) {
      const bool finished = xml.attributes().value(u"type"_s).isEmpty();
      const QString text = xml.readElementText();
      if (finished) messages[{context, source}] = text;
    }
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  return messages;
}

// An application with two sites, so the Sites tab has rows.
const std::vector<testing::HomeFile> kHome = {
    {"companies/companies.dat", "Acme\r\n"},
    {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
    {"data/Applications.dat", "Tool\r\n"},
    {"data/Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nSTATUS=Shareware\r\n"},
    {"sites/Sites.dat", "Alpha\r\nBeta\r\n"},
    {"sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"},
    {"sites/Beta.ini", "[SETTINGS]\r\nUSE_EMAIL=1\r\n"},
};

QString MainFrm(const char* source) {
  return QCoreApplication::translate("tavrisk::gui::TMainFrm", source);
}
}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // A sample of the windows' texts, exactly as the windows write them (typos included),
  // each with its German text.
  void theGermanCatalogueCarriesTheWindowsTexts() {
    const auto de = Catalogue(QStringLiteral(TAVRISK_TRANSLATIONS "/tavrisk_de.ts"));
    const std::pair<QString, QString> sample[] = {
        {u"tavrisk::gui::TMainFrm"_s, u"&File"_s},
        {u"tavrisk::gui::TMainFrm"_s, u"App Info"_s},
        {u"tavrisk::gui::TSettingsForm"_s,
         u"Reset post to 'N' in site list for successfull submissions"_s},
        {u"tavrisk::gui::SitesTab"_s, u"Total To Post::"_s},
        {u"tavrisk::gui::SitesTab"_s, u"Set Last Post Date To NOW"_s},
        {u"tavrisk::gui::SitesTab"_s, u"All \"No Post\""_s},
        {u"tavrisk::gui::SubmitTab"_s, u"Save/Submit"_s},
        {u"tavrisk::gui::TSubmissionVerifyFrm"_s, u"Cancel "_s},
        {u"tavrisk::gui::SiteGridModel"_s, u"P: post to this site in the next run"_s},
    };
    for (const auto& message : sample) {
      const auto found = de.find(message);
      QVERIFY2(found != de.end(), qPrintable(message.first + u": "_s + message.second));
      QVERIFY2(!found->second.isEmpty(), qPrintable(message.second));
    }
  }

  // Installed for German, the program's catalogue changes the captions of a window made
  // after it; gone again, the window speaks English.
  void theProgramsTranslatorChangesTheCaptions() {
    {
      gui::ProgramTranslations translations;
      translations.Install(QLocale(QLocale::German, QLocale::Germany));
      QVERIFY(translations.ProgramInstalled());
      testing::GuiFixture f(kHome);
      QCOMPARE(f.Find<QMenu>("File1")->title(), u"&Datei"_s);
      QCOMPARE(f.Find<QTabWidget>("PageControl1")->tabText(0), u"Anwendung"_s);
      testing::Shoot(f.window.get(), u"main_window_de"_s);
      f.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
      QCOMPARE(f.Find<QPushButton>("AllToNoPostBtn")->text(), u"Alle \"Nicht senden\""_s);
      testing::Shoot(f.window.get(), u"sites_tab_de"_s);
      const gui::TSettingsForm settings(Settings{});
      QCOMPARE(settings.windowTitle(), u"Einstellungen"_s);
      QCOMPARE(settings.findChild<QCheckBox*>(u"ResetToNOChk"_s)->text(),
               u"Senden in der Site-Liste nach erfolgreicher Einreichung auf 'N' zurücksetzen"_s);
    }
    QCOMPARE(MainFrm("&File"), u"&File"_s);
    testing::GuiFixture f;
    QCOMPARE(f.Find<QMenu>("File1")->title(), u"&File"_s);
  }

  // The windows are written in English: no catalogue is loaded for it, nor for a language
  // the program has none for; a second Install replaces the first.
  void noCatalogueForEnglishOrAnUnknownLanguage() {
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Austria));
    QVERIFY(translations.ProgramInstalled());
    QCOMPARE(MainFrm("&File"), u"&Datei"_s);
    translations.Install(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(!translations.ProgramInstalled());
    QCOMPARE(MainFrm("&File"), u"&File"_s);
    translations.Install(QLocale(QLocale::Japanese, QLocale::Japan));
    QVERIFY(!translations.ProgramInstalled());
    QCOMPARE(MainFrm("&File"), u"&File"_s);
  }

  // Qt's own texts (the standard buttons) follow when Qt's catalogue is on the machine.
  void qtsOwnCatalogueWhenPresent() {
    const QString qtbase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s;
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Germany));
    if (!QFile::exists(qtbase)) {
      QVERIFY(!translations.QtInstalled());
      QSKIP("Qt's German catalogue is not installed");
    }
    QVERIFY(translations.QtInstalled());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
