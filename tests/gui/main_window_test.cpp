/*
 * Drives the main window over small data homes written for each test, and checks what the user
 * sees together with what the workspace holds. A test changes widgets by key, paste or click, then
 * reads back the widgets, the change flags, the profiles or the saved files. Messages and
 * questions go to a scripted prompter, whose answers must be queued before the action that asks
 * and whose log is compared afterwards. Window state is tested by closing one window and building
 * another over the same workspace.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <filesystem>

#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Two values here are what tests build on: the contact Jane, to which a typed "t" is added, and
  // the older platform text "Windows 95", which a change to the application rewrites.
  struct Fixture : testing::GuiFixture {
    Fixture()
        : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\n"},
                      {"data/Applications.dat", "Tool\r\n"},
                      {"data/Tool.dat",
                       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 95\r\n"}}) {}
  };

 private slots:
  void opensOnCompanyInformationAndClosesWithoutQuestions() {
    Fixture f;
    auto* tabs = f.Find<QTabWidget>("PageControl1");
    auto* pages = f.Find<QTabWidget>("AppInfoPages");
    QVERIFY(tabs && pages);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), u"App Info"_s);
    QCOMPARE(pages->tabText(pages->currentIndex()), u"Company Information"_s);
    QCOMPARE(f.Find<QLineEdit>("conname")->text(), u"Jane"_s);
    QVERIFY(f.window->close());
    QVERIFY(f.prompter.log.empty());
  }

  // Size, tab and column width are set to unusual values, so that a new window with its defaults
  // could not pass by chance. The close is what stores them, and it has to come before the second
  // window is built, which reads them back.
  void theWindowComesBackAsItWasLeft() {
    Fixture f;
    f.window->resize(1111, 777);
    auto* tabs = f.Find<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(3);  // the Site Builder
    auto* header = f.Find<QTableView>("SiteGrid")->horizontalHeader();
    header->resizeSection(0, 321);
    QVERIFY(f.window->close());
    // The next start, for the same user: a new window over the same data.
    f.window = std::make_unique<gui::TMainFrm>(*f.ws);
    f.window->show();
    QCOMPARE(f.window->size(), QSize(1111, 777));
    QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), 3);
    QCOMPARE(f.Find<QTableView>("SiteGrid")->horizontalHeader()->sectionSize(0), 321);
    // Kept in the user's own folder, not in the data home.
    QVERIFY(std::filesystem::exists(f.dir.path() / "store" / "Tavrisk.ini"));
  }

  // Both homes share one user store, so the window state has to be kept apart by home. The second
  // home is opened after the first has stored its size and tab, and must show neither of them.
  void eachDataHomeKeepsItsOwnWindowState() {
    Fixture f;
    f.window->resize(1111, 777);
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);  // Sites
    QVERIFY(f.window->close());

    // A new data home of the same user: no company yet. It opens on the company's page, as a
    // new window, and asks nothing; also when a Sites page was kept for it.
    testing::TempDir other;
    testing::ScriptedPrompter prompter;
    // The same store folder as the first workspace, but its own home and its own prompter, so its
    // log shows what this home alone asked.
    Workspace ws(other.path(), UserStore(f.dir.path() / "store"), prompter, f.clock);
    QVERIFY(ws.LoadStartupData());
    // The first pass starts with nothing kept for this home. The second starts after page 1,
    // Sites, was stored at the end of the first; without a company that page would be refused with
    // messages, so the window must open on App Info and stay silent.
    for (int start = 0; start < 2; ++start) {
      gui::TMainFrm window(ws);
      window.show();
      auto* tabs = window.findChild<QTabWidget*>(u"PageControl1"_s);
      auto* pages = window.findChild<QTabWidget*>(u"AppInfoPages"_s);
      QCOMPARE(tabs->tabText(tabs->currentIndex()), u"App Info"_s);
      QCOMPARE(pages->tabText(pages->currentIndex()), u"Company Information"_s);
      QVERIFY(window.size() != QSize(1111, 777));
      QCOMPARE(prompter.log, std::vector<std::string>{});
      QVERIFY(ws.RememberWindowState({{"MainPage", "1"}}).empty());
    }

    // The first home comes back as it was left.
    f.window = std::make_unique<gui::TMainFrm>(*f.ws);
    f.window->show();
    QCOMPARE(f.window->size(), QSize(1111, 777));
    QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), 1);
    QVERIFY(f.prompter.log.empty());
  }

  // Going to Sites without a company or an application is refused with messages. What counts is
  // the moment of each message: App Info must already be in front while the user is being asked,
  // and not just afterwards.
  void aRefusedSitesTabIsNeverShownBehindItsMessages() {
    const struct {
      const char* name;
      std::vector<testing::HomeFile> files;
      std::vector<std::string> log;
      int page;  // of "App Info" in front meanwhile; -1: as it was
    } cases[] = {
        {"no company",
         {},
         {"beep", "error: You have not entered your company info. Please do so now!",
          "name: New Company Name"},
         3},
        {"no application",
         {{"companies/companies.dat", "Acme\r\n"},
          {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"}},
         {"beep", "error: You have not entered or selected an application yet. Please do so now!"},
         -1},
    };
    // Each case gets a home of its own, so that nothing entered in one reaches the next.
    for (const auto& c : cases) {
      testing::GuiFixture f(c.files);
      auto* tabs = f.Find<QTabWidget>("PageControl1");
      auto* pages = f.Find<QTabWidget>("AppInfoPages");
      // The inner page is chosen first and Submit is then put in front. App Info seen during a
      // message therefore proves that the refusal switched tabs, and Locations that the inner page
      // was left as it was.
      pages->setCurrentIndex(1);  // Locations
      tabs->setCurrentIndex(2);   // Submit: nothing to check there
      f.prompter.log.clear();
      QStringList seen;
      // Called for each message while setCurrentIndex below is still running, and notes the outer
      // and inner page in front at that moment.
      f.prompter.whileAsking = [&](const std::string&) {
        seen << tabs->tabText(tabs->currentIndex()) + u"/"_s +
                    pages->tabText(pages->currentIndex());
      };
      tabs->setCurrentIndex(1);  // Sites
      QCOMPARE(f.prompter.log, c.log);
      const QString front = u"App Info/"_s + pages->tabText(c.page >= 0 ? c.page : 1);
      // The beep is logged without reaching the hook, hence one less than the log. With no company
      // the log has three entries and two are seen, both on page 3; with no application it has two
      // and one is seen, on Locations.
      QCOMPARE(seen, QStringList(static_cast<qsizetype>(c.log.size() - 1), front));
      QCOMPARE(tabs->tabText(tabs->currentIndex()), u"App Info"_s);
      QVERIFY2(tabs->currentWidget()->isVisible(), c.name);
    }
  }

  // The two flags are separate: a company field leaves AppChanged down until an application field
  // is edited. The typed "t" goes to the end of "Jane", and the profile holds "Janet" at once,
  // before any save.
  void typingRaisesTheChangeFlagsAndTheCloseAsks() {
    Fixture f;
    QVERIFY(!f.ws->Flags().CompanyChanged);
    QTest::keyClicks(f.Find<QLineEdit>("conname"), u"t"_s);
    QVERIFY(f.ws->Flags().CompanyChanged);
    QCOMPARE(f.ws->Profiles().Company().CONTACT, std::string("Janet"));
    QVERIFY(!f.ws->Flags().AppChanged);
    QTest::keyClicks(f.Find<QLineEdit>("version"), u"2"_s);
    QVERIFY(f.ws->Flags().AppChanged);
    // An older platform text is brought up to date by the change.
    QCOMPARE(f.Find<QComboBox>("platforms")->currentText(), u"Windows 95/98"_s);

    // Both flags are up here. Cancel at the company's question stops the close, and that question
    // being the last entry shows that none about the application followed.
    f.prompter.answers = {Answer::Cancel};
    QVERIFY(!f.window->close());
    QCOMPARE(f.prompter.log.back(),
             std::string("ask3: Would you like to save Changed Company Info?"));
  }

  // The mark in the title may follow a change a little later, so QTRY_VERIFY keeps the event loop
  // running until it does. Company and application are changed and saved in turn, which shows that
  // saving either one clears the mark when nothing else is unsaved.
  void theTitleMarksWhatIsUnsavedAndTheStatusBarSaysWhatWasSaved() {
    Fixture f;
    QVERIFY(!f.window->isWindowModified());
    QTest::keyClicks(f.Find<QLineEdit>("conname"), u"t"_s);
    QTRY_VERIFY(f.window->isWindowModified());
    auto* bar = f.window->findChild<QStatusBar*>(u"StatusBar"_s);
    QVERIFY(bar);
    f.Find<QPushButton>("SaveCompanyBtn")->click();
    QTRY_VERIFY(!f.window->isWindowModified());
    QCOMPARE(bar->currentMessage(), u"Saved Acme"_s);
    QTest::keyClicks(f.Find<QLineEdit>("version"), u"2"_s);
    QTRY_VERIFY(f.window->isWindowModified());
    f.Find<QPushButton>("SaveAppBtnCompany")->click();
    QTRY_VERIFY(!f.window->isWindowModified());
    QCOMPARE(bar->currentMessage(), u"Saved Tool"_s);
  }

  // Each field drops the refused characters and keeps the rest of what is typed: the letter in
  // "12a3", the dollar sign in "$9.95" but not the point, and the blank in the address of a page.
  void keyFiltersDropWhatTheFieldsRefuse() {
    Fixture f;
    auto* size = f.Find<QLineEdit>("bytesize32");
    QTest::keyClicks(size, u"12a3"_s);
    QCOMPARE(size->text(), u"123"_s);
    auto* price = f.Find<QLineEdit>("price");
    QTest::keyClicks(price, u"$9.95"_s);
    QCOMPARE(price->text(), u"9.95"_s);
    auto* page = f.Find<QLineEdit>("pubpage");
    QTest::keyClicks(page, u"www.acme .com"_s);
    QCOMPARE(page->text(), u"www.acme.com"_s);
  }

  // The key rules are about typed characters; editing keys always work. On X11 the Delete
  // key carries the character 0x7F and Backspace 0x08.
  void editingKeysWorkInTheDigitsOnlyFields() {
    Fixture f;
    auto* size = f.Find<QLineEdit>("bytesize32");
    const auto press = [size](Qt::Key key, const QString& text,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      // The text is given along with the key, because the filter looks at the character a key
      // carries: a Delete with 0x7F must pass although that is no digit.
      QTest::sendKeyEvent(QTest::Click, size, key, text, modifiers);
    };
    QTest::keyClicks(size, u"1234"_s);
    press(Qt::Key_Backspace, u"\b"_s);
    QCOMPARE(size->text(), u"123"_s);
    press(Qt::Key_Home, QString());
    press(Qt::Key_Delete, u"\x7f"_s);
    QCOMPARE(size->text(), u"23"_s);
    QCOMPARE(f.ws->Profiles().App().SIZE32, std::string("23"));
    // The caret goes to the end and one step back, between 2 and 3, so Delete takes the 3. At the
    // very end it would have nothing to remove.
    press(Qt::Key_End, QString());
    press(Qt::Key_Left, QString());
    press(Qt::Key_Delete, u"\x7f"_s);
    QCOMPARE(size->text(), u"2"_s);
    press(Qt::Key_A, u"\x01"_s, Qt::ControlModifier);  // select all
    press(Qt::Key_Delete, u"\x7f"_s);
    QCOMPARE(size->text(), QString());
    // Emptying the field by key has to reach the profile too, or the old size would be saved.
    QCOMPARE(f.ws->Profiles().App().SIZE32, std::string());
  }

  // A line break in pasted text becomes one blank: the field shows the one line the
  // profile holds.
  void pastedLinesStayOnOneLine() {
    Fixture f;
    auto* address = f.Find<QLineEdit>("conaddr");
    address->setFocus();
    QApplication::clipboard()->setText(u"1 Main St\nSuite 2"_s);
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(address->text(), u"1 Main St Suite 2"_s);
    QCOMPARE(f.ws->Profiles().Company().CADDR, std::string("1 Main St Suite 2"));
    QVERIFY(f.ws->Flags().CompanyChanged);

    // A Windows line end is one break; what follows the caret stays where it was.
    address->setCursorPosition(1);
    // The caret stands after the "1". The paste becomes " A ", three characters, so the caret ends
    // at 1 + 3 = 4, and the two blanks after A are the pasted one and the one already there.
    // Counting \r and \n as two breaks would give five characters and a caret at 6.
    QApplication::clipboard()->setText(u"\r\nA\r\n"_s);
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(address->text(), u"1 A  Main St Suite 2"_s);
    QCOMPARE(address->cursorPosition(), 4);  // after the pasted text
    QCOMPARE(f.ws->Profiles().Company().CADDR, std::string("1 A  Main St Suite 2"));
  }

  // The field and the profile keep two digits while the label shows the full year. Both ways in
  // are covered: typed 2026 is cut to 26 but still shown as 2026, and pasted 1999 is shown as
  // 1999.
  void aFourDigitYearShowsTheYearMeant() {
    Fixture f;
    f.Find<QTabWidget>("AppInfoPages")->setCurrentIndex(0);
    QTest::keyClicks(f.Find<QLineEdit>("day"), u"19"_s);
    QTest::keyClicks(f.Find<QLineEdit>("month"), u"12"_s);
    auto* year = f.Find<QLineEdit>("year");
    QTest::keyClicks(year, u"2026"_s);
    // Typing alone does not end the editing; that takes Enter or a loss of focus, so the signal is
    // sent by hand.
    emit year->editingFinished();
    QCOMPARE(year->text(), u"26"_s);
    QCOMPARE(f.ws->Profiles().App().YEAR, std::string("26"));
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), u"19-Dec-2026"_s);

    year->clear();
    year->setFocus();
    QApplication::clipboard()->setText(u"1999"_s);
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    emit year->editingFinished();
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), u"19-Dec-1999"_s);
  }

  // The label beside the field counts the characters, and after a cut paste says so until the next
  // edit.
  void aCutPasteIsShownBesideTheField() {
    Fixture f;
    f.Find<QTabWidget>("AppInfoPages")->setCurrentIndex(0);
    auto* name = f.Find<QLineEdit>("filename");
    auto* count = f.Find<QLabel>("filenameCount");
    QCOMPARE(count->text(), u"0 of 16"_s);
    QTest::keyClicks(name, u"tool.zip"_s);
    QCOMPARE(count->text(), u"8 of 16"_s);
    name->setFocus();
    // Seventeen characters for the eight places left after "tool.zip": "-with-a-" fits and the
    // rest is dropped, in the field and in the profile alike.
    QApplication::clipboard()->setText(u"-with-a-long-tail"_s);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), u"tool.zip-with-a-"_s);
    QCOMPARE(f.ws->Profiles().App().FILENAME, std::string("tool.zip-with-a-"));
    QCOMPARE(count->text(), u"Cut to 16 characters"_s);
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(count->text(), u"15 of 16"_s);

    f.Find<QTabWidget>("AppInfoPages")->setCurrentIndex(2);
    auto* shortdesc = f.Find<QLineEdit>("shortdesc");
    shortdesc->setFocus();
    QApplication::clipboard()->setText(QString(50, u'x'));
    QTest::keyClick(shortdesc, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shortdesc->text(), QString(46, u'x'));
    QCOMPARE(f.Find<QLabel>("shortdescCount")->text(), u"Cut to 46 characters"_s);
  }

  // Typing a character and removing it leaves the text as it was but raises the flag, so the save
  // writes the memo's text out again. The file must come back byte for byte, including the empty
  // line at its end, which is easily lost between an edit control and a file.
  void anEditedDescriptionIsSavedWithItsFinalEmptyLine() {
    testing::GuiFixture f({{"data/Applications.dat", "Tool\r\n"},
                           {"data/Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n"},
                           {"data/Tool.lds", "Line one\r\n\r\nLine three\r\n\r\n"}});
    f.Find<QTabWidget>("AppInfoPages")->setCurrentIndex(2);
    auto* memo = f.Find<QPlainTextEdit>("longdesc");
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, u"X"_s);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QVERIFY(f.ws->Flags().AppChanged);
    f.ws->Profiles().SaveApplicationAndCompany();
    QCOMPARE(testing::ReadBytes(f.dir.path() / "data" / "Tool.lds"),
             std::string("Line one\r\n\r\nLine three\r\n\r\n"));
  }

  void leavingTheDateFieldsShowsTheLabel() {
    Fixture f;
    f.Find<QTabWidget>("AppInfoPages")->setCurrentIndex(0);
    auto* day = f.Find<QLineEdit>("day");
    auto* month = f.Find<QLineEdit>("month");
    auto* year = f.Find<QLineEdit>("year");
    QTest::keyClicks(day, u"7"_s);
    QTest::keyClicks(month, u"3"_s);
    QTest::keyClicks(year, u"99"_s);
    emit year->editingFinished();
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), u"7-Mar-1999"_s);
    day->clear();
    // clear() changes the text without the signal that marks an edit by the user, so it is sent
    // here, as if the day had been deleted by key. The label then leaves the day out and shows
    // month and year.
    emit day->textEdited(QString());
    emit day->editingFinished();
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), u"Mar-1999"_s);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
