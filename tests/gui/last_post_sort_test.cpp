// The site grid's Last Post column sorts by date, read back in the order the clock writes
// dates, with the rows never posted to first.

#include <QAction>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "common/clock.hpp"
#include "gui/post_date.hpp"
#include "gui/site_grid_model.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {
constexpr int kSitesTab = 1;

// Six sites whose saved Last Post texts sort differently as text and as dates.
std::vector<testing::HomeFile> SixDatedSites() {
  const std::string sep = "\xB1";
  const auto line = [&](const char* site, const char* lastPost) {
    return std::string(site) + sep + "Update" + sep + "N/A" + sep + "N/A" + sep + lastPost + sep +
           "Y\r\n";
  };
  return {
      {"companies/companies.dat", "Acme\r\n"},
      {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
      {"data/Applications.dat", "Tool\r\n"},
      {"data/Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nSTATUS=Shareware\r\n"},
      {"sites/Sites.dat", "Alpha\r\nBeta\r\nGamma\r\nDelta\r\nEpsilon\r\nZeta\r\n"},
      {"sites/Alpha.ini", "[SETTINGS]\r\n"},
      {"sites/Beta.ini", "[SETTINGS]\r\n"},
      {"sites/Gamma.ini", "[SETTINGS]\r\n"},
      {"sites/Delta.ini", "[SETTINGS]\r\n"},
      {"sites/Epsilon.ini", "[SETTINGS]\r\n"},
      {"sites/Zeta.ini", "[SETTINGS]\r\n"},
      {"data/Tool_SITES.dat", line("Alpha", "10/1/99") + line("Beta", "2/12/98") +
                                  line("Gamma", "7/3/99") + line("Delta", "Unknown") +
                                  line("Epsilon", "") + line("Zeta", "25/2/1999")},
  };
}
}  // namespace

class LastPostSortTest : public QObject {
  Q_OBJECT

 private:
  static QStringList Column(QTableView* grid, int column) {
    QStringList cells;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
      cells << grid->model()->index(row, column).data().toString();
    return cells;
  }

 private slots:
  // The clock's "d/M/yy" says 10/1/99 is the 10th of January: text order and date order
  // differ; "Unknown" and an empty field come first (among them, as text).
  void lastPostSortsByDate() {
    testing::GuiFixture f(SixDatedSites());
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(kSitesTab);
    auto* grid = f.Find<QTableView>("SiteGrid");

    grid->sortByColumn(gui::kLastPostColumn, Qt::AscendingOrder);
    QCOMPARE(Column(grid, 0),
             (QStringList{u"Epsilon"_s, u"Delta"_s, u"Beta"_s, u"Alpha"_s, u"Zeta"_s, u"Gamma"_s}));
    QCOMPARE(Column(grid, gui::kLastPostColumn),
             (QStringList{QString(), u"Unknown"_s, u"2/12/98"_s, u"10/1/99"_s, u"25/2/1999"_s,
                          u"7/3/99"_s}));

    grid->sortByColumn(gui::kLastPostColumn, Qt::DescendingOrder);
    QCOMPARE(Column(grid, 0),
             (QStringList{u"Gamma"_s, u"Zeta"_s, u"Alpha"_s, u"Beta"_s, u"Delta"_s, u"Epsilon"_s}));

    // From the grid's menu Beta's date goes ("Unknown") and comes back as today, the 7th of
    // March 1999: the sorted grid follows each change.
    grid->sortByColumn(gui::kLastPostColumn, Qt::AscendingOrder);
    grid->setCurrentIndex(grid->model()->index(2, 0));
    const auto selected = [&f] {
      return f.ws->SiteList().Rows()[static_cast<std::size_t>(f.ws->SiteList().SelectedRow())].Site;
    };
    QCOMPARE(selected(), std::string("Beta"));
    f.Find<QAction>("SG_PopUp_ChangePostDate")->trigger();
    QStringList order = Column(grid, 0);
    QVERIFY(order.indexOf(u"Beta"_s) < 3);
    QCOMPARE(order.mid(3), (QStringList{u"Alpha"_s, u"Zeta"_s, u"Gamma"_s}));

    grid->setCurrentIndex(grid->model()->index(static_cast<int>(order.indexOf(u"Beta"_s)), 0));
    QCOMPARE(selected(), std::string("Beta"));
    f.Find<QAction>("SG_PopUp_ChangePostDate")->trigger();
    order = Column(grid, 0);
    QCOMPARE(order.mid(0, 4), (QStringList{u"Epsilon"_s, u"Delta"_s, u"Alpha"_s, u"Zeta"_s}));
    QCOMPARE(QSet<QString>(order.begin() + 4, order.end()), (QSet<QString>{u"Beta"_s, u"Gamma"_s}));
    QCOMPARE(Column(grid, gui::kLastPostColumn).mid(4), (QStringList{u"7/3/99"_s, u"7/3/99"_s}));
  }

