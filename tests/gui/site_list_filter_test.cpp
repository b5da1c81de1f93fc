// The Sites tab with a long list: the filter, sorting by a column and one change for the
// selected rows.

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <cstdio>
#include <map>

#include "history/run_history.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSites = 2000;
constexpr int kSitesTab = 1;

QString Name(int i) {
  return u"Site %1"_s.arg(i, 4, 10, QChar(u'0'));
}
// A shareware application for Windows 95/98. Every tenth site takes only free programs, so
// its row is not marked to post. Every site has a primary category still to choose; every
// 25th has no category list, the one after it a list without "Utilities".
bool FreeOnly(int i) {
  return i % 10 == 0;
}
bool HasNoList(int i) {
  return i % 25 == 0;
}
bool LacksUtilities(int i) {
  return i % 25 == 1;
}
bool TakesUtilities(int i) {
  return !HasNoList(i) && !LacksUtilities(i);
}

// Writes the data home: the same for every test, which starts from the list's defaults.
void WriteTwoThousandSites(const std::filesystem::path& home) {
  const auto write = [&](const std::string& path, const std::string& bytes) {
    testing::WriteBytes(home / path, bytes);
  };
  write("companies/companies.dat", "Acme\r\n");
  write("companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
  write("data/Applications.dat", "Tool\r\n");
  write("data/Tool.dat",
        "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 95/98\r\nSTATUS=Shareware\r\n");
  std::string catalogue;
  for (int i = 0; i < kSites; ++i) {
    const std::string name = Name(i).toStdString();
    catalogue += name + "\r\n";
    write("sites/" + name + ".ini",
          std::string("[SETTINGS]\r\nUSE_CAT1=1\r\n") + (FreeOnly(i) ? "SITE_TYPE=1\r\n" : ""));
    if (HasNoList(i)) continue;
    write("cat/" + name + " Cat1.cat",
          LacksUtilities(i) ? "14\">Games\r\n" : "14\">Games\r\n12\">Utilities\r\n");
  }
  write("sites/Sites.dat", catalogue);
}

// The saved list's lines by site: Submit, Category1, Category2, Last Post, P.
std::map<QString, QStringList> SavedLines(const std::filesystem::path& file) {
  std::map<QString, QStringList> lines;
  const QString text = QString::fromLatin1(testing::ReadBytes(file));
  for (const QString& line : text.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
    QStringList fields = line.split(QChar(0xB1));
    const QString site = fields.takeFirst();
    lines[site] = fields;
  }
  return lines;
}

}  // namespace

class SiteListFilterTest : public QObject {
  Q_OBJECT

 private:
  // Written once: the start-up flushes the file system, which for 4,000 new files takes a
  // while. Each test starts without a saved list, so the list has its defaults.
  testing::TempDir shared;

  struct Fixture {
    testing::ScriptedPrompter prompter;
    FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
    std::filesystem::path home;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<gui::TMainFrm> window;
    QTableView* grid = nullptr;
    QLineEdit* name = nullptr;

