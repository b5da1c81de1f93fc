/*
 * Tests for changing many rows of a site list in one call, and for the filter that picks which
 * rows are shown. A fixture writes the catalogue, site settings, category lists and application
 * data into a temporary folder, and Start then loads a Workspace from them, so settings and
 * category lists have to be written first. The tests pass row indexes to ChangeRows and compare
 * the counts it returns with the rows, the change flag and the prompter's log. The filter's own
 * test needs no folder, as it matches rows built in memory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

#include "app/workspace.hpp"
#include "sitelist/site_row_filter.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {

namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

// Separates the fields of a line in the saved list. As a string of its own it can stand before a
// digit or a letter from A to F, which would otherwise be read as part of the hex escape.
const std::string S = "\xB1";

class SiteListRowsTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  std::unique_ptr<Workspace> ws;

  void Site(const std::string& name, const std::string& settings) {
    WriteBytes(home / "sites" / (name + ".ini"), "[SETTINGS]\r\n" + settings);
  }
  void Categories(const std::string& site, const char* suffix, const std::string& lines) {
    WriteBytes(home / "cat" / (site + suffix), lines);
  }
  // Clears the log at the end, so a test sees just the messages its own actions cause. ASSERT_TRUE
  // returns from this function alone, which is why it has to be void.
  void Start(const std::string& catalogue, const std::string& appinfo) {
    WriteBytes(home / "sites" / "Sites.dat", catalogue);
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n" + appinfo);
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    prompter.log.clear();
  }
  SiteListService& List() { return ws->SiteList(); }
  const SiteRow& Row(std::size_t i) { return List().Rows().at(i); }
  std::vector<int> AllRows() {
    std::vector<int> rows(List().Rows().size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
  }
};

// A new list of 2,000 sites, each with a primary and a secondary category still to choose.
// Every 25th site has no primary category list and the one after it a list without
// "Utilities": those 160 cannot take it, the other 1,840 can.
class TwoThousandSitesTest : public SiteListRowsTest {
 protected:
  static constexpr int kSites = 2000;
  // Four padded digits make alphabetical order the same as numeric order, so row i of the list is
  // site i, which the test relies on. Without them "Site 10" would come before "Site 2".
  static std::string Name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "Site %04d", i);
    return name;
  }
  static bool HasNoList(int i) { return i % 25 == 0; }
  static bool LacksUtilities(int i) { return i % 25 == 1; }

  void SetUp() override {
    std::string catalogue;
    for (int i = 0; i < kSites; ++i) {
      catalogue += Name(i) + "\r\n";
      Site(Name(i), "USE_CAT1=1\r\nUSE_CAT2=1\r\n");
      if (HasNoList(i)) continue;
      // The name is what follows the "> mark, so 12">Utilities is offered as "Utilities".
      Categories(Name(i), " Cat1.cat",
                 LacksUtilities(i) ? "14\">Games\r\n" : "12\">Utilities\r\n14\">Games\r\n");
    }
    Start(catalogue, "PLATFORM=Windows 95/98\r\nSTATUS=Shareware\r\n");
  }
};

TEST_F(TwoThousandSitesTest, OneChangeSetsTheCategoryOnEveryRowThatListsIt) {
  ASSERT_EQ(List().Rows().size(), 2000u);
  const SiteRowFilter notSet({}, false, true);
  std::vector<int> shown;
  for (int i = 0; i < kSites; ++i)
    if (notSet.Matches(Row(static_cast<std::size_t>(i)))) shown.push_back(i);
  ASSERT_EQ(shown.size(), 2000u);  // a new list: every category is "NOT SET!"

  // 80 of the 2,000 sites have no list, which leaves 1,920 for Games; another 80 lack Utilities,
  // which leaves 1,840. Each offer's number tells beforehand how many rows the change will reach.
  EXPECT_EQ(List().CategoriesOffered(shown, RowsChange::Category1),
            (std::vector<CategoryOffer>{{"Games", 1920}, {"Utilities", 1840}}));
  EXPECT_EQ(List().ChangeRows(shown, RowsChange::Category1, "Utilities"),
            (RowsEditResult{1840, 160}));
  for (int i = 0; i < kSites; ++i) {
    const SiteRow& row = Row(static_cast<std::size_t>(i));
    EXPECT_EQ(row.Category1, HasNoList(i) || LacksUtilities(i) ? "NOT SET!" : "Utilities") << i;
    EXPECT_EQ(row.Category2, "NOT SET!") << i;
  }
  EXPECT_TRUE(ws->Flags().SiteListChanged);
  EXPECT_TRUE(prompter.log.empty());  // no message per row

  // Saved as the one-row edits are: by the Save button.
  ASSERT_TRUE(List().SaveSiteList());
  const std::string saved = ReadBytes(home / "data" / "Tool_SITES.dat");
  EXPECT_NE(saved.find("Site 0002" + S + "New" + S + "Utilities" + S + "NOT SET!" + S + "Unknown" +
                       S + "Y\r\n"),
            std::string::npos);
  // Site 0001 has remainder 1, so the refused change must leave its line as a new row's.
  EXPECT_NE(saved.find("Site 0001" + S + "New" + S + "NOT SET!" + S + "NOT SET!" + S + "Unknown" +
                       S + "Y\r\n"),
            std::string::npos);
}

TEST_F(SiteListRowsTest, EachChangeKeepsTheOneRowRules) {
  Site("All32", "SITE_SYSTEM=1\r\nUSE_CAT2=1\r\n");
  Site("Free", "SITE_TYPE=1\r\nUSE_CAT2=1\r\n");
  Site("Only16", "SITE_SYSTEM=2\r\nUSE_CAT2=1\r\n");
  Site("NoCat", "");
  for (const char* site : {"All32", "Free", "Only16", "NoCat"})
    Categories(site, " Cat2.cat", "Tools\r\nGames\r\n");
  Start("All32\r\nFree\r\nOnly16\r\nNoCat\r\n", "PLATFORM=Windows 95/98\r\nSTATUS=Shareware\r\n");
  ASSERT_EQ(List().Rows().size(), 4u);
  const std::vector<int> all = AllRows();

  // The result holds the rows that took the change, then those that refused it. A row that already
  // has the value counts as taken: Only16 starts unposted, yet NoPost gives 4.
  struct Case {
    RowsChange change;
    std::string category;
    RowsEditResult result;
    // The rows in the grid's (alphabetical) order All32, Free, NoCat, Only16: their P, the
    // first letter of Submit, Category2.
    std::string post, submit, category2;
  };
  // In order, each on the rows the one before left.
  const Case cases[] = {
      {RowsChange::NoPost, {}, {4, 0}, "NNNN", "NNNN", "!!-!"},
      // A shareware application for Windows 95/98: not for the free-only nor the 16-bit site.
      {RowsChange::Post, {}, {2, 2}, "YNYN", "NNNN", "!!-!"},
      {RowsChange::Update, {}, {4, 0}, "YNYN", "UUUU", "!!-!"},
      // The site without a secondary category ("N/A") takes none, though it has a list.
      {RowsChange::Category2, "Games", {3, 1}, "YNYN", "UUUU", "GG-G"},
      {RowsChange::Category2, "Nothing", {0, 4}, "YNYN", "UUUU", "GG-G"},
      {RowsChange::New, {}, {4, 0}, "YNYN", "NNNN", "GG-G"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(List().ChangeRows(all, c.change, c.category), c.result);
    std::string post, submit, category2;
    for (const SiteRow& row : List().Rows()) {
      post += YesNoText(row.P);
      submit += SubmitText(row.Submit)[0];
      // Both fixed texts start with N, so each gets a mark of its own instead of its first letter.
      category2 += row.Category2 == "NOT SET!" ? '!'
                   : row.Category2 == "N/A"    ? '-'
                                               : row.Category2[0];
    }
    EXPECT_EQ(post, c.post);
    EXPECT_EQ(submit, c.submit);
    EXPECT_EQ(category2, c.category2);
  }
  EXPECT_EQ(List().Counters().TotalToPost, 2);
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(SiteListRowsTest, OnlyTheRowsNamedChangeAndNothingChangedRaisesNoFlag) {
  for (const char* site : {"A", "B", "C"}) {
    Site(site, "USE_CAT1=1\r\n");
    Categories(site, " Cat1.cat", "Games\r\n");
  }
  Start("A\r\nB\r\nC\r\n", "");
  // Building a new list raises no flag, so a flag seen later comes from a change made here.
  ASSERT_FALSE(ws->Flags().SiteListChanged);
  EXPECT_EQ(List().ChangeRows({0, 1}, RowsChange::Category1, "Puzzles"), (RowsEditResult{0, 2}));
  // An empty category is no request, so it refuses nothing, unlike a name that the lists lack.
  EXPECT_EQ(List().ChangeRows({0, 1}, RowsChange::Category1, ""), (RowsEditResult{0, 0}));
  EXPECT_EQ(List().ChangeRows({}, RowsChange::NoPost), (RowsEditResult{0, 0}));
  EXPECT_FALSE(ws->Flags().SiteListChanged);
  // Indexes out of range are ignored; a row named twice counts once.
  EXPECT_EQ(List().ChangeRows({2, -1, 7, 2}, RowsChange::Category1, "Games"),
            (RowsEditResult{1, 0}));
  EXPECT_EQ(Row(0).Category1, "NOT SET!");
  EXPECT_EQ(Row(1).Category1, "NOT SET!");
  EXPECT_EQ(Row(2).Category1, "Games");
  EXPECT_TRUE(ws->Flags().SiteListChanged);
}

TEST(SiteRowFilterTest, NameMarkAndCategory) {
  const auto row = [](std::string site, bool post, std::string cat1, std::string cat2) {
    SiteRow r;
    r.Site = std::move(site);
    r.P = post;
    r.Category1 = std::move(cat1);
    r.Category2 = std::move(cat2);
    return r;
  };
  const SiteRow alpha = row("AlphaSoft", true, "NOT SET!", "N/A");
  // The literal is split because d is a hex digit and would be taken into the escape before it.
  const SiteRow editeur =
      row("\xC9"
          "diteur Files",
          false, "Games", "NOT SET!");  // "Éditeur"
  const SiteRow beta = row("Beta", false, "Games", "N/A");
  struct Case {
    SiteRowFilter filter;
    bool alpha, editeur, beta;
  };
  // Text is found anywhere in the site name without regard to case, and the conditions add up: "a"
  // also occurs in Beta, but Beta is not marked for posting and fails the case that sets both
  // switches.
  const Case cases[] = {
      {{}, true, true, true},
      {{"PHAs", false, false}, true, false, false},
      {{"\xE9"
        "dit",
        false, false},
       false,
       true,
       false},  // "édit" finds "Édit"
      {{"files", false, false}, false, true, false},
      {{"", true, false}, true, false, false},
      {{"", false, true}, true, true, false},  // either category
      {{"a", true, true}, true, false, false},
      {{"zzz", false, false}, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.filter.Matches(alpha), c.alpha);
    EXPECT_EQ(c.filter.Matches(editeur), c.editeur);
    EXPECT_EQ(c.filter.Matches(beta), c.beta);
  }
  // A filter counts as active once it can hide a row; the not-set switch is enough without text.
  EXPECT_FALSE(SiteRowFilter().Active());
  EXPECT_TRUE(SiteRowFilter("", false, true).Active());
}

}  // namespace

}  // namespace tavrisk
