// The Submit tab drives whole runs through the core against loopback HTTP recorders: the
// verification dialog, what the tab shows while the run goes, Skip, Cancel and a close during a
// transfer, and runs that are refused before they start.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/ending_signals.hpp"
#include "gui/program_translations.hpp"
#include "gui/run_lamp.hpp"
#include "support/gui_fixture.hpp"

#include "net/http_recorder.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;
using testing::HttpRecorder;
using Lines = std::vector<std::string>;

namespace {

// Zero-based page numbers of PageControl1. The tests pass them to setCurrentIndex and compare them
// with currentIndex, so a page inserted before these shifts both constants.
constexpr int kSitesTab = 1;
constexpr int kSubmitTab = 2;
constexpr const char* kMailSettings = "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n";
// At one byte every 0.2 s these 200 bytes take about 40 s to arrive, so a test that acts on the
// first bytes shown does so with the transfer still far from its end.
const std::string kSlowBody(200, 'x');

// The application's archive, in a folder of its own made before the data home, whose
// profile names it.
struct Archive {
  testing::TempDir folder;
  // Built from folder.path(), so folder has to stay declared above it: members are initialised in
  // the order of their declaration.
  std::filesystem::path file = folder.path() / "tool.zip";
  Archive() { testing::WriteBytes(file, "PK archive"); }
};

// The company, the application ready to submit, the mail settings, and two sites that post
// by HTTP: Alpha, then Beta. The extra files are written last, over those of the same name.
std::vector<testing::HomeFile> Home(const std::filesystem::path& archive,
                                    const std::string& alphaUrl, const std::string& betaUrl,
                                    const std::string& settings,
                                    std::vector<testing::HomeFile> extra) {
  // The settings text is joined straight in front of HTTPTimeOut, so what a test passes must end
  // in a line break or the two lines run together. Each site gets an .ini with its address and a
  // .scp script. Both sites have to be named in Sites.dat in this order, since the tests take
  // Alpha as grid row 0 and Beta as row 1.
  std::vector<testing::HomeFile> files = {
      {"companies/companies.dat", "Acme\r\n"},
      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
      {"data/Applications.dat", "My App\r\n"},
      {"data/My App.dat",
       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=myapp\r\nPLATFORM=Windows 95/98\r\n"
       "DSTATUS=Author\r\nSTATUS=Shareware\r\nPATH=" +
           archive.string() + "\r\n"},
      {"settings.dat", "[SETTINGS]\r\n" + settings + "HTTPTimeOut=10\r\n"},
      {"sites/Sites.dat", "Alpha\r\nBeta\r\n"},
      {"sites/Alpha.ini",
       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + alphaUrl + "\r\n"},
      {"sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n"},
      {"sites/Beta.ini",
       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + betaUrl + "\r\n"},
      {"sites/Beta HTTP_NEW.scp", "b=1\r\n"},
  };
  for (testing::HomeFile& file : extra) files.push_back(std::move(file));
  return files;
}

// What the Submit tab showed at one moment.
struct Seen {
  bool running = false;  // Skip enabled
  bool cancelEnabled = false;
  bool submitEnabled = false;
  bool othersEnabled = false;  // View Reports, Print Log, Exit
  bool menusEnabled = false;   // File and Help
  bool busy = false;           // the hourglass
  // Empty while no site is being posted, which is how the tests tell an idle tab from one at work.
  QString site;
  QString httpStatus;
  QString bytes;
  LampState ftp = LampState::Off;
  LampState http = LampState::Off;
  LampState mail = LampState::Off;
  int toPost = 0;
  int processed = 0;
  int progress = 0;
  int progressMaximum = 0;

  // Watcher uses this to decide whether a sight differs from the last one kept. A field added to
  // Seen joins the comparison by itself, and one that changes at every look would make the list
  // grow at every look.
  friend bool operator==(const Seen&, const Seen&) = default;
};

// Archive must stay the first base. Bases are constructed in the order listed, so the file and its
// path exist by the time Home(file, ...) is evaluated for GuiFixture, and the folder is removed
// only after the window and its home are gone.
struct Fixture : Archive, testing::GuiFixture {
  explicit Fixture(const std::string& alphaUrl, const std::string& betaUrl = "",
                   const std::string& settings = kMailSettings,
                   std::vector<testing::HomeFile> extra = {})
      : GuiFixture(Home(file, alphaUrl, betaUrl, settings, std::move(extra))) {
    // The tests begin on the Submit page, with a prompter log emptied of whatever start-up left in
    // it. They can therefore compare the whole log with the beeps and questions they caused
    // themselves.
    Find<QTabWidget>("PageControl1")->setCurrentIndex(kSubmitTab);
    prompter.log.clear();
  }

  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  // Inside Fixture this name hides the file's Lines alias for a vector of strings. The test class
  // is outside that scope, so Lines{...} there still means the alias.
  QStringList Lines(const char* list) {
    QStringList lines;
    auto* widget = Find<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i) lines << widget->item(i)->text();
    return lines;
  }
  // The row is counted in the view's own model, that is among the rows shown: with a filter set,
  // Beta may be row 0 or not there at all. A cell that does not exist reads as an empty string.
  QString Cell(int row, int column) {
    return Find<QTableView>("SiteGrid")->model()->index(row, column).data().toString();
  }