    explicit Fixture(const std::filesystem::path& dataHome) : home(dataHome) {
      std::filesystem::remove(home / "data" / "Tool_SITES.dat");
      ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
      if (!ws->LoadStartupData()) qFatal("start-up failed: %s", ws->StartupProblem().c_str());
      window = std::make_unique<gui::TMainFrm>(*ws);
      window->show();
      Find<QTabWidget>("PageControl1")->setCurrentIndex(kSitesTab);
      grid = Find<QTableView>("SiteGrid");
      name = Find<QLineEdit>("SiteFilterEdit");
      prompter.log.clear();
    }
    template <typename T>
    T* Find(const char* object) const {
      T* found = window->findChild<T*>(QString::fromLatin1(object));
      if (!found) qFatal("no control %s", object);
      return found;
    }
    QString Cell(int row, int column) const {
      return grid->model()->index(row, column).data().toString();
    }
    QStringList Column(int column) const {
      QStringList cells;
      for (int row = 0; row < grid->model()->rowCount(); ++row) cells << Cell(row, column);
      return cells;
    }
    QString Label(const char* label) const { return Find<QLabel>(label)->text(); }
    void Click(int row) {
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(row, 0)).center());
    }
    void ClickHeading(int column) {
      QHeaderView* header = grid->horizontalHeader();
      const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // What Ctrl+A does on the grid.
    void SelectAll() { grid->selectAll(); }
    void Change(const char* action) { Find<QAction>(action)->trigger(); }
    // Sets the primary category of the selected rows, picked in the dialog by its text.
    QStringList SetCategory1(const QString& category) {
      QStringList offered;
      testing::WhenModal pick([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        if (!input) return;
        offered = input->comboBoxItems();
        for (const QString& item : offered)
          if (item.startsWith(category + u" ("_s)) input->setTextValue(item);
        input->accept();
      });
      Change("SelRows_Category1");
      return offered;
    }
    std::map<QString, QStringList> Saved() {
      Find<QPushButton>("AppSiteChangeBtn")->click();
      return SavedLines(home / "data" / "Tool_SITES.dat");
    }
  };

  static QString Rows(int count) { return u"%L1 rows"_s.arg(count); }

 private slots:
  void initTestCase() { WriteTwoThousandSites(shared.path()); }

  // A new list of 2,000 sites, each with its primary category "NOT SET!", set in one go.
  void aNewListGetsItsCategoriesInOneChange() {
    Fixture f(shared.path());
    QCOMPARE(f.grid->model()->rowCount(), kSites);
    f.Find<QCheckBox>("CategoryNotSetChk")->click();
    QCOMPARE(f.grid->model()->rowCount(), kSites);
    QCOMPARE(f.Label("FilterCountLbl"), u"%L1 of %L1 shown"_s.arg(kSites));
    f.SelectAll();
    QCOMPARE(f.grid->selectionModel()->selectedRows().size(), kSites);

    const QStringList offered = f.SetCategory1(u"Utilities"_s);
    // The 1,920 sites with a list offer "Games", 1,840 of them "Utilities".
    QCOMPARE(offered, (QStringList{u"Games (%L1 of %L2 rows)"_s.arg(1920).arg(kSites),
                                   u"Utilities (%L1 of %L2 rows)"_s.arg(1840).arg(kSites)}));
    QCOMPARE(f.Label("SelectedRowsResultLbl"),
             u"Category set on %1; %2 do not take it"_s.arg(Rows(1840), Rows(160)));
    QVERIFY(f.ws->Flags().SiteListChanged);
    QVERIFY(f.prompter.log.empty());

    // What is left under the filter are the rows that could not take it.
    QCOMPARE(f.grid->model()->rowCount(), 160);
    for (const QString& site : f.Column(0)) {
      const int i = site.mid(5).toInt();
      QVERIFY2(!TakesUtilities(i), qPrintable(site));
    }

    const auto saved = f.Saved();
    QCOMPARE(int(saved.size()), kSites);
    for (int i = 0; i < kSites; ++i) {
      const QStringList& line = saved.at(Name(i));
      QCOMPARE(line.at(1), TakesUtilities(i) ? u"Utilities"_s : u"NOT SET!"_s);
      QCOMPARE(line.at(4), FreeOnly(i) ? u"N"_s : u"Y"_s);
    }
  }

  // Under "category not set", a row whose category is picked leaves the grid and the next
  // one is the row to edit.
  void aRowWhoseCategoryIsSetLeavesTheFilter() {
    Fixture f(shared.path());
    f.Find<QCheckBox>("CategoryNotSetChk")->click();
    f.Click(2);
    QCOMPARE(f.ws->SiteList().SelectedRow(), 2);
    auto* cat1 = f.Find<QComboBox>("CatCombo1");
    QCOMPARE(cat1->itemText(1), u"Utilities"_s);
    cat1->setCurrentIndex(1);
    emit cat1->activated(1);
    QCOMPARE(f.ws->SiteList().Rows()[2].Category1, std::string("Utilities"));
    QCOMPARE(f.grid->model()->rowCount(), kSites - 1);
    QCOMPARE(f.Cell(f.grid->currentIndex().row(), 0), Name(f.ws->SiteList().SelectedRow()));
    QVERIFY(f.Find<QWidget>("GroupBox4")->isEnabled());
    QVERIFY(f.ws->Flags().SiteListChanged);
  }

  void theFilterFindsPartsOfNamesAndMarkedRows() {
    Fixture f(shared.path());
    QTest::keyClicks(f.name, u"site 01"_s);
    QStringList expected;
    for (int i = 100; i < 200; ++i) expected << Name(i);
    QCOMPARE(f.Column(0), expected);
    QCOMPARE(f.Label("FilterCountLbl"), u"100 of %L1 shown"_s.arg(kSites));
    QCOMPARE(f.Label("SiteGridCountLbl"), u"2000"_s);  // all the list's rows, as before

    // Marked to post: the free-only sites are not, for a shareware application.
    f.Find<QCheckBox>("OnlyMarkedChk")->click();
    expected.clear();
    for (int i = 100; i < 200; ++i)
      if (!FreeOnly(i)) expected << Name(i);
    QCOMPARE(f.Column(0), expected);

    // Nothing found: no row to edit.
    f.name->setText(u"no such site"_s);
    QCOMPARE(f.grid->model()->rowCount(), 0);
    QVERIFY(!f.Find<QWidget>("GroupBox4")->isEnabled());
    f.name->clear();
    f.Find<QCheckBox>("OnlyMarkedChk")->click();
    QCOMPARE(f.grid->model()->rowCount(), kSites);
    QVERIFY(f.Find<QWidget>("GroupBox4")->isEnabled());
    QCOMPARE(f.Label("FilterCountLbl"), QString());
  }

  // The run history's last results of each site, and the sites that keep failing.
  void theLastResultsShowAndTheFailingSitesFilterOut() {
    const std::filesystem::path file = shared.path() / RunHistory::kFileName;
    {
      RunHistory history(file, RunHistory::Access::Write);
      // Oldest first: for each run, Site 0001's and Site 0002's results.
      const struct {
        const char* application;
        bool preview;
        const char* first;
        const char* second;
      } runs[] = {{"Tool", false, "posted", "failed"},
                  {"Tool", false, "failed", "failed"},
                  {"Tool", true, "posted", "posted"},
                  {"Tool", false, "failed", "failed"},
                  {"Other", false, "failed", "posted"}};
      int day = 1;
      for (const auto& run : runs) {
        HistoryRun kept{.application = run.application, .preview = run.preview};
        kept.started = "2026-01-0" + std::to_string(day++) + " 10:00:00";
        const std::int64_t id = history.BeginRun(kept);
        std::vector<HistoryRow> rows(2);
        for (int i = 0; i < 2; ++i) {
          rows[i].position = i + 1;
          rows[i].site = Name(i + 1).toStdString();
          rows[i].result = i == 0 ? run.first : run.second;
          if (rows[i].result == "failed") rows[i].reason = "HTTP site.test: refused";
        }
        history.AddRows(id, rows);
        history.EndRun(id, "completed", kept.started);
      }
      // Check Listings found Tool on Site 0001 twice, then no more; Other elsewhere.
      history.AddListingChecks(
          {{Name(1).toStdString(), "Tool", "2026-01-02 09:00:00", "listed"},
           {Name(1).toStdString(), "Tool", "2026-01-03 09:00:00", "listed"},
           {Name(1).toStdString(), "Tool", "2026-01-04 09:00:00", "not listed"},
           {Name(2).toStdString(), "Other", "2026-01-04 09:00:00", "listed"}});
    }
    Fixture f(shared.path());
    std::filesystem::remove(file);
    QCOMPARE(f.grid->model()->headerData(11, Qt::Horizontal).toString(), u"Last result"_s);
    const auto cell = [&](int row, int role) {
      return f.grid->model()->index(row, 11).data(role).toString();
    };
    QCOMPARE(cell(1, Qt::DisplayRole), u"failed: HTTP site.test: refused (2026-01-05)"_s);
    QCOMPARE(cell(2, Qt::DisplayRole), u"posted (2026-01-05)"_s);
    QCOMPARE(cell(3, Qt::DisplayRole), QString());  // never reached
    // When Tool was last seen listed; another application's listing is not Tool's.
    QCOMPARE(f.grid->model()->headerData(12, Qt::Horizontal).toString(), u"Listed"_s);
    QCOMPARE(f.grid->model()->index(1, 12).data().toString(), u"2026-01-03"_s);
    QCOMPARE(f.grid->model()->index(2, 12).data().toString(), QString());
    // The last results, newest first, without the preview.
    QCOMPARE(cell(1, Qt::ToolTipRole).split(u'\n'),
             (QStringList{u"Other: failed: HTTP site.test: refused (2026-01-05)"_s,
                          u"Tool: failed: HTTP site.test: refused (2026-01-04)"_s,
                          u"Tool: failed: HTTP site.test: refused (2026-01-02)"_s,
                          u"Tool: posted (2026-01-01)"_s}));
    // Site 0001 failed its last three runs; Site 0002 went through in its last.
    f.Find<QCheckBox>("FailingChk")->click();
    QCOMPARE(f.Column(0), QStringList{Name(1)});
    f.Find<QCheckBox>("FailingChk")->click();
    QCOMPARE(f.grid->model()->rowCount(), kSites);
    // A run recorded since (by another program) shows at the next refresh.
    {
      RunHistory history(file, RunHistory::Access::Write);
      HistoryRun kept{.application = "Tool", .preview = false};
      kept.started = "2026-01-06 10:00:00";
      const std::int64_t id = history.BeginRun(kept);
      std::vector<HistoryRow> rows(1);
      rows[0].position = 1;
      rows[0].site = Name(2).toStdString();
      rows[0].result = "failed";
      rows[0].reason = "HTTP site.test: gone";
      history.AddRows(id, rows);
      history.EndRun(id, "completed", kept.started);
    }
    f.window->RefreshAll();
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + part);
    QCOMPARE(cell(2, Qt::DisplayRole), u"failed: HTTP site.test: gone (2026-01-06)"_s);
  }

  void ctrlFFocusesTheFilter() {
    Fixture f(shared.path());
    QApplication::setActiveWindow(f.window.get());
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.name));
  }

  // Tab from the filter goes to the grid; on the row's New/Update choice an arrow only moves
  // between the two, and the row stays as it was until Space chooses.
  void theKeyboardGoesWhereTheUserAims() {
    Fixture f(shared.path());
    QApplication::setActiveWindow(f.window.get());
    f.name->setFocus();
    QTest::keyClick(f.name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.grid));
    QTest::keyClick(f.grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Find<QWidget>("OnlyMarkedChk"));

    const int row = f.ws->SiteList().SelectedRow();
    QCOMPARE(f.ws->SiteList().Rows()[static_cast<std::size_t>(row)].Submit, SubmitKind::New);
    auto* fresh = f.Find<QRadioButton>("SubmitNewRadio");
    auto* update = f.Find<QRadioButton>("SubmitUpdateRadio");
    fresh->setFocus();
    QTest::keyClick(fresh, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(update));
    QVERIFY(fresh->isChecked());
    QCOMPARE(f.ws->SiteList().Rows()[static_cast<std::size_t>(row)].Submit, SubmitKind::New);
    QTest::keyClick(update, Qt::Key_Space);
    QVERIFY(update->isChecked());
    QCOMPARE(f.ws->SiteList().Rows()[static_cast<std::size_t>(row)].Submit, SubmitKind::Update);
  }

  // Sorted the other way round by name, the first row of the grid is the list's last; an
  // edit there reaches that site, and the saved list keeps its order.
  void anEditAfterSortingReachesItsSite() {
    Fixture f(shared.path());
    f.ClickHeading(0);
    f.ClickHeading(0);
    QCOMPARE(f.grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(f.Cell(0, 0), Name(1999));
    QCOMPARE(f.Cell(1, 0), Name(1998));

    f.Click(1);
    QCOMPARE(f.ws->SiteList().SelectedRow(), 1998);
    f.Find<QRadioButton>("SubmitUpdateRadio")->click();
    auto* cat1 = f.Find<QComboBox>("CatCombo1");
    QCOMPARE(cat1->itemText(1), u"Utilities"_s);
    cat1->setCurrentIndex(1);
    emit cat1->activated(1);
    QCOMPARE(f.Cell(1, 2), u"Update"_s);
    QCOMPARE(f.Cell(1, 3), u"Utilities"_s);

    // Sorting by P puts the free-only sites (not marked) first, in the list's order.
    f.ClickHeading(10);
    QCOMPARE(f.grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(f.Cell(0, 0), Name(0));
    QCOMPARE(f.Cell(1, 0), Name(10));
    // The arrows walk the grid's order: down from the first row is the second.
    f.Click(0);
    f.Find<QPushButton>("SiteGridDownBtn")->click();
    QCOMPARE(f.ws->SiteList().SelectedRow(), 10);
    f.Find<QCheckBox>("DoPostCheckBox")->click();  // Site 0010 is free-only: refused
    QCOMPARE(f.prompter.log.size(), std::size_t(2));
    f.prompter.log.clear();

    const std::filesystem::path file = f.home / "data" / "Tool_SITES.dat";
    f.Find<QPushButton>("AppSiteChangeBtn")->click();
    const auto saved = SavedLines(file);
    QCOMPARE(saved.at(Name(1998)),
             (QStringList{u"Update"_s, u"Utilities"_s, u"N/A"_s, u"Unknown"_s, u"Y"_s}));
    QCOMPARE(saved.at(Name(1999)),
             (QStringList{u"New"_s, u"NOT SET!"_s, u"N/A"_s, u"Unknown"_s, u"Y"_s}));
    const std::string bytes = testing::ReadBytes(file);
    QVERIFY(bytes.rfind("Site 0000\xB1", 0) == 0);  // the file keeps the list's order
    QVERIFY(bytes.find("Site 1998\xB1") < bytes.find("Site 1999\xB1"));

    // A third click on the heading shows the list's order again.
    f.ClickHeading(10);
    f.ClickHeading(10);
    QCOMPARE(f.Cell(1, 0), Name(1));
  }

  // With a filter, Ctrl+A and a change reach the rows shown and selected, no other.
  void aChangeOfTheSelectionReachesOnlyTheRowsShown() {
    Fixture f(shared.path());
    f.name->setText(u"Site 00"_s);
    QCOMPARE(f.grid->model()->rowCount(), 100);
    f.SelectAll();
    f.Change("SelRows_Update");
    QCOMPARE(f.Label("SelectedRowsResultLbl"), u"Set to Update: %1"_s.arg(Rows(100)));

    // Three rows picked with Shift among those shown: 0010 is free-only and stays unmarked.
    f.name->setText(u"Site 001"_s);
    f.Click(0);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      f.grid->visualRect(f.grid->model()->index(2, 0)).center());
    f.Change("SelRows_NoPost");
    QCOMPARE(f.Label("SelectedRowsResultLbl"), u"Marked not to post: %1"_s.arg(Rows(3)));
    f.Change("SelRows_Post");
    QCOMPARE(f.Label("SelectedRowsResultLbl"),
             u"Marked to post: %1; 1 row cannot be posted to"_s.arg(Rows(2)));
    QCOMPARE(f.Label("TotalToPostLbl"), QString::number(kSites - kSites / 10));

    const auto saved = f.Saved();
    for (int i = 0; i < kSites; ++i) {
      const QStringList& line = saved.at(Name(i));
      QCOMPARE(line.at(0), i < 100 ? u"Update"_s : u"New"_s);
      QCOMPARE(line.at(4), FreeOnly(i) ? u"N"_s : u"Y"_s);
    }
    QVERIFY(f.prompter.log.empty());
  }

  // The Sites tab filtered, as a picture for the notes when TAVRISK_SHOTS names a folder.
  void pictureOfTheFilteredTab() {
    const QString folder = qEnvironmentVariable("TAVRISK_SHOTS");
    if (folder.isEmpty()) QSKIP("TAVRISK_SHOTS not set");
    Fixture f(shared.path());
    f.window->resize(1100, 700);
    f.name->setText(u"site 1"_s);
    f.Find<QCheckBox>("CategoryNotSetChk")->click();
    f.ClickHeading(0);
    f.ClickHeading(0);
    f.Click(0);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      f.grid->visualRect(f.grid->model()->index(5, 0)).center());
    f.SetCategory1(u"Utilities"_s);
    QTest::qWait(50);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(f.window->grab().save(folder + u"/sites_filtered.png"_s));
  }
};

QTEST_MAIN(SiteListFilterTest)
#include "site_list_filter_test.moc"
