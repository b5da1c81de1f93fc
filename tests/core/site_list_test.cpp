/*
 * Tests for building, editing, counting and saving the list of sites that an application is posted
 * to, and for the rules on which sites take it. A fixture writes the catalogue, settings and a
 * saved list, if given, to a temporary folder; Start loads a Workspace from them, which builds the
 * rows and may write the list file back. Tests then act through SiteList(), often on the selected
 * row, and check rows, counters, change flag, prompter log and file bytes. Line parsing and the
 * eligibility rules are tested directly, without a folder.
 */
#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "sitelist/eligibility.hpp"
#include "sitelist/site_list_file.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {

namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

using Columns = std::array<std::string, kSiteRowColumns>;

// "±" in the data files' code page.
const std::string S = "\xB1";

class SiteListTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  std::unique_ptr<Workspace> ws;

  void Site(const std::string& name, const std::string& settings) {
    WriteBytes(home / "sites" / (name + ".ini"), "[SETTINGS]\r\n" + settings);
  }
  void Catalogue(const std::string& maker) { WriteBytes(home / "sites" / "Sites.dat", maker); }
  // With no saved text no list file is written, so Start meets an application whose list has to be
  // made new. A file left by an earlier call stays as it is.
  void App(const std::string& appinfo, const std::string& saved = {}) {
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n" + appinfo);
    if (!saved.empty()) WriteBytes(home / "data" / "Tool_SITES.dat", saved);
  }
  // Can run again in one test: each call replaces the Workspace with one loaded from the files as
  // they now are. The log is cleared last, so tests see just their own messages.
  void Start() {
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    prompter.log.clear();
  }
  std::string SavedList() { return ReadBytes(home / "data" / "Tool_SITES.dat"); }
  const SiteRow& Row(std::size_t i) { return ws->SiteList().Rows().at(i); }
  // A row as the grid and the list file show it.
  Columns Texts(std::size_t i) { return SiteRowTexts(Row(i)); }
  std::string PostColumn() {
    std::string column;
    for (const SiteRow& row : ws->SiteList().Rows()) column += YesNoText(row.P);
    return column;
  }
};

TEST_F(SiteListTest, ANewListTakesTheSiteDefaultsAndIsWrittenAtOnce) {
  // The catalogue is unsorted and the rows come out alphabetical. NoSettings has no settings file
  // and is left out, which makes three rows from four names.
  Catalogue("Gamma\r\nAlpha\r\nBeta\r\nNoSettings\r\n");
  Site("Alpha", "USE_CAT1=1\r\nUSE_HTTP_POST=1\r\n");
  // Type 1 shows as Free and system 2 as 16; in the same way system 1 shows as 32, and a site with
  // neither key becomes "All 16-32".
  Site("Beta", "SITE_TYPE=1\r\nSITE_SYSTEM=2\r\nUSE_FTP_UPLOAD=1\r\nUSE_ZIP_FILE=1\r\n");
  Site("Gamma", "SITE_SYSTEM=1\r\nUSE_EMAIL=1\r\nUSE_CAT2=1\r\n");
  App("PLATFORM=Windows 95/98\r\nSTATUS=Freeware\r\n");
  Start();
  ASSERT_EQ(ws->SiteList().Rows().size(), 3u);
  EXPECT_EQ(Texts(0), (Columns{"Alpha", "All 16-32", "New", "NOT SET!", "N/A", "Y", "N", "N", "N",
                               "Unknown", "Y"}));
  EXPECT_EQ(Texts(1),
            (Columns{"Beta", "Free 16", "New", "N/A", "N/A", "N", "Y", "Y", "N", "Unknown", "N"}));
  EXPECT_EQ(Texts(2), (Columns{"Gamma", "All 32", "New", "N/A", "NOT SET!", "N", "N", "N", "Y",
                               "Unknown", "Y"}));
  // The file keeps six of the eleven columns. Type and the four upload marks are absent, since
  // they come from the site settings.
  EXPECT_EQ(SavedList(), "Alpha" + S + "New" + S + "NOT SET!" + S + "N/A" + S + "Unknown" + S +
                             "Y\r\n" + "Beta" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" +
                             S + "N\r\n" + "Gamma" + S + "New" + S + "N/A" + S + "NOT SET!" + S +
                             "Unknown" + S + "Y\r\n");
  EXPECT_EQ(ws->SiteList().SelectedRow(), 0);
  // Alpha and Gamma; Beta takes 16-bit only and the platform is Windows 95/98, so it starts
  // unmarked though the freeware status suits it.
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 2);
  EXPECT_EQ(ws->SiteList().Counters().HttpCount, 1);
  EXPECT_EQ(ws->SiteList().Counters().EmailCount, 1);
}

