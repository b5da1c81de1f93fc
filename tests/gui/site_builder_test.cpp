/*
 * Works the site builder page of the main window through its widgets and checks the engine behind
 * it, the EngineChanged flag and the files of the data home. Tests start from a home with two
 * sites, Alpha and Simtel, and show the page first, because that is what selects a site and fills
 * the fields. Edits then go from the widget into the builder's engine and set the flag; SaveSite
 * writes them to the site's files. Questions the program asks go to a scripted prompter, whose
 * answers must be queued before the click that needs them and whose log shows what was asked.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include "gui/TMatchUpFrm.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

class SiteBuilderTest : public QObject {
  Q_OBJECT

 private:
  // The two sites are opposites: Alpha posts by HTTP and has an FTP server stored with FTP
  // switched off, while Simtel uses FTP and has a password but no HTTP fields. Sites.dat lists
  // Simtel first, yet the box shows Alpha at index 0 and Simtel at index 1, and the tests count on
  // that.
  struct Fixture : testing::GuiFixture {
    Fixture()
        : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
                      {"sites/Sites.dat", "Simtel\r\nAlpha\r\n"},
                      {"sites/Alpha.ini",
                       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_POST_TYPE=2\r\n"
                       "HTTP_NEW_SCRIPT_URL=http://alpha.test/new\r\nUSE_CAT1=1\r\n"
                       "FTP_SERVER=ftp.alpha.test\r\nBYTE_FORMAT=2\r\n"},
                      {"sites/Alpha HTTP_NEW.scp", "name=%APPNAME%\r\n"},
                      {"cat/Alpha Cat1.cat", "Games\r\nTools\r\n"},
                      {"sites/simtel.ini",
                       "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nLOGIN_PASSWORD=stored\r\n"}}) {}
    // Changing to this tab is what makes the page pick its first site; before it the box has no
    // current entry.
    void ShowSiteBuilder() { Find<QTabWidget>("PageControl1")->setCurrentIndex(3); }
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand to stand for one.
    void SelectSite(int index) {
      auto* combo = Find<QComboBox>("EB_SiteNameCombo");
      combo->setCurrentIndex(index);
      emit combo->activated(index);
    }
  };

 private slots:
  void showingThePageSelectsTheFirstSiteAndFillsTheFields() {
    Fixture f;
    auto* combo = f.Find<QComboBox>("EB_SiteNameCombo");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), -1);

    f.ShowSiteBuilder();
    QCOMPARE(combo->currentText(), u"Alpha"_s);
    QCOMPARE(f.Find<QLineEdit>("EB_HTTPNewURLEdit")->text(), u"http://alpha.test/new"_s);
    // The script keeps its final line break, while the category list below drops it:
    // "Games\r\nTools\r\n" shows as "Games\nTools".
    QCOMPARE(f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->toPlainText(), u"name=%APPNAME%\n"_s);
    QCOMPARE(f.Find<QPlainTextEdit>("EB_Cat1Memo")->toPlainText(), u"Games\nTools"_s);
    QCOMPARE(f.Find<QLineEdit>("EB_FTPServerEdit")->text(), u"ftp.alpha.test"_s);
    // HTTP_POST_TYPE=2 and BYTE_FORMAT=2 in Alpha.ini give the first two choices. No key there
    // sets the third, so it is what a site gets by default.
    QVERIFY(f.Find<QRadioButton>("EB_MethodGetRadio")->isChecked());
    QVERIFY(f.Find<QRadioButton>("EB_KbytesRadio")->isChecked());
    QVERIFY(f.Find<QRadioButton>("EB_FreewareSharewareRadio")->isChecked());
    // The file chooses none of the three added-text choices.
    for (const char* choice :
         {"EB_AddToUploadRadio", "EB_IncludeInZipRadio", "EB_AddedTextBothRadio"})
      QVERIFY(!f.Find<QRadioButton>(choice)->isChecked());
    // Enabled states follow the loaded switches.
    QVERIFY(f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->isEnabled());
    QVERIFY(f.Find<QPlainTextEdit>("EB_Cat1Memo")->isEnabled());
    QVERIFY(!f.Find<QPlainTextEdit>("EB_Cat2Memo")->isEnabled());
    // The field holds the stored server but stays disabled, because Alpha.ini does not switch FTP
    // on. Content and enabled state are independent.
    QVERIFY(!f.Find<QLineEdit>("EB_FTPServerEdit")->isEnabled());
    QVERIFY(!f.Find<QLineEdit>("EB_EmailNewSubjectEdit")->isEnabled());
    // Filling the widgets from a file must not count as an edit.
    QVERIFY(!f.ws->Flags().EngineChanged);

    f.SelectSite(1);
    QCOMPARE(combo->currentText(), u"Simtel"_s);
    // Simtel has no HTTP keys, so Alpha's address and script must be cleared and not left
    // standing.
    QCOMPARE(f.Find<QLineEdit>("EB_HTTPNewURLEdit")->text(), QString());
    QCOMPARE(f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->toPlainText(), QString());
    QCOMPARE(f.Find<QLineEdit>("EB_LoginPasswordEdit")->text(), u"stored"_s);
    QCOMPARE(f.Find<QLineEdit>("EB_LoginPasswordEdit")->echoMode(), QLineEdit::Password);
    QVERIFY(f.Find<QLineEdit>("EB_FTPServerEdit")->isEnabled());
    QCOMPARE(f.ws->Builder().SimtelPassword(), std::string("stored"));
    // With nothing edited, changing sites asks no question.
    QVERIFY(f.prompter.log.empty());
  }

  void editsGoIntoTheEngineAndSetEngineChanged() {
    Fixture f;
    f.ShowSiteBuilder();
    // The typed character lands at the end of the loaded address, giving ".../newx".
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPNewURLEdit"), u"x"_s);
    QCOMPARE(f.ws->Builder().Engine().HTTP_NEW_SCRIPT_URL, std::string("http://alpha.test/newx"));
    QVERIFY(f.ws->Flags().EngineChanged);

    // The HTTP script editors take no line breaks from the keyboard.
    auto* script = f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo");
    // From the start of the text, a Return that got through would put a line break before the "a";
    // the expected "aname=" shows that it was swallowed.
    script->moveCursor(QTextCursor::Start);
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, u"a"_s);
    QCOMPARE(f.ws->Builder().Engine().Script(ScriptKind::HttpNew),
             std::string("aname=%APPNAME%\r\n"));

    f.SelectSite(1);
    // Clear again after the change of site, so the flag checked below can only come from the
    // password edit.
    QVERIFY(!f.ws->Flags().EngineChanged);
    QTest::keyClicks(f.Find<QLineEdit>("EB_LoginPasswordEdit"), u"!"_s);
    QCOMPARE(f.ws->Builder().SimtelPassword(), std::string("stored!"));
    QVERIFY(f.ws->Flags().EngineChanged);
  }

  void pastedLinesStayOnOneLine() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* page = f.Find<QLineEdit>("EB_SiteWebPageEdit");
    page->setFocus();
    QApplication::clipboard()->setText(u"http://alpha.test/\r\nfiles"_s);
    QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
    // The pair \r\n becomes one blank, not two.
    QCOMPARE(page->text(), u"http://alpha.test/ files"_s);
    QCOMPARE(f.ws->Builder().Engine().SITES_WEB_URL, std::string("http://alpha.test/ files"));
  }

  void checkBoxClicksChangeTheEnabledStates() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* server = f.Find<QLineEdit>("EB_FTPServerEdit");
    auto* include = f.Find<QRadioButton>("EB_IncludeInZipRadio");
    QVERIFY(!server->isEnabled());
    // Turning FTP on opens both the server field and the added-text choices, and sets the engine's
    // switch in the same step.
    f.Find<QCheckBox>("EB_UseFTPCheck")->click();
    QVERIFY(server->isEnabled());
    QVERIFY(include->isEnabled());
    QVERIFY(f.ws->Builder().Engine().USE_FTP_UPLOAD);
    QVERIFY(f.ws->Flags().EngineChanged);

    // Without the zip box "Include in Zip" falls back to "Add to Upload".
    include->click();
    QVERIFY(f.Find<QRadioButton>("EB_AddToUploadRadio")->isChecked());
    f.Find<QCheckBox>("EB_UseZipCheck")->click();
    include->click();
    QVERIFY(include->isChecked());
    // Taking the zip box away while "Include in Zip" is chosen also moves the choice back, so the
    // two never disagree.
    f.Find<QCheckBox>("EB_UseZipCheck")->click();
    QVERIFY(f.Find<QRadioButton>("EB_AddToUploadRadio")->isChecked());

    f.Find<QCheckBox>("EB_UseHTTPCheck")->click();
    // Switching HTTP off disables the script editor but leaves the address field open.
    QVERIFY(!f.Find<QPlainTextEdit>("EB_HTTPNewScriptMemo")->isEnabled());
    QVERIFY(f.Find<QLineEdit>("EB_HTTPNewURLEdit")->isEnabled());
  }

  // The keys of today's forms are set on the HTTP page and saved with the site; a site that
  // never sets them keeps its file as it was.
  void theAdvancedHttpKeysAreEditedAndSaved() {
    Fixture f;
    f.ShowSiteBuilder();
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPFormURLEdit"), u"http://alpha.test/form"_s);
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPOkTextEdit"), u"Thank you"_s);
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPFailTextEdit"), u"Error:"_s);
    f.Find<QCheckBox>("EB_HTTPFollowRedirectsCheck")->click();
    // The multipart choice is stored as HTTP_POST_TYPE=3, replacing the 2 the site was loaded
    // with.
    f.Find<QRadioButton>("EB_MethodMultipartRadio")->click();
    QVERIFY(f.ws->Flags().EngineChanged);
    QVERIFY(f.ws->Builder().SaveSite());
    const std::string saved = testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini");
    for (const char* line :
         {"HTTP_POST_TYPE=3\r\n", "HTTP_FORM_URL=http://alpha.test/form\r\n",
          "HTTP_OK_TEXT=Thank you\r\n", "HTTP_FAIL_TEXT=Error:\r\n", "HTTP_FOLLOW_REDIRECTS=1\r\n"})
      QVERIFY2(saved.find(line) != std::string::npos, line);
    // A key nobody touched is left out of the file altogether, not written with a default.
    QVERIFY(saved.find("HTTP_ANY_STATUS_OK") == std::string::npos);
  }

  // The log-in and the picture to read: keys of the engine and its log-in script file; the
  // account beside them is the publisher's, kept apart from the engine.
  void theLogInKeysAndTheAccountAreKeptApart() {
    Fixture f;
    f.ShowSiteBuilder();
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPLoginURLEdit"), u"http://alpha.test/login"_s);
    QTest::keyClicks(f.Find<QLineEdit>("EB_HTTPCaptchaImageEdit"), u"captcha"_s);
    // QPlainTextEdit signals textChanged for a change made by code too, so the text reaches the
    // engine without being typed.
    f.Find<QPlainTextEdit>("EB_HTTPLoginScriptMemo")
        ->setPlainText(u"user=%SITEUSER%&password=%SITEPASSWORD%"_s);
    QVERIFY(f.ws->Builder().SaveSite());
    const std::string saved = testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini");
    for (const char* line :
         {"HTTP_LOGIN_URL=http://alpha.test/login\r\n", "HTTP_CAPTCHA_IMAGE=captcha\r\n"})
      QVERIFY2(saved.find(line) != std::string::npos, line);
    // The text was set without a line end; saving adds the final \r\n.
    QCOMPARE(testing::ReadBytes(f.dir.path() / "sites" / "Alpha HTTP_LOGIN.scp"),
             std::string("user=%SITEUSER%&password=%SITEPASSWORD%\r\n"));

    QTest::keyClicks(f.Find<QLineEdit>("EB_AccountUserEdit"), u"publisher"_s);
    f.Find<QPushButton>("EB_AccountSaveBtn")->click();
    const auto account = f.ws->Config().Accounts().Find("Alpha");
    QVERIFY(account.has_value());
    QCOMPARE(account->user, std::string("publisher"));
    // `saved` was read before the account was stored, so equality shows that the account never
    // touched the site's file. The flag, cleared by SaveSite, must stay clear for the same reason.
    QVERIFY(saved == testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini"));
    QVERIFY(!f.ws->Flags().EngineChanged);
    // This home has no password store: a password is refused, never written in the clear.
    QTest::keyClicks(f.Find<QLineEdit>("EB_AccountPasswordEdit"), u"s3cret"_s);
    f.Find<QPushButton>("EB_AccountSaveBtn")->click();
    QVERIFY(testing::ReadBytes(f.dir.path() / "accounts.dat").find("s3cret") == std::string::npos);
    // The emptiness test comes first because back() on an empty log is undefined.
    QVERIFY(!f.prompter.log.empty() && f.prompter.log.back().starts_with("error: "));
    // Removal asks for confirmation, so the answer has to be waiting before the click.
    f.prompter.answers = {Answer::Yes};
    f.Find<QPushButton>("EB_AccountRemoveBtn")->click();
    QVERIFY(!f.ws->Config().Accounts().Find("Alpha").has_value());
    QVERIFY(f.Find<QLineEdit>("EB_AccountUserEdit")->text().isEmpty());
  }

  // Where the program is listed: the two keys of the Site page, saved only once set.
  void theListingKeysAreEditedOnTheSitePageAndSaved() {
    Fixture f;
    f.ShowSiteBuilder();
    // Shows that the file starts without these keys, so the lines found later come from the edits.
    QVERIFY(testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini").find("LISTING_") ==
            std::string::npos);
    QTest::keyClicks(f.Find<QLineEdit>("EB_ListingURLEdit"), u"http://alpha.test/?q=%APPNAME%"_s);
    QTest::keyClicks(f.Find<QLineEdit>("EB_ListingTextEdit"), u"%APPNAME% %APPVER%"_s);
    QVERIFY(f.ws->Flags().EngineChanged);
    QVERIFY(f.ws->Builder().SaveSite());
    const std::string saved = testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini");
    for (const char* line :
         {"LISTING_URL=http://alpha.test/?q=%APPNAME%\r\n", "LISTING_TEXT=%APPNAME% %APPVER%\r\n"})
      QVERIFY2(saved.find(line) != std::string::npos, line);
  }

  void theFtpOverTlsBoxSetsTheSitesSwitch() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* tls = f.Find<QCheckBox>("EB_FTPTLSCheck");
    QVERIFY(!tls->isChecked());
    // Alpha has FTP switched off, so the box opens only after the click on the FTP check box.
    QVERIFY(!tls->isEnabled());  // an FTP setting, like the others
    f.Find<QCheckBox>("EB_UseFTPCheck")->click();
    QVERIFY(tls->isEnabled());
    tls->click();
    QVERIFY(f.ws->Builder().Engine().FTP_TLS);
    QVERIFY(f.ws->Flags().EngineChanged);
  }

  void theSftpKeyFileFieldSetsTheSitesKey() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* keyFile = f.Find<QLineEdit>("EB_SFTPKeyFileEdit");
    QVERIFY(!keyFile->isEnabled());  // an FTP setting, like the others
    f.Find<QCheckBox>("EB_UseFTPCheck")->click();
    QVERIFY(keyFile->isEnabled());
    QTest::keyClicks(keyFile, u"/keys/upload_key"_s);
    QCOMPARE(f.ws->Builder().Engine().SFTP_KEY_FILE, std::string("/keys/upload_key"));
    QVERIFY(f.ws->Flags().EngineChanged);
    QVERIFY(f.ws->Builder().SaveSite());
    const std::string saved = testing::ReadBytes(f.dir.path() / "sites" / "Alpha.ini");
    // The whole file is passed as the message, so a failure prints what was written instead.
    QVERIFY2(saved.find("SFTP_KEY_FILE=/keys/upload_key\r\n") != std::string::npos, saved.c_str());
  }

  void newSiteAsksForTheNameAndShowsContribute() {
    Fixture f;
    f.ShowSiteBuilder();
    auto* contribute = f.Find<QPushButton>("ContributeBtn");
    QVERIFY(!contribute->isVisible());
    // The blanks around the name are there to be trimmed: the box and User_Sites.dat must both get
    // "Foo".
    f.prompter.names = {"  Foo  "};
    f.Find<QPushButton>("EB_AddNewSiteBtn")->click();

    auto* combo = f.Find<QComboBox>("EB_SiteNameCombo");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), u"Foo"_s);
    // A new site starts from empty fields and default choices and takes nothing over from Alpha,
    // which was selected before.
    QCOMPARE(f.Find<QLineEdit>("EB_FTPServerEdit")->text(), QString());
    QCOMPARE(f.Find<QPlainTextEdit>("EB_Cat1Memo")->toPlainText(), QString());
    QVERIFY(f.Find<QRadioButton>("EB_BytesRadio")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("EB_UseHTTPCheck")->isChecked());
    QVERIFY(contribute->isVisible());
    QVERIFY(f.ws->Flags().EngineChanged);
    // Comparing the whole log also proves that the name was the only question.
    QCOMPARE(f.prompter.log, (std::vector<std::string>{"name: New Site Name:"}));
    // The name is on disk straight after the click, without a call to SaveSite.
    QCOMPARE(testing::ReadBytes(f.dir.path() / "sites" / "User_Sites.dat"), std::string("Foo\r\n"));

    // Back on Alpha, a site that was not added here, the button hides again.
    f.SelectSite(0);
    QVERIFY(!contribute->isVisible());
  }

  void scriptFieldsOfferTheVariableList() {
    Fixture f;
    // Under ActionsContextMenu Qt builds the context menu from the widget's own actions, so the
    // policy and the single action together mean that the menu holds just this entry.
    const auto offers = [&f](const char* name) {
      auto* widget = f.Find<QWidget>(name);
      const auto actions = widget->actions();
      return widget->contextMenuPolicy() == Qt::ActionsContextMenu && actions.size() == 1 &&
             actions[0]->text() == u"Variable List"_s;
    };
    for (const char* name : {"EB_HTTPNewURLEdit", "EB_HTTPUpdateURLEdit", "EB_HTTPNewScriptMemo",
                             "EB_HTTPUpdateScriptMemo", "EB_LoginNameEdit", "EB_RemotePathEdit",
                             "EB_LoginPasswordEdit", "EB_FTPFilenameEdit", "EB_FTPScriptMemo",
                             "EB_EmailNewSubjectEdit", "EB_EmailUpdateSubjectEdit",
                             "EB_EmailNewScriptMemo", "EB_EmailUpdateScriptMemo"})
      QVERIFY2(offers(name), name);
    // Plain addresses do not offer the list.
    for (const char* name : {"EB_FTPServerEdit", "EB_EmailNewToEdit", "EB_SiteWebPageEdit"})
      QVERIFY2(!offers(name), name);
    auto* bar = f.Find<QWidget>("EB_ByteFormatBar");
    QCOMPARE(bar->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions()[0]->text(), u"Contribute Site To Halvenor"_s);
  }

  void theTranslationsDialogTakesItsBoxesWhenClosed() {
    Fixture f;
    f.ShowSiteBuilder();
    QString title, betaShown;
    qsizetype boxes = 0;
    testing::WhenModal answer([&](QWidget* modal) {
      auto* dialog = qobject_cast<gui::TMatchUpFrm*>(modal);
      // If the modal is another dialog or the field is not found, the locals stay empty and the
      // comparisons below fail.
      if (!dialog) return;
      title = dialog->windowTitle();
      boxes = dialog->findChildren<QLineEdit*>().size();
      auto* beta = dialog->findChild<QLineEdit*>(u"MUF_Beta"_s);
      if (!beta) return;
      betaShown = beta->text();
      beta->setText(u"Preview"_s);
      dialog->close();  // the close box, not "&Ok"
    });
    f.Find<QPushButton>("EB_MatchUpFields")->click();
    QVERIFY(answer.Ran());
    QCOMPARE(title, u"Field Translations"_s);
    QCOMPARE(boxes, 18);
    QCOMPARE(betaShown, u"Beta"_s);
    // MUF_Beta edits entry 13 of the translations. The box showed "Beta" and its new text must
    // arrive although OK was never pressed.
    QCOMPARE(f.ws->Builder().Engine().translations[13], std::string("Preview"));
    // An edit like any other: closing the program now asks before it is lost.
    QVERIFY(f.ws->Flags().EngineChanged);
  }

  void aWheelTurnOverTheSiteBoxSwitchesOnlyWhenItHasTheFocus() {
    Fixture f;
    f.ShowSiteBuilder();
    // A widget has keyboard focus only in an active window, so the focus checks need this wait.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* url = f.Find<QLineEdit>("EB_HTTPNewURLEdit");
    url->setFocus();
    QTest::keyClicks(url, u"x"_s);
    auto* combo = f.Find<QComboBox>("EB_SiteNameCombo");
    QCOMPARE(combo->currentText(), u"Alpha"_s);
    // Sends one notch downwards (-120) straight to the box at its centre. sendEvent delivers at
    // once, wherever the real pointer is, so the result can be checked on the next line.
    const auto turn = [combo] {
      const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
      QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(combo, &wheel);
    };

    turn();  // the pointer rests over the box, the focus is in the address field
    QCOMPARE(combo->currentText(), u"Alpha"_s);
    QVERIFY(url->hasFocus());
    // The typed "x" must survive the turn: a change of site would have reloaded the field and
    // dropped the edit.
    QCOMPARE(url->text(), u"http://alpha.test/newx"_s);
    QCOMPARE(f.ws->Builder().Engine().HTTP_NEW_SCRIPT_URL, std::string("http://alpha.test/newx"));
    QVERIFY(f.ws->Flags().EngineChanged);

    combo->setFocus();  // chosen on purpose: the wheel picks the next site
    turn();
    QCOMPARE(combo->currentText(), u"Simtel"_s);
    // The builder has to follow the box, not just the text shown in it.
    QCOMPARE(f.ws->Builder().SelectedSite(), std::string("Simtel"));
  }
};

// As QtWidgets is in use, this main() creates the QApplication that the window, clipboard and
// focus handling depend on.
QTEST_MAIN(SiteBuilderTest)
#include "site_builder_test.moc"
