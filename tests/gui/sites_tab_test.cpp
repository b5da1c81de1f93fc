/*
 * Drives the sites tab of the program's window over a data home written for each test, and checks
 * the widgets against the workspace behind them. A test builds its own Fixture, which has the
 * files in place before the window exists, brings the tab to the front and empties the prompter's
 * log. It then acts through widgets found by object name and compares the grid's model, the
 * workspace's flags and rows, and sometimes the saved file. Questions and messages end up in the
 * prompter's log and are answered from a list the test sets beforehand, so the order of the
 * answers matters.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

// Takes the addresses the program hands to the desktop, for the schemes given.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Handlers are registered per scheme for the whole process, so an address with a scheme not
  // listed here would still go to the desktop and not be recorded.
  explicit UrlRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // Gives the schemes back to the platform's own handling, because the registrations would
  // otherwise outlast the test that needed them.
  ~UrlRecorder() override {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }
  // In order of arrival. Tests read an empty list as proof that no address of the registered
  // schemes was handed out.
  QStringList opened;

 private:
  // Kept so that the destructor undoes exactly what the constructor registered.
  QStringList schemes_;

 public slots:
  // QDesktopServices calls this by the name given as a string, so it has to stay a slot, and a
  // rename must be made in the constructor as well: the compiler would not notice.
  void open(const QUrl& url) { opened << url.toString(); }
};

// QtTest runs the private slots as tests, which is why the constants and the Fixture stand in a
// plain private section. Each test makes a fresh Fixture, so no edit carries over to the next.
class SitesTabTest : public QObject {
  Q_OBJECT

 private:
  static constexpr int kSitesTab = 1;
  // Compared letter for letter with the start of the program's message, so the spelling here has
  // to follow what the program shows.
  static constexpr const char* kIneligible =
      "error: Cannot change post to yes. Applications \"Platform\" or \"Status\" is not "
      "compatable with engines settings!";

  // Three sites: Alpha takes everything and has a primary category list, Beta takes only
  // free programs (Tool is shareware), Gamma only 32-bit ones and has a saved line. Delta
  // has no settings file and no row.
  struct Fixture : testing::GuiFixture {
    QTableView* grid = nullptr;

    // Sites.dat is out of alphabetical order on purpose of the checks below, which expect Alpha,
    // Beta, Gamma as rows 0, 1 and 2. The saved line of Gamma holds site, kind of post, two
    // categories, last post date and post mark, parted by the byte B1. Its literal is split before
    // the date because a hex escape takes every hex digit that follows: "\xB13" would be read as
    // one number.
    Fixture()
        : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
                      {"data/Applications.dat", "Tool\r\nOther\r\n"},
                      {"data/Tool.dat",
                       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 95/98\r\n"
                       "STATUS=Shareware\r\n"},
                      {"data/Other.dat",
                       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 3.1\r\n"
                       "STATUS=Freeware\r\n"},
                      {"data/Tool_SITES.dat",
                       "Gamma\xB1Update\xB1N/A\xB1N/A\xB1"
                       "3/7/99\xB1N\r\n"},
                      {"sites/Sites.dat", "Gamma\r\nDelta\r\nBeta\r\nAlpha\r\n"},
                      {"sites/Alpha.ini",
                       "[SETTINGS]\r\nUSE_CAT1=1\r\nUSE_HTTP_POST=1\r\n"
                       "SITES_WEB_URL=http://alpha.example/\r\n"},
                      {"cat/Alpha Cat1.cat", "1\">Games\r\n2\">Utilities\r\n"},
                      {"sites/Beta.ini",
                       "[SETTINGS]\r\nSITE_TYPE=1\r\nUSE_FTP_UPLOAD=1\r\nUSE_ZIP_FILE=1\r\n"},
                      {"sites/Gamma.ini", "[SETTINGS]\r\nSITE_SYSTEM=1\r\nUSE_EMAIL=1\r\n"}}) {
      Find<QTabWidget>("PageControl1")->setCurrentIndex(kSitesTab);
      grid = Find<QTableView>("SiteGrid");
      // Drops whatever starting up has logged, so that a test can compare the whole log with what
      // its own steps caused.
      prompter.log.clear();
    }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    // The list row's eleven columns (the run history's "Last result" after them aside).
    QStringList Row(int row) {
      QStringList cells;
      const QAbstractItemModel* model = grid->model();
      for (int column = 0; column < static_cast<int>(kSiteRowColumns); ++column)
        cells << model->index(row, column).data().toString();
      return cells;
    }
    // Columns count from 0 in the order of the headers: 2 is Submit, 3 Category1, 9 Last Post and
    // 10 the post mark P. The row is the position in the grid as filtered now.
    QString Cell(int row, int column) {
      return grid->model()->index(row, column).data().toString();
    }
    // The middle of the row's first cell in viewport coordinates. It does not scroll, so the row
    // has to be in view already.
    QPoint At(int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); }
    // The viewport, not the table itself, is what receives mouse events in a scrolling view. A
    // plain click also reduces a selection of several rows to this one.
    void Click(int row) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, At(row)); }
    QStringList Items(const char* combo) {
      QStringList items;
      auto* box = Find<QComboBox>(combo);
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      return items;
    }
    // Opens the grid's context menu over a row and returns the captions it shows.
    QStringList MenuOver(int row) {
      Click(row);
      QContextMenuEvent event(QContextMenuEvent::Mouse, At(row),
                              grid->viewport()->mapToGlobal(At(row)));
      // sendEvent returns only after the handler has run, so the captions read next are already
      // those for this row.
      QApplication::sendEvent(grid->viewport(), &event);
      auto* menu = Find<QMenu>("SiteGridPopupMenu");
      QStringList captions;
      // A separator has no caption of its own, so it stands as "-" and its place can be compared
      // too.
      for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? u"-"_s : action->text());
      // An open popup would take the clicks that follow. The actions can still be triggered while
      // it is hidden.
      menu->hide();
      return captions;
    }
  };

 private slots:
  void theGridShowsTheRowsAndTheLabels() {
    Fixture f;
    QStringList headers;
    for (int c = 0; c < f.grid->model()->columnCount(); ++c)
      headers << f.grid->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{u"Site"_s, u"Type"_s, u"Submit"_s, u"Category1"_s,
                                   u"Category2"_s, u"H"_s, u"F"_s, u"Z"_s, u"E"_s, u"Last Post"_s,
                                   u"P"_s, u"Last result"_s, u"Listed"_s}));
    // Sites.dat names four sites, but Delta has no settings file and gets no row.
    QCOMPARE(f.grid->model()->rowCount(), 3);
    // Alpha uses a first category that nobody has chosen yet, hence "NOT SET!", and no second one,
    // hence "N/A". With no saved line it starts as New with an Unknown date, and is marked to post
    // because Tool is eligible.
    QCOMPARE(f.Row(0), (QStringList{u"Alpha"_s, u"All 16-32"_s, u"New"_s, u"NOT SET!"_s, u"N/A"_s,
                                    u"Y"_s, u"N"_s, u"N"_s, u"N"_s, u"Unknown"_s, u"Y"_s}));
    // Beta shows its free-only type, and its F and Z come from USE_FTP_UPLOAD and USE_ZIP_FILE.
    // Tool is shareware, so the post mark is N.
    QCOMPARE(f.Row(1), (QStringList{u"Beta"_s, u"Free 16-32"_s, u"New"_s, u"N/A"_s, u"N/A"_s,
                                    u"N"_s, u"Y"_s, u"Y"_s, u"N"_s, u"Unknown"_s, u"N"_s}));
    // Update, the date and the mark N come from Gamma's saved line; the type and the E column come
    // from its settings file.
    QCOMPARE(f.Row(2), (QStringList{u"Gamma"_s, u"All 32"_s, u"Update"_s, u"N/A"_s, u"N/A"_s,
                                    u"N"_s, u"N"_s, u"N"_s, u"Y"_s, u"3/7/99"_s, u"N"_s}));
    QCOMPARE(f.Label("SiteGridCountLbl"), u"3"_s);
    QCOMPARE(f.Label("TotalToPostLbl"), u"1"_s);
    QCOMPARE(f.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(f.grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // Several rows at once for one change of them all.
    QCOMPARE(f.grid->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The first row is selected and shown in the group; "NOT SET!" shows the first category.
    QCOMPARE(f.grid->currentIndex().row(), 0);
    QVERIFY(f.Find<QCheckBox>("DoPostCheckBox")->isChecked());
    QVERIFY(f.Find<QRadioButton>("SubmitNewRadio")->isChecked());
    auto* cat1 = f.Find<QComboBox>("CatCombo1");
    auto* cat2 = f.Find<QComboBox>("CatCombo2");
    // The list shows only the text after the "> of each line in the category file: 1">Games gives
    // Games.
    QCOMPARE(f.Items("CatCombo1"), (QStringList{u"Games"_s, u"Utilities"_s}));
    QCOMPARE(cat1->currentText(), u"Games"_s);
    QVERIFY(cat1->isEnabled() && f.Find<QLabel>("Cat1Label")->isEnabled());
    // A field's colour when there is something to pick, the window's when not.
    QCOMPARE(cat1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(f.Items("CatCombo2"), QStringList());
    QVERIFY(!cat2->isEnabled() && !f.Find<QLabel>("Cat2Label")->isEnabled());
    QCOMPARE(cat2->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Window));
    // The box showing Games is display only: the row must keep "NOT SET!" until the user picks
    // something.
    QCOMPARE(f.ws->SiteList().Rows()[0].Category1, std::string("NOT SET!"));
  }

  void selectingAndEditingARow() {
    Fixture f;
    f.Click(2);
    QCOMPARE(f.ws->SiteList().SelectedRow(), 2);
    QVERIFY(f.Find<QRadioButton>("SubmitUpdateRadio")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("DoPostCheckBox")->isChecked());
    QVERIFY(!f.Find<QComboBox>("CatCombo1")->isEnabled());
    // Selecting a row sets the radio buttons and the check box from it, and that must not count as
    // an edit, or merely looking at rows would bring up the save question on closing.
    QVERIFY(!f.ws->Flags().SiteListChanged);

    f.Find<QRadioButton>("SubmitNewRadio")->click();
    QCOMPARE(f.Cell(2, 2), u"New"_s);
    QVERIFY(f.ws->Flags().SiteListChanged);

    // Down on the last row wraps to the first; picking a category sets the row.
    f.Find<QPushButton>("SiteGridDownBtn")->click();
    QCOMPARE(f.grid->currentIndex().row(), 0);
    QCOMPARE(f.Find<QComboBox>("CatCombo1")->currentText(), u"Games"_s);
    QTest::keyClick(f.Find<QComboBox>("CatCombo1"), Qt::Key_Down);
    QCOMPARE(f.Cell(0, 3), u"Utilities"_s);
    // From row 0, Up wraps to the last row, 2.
    f.Find<QPushButton>("SiteGridUpBtn")->click();
    QCOMPARE(f.grid->currentIndex().row(), 2);

    // Unchecking posts no more.
    f.Click(0);
    f.Find<QCheckBox>("DoPostCheckBox")->click();
    QCOMPARE(f.Cell(0, 10), u"N"_s);
    QCOMPARE(f.Label("TotalToPostLbl"), u"0"_s);
    QVERIFY(f.prompter.log.empty());
  }

  // A row edit belongs to the site list: the close question names it, and Yes writes it.
  void theCloseQuestionNamesTheSiteListAndYesSavesIt() {
    Fixture f;
    f.Click(2);
    f.Find<QRadioButton>("SubmitNewRadio")->click();
    // Leaves only what closing the window logs.
    f.prompter.log.clear();
    f.prompter.answers = {Answer::Yes};
    QVERIFY(f.window->close());
    QCOMPARE(f.prompter.log, (std::vector<std::string>{
                                 "beep", "ask3: Would you like to save the site list of Tool?"}));
    const std::string saved = testing::ReadBytes(f.dir.path() / "data" / "Tool_SITES.dat");
    // Only the second field has changed, Update to New; the categories, the date and the mark are
    // written back as they were read.
    QVERIFY2(saved.find("Gamma\xB1New\xB1N/A\xB1N/A\xB1"
                        "3/7/99\xB1N\r\n") != std::string::npos,
             saved.c_str());
  }

  // Ctrl+S saves what the tab shows: here the site list.
  void ctrlSSavesTheSiteList() {
    Fixture f;
    // A shortcut fires only in the active window, and a test's window need not have become active
    // by itself.
    QApplication::setActiveWindow(f.window.get());
    f.Click(2);
    f.Find<QRadioButton>("SubmitNewRadio")->click();
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_S, Qt::ControlModifier);
    const std::string saved = testing::ReadBytes(f.dir.path() / "data" / "Tool_SITES.dat");
    QVERIFY2(saved.find("Gamma\xB1New\xB1") != std::string::npos, saved.c_str());
  }

  void anIneligibleRowCannotBeSetToPost() {
    Fixture f;
    f.Click(1);
    auto* post = f.Find<QCheckBox>("DoPostCheckBox");
    QVERIFY(!post->isChecked());
    post->click();
    // The specified text, then what the site takes against what Tool is.
    QCOMPARE(f.prompter.log,
             (std::vector<std::string>{
                 "beep", std::string(kIneligible) +
                             "\nBeta takes freeware only (Status \"Freeware\" or \"Public "
                             "Domain\"; this application's Status is \"Shareware\")."}));
    // The click had already toggled the box, so the refusal has to put it back. The cell, the
    // count and the changed flag must also stay as they were.
    QVERIFY(!post->isChecked());
    QCOMPARE(f.Cell(1, 10), u"N"_s);
    QCOMPARE(f.Label("TotalToPostLbl"), u"1"_s);
    QVERIFY(!f.ws->Flags().SiteListChanged);
  }

  void bulkButtonsAskFirst() {
    Fixture f;
    // One answer for each button press below: No to the first Update, Yes to the second, Yes to
    // FTP Only.
    f.prompter.answers = {Answer::No, Answer::Yes, Answer::Yes};
    f.Find<QPushButton>("AllToUpdateBtn")->click();
    QCOMPARE(f.Cell(0, 2), u"New"_s);
    f.Find<QPushButton>("AllToUpdateBtn")->click();
    for (int row = 0; row < 3; ++row) QCOMPARE(f.Cell(row, 2), u"Update"_s);
    QVERIFY(f.Find<QRadioButton>("SubmitUpdateRadio")->isChecked());
    QVERIFY(f.ws->Flags().SiteListChanged);

    // FTP Only: Alpha (no FTP) stops posting, Beta takes FTP but is not eligible.
    f.Find<QPushButton>("ftponly")->click();
    QCOMPARE(f.Cell(0, 10), u"N"_s);
    QCOMPARE(f.Cell(1, 10), u"N"_s);
    QCOMPARE(f.Label("TotalToPostLbl"), u"0"_s);
    QVERIFY(!f.Find<QCheckBox>("DoPostCheckBox")->isChecked());
    QCOMPARE(f.prompter.log,
             (std::vector<std::string>{
                 "beep", "ask: Sure you want to change all to \"Update\"?", "beep",
                 "ask: Sure you want to change all to \"Update\"?", "beep",
                 "ask: Are you sure you want to set all to No Post except FTP sites?"}));
  }

  void theContextMenuCaptionsFollowTheRow() {
    Fixture f;
    // Captions offer the opposite of the row's state: Alpha is marked, New and without a date, so
    // they read NO, UPDATE and NOW. Gamma is the reverse in all three.
    QCOMPARE(f.MenuOver(0), (QStringList{u"Set Post To NO"_s, u"Set as Post UPDATE"_s,
                                         u"Set Last Post Date To NOW"_s, u"-"_s,
                                         u"View in Site Builder"_s, u"Go To Sites URL"_s}));
    QCOMPARE(f.MenuOver(2).mid(0, 3), (QStringList{u"Set Post To YES"_s, u"Set as Post NEW"_s,
                                                   u"Set Last Post Date To Unknown"_s}));

    // The menu was last opened over Gamma, and the actions work on the selected row.
    f.Click(0);
    f.Find<QAction>("SG_PopUp_ChangePostDate")->trigger();
    // A constant is expected, so this relies on the program's current day being fixed for the
    // test.
    QCOMPARE(f.Cell(0, 9), u"7/3/99"_s);
    f.Find<QAction>("SG_PopUp_AsPost")->trigger();
    QCOMPARE(f.Cell(0, 2), u"Update"_s);
    QVERIFY(f.Find<QRadioButton>("SubmitUpdateRadio")->isChecked());
    f.Find<QAction>("SG_PopUp_ToPost")->trigger();
    QCOMPARE(f.Cell(0, 10), u"N"_s);
    QVERIFY(!f.Find<QCheckBox>("DoPostCheckBox")->isChecked());
    QCOMPARE(f.MenuOver(0).mid(0, 3), (QStringList{u"Set Post To YES"_s, u"Set as Post NEW"_s,
                                                   u"Set Last Post Date To Unknown"_s}));
  }

  void aFilterThatHidesEveryRowLeavesNothingToActOn() {
    Fixture f;
    UrlRecorder recorder({u"http"_s, u"https"_s, u"file"_s});
    f.Click(0);  // Alpha: marked to post, New, a web address
    const QStringList before = f.Row(0);
    f.Find<QLineEdit>("SiteFilterEdit")->setText(u"no such site"_s);
    QCOMPARE(f.grid->model()->rowCount(), 0);
    QVERIFY(!f.Find<QWidget>("GroupBox4")->isEnabled());
    // Each way to act on a row, with a name that tells in a failure which one got through.
    const struct {
      const char* what;
      std::function<void()> act;
    } acts[] = {
        {"Set Post To", [&] { f.Find<QAction>("SG_PopUp_ToPost")->trigger(); }},
        {"Set as Post", [&] { f.Find<QAction>("SG_PopUp_AsPost")->trigger(); }},
        {"Set Last Post Date", [&] { f.Find<QAction>("SG_PopUp_ChangePostDate")->trigger(); }},
        {"Go To Sites URL", [&] { f.Find<QAction>("SG_PopUp_GoToURL")->trigger(); }},
        {"View in Site Builder", [&] { f.Find<QAction>("SG_PopUp_GoToSiteBuilder")->trigger(); }},
        {"Web", [&] { f.Find<QPushButton>("AppSiteGoUrlBtn")->click(); }},
        {"Enter", [&] { QTest::keyClick(f.grid, Qt::Key_Return); }},
        {"the post check box", [&] { emit f.Find<QCheckBox>("DoPostCheckBox")->clicked(false); }},
        {"Update", [&] { f.Find<QRadioButton>("SubmitUpdateRadio")->setChecked(true); }},
    };
    auto* tabs = f.Find<QTabWidget>("PageControl1");
    // Checked after each act: no jump to the Site Builder, no address opened, no message and no
    // edit.
    for (const auto& act : acts) {
      act.act();
      QVERIFY2(tabs->currentIndex() == kSitesTab, act.what);
      QVERIFY2(recorder.opened.isEmpty(), act.what);
      QVERIFY2(f.prompter.log.empty(), act.what);
      QVERIFY2(!f.ws->Flags().SiteListChanged, act.what);
    }
    // The context menu does not open over an empty grid.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            f.grid->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.grid->viewport(), &event);
    QVERIFY(!f.Find<QMenu>("SiteGridPopupMenu")->isVisible());
    f.Find<QLineEdit>("SiteFilterEdit")->clear();
    // With the filter gone Alpha is back, and equality with the earlier copy shows that the hidden
    // row was not changed.
    QCOMPARE(f.Row(0), before);
  }

  void theContextMenuChangesEverySelectedRow() {
    Fixture f;
    f.Click(2);
    f.Find<QCheckBox>("DoPostCheckBox")->click();  // Gamma marked to post too
    QCOMPARE(f.Cell(2, 10), u"Y"_s);
    // All three selected, Alpha the row clicked: marked to post, New.
    f.Click(0);
    f.grid->selectAll();
    QCOMPARE(f.MenuOver(0).mid(0, 2), (QStringList{u"Set Post To NO"_s, u"Set as Post UPDATE"_s}));
    // The click inside MenuOver left only Alpha selected, so all the rows are selected again.
    f.grid->selectAll();
    f.Find<QAction>("SG_PopUp_ToPost")->trigger();
    // The rows held Y, N and Y. Beta staying N shows that one value is set on all of them, not
    // each row's mark toggled.
    for (int row = 0; row < 3; ++row) QCOMPARE(f.Cell(row, 10), u"N"_s);
    f.grid->selectAll();
    f.Find<QAction>("SG_PopUp_AsPost")->trigger();
    // Gamma was Update before and stays so, for the same reason.
    for (int row = 0; row < 3; ++row) QCOMPARE(f.Cell(row, 2), u"Update"_s);
    QCOMPARE(f.Label("TotalToPostLbl"), u"0"_s);
  }

  void useGridLinesIsWrittenAtOnce() {
    Fixture f;
    auto* lines = f.Find<QCheckBox>("UseGridLinesChk");
    QVERIFY(!lines->isChecked());
    QVERIFY(!f.grid->showGrid());
    lines->click();
    QVERIFY(f.grid->showGrid());
    // Read straight after the click, with no save in between.
    const std::string settings = testing::ReadBytes(f.dir.path() / "settings.dat");
    QVERIFY2(settings.find("UseGridLines=1\r\n") != std::string::npos, settings.c_str());
  }

  void enterShowsTheSiteInTheSiteBuilder() {
    Fixture f;
    f.Click(2);
    QTest::keyClick(f.grid, Qt::Key_Return);
    auto* tabs = f.Find<QTabWidget>("PageControl1");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), u"Site Builder"_s);
    // The selected name and the loaded engine are checked apart, since the name alone would not
    // show that Gamma's settings were loaded.
    QCOMPARE(f.ws->Builder().SelectedSite(), std::string("Gamma"));
    QCOMPARE(f.ws->Builder().Engine().name, std::string("Gamma"));
  }

  void webOpensOnlyWebAddresses() {
    Fixture f;
    // The file scheme is recorded as well, so that a local path handed to the desktop would be
    // noticed.
    UrlRecorder recorder({u"http"_s, u"https"_s, u"file"_s});
    f.Find<QPushButton>("AppSiteGoUrlBtn")->click();
    QCOMPARE(recorder.opened, QStringList{u"http://alpha.example/"_s});

    // A real double click starts with a click; QTest's alone does not.
    f.Click(2);
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.At(2));
    QCOMPARE(f.ws->SiteList().SelectedRow(), 2);
    // Gamma's settings have no SITES_WEB_URL, so the double click ends in a message.
    QCOMPARE(f.prompter.log, std::vector<std::string>{"info: No URL defined for this site!"});

    // A local file named as the site's address is not handed to the desktop.
    testing::WriteBytes(f.dir.path() / "sites" / "Alpha.ini",
                        "[SETTINGS]\r\nSITES_WEB_URL=/usr/bin/xterm\r\n");
    f.Click(0);
    f.Find<QAction>("SG_PopUp_GoToURL")->trigger();
    // Still only Alpha's first address.
    QCOMPARE(recorder.opened.size(), 1);
    QCOMPARE(f.prompter.log.back(),
             std::string("error: Cannot open \"/usr/bin/xterm\" in the web browser."));
  }

  void loadingAnotherApplicationShowsItsList() {
    Fixture f;
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    // Moves from Tool to Other, the next name in Applications.dat.
    QTest::keyClick(f.Find<QComboBox>("AppName"), Qt::Key_Down);
    QCOMPARE(f.ws->Profiles().App().NAME, std::string("Other"));
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(kSitesTab);
    // Windows 3.1 freeware: Beta is eligible now, the 32-bit Gamma is not; no saved list.
    QCOMPARE(f.Row(1).last(), u"Y"_s);
    // Gamma's Update and 3/7/99 belonged to Tool's saved list, so here it falls back to New and
    // Unknown.
    QCOMPARE(f.Row(2), (QStringList{u"Gamma"_s, u"All 32"_s, u"New"_s, u"N/A"_s, u"N/A"_s, u"N"_s,
                                    u"N"_s, u"N"_s, u"Y"_s, u"Unknown"_s, u"N"_s}));
    // Alpha and Beta.
    QCOMPARE(f.Label("TotalToPostLbl"), u"2"_s);
    QCOMPARE(f.grid->currentIndex().row(), 0);
    QVERIFY(f.Find<QCheckBox>("DoPostCheckBox")->isChecked());
  }
};

// Supplies main with a QApplication and runs the slots. The moc output is included after it
// because the Q_OBJECT classes are defined in this source and not in a header.
QTEST_MAIN(SitesTabTest)
#include "sites_tab_test.moc"
