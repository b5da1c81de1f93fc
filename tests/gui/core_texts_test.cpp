// The core's texts in the user's language: the questions and messages the core asks through
// the prompter, the site grid's headings and cells and the Submit tab's state are shown in
// German when the German catalogue is installed; names and a peer's words stay as they are.

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QtTest>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "gui/core_texts.hpp"
#include "gui/program_translations.hpp"
#include "gui/qt_prompter.hpp"
#include "gui/qt_text.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

// An application with two sites, one of them new, so the grid has cells of both kinds.
const std::vector<testing::HomeFile> kHome = {
    {"companies/companies.dat", "Acme\r\n"},
    {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
    {"data/Applications.dat", "Tool\r\n"},
    {"data/Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nSTATUS=Shareware\r\n"},
    {"sites/Sites.dat", "Alpha\r\nBeta\r\n"},
    {"sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"},
    {"sites/Beta.ini", "[SETTINGS]\r\nUSE_EMAIL=1\r\n"},
};

QLocale German() {
  return QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace

class CoreTextsTest : public QObject {
  Q_OBJECT

 private slots:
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
    translations.Install(German());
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
    translations.Install(German());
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
    translations.Install(German());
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
    QCOMPARE(f.Find<QLabel>("httpstatus")->text(), u"Bereit"_s);
    QCOMPARE(f.Find<QLabel>("ftpstatus")->text(), u"Bereit"_s);
    QCOMPARE(f.Find<QLabel>("mailstatus")->text(), u"Bereit"_s);
  }
};

QTEST_MAIN(CoreTextsTest)
#include "core_texts_test.moc"