  // Reads everything in one go without returning to the event loop, so the fields of one Seen
  // belong to the same moment and can be tested together, such as the site with its lamp.
  Seen Now() {
    Seen seen;
    seen.running = Button("skip")->isEnabled();
    seen.cancelEnabled = Button("cancel")->isEnabled();
    seen.submitEnabled = Button("submitBtn")->isEnabled();
    // True only if all three buttons are enabled; a single disabled one makes it false. The same
    // goes for menusEnabled below with its two menus and two actions.
    seen.othersEnabled = Button("ViewReport")->isEnabled() && Button("print")->isEnabled() &&
                         Button("exitb")->isEnabled();
    seen.menusEnabled = Find<QMenu>("File1")->menuAction()->isEnabled() &&
                        Find<QMenu>("Help2")->menuAction()->isEnabled() &&
                        Find<QAction>("Mnu_Settings")->isEnabled() &&
                        Find<QAction>("exitpd")->isEnabled();
    // overrideCursor() gives null when no override is set, so the pointer is tested before its
    // shape is read.
    const QCursor* cursor = QApplication::overrideCursor();
    seen.busy = cursor && cursor->shape() == Qt::WaitCursor;
    seen.site = Text("currentsite");
    seen.httpStatus = Text("httpstatus");
    seen.bytes = Text("httpbytes");
    seen.ftp = Find<gui::RunLamp>("ftpled")->State();
    seen.http = Find<gui::RunLamp>("httpled")->State();
    seen.mail = Find<gui::RunLamp>("mailled")->State();
    seen.toPost = Find<QLCDNumber>("SitesToPostdgt")->intValue();
    seen.processed = Find<QLCDNumber>("SitesProcesseddgt")->intValue();
    seen.progress = Find<QProgressBar>("PostStatus")->value();
    seen.progressMaximum = Find<QProgressBar>("PostStatus")->maximum();
    return seen;
  }
};

// Looks at the tab whenever the event loop runs — in the pump during a transfer, in a
// dialog's loop — and keeps each new sight; `act` may click on what it sees. Checks belong
// after the run.
class Watcher {
 public:
  // An interval of 0 makes the timer fire on each pass of the event loop once its waiting events
  // are handled, nested loops included. The timer is a member, so the lambda's use of this ends
  // with the watcher. Create the watcher before the click that starts the run, or the first sights
  // are lost.
  explicit Watcher(Fixture& f, std::function<void(const Seen&)> act = {})
      : f_(f), act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(0);
  }
  std::vector<Seen> seen;

  // True if at least one kept sight passes the test, and false when nothing was seen. A negated
  // call therefore says only that no look caught such a state, so tests pair it with a positive
  // one or with other proof.
  [[nodiscard]] bool Saw(const std::function<bool(const Seen&)>& test) const {
    return std::any_of(seen.begin(), seen.end(), test);
  }

 private:
  void Look() {
    const Seen now = f_.Now();
    // Only changes are kept: a sight equal to the one before is dropped, while a state that comes
    // back later is stored again. The empty() test has to come first because back() needs an
    // element.
    if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    // Called after the sight is stored, so the state that made act click is already in the list
    // when the click changes it.
    if (act_) act_(now);
  }

  Fixture& f_;
  std::function<void(const Seen&)> act_;
  QTimer timer_;
};

// The caption must match exactly, trailing blanks and language included: the verification's cancel
// button is found as "Cancel " and the German start button by its German text. A null dialog or an
// unknown caption gives null, so callers test the result before clicking.
QPushButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
  if (!dialog) return nullptr;
  for (auto* button : dialog->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

// Alpha's reply comes one byte every 0.2 s, Beta's at once. Run confirms the verification and
// calls `during` once, as soon as Alpha's transfer is under way.
struct SlowAlpha {
  // Both recorders stand above the fixture because its initialiser asks them for their addresses.
  // The reverse order of destruction also keeps the servers up until the window is gone.
  HttpRecorder slow{{"--reply", "trickle", "--interval", "0.2", "--body", kSlowBody}};
  HttpRecorder fast;
  Fixture f{slow.Url("/a"), fast.Url("/b")};
  bool acted = false;

  // The dialog helper and the watcher are set up before the click, since the click opens the modal
  // verification and does not return until that is answered. A failing QVERIFY in here leaves only
  // Run, not the calling test, so each caller checks `acted` itself.
  void Run(const std::function<void()>& during) {
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    Watcher watcher(f, [&](const Seen& s) {
      // Waiting for text in the bytes label, and not just for the site's name, makes sure that the
      // transfer itself is being interrupted and not the steps before it. The flag is set before
      // during() runs, so a later look cannot act a second time.
      if (acted || s.site != u"Alpha"_s || s.bytes.isEmpty()) return;
      acted = true;
      during();
    });
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());
  }
};

}  // namespace

// Takes the addresses the program hands to the desktop, for the schemes given.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // QDesktopServices finds the receiver by the slot name "open", so the string and the slot must
  // be renamed together. While the object lives, addresses with these schemes end up in `opened`
  // and no desktop program is started.
  explicit UrlRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~UrlRecorder() override {
    // Qt keeps a plain registration for each scheme, so every one has to be taken back before the
    // object dies; otherwise the next address would go to a destroyed handler.
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }
  QStringList opened;

 private:
  QStringList schemes_;

 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// Qt Test calls each private slot as a test of its own. Every test that needs the window builds
// its own Fixture, so none depends on what another posted or booked.
class SubmitTabTest : public QObject {
  Q_OBJECT

 private slots:
  void theTabHasItsControlsAndOnlyStartsOutsideARun() {
    Fixture f("http://127.0.0.1:9/");
    const struct {
      const char* name;
      QString caption;
      bool enabled;
    } buttons[] = {
        {"submitBtn", u"Save/Submit"_s, true}, {"skip", u"Skip"_s, false},
        {"cancel", u"Cancel"_s, false},        {"ViewReport", u"View Reports"_s, true},
        {"print", u"Print Log"_s, true},       {"exitb", u"Exit"_s, true},
    };
    for (const auto& button : buttons) {
      QCOMPARE(f.Button(button.name)->text(), button.caption);
      QCOMPARE(f.Button(button.name)->isEnabled(), button.enabled);
    }
    for (const char* status : {"httpstatus", "ftpstatus", "mailstatus"})
      QCOMPARE(f.Text(status), u"Idle"_s);
    QCOMPARE(f.Find<QLCDNumber>("SitesToPostdgt")->digitCount(), 3);
    QCOMPARE(f.Find<QLCDNumber>("SitesToPostdgt")->intValue(), 2);  // both sites to post
    QCOMPARE(f.Find<QLCDNumber>("SitesProcesseddgt")->digitCount(), 3);
    QVERIFY(f.Find<QProgressBar>("ProgressBar1"));
    QVERIFY(f.Find<QListWidget>("ftplist") && f.Find<QListWidget>("log"));
    for (const char* lamp : {"ftpled", "httpled", "mailled"})
      QCOMPARE(f.Find<gui::RunLamp>(lamp)->State(), LampState::Off);
    // Skip and Cancel outside a run ask nothing and change nothing.
    f.Button("cancel")->click();
    // click() on a disabled button does nothing, so the line before never reaches the run. This
    // call goes past the button and shows that the run itself also ignores a cancel when nothing
    // is under way.
    f.ws->Run().Cancel();
    QVERIFY(f.prompter.log.empty());
  }

