// The windows that send mail: the Simtel password dialog, the mail window and the
// contribution dialog, against a loopback SMTP sink.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "gui/TContributeFrm.hpp"
#include "gui/TSMTPForm.hpp"
#include "gui/Tsimtellpassfrm.hpp"
#include "net/smtp_sink.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;
using Lines = std::vector<std::string>;

namespace {

const std::string S = "\xB1";

// The home starts with one company, one application and two sites, Simtel set for FTP upload and
// Other for an HTTP post. The argument replaces the default settings whole and does not add to
// them, so a test that passes one key has no SMTP, EMAIL or NAME unless it writes them too. Each
// setting has to end in its own line break.
struct Fixture : testing::GuiFixture {
  explicit Fixture(const std::string& settings = "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n")
      : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                    {"companies/Acme.dat",
                     "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\nCEMAIL=jane@example.com\r\n"},
                    {"data/Applications.dat", "Tool\r\n"},
                    {"data/Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n"},
                    {"sites/Sites.dat", "Simtel\r\nOther\r\n"},
                    {"sites/Simtel.ini", "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\n"},
                    {"sites/Other.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"},
                    {"settings.dat", "[SETTINGS]\r\n" + settings}}) {}

  // One letter for each row, in the order of the list: Other comes first, so "YN" means Other is
  // still marked and Simtel is not.
  [[nodiscard]] std::string Posts() const {
    std::string marks;
    for (const SiteRow& row : ws->SiteList().Rows()) marks += row.P ? 'Y' : 'N';
    return marks;
  }
};

// Looks through the whole tree below the parent. A missing control ends the program through
// qFatal, so callers use the result without a null check.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

}  // namespace

class MailWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The handler has to be in place before the click on submitBtn, because the dialog opens during
  // the run that this click starts. The values it collects are compared after the run has ended
  // and Ran() has confirmed the handler was called.
  void aRunToSimtelWithoutPasswordShowsTheDialogAndItsCloseBoxLeavesSimtelOut() {
    Fixture f;
    QVERIFY(f.ws->Profiles().SelectApplicationNamed("Tool"));
    QCOMPARE(f.Posts(), std::string("YY"));
    QString title;
    int closedHeight = 0, openHeight = 0;
    bool win95AfterDos = false;
    testing::WhenModal answer([&](QWidget* modal) {
      auto* dialog = qobject_cast<gui::Tsimtellpassfrm*>(modal);
      if (!dialog) return;
      title = dialog->windowTitle();
      closedHeight = dialog->height();
      // Ticking okbox unfolds the dialog, so the height is taken once before and once after the
      // click.
      Child<QCheckBox>(dialog, "okbox")->click();
      openHeight = dialog->height();
      // One click on msdos has to leave win95 ticked and msdos clear; both boxes are read, since
      // either alone would not show the swap.
      Child<QCheckBox>(dialog, "msdos")->click();
      win95AfterDos = Child<QCheckBox>(dialog, "win95")->isChecked() &&
                      !Child<QCheckBox>(dialog, "msdos")->isChecked();
      dialog->close();  // the close box, no password typed
    });
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    f.Find<QPushButton>("submitBtn")->click();
    QVERIFY(f.RunEnded());
    QVERIFY(answer.Ran());
    QCOMPARE(title, u"Simtel Password - PLEASE READ!"_s);
    // The dialog's heights, or more when its captions need the room.
    QVERIFY2(closedHeight >= 415, qPrintable(QString::number(closedHeight)));
    // The second condition matters with large fonts: a closed dialog already 531 high would pass
    // the first one without having grown.
    QVERIFY2(openHeight >= 531 && openHeight > closedHeight,
             qPrintable(QString::number(openHeight)));
    QVERIFY(win95AfterDos);
    // Simtel ("Simtel" sorts after "Other") is no longer marked to post.
    QCOMPARE(f.Posts(), std::string("YN"));
  }

  // Here the dialog is built directly, with a real SMTP client, and shown without exec(), so the
  // test itself can fill the fields and click. The send is over when the click on Button1 returns:
  // result, log and received mail are checked straight after it.
  void theRequestIsSentFromTheDialog() {
    testing::TempDir sinkDir;
    testing::SmtpSink sink(sinkDir.path());
    // The sink comes before the fixture because its address is part of the settings the fixture
    // writes.
    Fixture f("SMTP=" + sink.Address() + "\r\nEMAIL=me@test\r\nNAME=Me\r\n");
    QVERIFY(f.ws->Profiles().SelectApplicationNamed("Tool"));
    CurlSmtpClient client;
    gui::Tsimtellpassfrm dialog(f.ws->SimtelRequests(), f.ws->Prompts(), client, f.window.get());
    dialog.show();
    QCOMPARE(Child<QLineEdit>(&dialog, "Edit3")->text(), QString::fromStdString(sink.Address()));
    Child<QLineEdit>(&dialog, "Edit5")->setText(u"Tool"_s);
    Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(u"A tool."_s);
    Child<QCheckBox>(&dialog, "authorcheck")->click();
    Child<QPushButton>(&dialog, "Button1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.prompter.log, (Lines{"info: Message sent successfully to server"}));
    const auto messages = sink.Messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // The line breaks on both sides make this match a whole header line, put together from EMAIL
    // and NAME.
    QVERIFY(messages[0].data.find("\r\nFrom: me@test(Me)\r\n") != std::string::npos);
    // A request that was sent takes Simtel out of the posting just as the closed dialog does.
    QCOMPARE(f.Posts(), std::string("YN"));
  }

  void theMailWindowRefusesToCloseDuringASendAndCancels() {
    testing::TempDir sinkDir;
    testing::SmtpSink sink(sinkDir.path(), {"--delay-data", "20"});
    Fixture f("SMTP=" + sink.Address() + "\r\nEMAIL=me@test\r\nNAME=Me\r\n");
    f.Find<QAction>("Mnu_TestMail")->trigger();
    auto* form = f.window->findChild<gui::TSMTPForm*>();
    QVERIFY(form);
    QCOMPARE(Child<QLineEdit>(form, "ToEdit")->text(), u"me@test"_s);
    bool closed = true, panelDisabled = false;
    // Set up before the send, because trigger() returns when the transfer is over; the timer fires
    // while it is still waiting for the slow sink. The close is tried before the cancel, as it is
    // refused just while a transfer runs. The starting values, closed true and panelDisabled
    // false, make the test fail if the timer never fires.
    QTimer::singleShot(300, form, [&] {
      panelDisabled = !Child<QWidget>(form, "SendInfoPanel")->isEnabled();
      closed = form->close();
      Child<QAction>(form, "CancelButton")->trigger();
    });
    Child<QAction>(form, "SendButton")->trigger();
    QVERIFY(panelDisabled);
    QVERIFY(!closed);
    // One entry in all: the refused close reports an error and the cancel adds no message of its
    // own.
    QCOMPARE(f.prompter.log, (Lines{"error: Transfer in Progress.  Click Cancel button first."}));
    QCOMPARE(form->statusBar()->currentMessage(), u"Connection closed"_s);
    QVERIFY(Child<QWidget>(form, "SendInfoPanel")->isEnabled());
    QVERIFY(sink.Messages().empty());
    // Closed by the user: the session's settings are kept.
    QVERIFY(form->close());
    // Read after the close, which is what writes the mail window's settings to the data home.
    const std::string ini = testing::ReadBytes(f.dir.path() / "tavrisk.ini");
    QVERIFY(ini.find("Server=" + sink.Address()) != std::string::npos);
    QVERIFY(ini.find("CharSet=0") != std::string::npos);
  }

  // The button's visibility carries the rule: hidden at first, shown once a new site is added, and
  // hidden again after the submission is sent.
  void aNewSiteCanBeContributedOnce() {
    testing::TempDir sinkDir;
    testing::SmtpSink sink(sinkDir.path());
    Fixture f("MakerMailServer=" + sink.Address() + "\r\n");
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    auto* contribute = f.Find<QPushButton>("ContributeBtn");
    QVERIFY(contribute->isHidden());
    // The name is queued first, since the click on the next line asks for it at once.
    f.prompter.names.push_back(std::string("Mine"));
    f.Find<QPushButton>("EB_AddNewSiteBtn")->click();
    QVERIFY(!contribute->isHidden());

    QString title;
    testing::WhenModal answer([&](QWidget* modal) {
      auto* dialog = qobject_cast<gui::TContributeFrm*>(modal);
      if (!dialog) return;
      title = dialog->windowTitle();
      Child<QPushButton>(dialog, "SubmitBtn")->click();
    });
    // Drops what adding the site logged, so that the exact comparison below covers the submission
    // alone.
    f.prompter.log.clear();
    contribute->click();
    QVERIFY(answer.Ran());
    QCOMPARE(title, u"Contribute Engine to Halvenor:"_s);
    QCOMPARE(f.prompter.log, (Lines{"beep", "info: Submission Sent. Thank You!"}));
    QVERIFY(contribute->isHidden());
    const auto messages = sink.Messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QVERIFY(messages[0].data.find("Subject: New Site Submission for: Mine") != std::string::npos);
  }
};

QTEST_MAIN(MailWindowsTest)
#include "mail_windows_test.moc"
