#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "support/gui_fixture.hpp"

using namespace tavrisk;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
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
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("App Info"));
    QCOMPARE(pages->tabText(pages->currentIndex()), QString("Company Information"));
    QCOMPARE(f.Find<QLineEdit>("conname")->text(), QString("Jane"));
    QVERIFY(f.window->close());
    QVERIFY(f.prompter.log.empty());
  }

  void typingRaisesTheChangeFlagsAndTheCloseAsks() {
    Fixture f;
    QVERIFY(!f.ws->Flags().CompanyChanged);
    QTest::keyClicks(f.Find<QLineEdit>("conname"), "t");
    QVERIFY(f.ws->Flags().CompanyChanged);
    QCOMPARE(f.ws->Profiles().Company().CONTACT, std::string("Janet"));
    QVERIFY(!f.ws->Flags().AppChanged);
    QTest::keyClicks(f.Find<QLineEdit>("version"), "2");
    QVERIFY(f.ws->Flags().AppChanged);
    // An older platform text is brought up to date by the change.
    QCOMPARE(f.Find<QComboBox>("platforms")->currentText(), QString("Windows 95/98"));

    f.prompter.answers = {Answer::Cancel};
    QVERIFY(!f.window->close());
    QCOMPARE(f.prompter.log.back(),
             std::string("ask3: Would you like to save Changed Company Info?"));
  }

  void keyFiltersDropWhatTheFieldsRefuse() {
    Fixture f;
    auto* size = f.Find<QLineEdit>("bytesize32");
    QTest::keyClicks(size, "12a3");
    QCOMPARE(size->text(), QString("123"));
    auto* price = f.Find<QLineEdit>("price");
    QTest::keyClicks(price, "$9.95");
    QCOMPARE(price->text(), QString("9.95"));
    auto* page = f.Find<QLineEdit>("pubpage");
    QTest::keyClicks(page, "www.acme .com");
    QCOMPARE(page->text(), QString("www.acme.com"));
  }

  void leavingTheDateFieldsShowsTheLabel() {
    Fixture f;
    f.window->findChild<QTabWidget*>("AppInfoPages")->setCurrentIndex(0);
    auto* day = f.Find<QLineEdit>("day");
    auto* month = f.Find<QLineEdit>("month");
    auto* year = f.Find<QLineEdit>("year");
    QTest::keyClicks(day, "7");
    QTest::keyClicks(month, "3");
    QTest::keyClicks(year, "99");
    emit year->editingFinished();
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), QString("7-Mar-1999"));
    day->clear();
    emit day->textEdited(QString());
    emit day->editingFinished();
    QCOMPARE(f.Find<QLabel>("ldatel")->text(), QString("Mar-1999"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
