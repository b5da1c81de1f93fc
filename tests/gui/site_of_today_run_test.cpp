// A desktop run to a site of today (tests/support/today_site.py): the log-in with the account
// set on the Site Builder's store, the form page's picture shown in the run's dialog and its
// text typed there, the multipart post and its redirect; the picture's dialog taken back when
// the user skips the site.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <mutex>

#include "common/sodium_password_vault.hpp"
#include "gui/qt_picture_question.hpp"
#include "net/peer_process.hpp"
#include "support/gui_fixture.hpp"
#include "support/picture_text.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

using testing::TextOfPicture;

constexpr int kSubmitTab = 2;

// What the data home's fixture needs made first: the site and the password store.
struct SiteAndKeys {
  testing::PeerProcess site{"today_site.py", {}, "test site"};
  testing::TempDir keys;
  SodiumPasswordVault vault{keys.path() / "Tavrisk.key"};
};

std::vector<testing::HomeFile> Home(const std::string& base, const std::filesystem::path& shot) {
  return {
      {"companies/companies.dat", "Acme\r\n"},
      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
      {"data/Applications.dat", "My App\r\n"},
      {"data/My App.dat",
       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=myapp\r\nPLATFORM=Windows 95/98\r\n"
       "DSTATUS=Author\r\nSTATUS=Shareware\r\nSCREENPATH=" +
           shot.string() + "\r\nPATH=" + shot.string() + "\r\n"},
      {"settings.dat",
       "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"},
      {"sites/Sites.dat", "Alpha\r\n"},
      {"sites/Alpha.ini",
       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_POST_TYPE=3\r\n"
       "HTTP_NEW_SCRIPT_URL=" +
           base + "/submit-program\r\nHTTP_LOGIN_URL=" + base + "/login\r\nHTTP_FORM_URL=" + base +
           "/submit-form\r\nHTTP_CAPTCHA_IMAGE=captcha\r\n"
           "HTTP_FOLLOW_REDIRECTS=1\r\nHTTP_OK_TEXT=thank you\r\n"},
      {"sites/Alpha HTTP_NEW.scp",
       "token=%FORM:token%\r\ntitle=%APPNAME%\r\nscreenshot=@SCREENSHOT\r\ncaptcha=%CAPTCHA%\r\n"},
      {"sites/Alpha HTTP_LOGIN.scp",
       "csrf=%FORM:csrf%&user=%SITEUSER%&password=%SITEPASSWORD%\r\n"},
  };
}

struct Fixture : SiteAndKeys, testing::GuiFixture {
  std::mutex mutex;
  std::string pictureText;  // what the picture shown reads

  explicit Fixture(const std::filesystem::path& shot)
      : GuiFixture(Home("http://" + site.Address(), shot), &vault) {
    ws->Config().Accounts().Set("Alpha", "publisher", "pa ss+w=rd&%/");
    // The run's question goes to the desktop's own dialog, as the window's prompter sends it.
    prompter.readPicture = [this](const PictureQuestion& question) {
      {
        const std::lock_guard lock(mutex);
        pictureText = TextOfPicture(question.image);
      }
      return gui::AskForPictureText(window.get(), question);
    };
    Find<QTabWidget>("PageControl1")->setCurrentIndex(kSubmitTab);
  }

  // Answers the picture's dialog once it is up: typed text and OK, or Skip.
  void AnswerThePicture(bool skip) {
    auto* timer = new QTimer(window.get());
    QObject::connect(timer, &QTimer::timeout, [this, timer, skip] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || dialog->objectName() != u"PictureQuestion"_s || !dialog->isVisible())
          continue;
        timer->stop();
        std::string text;
        {
          const std::lock_guard lock(mutex);
          text = pictureText;
        }
        QTest::keyClicks(dialog->findChild<QLineEdit*>(u"PictureTextEdit"_s),
                         QString::fromStdString(text));
        dialog->findChild<QPushButton*>(skip ? u"PictureSkipBtn"_s : u"PictureOkBtn"_s)->click();
        return;
      }
    });
    timer->start(20);
  }

  RunResult Submit() {
    testing::WhenModal verify([](QWidget* dialog) {
      for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == u"Start Submission"_s) button->click();
    });
    Find<QPushButton>("submitBtn")->click();
    if (!RunEnded()) qFatal("the run did not end");
    return ws->Run().LastResult();
  }
};

}  // namespace

class SiteOfTodayRunTest : public QObject {
  Q_OBJECT

 private slots:
  void thePictureIsReadInTheRunsDialog() {
    const RowOutcome row = RunAnswering(false);
    QVERIFY2(row.result == RowResult::Posted, row.reason.c_str());
  }

  void SkipInThePicturesDialogSkipsTheSite() {
    const RowOutcome row = RunAnswering(true);
    QCOMPARE(int(row.result), int(RowResult::Skipped));
    QCOMPARE(row.reason, std::string("HTTP: skipped by the user"));
  }

 private:
  // A run whose picture is answered in its dialog: its text and OK, or Skip.
  static RowOutcome RunAnswering(bool skip) {
    testing::TempDir files;
    testing::WriteBytes(files.path() / "shot.png", "\x89PNG pic");
    Fixture f(files.path() / "shot.png");
    f.AnswerThePicture(skip);
    const RunResult result = f.Submit();
    if (result.rows.size() != 1) qFatal("one row expected");
    if (f.pictureText.empty()) qFatal("no picture was asked about");
    return result.rows[0];
  }
};

QTEST_MAIN(SiteOfTodayRunTest)
#include "site_of_today_run_test.moc"
