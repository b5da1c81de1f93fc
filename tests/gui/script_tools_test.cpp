/*
 * Drives the script tools, the report browser, the help commands, the About box and log printing,
 * mostly through the main window and its widgets' object names. Tests that need the window build
 * their own Fixture, which fills a temporary folder with a small set of data files. Opening a
 * modal dialog blocks the caller, so a WhenModal handler is set up beforehand, works the dialog
 * from inside and copies results to locals that are compared once it has closed. The scripted
 * prompter supplies answers and logs messages, and UrlRecorder catches addresses before they reach
 * a browser.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "engines/tools/engine_checker.hpp"
#include "engines/tools/mass_change.hpp"
#include "gui/TAboutBox.hpp"
#include "gui/TEngineCheckFrm.hpp"
#include "gui/TMassChangeFrm.hpp"
#include "gui/TVarsForm.hpp"
#include "gui/print_log.hpp"
#include "gui/qt_text.hpp"
#include "history/run_history.hpp"
#include "reports/file_url.hpp"
#include "support/gui_fixture.hpp"
#include "support/pdf_text.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

// Records the addresses the desktop would have handed to the web browser.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its name, so Open must stay a slot with exactly this name and a QUrl
  // argument.
  UrlRecorder() {
    for (const auto* scheme : {"file", "http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  // Handlers are registered for the whole process, so they are taken off before this object goes.
  ~UrlRecorder() override {
    for (const auto* scheme : {"file", "http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

class ScriptToolsTest : public QObject {
  Q_OBJECT

 private:
  // One company, one application and two sites. Alpha's HTTP script holds %NAME%, which the script
  // check rejects, while Beta's script uses variables that resolve; the checker tests rely on that
  // difference. Files use CRLF line ends, which the editors show as plain line feeds.
  struct Fixture : testing::GuiFixture {
    Fixture()
        : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
                      {"data/Applications.dat", "Tool\r\n"},
                      {"data/Tool.dat", "[APPINFO]\r\nNAME=Tool\r\nCOMPANY=Acme\r\n"},
                      {"data/EMAIL_DEF_SCRIPT_NEW.SCP", "Dear %SITENAME%\r\nBye\r\n"},
                      {"sites/Sites.dat", "Alpha\r\nBeta\r\n"},
                      {"sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nUSE_EMAIL=1\r\n"},
                      {"sites/Alpha HTTP_NEW.scp", "Hi %NAME%\r\n"},
                      {"sites/Alpha EMAIL_NEW.scp", "old mail\r\n"},
                      {"sites/Beta FTP_NEW.scp", "name=%APPNAME%&cat=%SITECAT1%\r\n"},
                      {"cat/Alpha Cat1.cat", "12\">Utilities\r\n"}}) {}
    // The SiteBuilder is the tab at index 3, so moving the tabs means changing this number.
    void ShowSiteBuilder() { Find<QTabWidget>("PageControl1")->setCurrentIndex(3); }
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    [[nodiscard]] std::filesystem::path Home() const { return dir.path(); }
  };

  // The report browser's list once it has gone into the first application's folder.
  static QStringList RunsShown(Fixture& f) {
    QStringList shown;
    testing::WhenModal browse([&](QWidget* dialog) {
      if (!dialog) return;
      auto* list = dialog->findChild<QListWidget*>(u"RepListBox"_s);
      // Go enters the selected application's folder and refills the list, so the rows are read
      // after the click. They are copied as text because the list does not outlive the dialog.
      dialog->findChild<QPushButton*>(u"GoBtn"_s)->click();
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    });
    f.Trigger("Mnu_Reports");
    return shown;
  }

 private slots:
  // Runs the same button twice: first on the stored script with its unknown variable, then on text
  // put into the editor but not saved. The second result shows that the editor's contents are
  // tested and not the file.
  void testScriptShowsTheExpansionOrTheScriptError() {
    Fixture f;
    f.ShowSiteBuilder();
    QString shown;
    {
      testing::WhenModal check([&](QWidget* dialog) {
        if (dialog) shown = dialog->findChild<QPlainTextEdit*>(u"ScriptMemo"_s)->toPlainText();
      });
      f.Find<QPushButton>("EB_HTTPNew_ScriptCheck")->click();
    }
    // The error gives the variable without its percent signs: %NAME% is reported as [NAME].
    QCOMPARE(shown, u"Script Error! -> [NAME]"_s);

    // %APPNAME% stands for the application's NAME value, which the fixture sets to Tool.
    f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->setPlainText(u"Hi %APPNAME%"_s);
    {
      testing::WhenModal check([&](QWidget* dialog) {
        if (dialog) shown = dialog->findChild<QPlainTextEdit*>(u"ScriptMemo"_s)->toPlainText();
      });
      f.Find<QPushButton>("EB_HTTPNew_ScriptCheck")->click();
    }
    QCOMPARE(shown, u"Hi Tool"_s);
  }

  // Each "Test Script" button checks its own editor's script, whatever page it is on.
  void everyTestScriptButtonChecksItsOwnEditor() {
    Fixture f;
    f.ShowSiteBuilder();
    // Object names are matched with case, and the buttons say EMail where the editors say Email.
    const struct {
      const char* button;
      const char* memo;
    } pairs[] = {
        {"EB_HTTPNew_ScriptCheck", "EB_HTTPNewScriptMemo"},
        {"EB_HTTPUpdate_ScriptCheck", "EB_HTTPUpdateScriptMemo"},
        {"EB_FTPScriptCheck", "EB_FTPScriptMemo"},
        {"EB_EMailNew_ScriptCheck", "EB_EmailNewScriptMemo"},
        {"EB_EMailUpdate_ScriptCheck", "EB_EmailUpdateScriptMemo"},
    };
    for (const auto& pair : pairs) {
      const QString name = QString::fromLatin1(pair.memo);
      // Each editor's text starts with its own name, so a button wired to another editor would
      // show the wrong one. For the FTP pair, "EB_FTPScriptMemo %APPNAME%" must come back as
      // "EB_FTPScriptMemo Tool".
      f.Find<QPlainTextEdit>(pair.memo)->setPlainText(name + u" %APPNAME%"_s);
      QString shown;
      {
        testing::WhenModal check([&](QWidget* dialog) {
          if (dialog) shown = dialog->findChild<QPlainTextEdit*>(u"ScriptMemo"_s)->toPlainText();
        });
        f.Find<QPushButton>(pair.button)->click();
      }
      QCOMPARE(shown, name + u" Tool"_s);
    }
  }

  void pickerInsertsIntoTheFocusedFieldOnly() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* memo = f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo");
    memo->setPlainText(u"a=&b"_s);
    memo->setFocus();
    // textCursor() returns a copy, so the moved caret has to be set back. Position 2 lies between
    // "=" and "&" in "a=&b", which puts the variable in the middle of the text.
    QTextCursor caret = memo->textCursor();
    caret.setPosition(2);
    memo->setTextCursor(caret);
    f.Find<QAction>("EB_VariableList")->trigger();
    auto* picker = f.Find<gui::TVarsForm>("TVarsForm");
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->windowTitle(), u"SiteBuilder Variables"_s);
    // The picker belongs to the main window and does not ask to stay above the windows of other
    // programs.
    QCOMPARE(picker->parentWidget(), f.window.get());
    QVERIFY(!(picker->windowFlags() & Qt::WindowStaysOnTopHint));
    auto* list = picker->findChild<QTreeWidget*>(u"VarListBox"_s);
    QCOMPARE(list->topLevelItemCount(), 61);
    QCOMPARE(list->currentItem()->text(0), u"%COMPNAME%"_s);
    QCOMPARE(list->topLevelItem(6)->text(1), u"Contect Telephone"_s);

    // Rows are reached by their index, so adding or moving variables in the list shifts this one.
    list->setCurrentItem(list->topLevelItem(13));  // %APPNAME%
    QVERIFY(picker->UseSelected());
    QCOMPARE(memo->toPlainText(), u"a=%APPNAME%&b"_s);
    // The insertion also reaches the engine, which keeps the script with CRLF and a final line end
    // that the editor's text lacks.
    QCOMPARE(f.ws->Builder().Engine().Script(ScriptKind::HttpNew), "a=%APPNAME%&b\r\n");
    QVERIFY(picker->isVisible());

    // A single-line field takes it too, through its own edit signal.
    auto* url = f.Find<QLineEdit>("EB_HTTPNewURLEdit");
    url->setFocus();
    QVERIFY(picker->UseSelected());
    QCOMPARE(f.ws->Builder().Engine().HTTP_NEW_SCRIPT_URL, "%APPNAME%");

    // With the focus on a button there is no field to insert into: UseSelected returns false and
    // does not fall back to the field used before.
    f.Find<QPushButton>("EB_UpdateSiteBtn")->setFocus();
    QVERIFY(!picker->UseSelected());
    picker->findChild<QPushButton*>(u"CloseBtn"_s)->click();
    QVERIFY(!picker->isVisible());
  }

  void defaultScriptButtonAsksThenReplacesTheEditor() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* memo = f.Find<QPlainTextEdit>("EB_EmailNewScriptMemo");
    QCOMPARE(memo->toPlainText(), u"old mail\n"_s);
    // Answers are loaded before the click because the question is asked during it. No must leave
    // the editor as it was.
    f.prompter.answers = {Answer::No};
    f.Find<QPushButton>("Eb_MailNewScriptDefaultBtn")->click();
    QCOMPARE(memo->toPlainText(), u"old mail\n"_s);

    f.prompter.answers = {Answer::Yes};
    f.Find<QPushButton>("Eb_MailNewScriptDefaultBtn")->click();
    // The text comes from the default script file in the data folder, with %SITENAME% left
    // unexpanded since this is still a template.
    QCOMPARE(memo->toPlainText(), u"Dear %SITENAME%\nBye\n"_s);
    // The replacement counts as an edit of the engine, just as typing would.
    QVERIFY(f.ws->Flags().EngineChanged);
    QCOMPARE(f.prompter.log.back(), std::string("ask: Sure you want to do this?"));
  }

  void defaultScriptMenuOnAMissingFile() {
    Fixture f;
    // Removing a file that is not there is no error for this call, so the test holds whether or
    // not the fixture made one.
    std::filesystem::remove(f.Home() / "data" / "EMAIL_DEF_SCRIPT_UPDATE.SCP");
    QString heading;
    // Starts with a marker, so an empty value afterwards proves that the editor was opened and
    // read.
    QString text = u"unset"_s;
    {
      testing::WhenModal edit([&](QWidget* dialog) {
        if (!dialog) return;
        heading = dialog->findChild<QLabel*>(u"HeadLbl"_s)->text();
        text = dialog->findChild<QPlainTextEdit*>(u"DefaultScriptMemo"_s)->toPlainText();
      });
      f.Trigger("Mnu_DefaultEMAILScript_Update");
    }
    QCOMPARE(heading, u"Default UPDATE EMAIL Script"_s);
    QCOMPARE(text, QString());
    // The missing file is reported, yet the editor still opens, with its heading and no text.
    QCOMPARE(f.prompter.log.back(), std::string("error: Default Script File Not Found!"));
  }

  void engineCheckerListsErrorsAndLoadsTheFirst() {
    Fixture f;
    f.ShowSiteBuilder();  // Alpha, whose primary list stands in for %SITECAT1%
    QStringList rows;
    QString file;
    QString editor;
    {
      testing::WhenModal check([&](QWidget* dialog) {
        if (!dialog) return;
        // The check is finished when the click returns, so the rows can be read straight away.
        dialog->findChild<QPushButton*>(u"BeginBtn"_s)->click();
        auto* list = dialog->findChild<QTreeWidget*>(u"ErrorList"_s);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
          rows << list->topLevelItem(i)->text(0) + u"|"_s + list->topLevelItem(i)->text(1);
        file = dialog->findChild<QLineEdit*>(u"FileNameEdit"_s)->text();
        editor = dialog->findChild<QPlainTextEdit*>(u"EditMemo"_s)->toPlainText();
        dialog->findChild<QPushButton*>(u"ExitBtn"_s)->click();
      });
      f.Trigger("Mnu_EngineChecker");
    }
    // Only Alpha is listed: the %APPNAME% and %SITECAT1% in Beta's script both resolve.
    QCOMPARE(rows, QStringList{u"Alpha|Error! -> [NAME]"_s});
    QCOMPARE(file, QString::fromStdString((f.Home() / "sites" / "Alpha HTTP_NEW.scp").string()));
    QCOMPARE(editor, u"Hi %NAME%\n"_s);
  }

  // A new check empties the editor and the file name with it; an empty editor overwrites a
  // script only after a question.
  void engineCheckerAsksBeforeSavingAnEmptyScript() {
    Fixture f;
    f.ShowSiteBuilder();
    const auto alpha = f.Home() / "sites" / "Alpha HTTP_NEW.scp";
    // Built directly on the workspace's engines and never shown modally, so the test can call its
    // click methods one after another without a handler.
    gui::TEngineCheckFrm checker(f.ws->Engines(), f.prompter);
    auto* file = checker.findChild<QLineEdit*>(u"FileNameEdit"_s);
    auto* editor = checker.findChild<QPlainTextEdit*>(u"EditMemo"_s);
    checker.BeginBtnClick();
    QCOMPARE(file->text(), QString::fromStdString(alpha.string()));

    // The file is changed on disk behind the checker's back; the next check must read it again and
    // find nothing wrong.
    testing::WriteBytes(alpha, "Hi %APPNAME%\r\n");
    checker.BeginBtnClick();
    QCOMPARE(f.prompter.log.back(), std::string("info: No Errors found! :)"));
    QCOMPARE(file->text(), QString());
    QCOMPARE(editor->toPlainText(), QString());
    // With no file name there is nothing to save to, and the script on disk keeps its text.
    checker.SaveBtnClick();
    QCOMPARE(testing::ReadBytes(alpha), "Hi %APPNAME%\r\n");

    // Putting the error back makes the check load the file again. Clearing the editor then leaves
    // an empty text with a file name, the case that needs the question.
    testing::WriteBytes(alpha, "Hi %NAME%\r\n");
    checker.BeginBtnClick();
    editor->clear();
    f.prompter.answers = {Answer::No};
    checker.SaveBtnClick();
    QCOMPARE(f.prompter.log.back(), "ask: " + EmptyScriptQuestion(alpha.string()));
    QCOMPARE(testing::ReadBytes(alpha), "Hi %NAME%\r\n");
    f.prompter.answers = {Answer::Yes};
    checker.SaveBtnClick();
    // After Yes the file is still there but holds no bytes, not even a line end.
    QCOMPARE(testing::ReadBytes(alpha), "");
  }

  void massChangeRewritesScriptsAndChecksAgain() {
    Fixture f;
    f.ShowSiteBuilder();
    gui::TEngineCheckFrm checker(f.ws->Engines(), f.prompter);
    // The runner stands in for showing the mass change dialog: it gets the dialog ready built and
    // presses Replace without an event loop.
    checker.SetMassChangeRunner([](gui::TMassChangeFrm& dialog) {
      // Typed into the box, whereas the replacement below is picked from the list by its text.
      dialog.findChild<QComboBox*>(u"ComboFrom"_s)->setEditText(u"%NAME%"_s);
      auto* to = dialog.findChild<QComboBox*>(u"ComboTo"_s);
      to->setCurrentIndex(to->findText(u"%APPNAME%"_s));
      dialog.findChild<QPushButton*>(u"ReplaceBtn"_s)->click();
    });
    checker.MassChangeBtnClick();
    QCOMPARE(testing::ReadBytes(f.Home() / "sites" / "Alpha HTTP_NEW.scp"), "Hi %APPNAME%\r\n");
    // Beta's script has the word "name" but not %NAME%, so it must stay byte for byte the same.
    QCOMPARE(testing::ReadBytes(f.Home() / "sites" / "Beta FTP_NEW.scp"),
             "name=%APPNAME%&cat=%SITECAT1%\r\n");
    // The last two messages show the order: the change is reported first, then the check runs
    // again and reports its own result.
    const std::vector<std::string> tail(f.prompter.log.end() - 2, f.prompter.log.end());
    QCOMPARE(tail,
             (std::vector<std::string>{"info: Mass Change Done!", "info: No Errors found! :)"}));
  }

  void siteBuilderShowsWhatTheMassChangeWrote() {
    Fixture f;
    f.ShowSiteBuilder();  // Alpha, no unsaved edits
    // Kept outside the first handler so that it lives until the test ends, although it is created
    // within that handler.
    std::unique_ptr<testing::WhenModal> replace;
    {
      testing::WhenModal checker([&](QWidget* dialog) {
        if (!dialog) return;
        // Set up before the click below, which does not return until the mass change dialog has
        // closed. Exit is pressed after that.
        replace = std::make_unique<testing::WhenModal>([](QWidget* mass) {
          if (!mass) return;
          mass->findChild<QComboBox*>(u"ComboFrom"_s)->setEditText(u"%NAME%"_s);
          auto* to = mass->findChild<QComboBox*>(u"ComboTo"_s);
          to->setCurrentIndex(to->findText(u"%APPVERSION%"_s));
          mass->findChild<QPushButton*>(u"ReplaceBtn"_s)->click();
        });
        dialog->findChild<QPushButton*>(u"MassChangeBtn"_s)->click();
        dialog->findChild<QPushButton*>(u"ExitBtn"_s)->click();
      });
      f.Trigger("Mnu_EngineChecker");
    }
    // Both the editor and the engine behind it must show the rewritten script; otherwise a later
    // save could put the old text back.
    QCOMPARE(f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->toPlainText(), u"Hi %APPVERSION%\n"_s);
    QCOMPARE(f.ws->Builder().Engine().Script(ScriptKind::HttpNew), "Hi %APPVERSION%\r\n");
  }

  void aboutBoxOpensTheEngineChecker() {
    Fixture f;
    QString about;
    QString checker;
    std::unique_ptr<testing::WhenModal> second;
    {
      testing::WhenModal first([&](QWidget* dialog) {
        if (!dialog) return;
        about = dialog->windowTitle();
        // A failed QVERIFY in here records the failure but leaves just this lambda, not the test.
        QVERIFY(dialog->findChild<QLabel*>(u"Version"_s)->text() == u"Version 2.26"_s);
        dialog->findChild<QPushButton*>(u"MassBtn"_s)->click();
        // Set up after the click, unlike the mass change handler above: it serves a checker that
        // opens once this handler has returned.
        second = std::make_unique<testing::WhenModal>([&](QWidget* next) {
          if (next) checker = next->windowTitle();
        });
      });
      f.Trigger("About1");
    }
    QCOMPARE(about, u"About Tavrisk"_s);
    QCOMPARE(checker, u"Engine Checker"_s);
  }

  void reportBrowserOpensTheRunsMainReport() {
    Fixture f;
    UrlRecorder urls;
    // With no reports yet, the command gives a message instead of an empty browser.
    f.Trigger("Mnu_Reports");
    QCOMPARE(f.prompter.log.back(), std::string("info: No Reports Found"));

    const auto run = f.Home() / "reports" / "Tool" / "1999-03-07 run";
    testing::WriteBytes(run / "MainReport.htm", "<html></html>");
    bool closed = false;
    {
      testing::WhenModal browse([&](QWidget* dialog) {
        if (!dialog) return;
        auto* list = dialog->findChild<QListWidget*>(u"RepListBox"_s);
        // Each step checks the selected row before going on: the application first, then its run.
        // An early return leaves closed false, which fails the test.
        if (list->currentItem()->text() != u"Tool"_s) return;
        dialog->findChild<QPushButton*>(u"GoBtn"_s)->click();
        if (list->currentItem()->text() != u"1999-03-07 run"_s) return;
        dialog->findChild<QPushButton*>(u"GoBtn"_s)->click();
        // Go on a run opens its main report and closes the browser, while Go on an application
        // just enters its folder.
        closed = !dialog->isVisible();
      });
      f.Find<QPushButton>("ViewReport")->click();
    }
    QVERIFY(closed);
    QCOMPARE(urls.opened,
             QList<QUrl>{QUrl(QString::fromStdString(MakeFileUrl(run / "MainReport.htm")))});
  }

  // Run folders are named by their date: listed by name, the newest is last.
  void reportBrowserListsRunsByName() {
    Fixture f;
    // Written out of date order, so the sorted result cannot come from the order of creation. The
    // fields have fixed widths, so sorting by name also sorts by date.
    for (const char* run :
         {"2001-01-02-10-00-00-00", "1999-03-07-14-05-09-07", "2000-12-31-23-59-59-99"})
      testing::WriteBytes(f.Home() / "reports" / "Tool" / run / "MainReport.htm", "<html></html>");
    const QStringList shown = RunsShown(f);
    QCOMPARE(shown, (QStringList{u"1999-03-07-14-05-09-07"_s, u"2000-12-31-23-59-59-99"_s,
                                 u"2001-01-02-10-00-00-00"_s}));
  }

  // A run the run history kept shows its totals beside its folder's name; others show as
  // they are.
  void reportBrowserShowsEachRunsTotals() {
    Fixture f;
    const std::filesystem::path kept = f.Home() / "reports" / "Tool" / "2001-01-02-10-00-00-00";
    testing::WriteBytes(kept / "MainReport.htm", "<html></html>");
    testing::WriteBytes(f.Home() / "reports" / "Tool" / "2000-01-01-00-00-00-00" / "MainReport.htm",
                        "<html></html>");
    {
      // The block ends the history object before the browser is opened to read what it wrote.
      RunHistory history(f.Home() / RunHistory::kFileName, RunHistory::Access::Write);
      HistoryRun run{.application = "Tool"};
      // The folder's path ties the history entry to the run on disk. The other folder has no
      // entry, so it is listed by its bare name.
      run.reportFolder = kept.string();
      const std::int64_t id = history.BeginRun(run);
      HistoryRow posted;
      posted.position = 1;
      posted.site = "Alpha";
      posted.result = "posted";
      // Copied from the posted row, then given its own position, site and result. One row of each
      // kind makes the expected "1 posted, 1 failed, 0 skipped".
      HistoryRow failed = posted;
      failed.position = 2;
      failed.site = "Beta";
      failed.result = "failed";
      history.AddRows(id, {posted, failed});
      history.EndRun(id, "completed", "");
    }
    const QStringList shown = RunsShown(f);
    QCOMPARE(shown, (QStringList{u"2000-01-01-00-00-00-00"_s,
                                 u"2001-01-02-10-00-00-00  (1 posted, 1 failed, 0 skipped)"_s}));
  }

  // The Help menu opens the getting-started page and the pages of the preview, the Security
  // settings and the grid's columns; the File menu opens the data folder.
  void theMenusOpenTheHelpPagesAndTheDataFolder() {
    Fixture f;
    UrlRecorder browser;
    const struct {
      const char* action;
      const char* page;
    } items[] = {{"Mnu_GettingStarted", "topic1010.html"},
                 {"Mnu_HelpPreview", "topic1011.html"},
                 {"Mnu_HelpSecurity", "topic1012.html"},
                 {"Mnu_HelpColumns", "topic1013.html"}};
    for (const auto& item : items) {
      f.Find<QAction>(item.action)->trigger();
      QVERIFY(!browser.opened.isEmpty());
      const QString opened = browser.opened.last().toLocalFile();
      // Only the end of the path is compared, because the place of the help folder depends on
      // where the program runs.
      QVERIFY2(opened.endsWith(u"/help/"_s + QString::fromLatin1(item.page)), qPrintable(opened));
      // The address alone is not enough: the page must really be on disk.
      QVERIFY2(QFile::exists(opened), qPrintable(opened));
    }
    f.Find<QAction>("Mnu_OpenDataFolder")->trigger();
    // The path's bytes are decoded as a file name, not by the data code page used for the
    // program's records.
    QCOMPARE(browser.opened.last(), QUrl::fromLocalFile(QFile::decodeName(f.dir.path().c_str())));
    QVERIFY(f.prompter.log.empty());
  }

  void theAboutBoxNamesTheDataFolder() {
    gui::TAboutBox about({}, u"/home/me/tavrisk"_s);
    QCOMPARE(about.findChild<QLabel*>(u"DataHomeLbl"_s)->text(),
             u"Data folder: /home/me/tavrisk"_s);
  }

  // Enter closes the About box; the maker's page opens only from its own button.
  void enterClosesTheAboutBox() {
    int opened = 0;
    // The callback is what the maker's page button would call; counting its calls shows whether
    // Enter set it off.
    gui::TAboutBox about([&] { ++opened; }, u"/home/me/tavrisk"_s);
    // Shown without exec(), so the test keeps control and can send the key itself.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Rejected));
    QCOMPARE(opened, 0);
  }

  // Ctrl+A selects the text of the field it is typed in; About stays on the Help menu.
  void ctrlASelectsTheFieldsText() {
    Fixture f;
    // Keyboard focus and window shortcuts depend on the window being active.
    QApplication::setActiveWindow(f.window.get());
    auto* contact = f.Find<QLineEdit>("conname");
    contact->setText(u"Jane Doe"_s);
    contact->setFocus();
    QString modal;
    {
      // Expects no dialog at all: if one does open, its title is stored and the empty comparison
      // below fails.
      testing::WhenModal none([&](QWidget* dialog) {
        if (dialog) modal = dialog->windowTitle();
      });
      QTest::keyClick(contact, Qt::Key_A, Qt::ControlModifier);
      QCOMPARE(contact->selectedText(), u"Jane Doe"_s);
      // Leaves time for a dialog that was queued by the key and did not open at once.
      QTest::qWait(50);
    }
    QCOMPARE(modal, QString());

    // The grid too keeps the key: it opens nothing.
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* grid = f.Find<QWidget>("SiteGrid");
    grid->setFocus();
    {
      testing::WhenModal none([&](QWidget* dialog) {
        if (dialog) modal = dialog->windowTitle();
      });
      QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
      QTest::qWait(50);
    }
    QCOMPARE(modal, QString());
    // Without a shortcut on the action, no field or grid can lose the key to it.
    QVERIFY(f.Find<QAction>("About1")->shortcut().isEmpty());
  }

  void f1OpensThePagesHelpTopic() {
    Fixture f;
    UrlRecorder urls;
    f.ShowSiteBuilder();
    // Both the page and the focused field belong to the FTP settings, for which topic1008 is
    // expected.
    f.Find<QTabWidget>("SiteBuilderPages")->setCurrentIndex(2);
    f.Find<QWidget>("EB_UseFTPCheck")->setFocus();
    QApplication::setActiveWindow(f.window.get());
    f.Trigger("ContextHelp");
    QCOMPARE(urls.opened.size(), 1);
    QCOMPARE(urls.opened[0].fileName(), u"topic1008.html"_s);
    QVERIFY(QFile::exists(urls.opened[0].toLocalFile()));

    // The settings dialog has a topic of its own.
    {
      // The dialog carries its own ContextHelp action. Being modal, it needs the handler to
      // trigger that action from inside.
      testing::WhenModal settings([&](QWidget* dialog) {
        if (dialog) dialog->findChild<QAction*>(u"ContextHelp"_s)->trigger();
      });
      f.Trigger("Mnu_Settings");
    }
    // The recorder still holds the first address, so two entries mean that the dialog opened
    // exactly one more.
    QCOMPARE(urls.opened.size(), 2);
    QCOMPARE(urls.opened[1].fileName(), u"topic1004.html"_s);
  }

  void printLogWithoutLinesSaysSo() {
    Fixture f;
    f.Find<QPushButton>("print")->click();
    QCOMPARE(f.prompter.log.back(), std::string("info: You do not have a log to print."));
    // The message comes instead of a print dialog, so nothing modal may be left open.
    QVERIFY(!QApplication::activeModalWidget());
  }

  void printedLogHoldsEveryLineInOrder() {
    testing::TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "log.pdf").string());
    // Writing to a PDF file needs no real printer or print dialog, and the text can be read back
    // from it.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    std::vector<std::string> lines;
    // The lines run over a page break, where a line could be lost or printed twice. Their numbers
    // make each one distinct, so the comparison would show it.
    for (int i = 1; i <= 80; ++i)  // more than one page
      lines.push_back("Site " + std::to_string(i) + ": HTTP Post OK");
    lines.push_back("Caf\xE9 done");  // the data code page
    QVERIFY(gui::PrintLines(printer, QFont(u"Sans"_s, 10), lines));

    QStringList expected;
    for (const auto& line : lines) expected << gui::Q(line);
    QCOMPARE(testing::PdfTextLines(pdf), expected);
  }
};

QTEST_MAIN(ScriptToolsTest)
#include "script_tools_test.moc"
