/*
 * Runs the main window's data file update and its BHS ID button against a loopback HTTP server
 * that returns a fixed body. The server is started first, because its address goes into the
 * settings of the home the window is opened on. A handler that works the dialog is set up before
 * the button or menu entry that opens it. Afterwards the files on disk, the lists in memory and
 * the prompter's log are checked against each other.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "common/zip_file.hpp"
#include "net/http_recorder.hpp"
#include "support/gui_fixture.hpp"
#include "support/zip_writer.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

class PartnersTest : public QObject {
  Q_OBJECT

 private:
  // A home whose settings point the partner addresses at the loopback server.
  struct Fixture : testing::GuiFixture {
    // With no id given, the company file still has its BHSID line, but empty. The catalogue starts
    // with the single site Old, so a test can tell an installed catalogue from an untouched one.
    Fixture(const std::string& settings, const std::string& bhsId = {})
        : GuiFixture({{"settings.dat", "[SETTINGS]\r\n" + settings},
                      {"sites/sites.dat", "Old\r\n"},
                      {"companies/companies.dat", "Acme Software\r\n"},
                      {"companies/Acme Software.dat",
                       "[COMPANY]\r\nCONAME=Acme Software\r\nBHSID=" + bhsId + "\r\n"},
                      {"data/Applications.dat", "Tool\r\n"},
                      {"data/Tool.dat", "[COMPANY]\r\nCONAME=Acme Software\r\n"}}) {}
  };

  template <typename T>
  static T* In(QWidget* dialog, const char* name) {
    // Gives null for a missing dialog or control and does not stop the test, so a handler can tell
    // by its first control whether this is the dialog it waits for.
    return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }

 private slots:
  // The downloaded list replaces the old one and is not merged with it: Old is gone from the file
  // and from memory, and Acme is counted as one site, one new.
  void updateDataFilesInstallsAndReloadsTheCatalogueInPlace() {
    const testing::TempDir served;
    testing::WriteBytes(served.path() / "Sites.dat", "Acme\r\n");
    CreateZipWithFile(served.path() / "tvsites.zip", served.path() / "Sites.dat");
    const testing::HttpRecorder maker({"--body-file", (served.path() / "tvsites.zip").string()});
    Fixture f("UpdateArchiveUrl=" + maker.Url("/engines/tvsites.zip") + "\r\n");
    QString dialogName;
    QString address;
    const testing::WhenModal click([&](QWidget* dialog) {
      if (dialog) dialogName = dialog->objectName();
      if (auto* from = In<QLabel>(dialog, "UrlLabel")) address = from->text();
      if (auto* start = In<QPushButton>(dialog, "Button1")) start->click();
    });
    f.Find<QAction>("Mnu_UpdateDataFiles")->trigger();
    QCOMPARE(dialogName, u"Tgeteng"_s);
    QVERIFY2(address.contains(QString::fromStdString(maker.Url("/engines/tvsites.zip"))),
             qPrintable(address));
    QCOMPARE(testing::ReadBytes(f.dir.path() / "sites/sites.dat"), std::string("Acme\r\n"));
    QCOMPARE(f.prompter.log,
             (std::vector<std::string>{"info: Data File Update Complete: 1 site, 1 new"}));
    // No restart: the program goes on with the new catalogue.
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.ws->Builder().Sites(), std::vector<std::string>{"Acme"});
  }

  // Cancel while the files are being installed: the dialog goes and nothing was changed.
  void cancelDuringTheInstallChangesNothing() {
    const testing::TempDir served;
    std::vector<testing::ZipMember> members{{"Sites.dat", "Acme\r\n"}};
    // Thousands of small files make the copying last long enough for a timer to see it under way.
    for (int i = 0; i < 4000; ++i)
      members.push_back({"Site " + std::to_string(i) + ".scp", "script"});
    testing::WriteZip(served.path() / "tvsites.zip", members);
    const testing::HttpRecorder maker({"--body-file", (served.path() / "tvsites.zip").string()});
    Fixture f("UpdateArchiveUrl=" + maker.Url("/engines/tvsites.zip") + "\r\n");
    QString cancelledAt;
    QTimer watch;
    const testing::WhenModal click([&](QWidget* dialog) {
      auto* cancel = In<QPushButton>(dialog, "CancelBtn");
      auto* status = In<QLabel>(dialog, "Label4");
      if (!cancel || !status) return;
      // The two pointers are copied because they are locals of the handler, while cancelledAt
      // belongs to the test and outlives it.
      QObject::connect(&watch, &QTimer::timeout, [&, cancel, status] {
        // The timer goes on ticking after the cancel. The first condition then returns before
        // status is touched, which matters once the dialog is gone.
        if (!cancelledAt.isEmpty() || !status->text().startsWith(u"Copying "_s)) return;
        cancelledAt = status->text();
        cancel->click();
      });
      // Started before the click, since the copying may begin and end while that click is still
      // being handled.
      watch.start(1);
      In<QPushButton>(dialog, "Button1")->click();
    });
    f.Find<QAction>("Mnu_UpdateDataFiles")->trigger();
    QVERIFY2(cancelledAt.startsWith(u"Copying "_s), qPrintable(cancelledAt));
    QCOMPARE(testing::ReadBytes(f.dir.path() / "sites/sites.dat"), std::string("Old\r\n"));
    // The first script of the archive is looked for as well: copying had begun, yet no file of it
    // may be left in the home.
    QVERIFY(!std::filesystem::exists(f.dir.path() / "sites/Site 0.scp"));
    QVERIFY(f.prompter.log.empty());
    QCOMPARE(f.ws->Builder().Sites(), std::vector<std::string>{"Old"});
  }

  void bhsButtonShowsAnIdOnceSet() {
    Fixture f("", "12");
    f.Find<QPushButton>("BHSIDBtn")->click();
    QCOMPARE(f.prompter.log, (std::vector<std::string>{"beep", "info: Your BHS ID# is: 12"}));
  }

  // The server offers two entries, and the one with value 0, "Select one", must not be listed, so
  // one account remains. Taking it asks a question, answered by the queued Yes, and puts the id
  // into the company as an unsaved change.
  void bhsBrowseAndUseSelected() {
    const testing::HttpRecorder bhs(
        {"--body", "<option value=\"12\">Acme Software\r\n<option value=\"0\">Select one\r\n"});
    Fixture f("BhsServer=" + bhs.Address() + "\r\n");
    f.prompter.answers = {Answer::Yes};
    // Starts at -1, so that a handler that never reached the list is not mistaken for an empty
    // list.
    int listed = -1;
    const testing::WhenModal use([&](QWidget* dialog) {
      auto* browse = In<QPushButton>(dialog, "BrowseBtn");
      if (!browse) return;
      browse->click();
      listed = In<QTreeWidget>(dialog, "AccountList")->topLevelItemCount();
      In<QPushButton>(dialog, "UseSelectedBtn")->click();
    });
    f.Find<QPushButton>("BHSIDBtn")->click();
    QCOMPARE(listed, 1);
    QCOMPARE(f.ws->Company().BHSID, std::string("12"));
    QVERIFY(f.ws->Flags().CompanyChanged);
    QCOMPARE(f.prompter.log.back(), std::string("info: Your BHS ID# is: 12"));
  }
};

QTEST_MAIN(PartnersTest)
#include "partners_test.moc"