TEST_F(SiteListTest, SavedChoicesMergeByExactNameWithTheCategoryRule) {
  Catalogue("Alpha\r\nBeta\r\nGamma\r\nDelta\r\n");
  Site("Alpha", "");  // USE_CAT1 switched off since 'Games' was saved
  Site("Beta", "USE_CAT1=1\r\n");
  Site("Gamma", "USE_CAT1=1\r\nUSE_CAT2=1\r\n");
  Site("Delta", "SITE_TYPE=1\r\n");
  // The saved lines cover a category no longer used, one newly needed, a name in the wrong case, a
  // line cut short, a site that does not suit the application, and a site gone from the catalogue.
  App("STATUS=Shareware\r\n",
      "Alpha" + S + "Update" + S + "Games" + S + "N/A" + S + "3/7/99" + S + "N\r\n" +  //
          "Beta" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n" +   //
          "gamma" + S + "Update" + S + "X" + S + "Y" + S + "1/1/99" + S + "N\r\n" +    //
          "Gamma" + S + "Update" + S + "Utilities\r\n" +                               //
          "Delta" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n" +  //
          "OldSite" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
  Start();
  ASSERT_EQ(ws->SiteList().Rows().size(), 4u);
  EXPECT_EQ(Row(0).Submit, SubmitKind::Update);
  EXPECT_EQ(Row(0).Category1, "N/A");
  EXPECT_EQ(Row(0).LastPost, "3/7/99");
  EXPECT_EQ(Row(0).P, false);
  EXPECT_EQ(Row(1).Category1, "NOT SET!");
  // A short line: the missing fields are copied as empty values; an empty Submit is not "New"
  // and an empty post field is not "Y": the row is an update not to post (written back so).
  EXPECT_EQ(Texts(3), (Columns{"Gamma", "All 16-32", "Update", "Utilities", "", "N", "N", "N", "N",
                               "", "N"}));
  EXPECT_EQ(Row(2).P, false);  // free sites only, a shareware application
  // The build has already written the merged list back, so names that matched no site are gone
  // from the file.
  const std::string saved = SavedList();
  EXPECT_EQ(saved.find("OldSite"), std::string::npos);
  EXPECT_EQ(saved.find("gamma"), std::string::npos);
  EXPECT_NE(saved.find("Alpha" + S + "Update" + S + "N/A" + S + "N/A" + S + "3/7/99" + S + "N\r\n"),
            std::string::npos);
}

// With no sites there are no rows and the selection is -1. Writing such a list would wipe the
// saved choices, so the file has to stay byte for byte.
TEST_F(SiteListTest, AnEmptyCatalogueWritesNothing) {
  App("", "Old" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
  Start();
  EXPECT_TRUE(ws->SiteList().Rows().empty());
  EXPECT_EQ(ws->SiteList().SelectedRow(), -1);
  EXPECT_EQ(SavedList(), "Old" + S + "New" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
}

TEST_F(SiteListTest, ASettingsFileMadeAfterABuildIsFoundByTheNext) {
  Catalogue("Alpha\r\nBeta\r\n");
  Site("Alpha", "");
  App("");
  Start();
  ASSERT_EQ(ws->SiteList().Rows().size(), 1u);
  // Made under another spelling within the same tick of the file system's clock: the folder's
  // time does not show the change.
  const fs::path sites = home / "sites";
  // Read before the new file is written and put back after it, so a cached view of the folder
  // checked by its time alone would still look current.
  const fs::file_time_type before = fs::last_write_time(sites);
  WriteBytes(sites / "beta.ini", "[SETTINGS]\r\nUSE_EMAIL=1\r\n");
  fs::last_write_time(sites, before);
  ws->SiteList().BuildSiteList();
  ASSERT_EQ(ws->SiteList().Rows().size(), 2u);
  EXPECT_EQ(Row(1).Site, "Beta");
  EXPECT_TRUE(Row(1).E);
}

// A run books rows between writes: each write holds every booking and every other change made
// since the last one, whether the list was built from a saved file or made new.
TEST_F(SiteListTest, EachWriteHoldsTheBookingsAndTheEditsSinceTheLast) {
  Catalogue("Alpha\r\nBeta\r\nGamma\r\n");
  for (const char* site : {"Alpha", "Beta", "Gamma"}) Site(site, "USE_HTTP_POST=1\r\n");
  const auto line = [](const std::string& site, const char* kind, const char* date,
                       const char* post) {
    return site + S + kind + S + "N/A" + S + "N/A" + S + date + S + post + "\r\n";
  };
  for (const bool saved : {false, true}) {
    App("", saved ? line("Beta", "New", "Unknown", "N") : std::string());
    Start();
    SiteListService& list = ws->SiteList();
    // A booking makes the row an update with the given date. The last argument decides whether the
    // post mark is taken off: false leaves Alpha at Y, true turns Gamma to N below.
    list.BookSuccess(0, "3/7/99", false);
    list.StoreSiteList(Durability::Replaced);
    EXPECT_EQ(SavedList(), line("Alpha", "Update", "3/7/99", "Y") +
                               line("Beta", "New", "Unknown", saved ? "N" : "Y") +
                               line("Gamma", "New", "Unknown", "Y"))
        << saved;
    list.SelectRow(1);
    // Turns Beta to the opposite of its present mark in either pass, Y to N or N to Y, so the next
    // write has an edit to carry besides the bookings.
    list.SetRowPost(saved);
    list.BookSuccess(2, "3/7/99", true);
    list.StoreSiteList(Durability::Replaced);
    EXPECT_EQ(SavedList(), line("Alpha", "Update", "3/7/99", "Y") +
                               line("Beta", "New", "Unknown", saved ? "Y" : "N") +
                               line("Gamma", "Update", "3/7/99", "N"))
        << saved;
    fs::remove(home / "data" / "Tool_SITES.dat");
  }
}

// A line is brought to six fields: missing ones are empty and a seventh is dropped.
TEST(SiteListFile, ShortAndLongLines) {
  EXPECT_EQ(ParseSiteListLine("A"), (SavedRow{"A", "", "", "", "", ""}));
  EXPECT_EQ(ParseSiteListLine("A" + S + "New" + S), (SavedRow{"A", "New", "", "", "", ""}));
  EXPECT_EQ(ParseSiteListLine("1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "6" + S + "7"),
            (SavedRow{"1", "2", "3", "4", "5", "6"}));
}

struct EligibilityCase {
  const char* type;
  const char* platform;
  const char* status;
  bool eligible;
};

// The two size rules differ on an empty platform: 32-bit sites refuse just "Windows 3.1" and so
// take it, while 16-bit sites want exactly that text and refuse it. Free sites compare the status
// with regard to case, so "freeware" fails.
TEST(Eligibility, RowRule) {
  const EligibilityCase cases[] = {
      {"All 16-32", "Windows 3.1", "Shareware", true},
      {"All 32", "Windows 3.1", "Shareware", false},
      {"All 32", "Windows 95/98", "Shareware", true},
      {"All 32", "", "", true},
      {"All 16", "Windows 3.1", "Beta", true},
      {"All 16", "Windows 95/98", "Beta", false},
      {"All 16", "", "", false},
      {"Free 16-32", "Windows NT", "Shareware", false},
      {"Free 16-32", "Windows NT", "Freeware", true},
      {"Free 16-32", "Windows NT", "Public Domain", true},
      {"Free 16-32", "Windows NT", "freeware", false},
      {"Free 32", "Windows 3.1", "Freeware", false},
  };
  for (const auto& c : cases) {
    SiteRow row;
    row.Type = c.type;
    AppInfo app;
    app.PLATFORM = c.platform;
    app.STATUS = c.status;
    EXPECT_EQ(RowEligible(row, app), c.eligible)
        << c.type << " / " << c.platform << " / " << c.status;
  }
}

// An empty reason means eligible. If both rules fail, the freeware part comes first and "and"
// joins the platform part; an empty status is given as none, without quotes.
TEST(Eligibility, TheReasonNamesWhatTheSiteTakes) {
  const struct {
    const char* type;
    const char* platform;
    const char* status;
    const char* reason;
  } cases[] = {
      {"All 16-32", "Windows 3.1", "Shareware", ""},
      {"Free 32", "Windows 95/98", "Freeware", ""},
      {"Free 16-32", "Windows NT", "Shareware",
       "Site takes freeware only (Status \"Freeware\" or \"Public Domain\"; this application's "
       "Status is \"Shareware\")."},
      {"Free 16-32", "Windows NT", "",
       "Site takes freeware only (Status \"Freeware\" or \"Public Domain\"; this application's "
       "Status is none)."},
      {"All 16", "Windows 95/98", "Beta",
       "Site takes 16-bit only (Platform \"Windows 3.1\"; this application's Platform is "
       "\"Windows 95/98\")."},
      {"All 32", "Windows 3.1", "Shareware",
       "Site takes 32-bit only (any Platform but \"Windows 3.1\"; this application's Platform is "
       "\"Windows 3.1\")."},
      {"Free 32", "Windows 3.1", "Shareware",
       "Site takes freeware only (Status \"Freeware\" or \"Public Domain\"; this application's "
       "Status is \"Shareware\") and 32-bit only (any Platform but \"Windows 3.1\"; this "
       "application's Platform is \"Windows 3.1\")."},
  };
  for (const auto& c : cases) {
    SiteRow row;
    row.Site = "Site";
    row.Type = c.type;
    AppInfo app;
    app.PLATFORM = c.platform;
    app.STATUS = c.status;
    EXPECT_EQ(RowIneligibleReason(row, app), c.reason) << c.type << " / " << c.platform;
    EXPECT_EQ(RowEligible(row, app), std::string(c.reason).empty()) << c.type;
  }
}

// The same rule on the settings' numbers: type 1 is free only, system 1 is 32-bit, 2 is 16-bit,
// and 3 or 7 sets no limit. One exact site name also refuses Windows NT although its numbers allow
// it; another case or a longer name does not.
TEST(Eligibility, EngineRule) {
  struct Case {
    const char* site;
    int type, system;
    const char* platform;
    bool eligible;
  };
  const Case cases[] = {
      {"Simtel", 2, 3, "Windows NT", false}, {"Simtel 16bit", 2, 3, "Windows NT", true},
      {"simtel", 2, 3, "Windows NT", true},  {"Simtel", 2, 3, "Windows 95/98", true},
      {"Other", 1, 3, "Windows NT", false},  {"Other", 2, 1, "Windows 3.1", false},
      {"Other", 2, 2, "Windows 3.1", true},  {"Other", 2, 7, "Windows 3.1", true},
  };
  for (const auto& c : cases) {
    SiteEngine engine;
    engine.name = c.site;
    engine.SITE_TYPE = c.type;
    engine.SITE_SYSTEM = c.system;
    AppInfo app;
    app.PLATFORM = c.platform;
    app.STATUS = "Shareware";
    EXPECT_EQ(EngineEligible(engine, app), c.eligible) << c.site << " " << c.type << c.system;
  }
}

// Three rows whose marks start as Y, N, Y: A has FTP, a category list and a web address, B has FTP
// but is ineligible, C has nothing set.
class SiteListEditTest : public SiteListTest {
 protected:
  void SetUp() override {
    Catalogue("A\r\nB\r\nC\r\n");
    Site("A", "USE_FTP_UPLOAD=1\r\nUSE_CAT1=1\r\nSITES_WEB_URL=http://a.example/\r\n");
    Site("B", "SITE_SYSTEM=2\r\nUSE_FTP_UPLOAD=1\r\n");  // 16-bit only: ineligible
    Site("C", "");
    WriteBytes(home / "cat" / "A Cat1.cat", "1\">Games\r\n2\">Utilities\r\n");
    App("PLATFORM=Windows 95/98\r\n");
    Start();
  }
};

TEST_F(SiteListEditTest, FtpOnlyPostsTheEligibleFtpRowsOnly) {
  // A is taken off first, so the button has to mark FTP rows as well as clear the rest: A returns
  // to Y and C drops to N.
  ws->SiteList().SelectRow(0);
  ws->SiteList().SetRowPost(false);
  EXPECT_EQ(PostColumn(), "NNY");  // B is 16-bit only: never marked for this application
  prompter.answers = {Answer::Yes};
  ws->SiteList().ApplyToAllRows(BulkButton::FtpOnly);
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{
                "beep", "ask: Are you sure you want to set all to No Post except FTP sites?"}));
  EXPECT_EQ(PostColumn(), "YNN");
  EXPECT_TRUE(ws->Flags().SiteListChanged);
}

TEST_F(SiteListEditTest, BulkButtons) {
  prompter.answers = {Answer::No};
  ws->SiteList().ApplyToAllRows(BulkButton::AllToNoPost);
  EXPECT_EQ(Row(0).P, true);
  EXPECT_FALSE(ws->Flags().SiteListChanged);
  prompter.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  ws->SiteList().ApplyToAllRows(BulkButton::AllToNoPost);
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 0);
  ws->SiteList().ApplyToAllRows(BulkButton::AllToPost);
  EXPECT_EQ(PostColumn(), "YNY");
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 2);
  // Eligibility limits the post mark, not the kind of submission, so the ineligible B becomes an
  // update too.
  ws->SiteList().ApplyToAllRows(BulkButton::AllToUpdate);
  EXPECT_EQ(Row(1).Submit, SubmitKind::Update);
  // Each button logs a beep and then its question, so the questions stand at odd positions: 1 is
  // the declined one, 5 and 7 those of the third and fourth press.
  EXPECT_EQ(prompter.log[1], "ask: Sure you want to change all to \"No Post\"?");
  EXPECT_EQ(prompter.log[5], "ask: Sure you want to change all to \"Post\"?");
  EXPECT_EQ(prompter.log[7], "ask: Sure you want to change all to \"Update\"?");
}