  void aLampBlinksUntilItIsSetOnOrOff() {
    gui::RunLamp lamp;
    QVERIFY(!lamp.Lit());
    lamp.SetState(LampState::Blinking);
    QVERIFY(lamp.Lit());
    // Seeing the lamp go out and then light up again shows that it really alternates; lit alone
    // would also fit the On state.
    QTRY_VERIFY_WITH_TIMEOUT(!lamp.Lit(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(lamp.Lit(), 3000);
    lamp.SetState(LampState::On);
    QVERIFY(lamp.Lit());
    // qWait keeps the event loop turning, so a blink that went on after SetState(On) would have
    // time to put the lamp out before the next check.
    QTest::qWait(700);
    QVERIFY(lamp.Lit());
    lamp.SetState(LampState::Off);
    QVERIFY(!lamp.Lit());
  }

  void aRunShowsItselfBooksTheRowsAndOffersTheReport() {
    // Each answer comes after 0.3 s: the window is seen while a post waits.
    HttpRecorder recorder({"--body", "Thanks", "--delay", "0.3"});
    // Both sites post to the same recorder under different paths, so its request count covers the
    // whole run: two sites, two requests.
    Fixture f(recorder.Url("/a"), recorder.Url("/b"));
    QString title;
    QStringList facts;
    // Starts at the value that fails, so the check below cannot pass unless the dialog was really
    // looked at.
    bool busyInDialog = true;
    testing::WhenModal verify([&](QWidget* dialog) {
      if (!dialog) return;
      busyInDialog = QApplication::overrideCursor() != nullptr;
      title = dialog->windowTitle();
      // The labels are read before Start is clicked, because the click ends the dialog. The order
      // of the names here is the order of the expected facts below.
      for (const char* name : {"AppLbl", "CompLbl", "TotalLbl", "NewLbl", "UpdateLbl", "HTTPLbl",
                               "FTPLbl", "FTPwZIPSlbl", "EmailLbl"})
        facts << dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    Watcher watcher(f);
    // Takes the file address of the report, so that answering Yes opens nothing on the desktop and
    // the address can be checked. The answer is queued before the click because the question comes
    // when the run is over.
    UrlRecorder browser({u"file"_s});
    f.prompter.answers = {Answer::Yes};  // "View Report?"
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());

    QVERIFY(verify.Ran());
    QCOMPARE(title, u"Submission Verification:"_s);
    QVERIFY(!busyInDialog);
    // Both sites are new and both post by HTTP, hence 2 in total, 2 new, 0 updates and 2 by HTTP,
    // with 0 for the two FTP labels and for e-mail.
    QCOMPARE(facts, (QStringList{u"My App"_s, u"Acme"_s, u"2"_s, u"2"_s, u"0"_s, u"2"_s, u"0"_s,
                                 u"0"_s, u"0"_s}));
    QCOMPARE(recorder.Requests().size(), 2u);

    // While it went: only Skip and Cancel, each site's HTTP lamp blinking, the counters.
    const auto locked = [](const Seen& s) {
      return s.running && s.cancelEnabled && !s.submitEnabled && !s.othersEnabled &&
             !s.menusEnabled && s.busy;
    };
    QVERIFY(watcher.Saw(locked));
    QVERIFY(!watcher.Saw([](const Seen& s) { return s.running && s.submitEnabled; }));
    for (const QString& site : {u"Alpha"_s, u"Beta"_s})
      QVERIFY2(watcher.Saw([&](const Seen& s) {
        return locked(s) && s.site == site && s.http == LampState::Blinking &&
               s.ftp == LampState::Off && s.mail == LampState::Off && !s.bytes.isEmpty();
      }),
               qPrintable(site));
    // The two counters move against each other and add up to the number of sites: 2 and 0 while
    // Alpha is posted, 1 and 1 while Beta is. The bar follows the processed count, with the number
    // of sites as its maximum.
    QVERIFY(watcher.Saw([](const Seen& s) {
      return s.site == u"Alpha"_s && s.toPost == 2 && s.processed == 0 && s.progress == 0 &&
             s.progressMaximum == 2;
    }));
    QVERIFY(watcher.Saw([](const Seen& s) {
      return s.site == u"Beta"_s && s.toPost == 1 && s.processed == 1 && s.progress == 1;
    }));
    QVERIFY(watcher.Saw([](const Seen& s) { return s.httpStatus == u"HTTP Posting: Beta"_s; }));

    // After it: unlocked, idle, the log kept, both rows booked in the grid.
    const Seen after = f.Now();
    QVERIFY(!after.running && !after.cancelEnabled && after.submitEnabled && after.othersEnabled &&
            after.menusEnabled && !after.busy);
    QCOMPARE(after.site, QString());
    QCOMPARE(after.http, LampState::Off);
    QCOMPARE(after.processed, 0);
    QCOMPARE(after.progress, 0);
    QCOMPARE(f.Text("httpstatus"), u"Idle"_s);
    // The lines written as each post ends come first, then one result line for each site, then the
    // totals. Tests that look only at the last lines rely on this order.
    QCOMPARE(f.Lines("log"), (QStringList{u"Completed HTTP Post to: Alpha"_s,
                                          u"Completed HTTP Post to: Beta"_s, u"posted  Alpha"_s,
                                          u"posted  Beta"_s, u"2 posted, 0 failed, 0 skipped"_s}));
    // Booking a posted site turns its status from New to Update, enters the date and takes its
    // mark away (N). Tests of skipped or cancelled sites check that these cells stay as they were.
    for (int row = 0; row < 2; ++row) {
      QCOMPARE(f.Cell(row, 2), u"Update"_s);
      QCOMPARE(f.Cell(row, 9), u"7/3/99"_s);
      QCOMPARE(f.Cell(row, 10), u"N"_s);
    }
    QCOMPARE(f.prompter.log, (Lines{"beep", "ask: Submission Process Done. View Report?"}));
    QCOMPARE(browser.opened.size(), 1);
    QVERIFY2(browser.opened[0].startsWith(u"file:///"_s) &&
                 browser.opened[0].endsWith(u"/MainReport.htm"_s),
             qPrintable(browser.opened[0]));
  }

  void theWindowNeverWaitsOnTheRun() {
    // Alpha answers after 2 s. The click returns as soon as the run has started; the window
    // handles its events meanwhile (the run's transfers are not on its thread).
    HttpRecorder slow({"--delay", "2"});
    HttpRecorder fast;
    Fixture f(slow.Url("/a"), fast.Url("/b"));
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    f.Button("submitBtn")->click();
    QVERIFY(verify.Ran());
    QVERIFY(f.ws->Running());
    // Not both recorders can have a request yet: Beta's turn comes only after Alpha's answer,
    // which takes 2 s. If both had one, the click would have waited for the run.
    QVERIFY(slow.Requests().empty() || fast.Requests().empty());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    // Twenty ticks of 10 ms need at least 200 ms of a working event loop, and they must be reached
    // while the tab still names Alpha. A window blocked by the transfer would deliver no ticks.
    QTRY_VERIFY_WITH_TIMEOUT(f.Text("currentsite") == u"Alpha"_s && ticks >= 20, 10000);
    QVERIFY(f.ws->Running());  // Alpha is still waiting for its answer
    QVERIFY(f.RunEnded());
    QCOMPARE(fast.Requests().size(), 1u);
    QCOMPARE(f.Lines("log").last(), u"2 posted, 0 failed, 0 skipped"_s);
  }

  void afterARunTheTabShowsItsResultAndLeadsToItsReport() {
    HttpRecorder fast;
    // Nothing listens on the unused port, so Alpha's post fails at the connection while Beta's
    // succeeds. One run thus gives both kinds of result.
    Fixture f("http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/a", fast.Url("/b"));
    QVERIFY(!f.Find<QWidget>("RunSummaryBox")->isVisible());  // no run yet
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    f.prompter.answers = {Answer::No};  // "View Report?"
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());
    QVERIFY(f.Find<QWidget>("RunSummaryBox")->isVisible());
    QCOMPARE(f.Text("RunSummaryLbl"), u"1 posted, 1 failed, 0 skipped"_s);
    // The site not posted, with its reason, as the log's result line gives it.
    const QStringList log = f.Lines("log");
    // Found by its beginning only, since the reason after the site's name depends on the error
    // met. The list is then compared with the whole line, reason included.
    const auto failedLine = std::find_if(log.begin(), log.end(), [](const QString& line) {
      return line.startsWith(u"failed  Alpha: "_s);
    });
    QVERIFY(failedLine != log.end());
    QCOMPARE(f.Lines("NotPostedList"), QStringList{*failedLine});
    testing::Shoot(f.window.get(), u"submit_after_run"_s);
    // Set up after the run, whose report was declined with No, so the one address recorded can
    // come only from the button.
    UrlRecorder browser({u"file"_s});
    f.Button("OpenReportBtn")->click();
    QCOMPARE(browser.opened.size(), 1);
    QVERIFY(browser.opened[0].endsWith(u"/MainReport.htm"_s));
  }

  // In German the tab's state, its totals and the sites not posted read German; the run log
  // keeps its English lines, as the report and the command line give them.
  void inGermanTheTabsTextsAreGermanAndTheLogStaysEnglish() {
    // Installed before the fixture builds its window, so that texts set during construction are
    // already looked up in German. Being local, it also goes when this test ends; the later tests
    // expect English captions.
    gui::ProgramTranslations translations;
    translations.Install(QLocale(QLocale::German, QLocale::Germany));
    HttpRecorder fast;
    Fixture f("http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/a", fast.Url("/b"));
    QCOMPARE(f.Text("httpstatus"), u"Bereit"_s);
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Einreichung starten"_s)) start->click();
    });
    f.prompter.answers = {Answer::No};  // "View Report?"
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());
    QVERIFY(verify.Ran());
    QCOMPARE(f.Text("RunSummaryLbl"), u"1 gesendet, 1 gescheitert, 0 übersprungen"_s);
    const QStringList notPosted = f.Lines("NotPostedList");
    QCOMPARE(notPosted.size(), 1);
    QVERIFY2(notPosted[0].startsWith(u"gescheitert  Alpha: "_s), qPrintable(notPosted[0]));
    const QStringList log = f.Lines("log");
    QVERIFY(std::any_of(log.begin(), log.end(),
                        [](const QString& line) { return line.startsWith(u"failed  Alpha: "_s); }));
    // The German words must be missing from every log line; finding the English line alone would
    // not rule out a translated one beside it.
    QVERIFY(std::none_of(log.begin(), log.end(), [](const QString& line) {
      return line.contains(u"gescheitert"_s) || line.contains(u"gesendet"_s);
    }));
    QCOMPARE(f.Text("httpstatus"), u"Bereit"_s);
    testing::Shoot(f.window.get(), u"submit_after_run_de"_s);
  }

  void retryFailedSitesPostsOnlyWhatTheLastRunDidNotPost() {
    HttpRecorder fast;
    HttpRecorder failing{{"--status", "500 Internal Server Error"}};
    Fixture f(failing.Url("/a"), fast.Url("/b"));
    // The dash stands for "no dialog seen". The check for an empty line after the first run passes
    // only if confirm ran and found no retry text, where a missing label counts as empty.
    QString retryLine = u"-"_s;
    const auto confirm = [&](QWidget* dialog) {
      if (!dialog) return;
      const auto* line = dialog->findChild<QLabel*>(u"RetryLbl"_s);
      retryLine = line ? line->text() : QString();
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    };
    {
      // The block ends this helper before the second one is made, so the first run's helper is
      // gone when the retry opens its own verification.
      testing::WhenModal verify(confirm);
      f.prompter.answers = {Answer::No};  // "View Report?"
      f.Button("submitBtn")->click();
      QVERIFY(f.RunEnded());
    }
    QVERIFY(retryLine.isEmpty());  // a run of the marks says nothing of a retry
    QVERIFY(f.Button("RetryFailedBtn")->isEnabled());
    // The counts are taken between the two runs, so the checks below measure the retry alone: one
    // more request for Alpha, none for Beta.
    const std::size_t alphaBefore = failing.Requests().size();
    const std::size_t betaBefore = fast.Requests().size();
    testing::WhenModal verify(confirm);
    f.prompter.answers = {Answer::No};
    f.Button("RetryFailedBtn")->click();
    QVERIFY(f.RunEnded());
    QVERIFY2(retryLine.startsWith(u"Retrying the 1 site that failed or were skipped"_s),
             qPrintable(retryLine));
    // At the peers: Alpha again, Beta (posted) not.
    QCOMPARE(failing.Requests().size(), alphaBefore + 1);
    QCOMPARE(fast.Requests().size(), betaBefore);
    QCOMPARE(f.Text("RunSummaryLbl"), u"0 posted, 1 failed, 0 skipped"_s);
    // The Sites tab counts by the marks again.
    QCOMPARE(f.ws->SiteList().Counters().TotalToPost, 1);
  }

  // Tools > Check Listings: each marked site's listing page, the answers shown, kept and in the
  // Sites tab's "Listed" column.
  void checkListingsLooksAtEachMarkedSitesPage() {
    // The application's name is broken up by an inner tag, so Alpha counts as listed only if the
    // page's text is compared without its markup.
    HttpRecorder listed{{"--body", "<ul><li><a href=/x>My <i>App</i></a></li></ul>"}};
    HttpRecorder missing{{"--status", "404 Not Found"}};
    // The posting addresses are never used here. The extra entries replace both sites' .ini files
    // to add a LISTING_URL, and repeat the posting lines because the whole file is overwritten.
    Fixture f("http://127.0.0.1:1/a", "http://127.0.0.1:1/b", kMailSettings,
              {{"sites/Alpha.ini",
                "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://"
                "127.0.0.1:1/a\r\nLISTING_URL=" +
                    listed.Url("/search") + "\r\n"},
               {"sites/Beta.ini",
                "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://"
                "127.0.0.1:1/b\r\nLISTING_URL=" +
                    missing.Url("/p") + "\r\n"}});
    f.Find<QAction>("Mnu_CheckListings")->trigger();
    // The message is read right after the trigger, so this test relies on the check being
    // finished, with its result shown, before trigger() returns.
    const std::string shown = f.prompter.log.back();
    QVERIFY2(shown.find("info: Alpha: listed (HTTP 200") == 0, shown.c_str());
    QVERIFY2(shown.find("Beta: not listed (HTTP 404 Not Found") != std::string::npos,
             shown.c_str());
    QCOMPARE(listed.Requests().size(), std::size_t{1});
    auto* grid = f.Find<QTableView>("SiteGrid");
    // Alpha's cell is checked only for the ten characters of a date, not for which day it is. Beta
    // was not found on its page, so its cell stays empty.
    QCOMPARE(grid->model()->index(0, 12).data().toString().size(), 10);  // the date seen
    QCOMPARE(grid->model()->index(1, 12).data().toString(), QString());
  }

  void theReportIsOfferedOverTheFinalResultWhileTheWindowGoesOn() {
    // A real box runs the window's loop while it waits for the answer: the tab's looks at
    // the run (every 100 ms) and its wake-ups come meanwhile.
    HttpRecorder fast;
    Fixture f(fast.Url("/a"), fast.Url("/b"));
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    // Every member starts at a value the checks below reject, so they fail if the question is
    // never asked.
    struct {
      QString summary;
      bool openReport = false;
      bool skip = true;
      bool cancel = true;
    } asked;
    f.prompter.answers = {Answer::Yes};  // "View Report?"
    f.prompter.whileAsking = [&](const std::string& question) {
      // The hook is called for other messages too; only the report question is of interest. The
      // 400 ms that follow leave room for about four of the tab's looks, each of which finds the
      // run over while the question is still open.
      if (question != std::string("ask: ") + kViewReportQuestion) return;
      QTest::qWait(400);
      asked = {f.Text("RunSummaryLbl"), f.Button("OpenReportBtn")->isEnabled(),
               f.Button("skip")->isEnabled(), f.Button("cancel")->isEnabled()};
    };
    UrlRecorder browser({u"file"_s});
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());
    QTRY_VERIFY(f.Button("submitBtn")->isEnabled());
    QCOMPARE(asked.summary, u"2 posted, 0 failed, 0 skipped"_s);
    QVERIFY(asked.openReport);
    QVERIFY(!asked.skip && !asked.cancel);
    // Yes opens the run's report, once; the tab still shows the run afterwards.
    QCOMPARE(browser.opened.size(), 1);
    QVERIFY(browser.opened[0].endsWith(u"/MainReport.htm"_s));
    QCOMPARE(f.Text("RunSummaryLbl"), u"2 posted, 0 failed, 0 skipped"_s);
    // Exactly one question: a look made while the box is open must not take the finished run for a
    // new result and ask again.
    QCOMPARE(std::count(f.prompter.log.begin(), f.prompter.log.end(),
                        "ask: Submission Process Done. View Report?"),
             1);
  }

  void skipDuringATransferAbandonsThatSiteAndTheNextOneIsPosted() {
    SlowAlpha r;
    int tabDuringRun = -1;
    int tabBehindMessage = -1;  // the Sites page is never shown
    // Reads the page while the error is being shown. Together with tabDuringRun, read right after
    // setCurrentIndex returns, it shows that the page was neither changed for the length of the
    // message nor afterwards.
    r.f.prompter.whileAsking = [&](const std::string& line) {
      if (line == "error: Tab switching not allowed while posting.")
        tabBehindMessage = r.f.Find<QTabWidget>("PageControl1")->currentIndex();
    };
    r.Run([&] {
      auto* tabs = r.f.Find<QTabWidget>("PageControl1");
      tabs->setCurrentIndex(kSitesTab);  // refused while posting
      tabDuringRun = tabs->currentIndex();
      r.f.Button("skip")->click();
    });
    QVERIFY(r.acted);
    QCOMPARE(tabDuringRun, kSubmitTab);
    QCOMPARE(tabBehindMessage, kSubmitTab);
    // Skip breaks off the transfer, so Alpha first logs the cancelled operation as an error, then
    // its SKIPPED line. The run goes on to Beta, and the totals count Alpha as skipped, not
    // failed.
    QCOMPARE(r.f.Lines("log"),
             (QStringList{u"ERROR:  [Operation has been canceled]"_s, u"Posting Error - (Alpha)"_s,
                          u"SKIPPED -> Alpha - "_s, u"Completed HTTP Post to: Beta"_s,
                          u"skipped  Alpha: HTTP: skipped by the user"_s, u"posted  Beta"_s,
                          u"1 posted, 0 failed, 1 skipped"_s}));
    QCOMPARE(r.fast.Requests().size(), 1u);
    // A skipped site is not booked: it stays New and marked, so the next run takes it up again.
    QCOMPARE(r.f.Cell(0, 2), u"New"_s);
    QCOMPARE(r.f.Cell(0, 10), u"Y"_s);
    QCOMPARE(r.f.Cell(1, 2), u"Update"_s);
    QCOMPARE(r.f.prompter.log, (Lines{"beep", "error: Tab switching not allowed while posting.",
                                      "beep", "ask: Submission Process Done. View Report?"}));
    QVERIFY(!r.f.Button("skip")->isEnabled() && !r.f.Button("cancel")->isEnabled());
  }

  void withSitesAtOnceTheChoiceFollowsItsSiteAndGoesWithIt() {
    // Three sites at once, each answering a byte every 0.1 s for two seconds.
    HttpRecorder slow({"--reply", "trickle", "--interval", "0.1", "--body", std::string(20, 'x')});
    // Gamma is added through the extra files: a longer Sites.dat in place of the first, an .ini
    // and a script. SimultaneousSites can simply be appended because kMailSettings ends in a line
    // break.
    Fixture f(slow.Url("/a"), slow.Url("/b"),
              std::string(kMailSettings) + "SimultaneousSites=3\r\n",
              {{"sites/Sites.dat", "Alpha\r\nBeta\r\nGamma\r\n"},
               {"sites/Gamma.ini",
                "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + slow.Url("/c") + "\r\n"},
               {"sites/Gamma HTTP_NEW.scp", "c=1\r\n"}});
    auto* list = f.Find<QListWidget>("SitesInProgressList");
    // Names are taken from the item's user data, since the visible text also carries the changing
    // byte count.
    const auto shown = [list] {
      QStringList sites;
      for (int i = 0; i < list->count(); ++i) sites << list->item(i)->data(Qt::UserRole).toString();
      return sites;
    };
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    // Step 0 waits until all three sites are listed and Gamma shows bytes, then skips the chosen
    // Beta. Step 1 waits until Beta has left the list, then skips with nothing chosen. Each step
    // is advanced before its click, so a later look cannot repeat it.
    int step = 0;
    QStringList selectedAfterSkip{u"unseen"_s};
    Watcher watcher(f, [&](const Seen&) {
      if (step == 0 && shown() == QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s} &&
          list->item(2)->text().contains(u"bytes"_s)) {
        step = 1;
        list->setCurrentRow(1);  // Beta
        f.Button("skip")->click();
      } else if (step == 1 && shown() == QStringList{u"Alpha"_s, u"Gamma"_s}) {
        step = 2;
        // When Beta's row goes, the selection must go too. If it slid to a neighbour, the next
        // Skip would hit a site the user never chose. The start value "unseen" shows whether this
        // point was reached.
        selectedAfterSkip.clear();
        for (const QListWidgetItem* item : list->selectedItems())
          selectedAfterSkip << item->data(Qt::UserRole).toString();
        f.Button("skip")->click();  // nothing chosen: the oldest
      }
    });
    f.Button("submitBtn")->click();
    QVERIFY(f.RunEnded());
    QCOMPARE(step, 2);
    QCOMPARE(selectedAfterSkip, QStringList{});
    const QStringList log = f.Lines("log");
    // The lines before these come from three sites at work together, so their order is not fixed.
    // The results keep the site order: Alpha stands first although Beta was skipped earlier.
    QCOMPARE(log.mid(log.size() - 4),
             (QStringList{u"skipped  Alpha: HTTP: skipped by the user"_s,
                          u"skipped  Beta: HTTP: skipped by the user"_s, u"posted  Gamma"_s,
                          u"1 posted, 0 failed, 2 skipped"_s}));
  }

  void cancelDuringATransferAsksAndStopsTheRun() {
    SlowAlpha r;
    r.f.prompter.answers = {Answer::Yes};  // cancel all posts
    r.Run([&] { r.f.Button("cancel")->click(); });
    QVERIFY(r.acted);
    // Unlike Skip, Cancel leaves no SKIPPED line and no trace of Beta: a site whose turn never
    // came gets no result line and is not in the totals, hence 1 skipped and not 2.
    QCOMPARE(r.f.Lines("log"),
             (QStringList{u"ERROR:  [Operation has been canceled]"_s, u"Posting Error - (Alpha)"_s,
                          u"skipped  Alpha: HTTP: the run was cancelled"_s,
                          u"0 posted, 0 failed, 1 skipped"_s}));
    QVERIFY(r.fast.Requests().empty());
    QCOMPARE(r.f.Cell(0, 2), u"New"_s);
    QCOMPARE(r.f.prompter.log, (Lines{"beep", "ask: Sure you want to cancel all posts?", "beep",
                                      "ask: Submission Process Done. View Report?"}));
    QVERIFY(r.f.window->isVisible());
    QVERIFY(r.f.Button("submitBtn")->isEnabled());
  }

  void closingDuringARunCancelsItAndClosesWhenItIsOver() {
    SlowAlpha r;
    bool closedAtOnce = true;
    bool visibleAfterClose = false;
    r.Run([&] {
      r.f.prompter.answers = {Answer::Yes};  // cancel all posts
      // close() returns false because the window refuses to go while the run is active. It only
      // cancels the run and remembers to close, which is why the window is still visible here and
      // gone after RunEnded.
      closedAtOnce = r.f.window->close();
      visibleAfterClose = r.f.window->isVisible();
    });
    QVERIFY(r.acted);
    QVERIFY(!closedAtOnce && visibleAfterClose);
    QVERIFY(!r.f.window->isVisible());
    QVERIFY(!r.f.ws->Running());
    QCOMPARE(r.f.Lines("log"),
             (QStringList{u"ERROR:  [Operation has been canceled]"_s, u"Posting Error - (Alpha)"_s,
                          u"skipped  Alpha: HTTP: the run was cancelled"_s,
                          u"0 posted, 0 failed, 1 skipped"_s}));
    QVERIFY(r.fast.Requests().empty());
    // Then the close's own questions (unsaved changes), as for any close.
    QVERIFY(r.f.prompter.log.size() >= 4);
    QCOMPARE(Lines(r.f.prompter.log.begin(), r.f.prompter.log.begin() + 4),
             (Lines{"beep", "ask: Sure you want to cancel all posts?", "beep",
                    "ask: Submission Process Done. View Report?"}));
  }

  void sigtermDuringARunEndsItWithoutQuestionsThenEndsTheProgram() {
    // Alpha is posted at once, Beta slowly: SIGTERM comes during Beta's transfer.
    HttpRecorder fast;
    HttpRecorder slow{{"--reply", "trickle", "--interval", "0.2", "--body", kSlowBody}};
    Fixture f(fast.Url("/a"), slow.Url("/b"));
    // Must exist before the signal is sent: with no handler in place, SIGTERM would end the test
    // program itself. The connection then leads the signal to the window's EndBySignal.
    gui::EndingSignals endingSignals;
    connect(&endingSignals, &gui::EndingSignals::Received, f.window.get(),
            &gui::TMainFrm::EndBySignal);
    // Zero means that no end was requested yet. The waits below poll for another value, which
    // works because an end by signal gives 128 plus the signal number, such as 143 for SIGTERM
    // (15).
    int exitCode = 0;
    bool runningWhenAsked = false;
    connect(f.window.get(), &gui::TMainFrm::EndRequested, [&](int code) {
      exitCode = code;
      runningWhenAsked = f.ws->Running();
    });
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Submission"_s)) start->click();
    });
    bool sent = false;
    Watcher watcher(f, [&](const Seen& s) {
      // Waits for Beta's first bytes, by which time Alpha has been posted. The saved list and the
      // report can then be checked for one finished and one interrupted site.
      if (sent || s.site != u"Beta"_s || s.bytes.isEmpty()) return;
      sent = true;
      ::kill(::getpid(), SIGTERM);
    });
    f.Button("submitBtn")->click();
    QVERIFY(QTest::qWaitFor([&] { return exitCode != 0; }, 60000));
    QVERIFY(sent);
    QCOMPARE(exitCode, 128 + SIGTERM);
    QVERIFY(!runningWhenAsked);
    // Cancelled without asking, and the report not offered: no one is there to answer.
    QCOMPARE(f.prompter.log, Lines{});
    QCOMPARE(f.Lines("log").mid(f.Lines("log").size() - 3),
             (QStringList{u"posted  Alpha"_s, u"skipped  Beta: HTTP: the run was cancelled"_s,
                          u"1 posted, 0 failed, 1 skipped"_s}));
    // The list is read back from the disk, as the program's end must not lose what the run had
    // booked: Alpha as Update, Beta still as New.
    const std::string list = testing::ReadBytes(f.dir.path() / "data" / "My App_SITES.dat");
    // The hex escape stops at the first character that is no hex digit, here the U of Update and
    // below the N of New. A word beginning with a digit or A to F would need the literal split in
    // two.
    QVERIFY(list.find("Alpha\xB1Update") != std::string::npos);
    QVERIFY(list.find("Beta\xB1New") != std::string::npos);
    // A run ended by a signal still writes its reports; only the offer to open them is left out.
    const std::filesystem::path report = f.ws->Run().LastResult().mainReport;
    QVERIFY(std::filesystem::is_regular_file(report));
    QVERIFY(std::filesystem::is_regular_file(report.parent_path() / "LogReport.htm"));
  }

  void sighupOutsideARunEndsTheProgramAtOnce() {
    Fixture f("http://127.0.0.1:9/a");
    gui::EndingSignals endingSignals;
    connect(&endingSignals, &gui::EndingSignals::Received, f.window.get(),
            &gui::TMainFrm::EndBySignal);
    int exitCode = 0;
    connect(f.window.get(), &gui::TMainFrm::EndRequested, [&](int code) { exitCode = code; });
    ::kill(::getpid(), SIGHUP);
    // The request reaches the window through the event loop, so it has to be waited for even with
    // no run to end. SIGHUP (1) gives 129.
    QVERIFY(QTest::qWaitFor([&] { return exitCode != 0; }, 10000));
    QCOMPARE(exitCode, 128 + SIGHUP);
    QCOMPARE(f.prompter.log, Lines{});  // no close questions
  }

  void thePreviewGoesThroughTheRunAndSendsNothing() {
    HttpRecorder recorder;
    Fixture f(recorder.Url("/a"), recorder.Url("/b"));
    // The verification says it is a preview.
    QString title;
    testing::WhenModal verify([&title](QWidget* dialog) {
      title = dialog->windowTitle();
      if (auto* start = ButtonCaptioned(dialog, u"Start Preview"_s)) start->click();
    });
    Watcher watcher(f);
    f.Button("previewBtn")->click();
    QVERIFY(f.RunEnded());
    QVERIFY(verify.Ran());
    QCOMPARE(title, u"Submission Preview:"_s);
    // Together with the empty recorder below, this shows that the preview passes through the
    // running state and stops short of sending; without it, a button that did nothing would pass
    // as well.
    QVERIFY(watcher.Saw([](const Seen& s) { return s.running; }));
    QVERIFY(recorder.Requests().empty());
    QCOMPARE(f.Cell(0, 2), u"New"_s);  // not booked
    std::vector<std::string> runs;
    // Each run has an entry of its own under the application's reports folder, and a preview is
    // told apart by the ending of its name. The iterator throws if the folder is missing, which
    // also fails the test.
    for (const auto& run : std::filesystem::directory_iterator(f.dir.path() / "reports" / "My App"))
      runs.push_back(run.path().filename().string());
    QCOMPARE(runs.size(), std::size_t(1));
    QVERIFY(runs[0].ends_with(" Preview"));
  }

  void cancelInTheVerificationStartsNothing() {
    HttpRecorder recorder;
    Fixture f(recorder.Url("/a"), recorder.Url("/b"));
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* cancel = ButtonCaptioned(dialog, u"Cancel "_s)) cancel->click();
    });
    Watcher watcher(f);
    f.Button("submitBtn")->click();
    QVERIFY(verify.Ran());
    // The watcher was looking while the verification was open, so this covers the time of the
    // dialog as well as its end. No reports folder is made either: that belongs to a run that has
    // started.
    QVERIFY(!watcher.Saw([](const Seen& s) { return s.running; }));
    QVERIFY(recorder.Requests().empty());
    QVERIFY(!std::filesystem::exists(f.dir.path() / "reports" / "My App"));
    QVERIFY(f.prompter.log.empty());
    QCOMPARE(f.Cell(0, 2), u"New"_s);
  }

  void missingMailSettingsOpenTheSettingsDialog() {
    HttpRecorder recorder;
    // Leaves out the SMTP line that kMailSettings has, which is enough to have the run refused and
    // the settings form opened in place of the verification.
    Fixture f(recorder.Url("/a"), recorder.Url("/b"), "EMAIL=me@test\r\nNAME=Me\r\n");
    QString opened;
    testing::WhenModal settings([&](QWidget* dialog) {
      if (dialog) opened = dialog->objectName();
      // Left open: the helper cancels it.
    });
    f.Button("submitBtn")->click();
    QCOMPARE(opened, u"TSettingsForm"_s);
    QVERIFY(recorder.Requests().empty());
    QVERIFY(f.Lines("log").isEmpty());
    QVERIFY(f.Button("submitBtn")->isEnabled());
  }

  void aRowWithoutItsCategoryShowsTheSitesTab() {
    HttpRecorder recorder;
    // Replaces Beta's .ini by one that uses category 1 and supplies a category file to choose
    // from, but nothing chooses one for the row. Alpha is complete, so the refusal has to single
    // out row 1.
    Fixture f(recorder.Url("/a"), recorder.Url("/b"), kMailSettings,
              {{"sites/Beta.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nUSE_CAT1=1\r\n"},
               {"cat/Beta Cat1.cat", "1\">Games\r\n"}});
    f.Button("submitBtn")->click();
    auto* tabs = f.Find<QTabWidget>("PageControl1");
    QCOMPARE(tabs->currentIndex(), kSitesTab);
    QCOMPARE(f.Find<QTableView>("SiteGrid")->currentIndex().row(), 1);
    QCOMPARE(f.Cell(1, 3), u"NOT SET!"_s);
    QCOMPARE(f.prompter.log,
             (Lines{"beep",
                    "error: You have a site set to post against that needs a category set. "
                    "Please set before posting!\nBeta: the Primary Category (category 1) is "
                    "not set."}));
    QVERIFY(recorder.Requests().empty());
  }

  // A filter that hides the row the run points to gives way, so the row shows.
  void theRowARunPointsToShowsThroughAFilter() {
    HttpRecorder recorder;
    Fixture f(recorder.Url("/a"), recorder.Url("/b"), kMailSettings,
              {{"sites/Beta.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nUSE_CAT1=1\r\n"},
               {"cat/Beta Cat1.cat", "1\">Games\r\n"}});
    auto* filter = f.Find<QLineEdit>("SiteFilterEdit");
    // The lower-case text still matches Alpha, and Beta's row is hidden: one row is left, and the
    // refused run must point to the other.
    filter->setText(u"alpha"_s);
    auto* grid = f.Find<QTableView>("SiteGrid");
    QCOMPARE(grid->model()->rowCount(), 1);
    f.Button("submitBtn")->click();
    QCOMPARE(f.Find<QTabWidget>("PageControl1")->currentIndex(), kSitesTab);
    QCOMPARE(filter->text(), QString());
    QCOMPARE(grid->model()->rowCount(), 2);
    // Row 1 exists only once the filter is cleared, so the run has to empty the filter before it
    // selects the row.
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(f.Cell(1, 0), u"Beta"_s);
  }
};

// Makes the main function with a QApplication, which the widgets need. The .moc file is included
// below because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(SubmitTabTest)
#include "submit_tab_test.moc"
