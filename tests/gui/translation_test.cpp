// The windows in the user's language: the catalogue holds the windows' texts, and the
// program's translator, installed for a locale, changes the captions the windows show. The
// core's texts too: its questions, the site grid's headings and cells and the Submit tab's
// state; names and a peer's words stay as they are.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <utility>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/core_texts.hpp"
#include "gui/program_translations.hpp"
#include "gui/qt_prompter.hpp"
#include "gui/qt_text.hpp"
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

  // The core's own words are translated; what it put together is translated by its pattern,
  // line by line, with the marked parts translated too and everything else left as it is.
  void coreTextsAreShownInGerman_data() {
    QTest::addColumn<QByteArray>("core");
    QTest::addColumn<QString>("german");
    QTest::newRow("a marked text") << QByteArray("Idle") << u"Bereit"_s;
    QTest::newRow("a pattern with a name")
        << QByteArray::fromStdString(DeleteQuestion(UserText("Delete This Site ?"), "Alpha"))
        << u"Diese Site löschen? — Alpha"_s;
    QTest::newRow("a pattern in a pattern")
        << QByteArray::fromStdString(
               FillText(UserText("Would you like to save %1?"),
                        {FillText(UserText("the site list of %1"), {"Tool"})}))
        << u"Möchten Sie die Site-Liste von Tool speichern?"_s;
    QTest::newRow("a marked part")
        << QByteArray::fromStdString(
               FillText(UserText("Would you like to save %1?"), {UserText("Changed Company Info")}))
        << u"Möchten Sie die geänderten Firmenangaben speichern?"_s;
    QTest::newRow("two lines, the longer pattern first")
        << QByteArray::fromStdString(std::string(FileReadError("/x/Alpha.ini", EIO).what()) + "\n" +
                                     UserText("The site is not saved until its files can be read."))
        << u"Die Datei /x/Alpha.ini kann nicht gelesen werden: Input/output error\n"
           "Die Site wird erst gespeichert, wenn ihre Dateien gelesen werden können."_s;
    QTest::newRow("a peer's words")
        << QByteArray("550 Mailbox unavailable") << u"550 Mailbox unavailable"_s;
    QTest::newRow("a name that is no text") << QByteArray("Acme Ltd") << u"Acme Ltd"_s;
  }

  void coreTextsAreShownInGerman() {
    QFETCH(QByteArray, core);
    QFETCH(QString, german);
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(translations.ProgramInstalled());
    QCOMPARE(gui::T(core.toStdString()), german);
  }

  // Without a catalogue every core text reads exactly as the core wrote it, so the English
  // desktop shows what the command line prints.
  void withoutACatalogueTheTextsStayEnglish() {
    for (const char* text : gui::CoreTexts())  // listed in UTF-8, written in the code page
      QCOMPARE(gui::T(Utf8ToCp1252(text)), QString::fromUtf8(text));
    const std::string question = DeleteQuestion(UserText("Delete This Company ?"), "Acme");
    QCOMPARE(gui::T(question), gui::Q(question));
  }

  // A question of the core, asked through the desktop's prompter, in a German message box.
  void aCoreQuestionIsAskedInGerman() {
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Germany));
    gui::QtPrompter prompter;
    QString text;
    testing::WhenModal onBox([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      text = box->text();
      box->button(QMessageBox::No)->click();
    });
    const Answer answer =
        prompter.ConfirmDelete(DeleteQuestion(UserText("Delete This Company ?"), "Acme Ltd"));
    QVERIFY(onBox.Ran());
    QCOMPARE(answer, Answer::No);
    QCOMPARE(text, u"Diese Firma löschen? — Acme Ltd"_s);
  }

  // The main window in German: the site grid's headings and the program's words in its cells,
  // and the Submit tab's idle state.
  void theGridAndTheSubmitTabSpeakGerman() {
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Germany));
    testing::GuiFixture f(kHome);
    const QAbstractItemModel* grid = f.Find<QTableView>("SiteGrid")->model();
    const QString headings[] = {
        u"Site"_s, u"Typ"_s, u"Einreichen"_s, u"Kategorie1"_s,         u"Kategorie2"_s, u"H"_s,
        u"F"_s,    u"Z"_s,   u"E"_s,          u"Letzte Einreichung"_s, u"P"_s};
    for (int column = 0; column < static_cast<int>(std::size(headings)); ++column)
      QCOMPARE(grid->headerData(column, Qt::Horizontal).toString(), headings[column]);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->index(0, 0).data().toString(), u"Alpha"_s);  // a name stays
    QCOMPARE(grid->index(0, 2).data().toString(), u"Neu"_s);
    QCOMPARE(grid->index(0, 9).data().toString(), u"Unbekannt"_s);
    QCOMPARE(f.Find<QLabel>("httpstatus")->text(), u"Bereit"_s);
    QCOMPARE(f.Find<QLabel>("ftpstatus")->text(), u"Bereit"_s);
    QCOMPARE(f.Find<QLabel>("mailstatus")->text(), u"Bereit"_s);
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