TEST_F(SiteListEditTest, CheckingAnIneligibleRowShowsTheErrorAndKeepsNo) {
  ws->SiteList().SelectRow(1);
  ws->SiteList().SetRowPost(true);
  // The specified text, then what the site takes against what the application is.
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{
                "beep", std::string("error: ") + kIneligibleMessage +
                            "\nB takes 16-bit only (Platform \"Windows 3.1\"; this application's "
                            "Platform is \"Windows 95/98\")."}));
  EXPECT_EQ(Row(1).P, false);
  EXPECT_FALSE(ws->Flags().SiteListChanged);
  ws->SiteList().SelectRow(2);
  ws->SiteList().SetRowPost(false);
  EXPECT_EQ(Row(2).P, false);
  EXPECT_TRUE(ws->Flags().SiteListChanged);
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 1);
}

TEST_F(SiteListEditTest, PopupCaptionsAndThePostDate) {
  ws->SiteList().SelectRow(0);
  // A caption names what the click would do, so it reads as the opposite of the row's state: the
  // row is at Y, New and Unknown.
  PopupCaptions captions = ws->SiteList().MenuCaptions();
  EXPECT_EQ(captions.toPost, "Set Post To NO");
  EXPECT_EQ(captions.asPost, "Set as Post UPDATE");
  EXPECT_EQ(captions.changePostDate, "Set Last Post Date To NOW");
  ws->SiteList().TogglePostDate();
  // 7 March 1999 in the clock's d/M/yy pattern, day first.
  EXPECT_EQ(Row(0).LastPost, "7/3/99");
  ws->SiteList().TogglePost();
  ws->SiteList().ToggleSubmit();
  captions = ws->SiteList().MenuCaptions();
  EXPECT_EQ(captions.toPost, "Set Post To YES");
  EXPECT_EQ(captions.asPost, "Set as Post NEW");
  EXPECT_EQ(captions.changePostDate, "Set Last Post Date To Unknown");
  ws->SiteList().TogglePostDate();
  EXPECT_EQ(Row(0).LastPost, "Unknown");
}