  // The cell shows the stored text; its tooltip, the day in the user's long date form.
  void aDatesTooltipFollowsTheLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    testing::GuiFixture f(SixDatedSites());
    auto* grid = f.Find<QTableView>("SiteGrid");
    const int gammaRow = static_cast<int>(Column(grid, 0).indexOf(u"Gamma"_s));
    const int deltaRow = static_cast<int>(Column(grid, 0).indexOf(u"Delta"_s));
    const QModelIndex gamma = grid->model()->index(gammaRow, gui::kLastPostColumn);
    QCOMPARE(gamma.data().toString(), u"7/3/99"_s);
    QCOMPARE(gamma.data(Qt::ToolTipRole).toString(), u"Sonntag, 7. März 1999"_s);
    QVERIFY(!grid->model()->index(deltaRow, gui::kLastPostColumn).data(Qt::ToolTipRole).isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(gamma.data(Qt::ToolTipRole).toString(), u"Sunday, March 7, 1999"_s);
    QLocale::setDefault(QLocale::system());
  }

  void datesAreReadInTheClocksOrder_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    const QDate march7(1999, 3, 7);
    QTest::newRow("d/M/yy") << u"d/M/yy"_s << u"7/3/99"_s << march7;
    QTest::newRow("M/d/yyyy") << u"M/d/yyyy"_s << u"3/7/1999"_s << march7;
    QTest::newRow("MM/dd/yy") << u"MM/dd/yy"_s << u"03/07/99"_s << march7;
    QTest::newRow("dd.MM.yyyy") << u"dd.MM.yyyy"_s << u"07.03.1999"_s << march7;
    QTest::newRow("yyyy-MM-dd") << u"yyyy-MM-dd"_s << u"1999-03-07"_s << march7;
    // Written under another year form: the order still holds.
    QTest::newRow("four digits in a two-digit form") << u"d/M/yy"_s << u"7/3/1999"_s << march7;
    // Two digits: the latest such year no more than twenty years after the clock's (2026).
    QTest::newRow("two digits, near") << u"d/M/yy"_s << u"1/1/46"_s << QDate(2046, 1, 1);
    QTest::newRow("two digits, past") << u"d/M/yy"_s << u"1/1/47"_s << QDate(1947, 1, 1);
    QTest::newRow("no such day") << u"d/M/yy"_s << u"30/2/99"_s << QDate();
    QTest::newRow("month 13") << u"d/M/yy"_s << u"1/13/99"_s << QDate();
    QTest::newRow("Unknown") << u"d/M/yy"_s << u"Unknown"_s << QDate();
    QTest::newRow("empty") << u"d/M/yy"_s << QString() << QDate();
    QTest::newRow("four numbers") << u"d/M/yy"_s << u"1/2/3/4"_s << QDate();
    QTest::newRow("two numbers") << u"d/M/yy"_s << u"7/3"_s << QDate();
  }

  void datesAreReadInTheClocksOrder() {
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const FixedClock clock(DateTime{2026, 12, 15, 3, 0, 0, 0}, picture.toStdString());
    QCOMPARE(gui::PostDateReader(clock).Read(text.toStdString()), date);
  }
};

QTEST_MAIN(LastPostSortTest)
#include "last_post_sort_test.moc"