TEST_F(SiteListEditTest, CategoryChoicesKeepNotSetUntilPicked) {
  ws->SiteList().SelectRow(0);
  SiteRowView view = ws->SiteList().SelectedRowView();
  EXPECT_EQ(view.cat1.items, (std::vector<std::string>{"Games", "Utilities"}));
  // The box points at the first entry while the row still says NOT SET!; showing a choice must not
  // store it.
  EXPECT_EQ(view.cat1.selected, 0);
  EXPECT_TRUE(view.cat1.enabled);
  EXPECT_FALSE(view.cat2.enabled);
  EXPECT_EQ(Row(0).Category1, "NOT SET!");
  ws->SiteList().SetRowCategory1("Utilities");
  EXPECT_EQ(Row(0).Category1, "Utilities");
  EXPECT_EQ(ws->SiteList().SelectedRowView().cat1.selected, 1);
  EXPECT_TRUE(ws->Flags().SiteListChanged);
}

TEST_F(SiteListEditTest, UpAndDownWrapAround) {
  ws->SiteList().SelectRow(2);
  ws->SiteList().SelectNextRow();
  EXPECT_EQ(ws->SiteList().SelectedRow(), 0);
  ws->SiteList().SelectPreviousRow();
  EXPECT_EQ(ws->SiteList().SelectedRow(), 2);
}

TEST_F(SiteListEditTest, GoToTheSitesAddress) {
  ws->SiteList().SelectRow(0);
  EXPECT_EQ(ws->SiteList().SelectedSiteAddress(), "http://a.example/");
  ws->SiteList().SelectRow(2);
  EXPECT_EQ(ws->SiteList().SelectedSiteAddress(), std::nullopt);
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"info: No URL defined for this site!"}));
}

TEST_F(SiteListEditTest, SavingDoesNotClearTheChangeFlagButPickingAnApplicationDoes) {
  // No row is picked first: the edit goes to row 0, which is selected after the build.
  ws->SiteList().SetRowSubmit(SubmitKind::Update);
  EXPECT_TRUE(ws->SiteList().SaveSiteList());
  EXPECT_TRUE(ws->Flags().SiteListChanged);
  EXPECT_NE(SavedList().find("A" + S + "Update"), std::string::npos);
  // Index 0 is the one application in the list, so even picking it again clears the flag.
  ws->Profiles().SelectApplication(0);
  EXPECT_FALSE(ws->Flags().SiteListChanged);
}

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

TEST_F(SiteListTest, CountersCountZipUploadsAmongFtpAndAreRefreshedOnTheSitesAndSubmitTabs) {
  Catalogue("A\r\nB\r\nC\r\n");
  // 32-bit sites only: a Windows 3.1 application may not be posted to them.
  Site("A", "SITE_SYSTEM=1\r\nUSE_FTP_UPLOAD=1\r\nUSE_ZIP_FILE=1\r\nUSE_HTTP_POST=1\r\n");
  Site("B", "SITE_SYSTEM=1\r\nUSE_FTP_UPLOAD=1\r\n");
  Site("C", "SITE_SYSTEM=1\r\nUSE_ZIP_FILE=1\r\nUSE_EMAIL=1\r\n");  // a zip, no upload
  WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
  App("PLATFORM=Windows 95/98\r\n",
      "A" + S + "Update" + S + "N/A" + S + "N/A" + S + "Unknown" + S + "Y\r\n");
  // Replaces the file that App has just written, so it must come after it; the company is now the
  // one in companies.dat.
  WriteBytes(home / "data" / "Tool.dat",
             "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nPLATFORM=Windows 95/98\r\n");
  Start();
  PostCounters expected;
  // All three are marked. A was saved as an update, B and C are new; A and B upload by FTP, and A
  // alone also zips. C zips without an upload and so is missing from the zip count.
  expected.TotalToPost = 3;
  expected.NewCount = 2;
  expected.UpdateCount = 1;
  expected.HttpCount = 1;
  expected.FtpCount = 2;
  expected.FtpZipCount = 1;
  expected.EmailCount = 1;
  EXPECT_EQ(ws->SiteList().Counters(), expected);

  // The platform changes the rows' eligibility; the figures follow when a tab shows them.
  ws->Profiles().SetAppField(&AppInfo::PLATFORM, "Windows 3.1");
  // The counters are stored figures, not worked out on reading, so they still hold the old total.
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 3);
  (void)ws->EnterTab(MainTab::Sites);
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 0);
  ws->Profiles().SetAppField(&AppInfo::PLATFORM, "Windows 95/98");
  (void)ws->EnterTab(MainTab::Submit);
  // The total is back at 3 although no mark was set by hand, so the spell of being ineligible did
  // not cost the rows theirs.
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 3);
}

}  // namespace
}  // namespace tavrisk
