// A data file that exists but cannot be read is an error naming it, never a missing file:
// nothing built on it stands in for it, and nothing is saved over it.

#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {

namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

const std::string S = "\xB1";

// What stands under a data file's name instead of a file that can be read.
enum class Blocker { Folder, LinkToNothing };

struct Case {
  const char* what;
  Blocker blocker;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

const Case kCases[] = {{"a folder", Blocker::Folder},
                       {"a link to nothing", Blocker::LinkToNothing}};

class UnreadableFilesTest : public ::testing::TestWithParam<Case> {
 protected:
  TempDir dir;
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  std::unique_ptr<Workspace> ws;

  void SetUp() override {
    WriteBytes(home / "sites" / "Sites.dat", "Alpha\r\nBeta\r\n");
    WriteBytes(home / "sites" / "Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n");
    WriteBytes(home / "sites" / "Beta.ini", "[SETTINGS]\r\nUSE_EMAIL=1\r\n");
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n");
  }
  // Puts the blocker of the case where the file was; a link's target stays missing.
  void Block(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file.parent_path());
    if (GetParam().blocker == Blocker::Folder)
      fs::create_directories(file);
    else
      fs::create_symlink(file.parent_path() / "gone.dat", file);
  }
  // The blocker is still there, as it was: a folder, or a link whose target was never made.
  void ExpectUntouched(const fs::path& file) {
    if (GetParam().blocker == Blocker::Folder) {
      EXPECT_TRUE(fs::is_directory(file));
    } else {
      EXPECT_TRUE(fs::is_symlink(file));
      EXPECT_FALSE(fs::exists(file.parent_path() / "gone.dat")) << "written through the link";
    }
  }
  void Start() {
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
  }
  // The first error shown names the file.
  std::string FirstError() const {
    for (const std::string& line : prompter.log)
      if (line.rfind("error: ", 0) == 0) return line;
    return {};
  }
  static std::string Named(const fs::path& file) {
    return "Unable to read the file " + file.string();
  }
};

TEST_P(UnreadableFilesTest, AnUnreadableSiteListBuildsNoRowsAndIsNotWrittenOver) {
  const fs::path list = home / "data" / "Tool_SITES.dat";
  Block(list);
  Start();
  EXPECT_NE(FirstError().find(Named(list)), std::string::npos) << FirstError();
  EXPECT_TRUE(ws->SiteList().Rows().empty()) << "every site New and marked, as in a new list";
  EXPECT_NE(ws->SiteList().BuildProblem().find(Named(list)), std::string::npos);
  EXPECT_EQ(ws->SiteList().Counters().TotalToPost, 0);
  EXPECT_FALSE(ws->SiteList().SaveSiteList());
  ExpectUntouched(list);
}

// A large catalogue is read by several readers at once: its rows keep the list's order (by
// name), and of two unreadable settings files the one earlier in the list is the one told.
TEST_P(UnreadableFilesTest, ALargeCatalogueKeepsItsOrderAndTellsTheFirstUnreadableSite) {
  std::string catalogue;
  for (int i = 0; i < 1200; ++i) {
    const std::string name = "Site " + std::to_string(5000 - i);
    catalogue += name + "\r\n";
    WriteBytes(home / "sites" / (name + ".ini"), "[SETTINGS]\r\nUSE_EMAIL=1\r\n");
  }
  WriteBytes(home / "sites" / "Sites.dat", catalogue);
  Start();
  ASSERT_EQ(ws->SiteList().Rows().size(), 1200u);
  for (int i = 0; i < 1200; ++i)
    ASSERT_EQ(ws->SiteList().Rows()[static_cast<std::size_t>(i)].Site,
              "Site " + std::to_string(3801 + i));
  const fs::path earlier = home / "sites" / "Site 3900.ini";  // row 99
  Block(home / "sites" / "Site 4700.ini");                    // row 899
  Block(earlier);
  prompter.log.clear();
  ws->SiteList().BuildSiteList();
  EXPECT_NE(FirstError().find(Named(earlier)), std::string::npos) << FirstError();
  EXPECT_TRUE(ws->SiteList().Rows().empty());
}

TEST_P(UnreadableFilesTest, AnUnreadableSiteSettingsFileKeepsTheSavedLineOfThatSite) {
  const std::string saved = "Alpha" + S + "Update" + S + "N/A" + S + "N/A" + S + "1/2/99" + S +
                            "N\r\n" + "Beta" + S + "Update" + S + "N/A" + S + "N/A" + S + "1/2/99" +
                            S + "Y\r\n";
  WriteBytes(home / "data" / "Tool_SITES.dat", saved);
  const fs::path settings = home / "sites" / "Beta.ini";
  Block(settings);
  Start();
  EXPECT_NE(FirstError().find(Named(settings)), std::string::npos) << FirstError();
  EXPECT_TRUE(ws->SiteList().Rows().empty());
  EXPECT_EQ(ReadBytes(home / "data" / "Tool_SITES.dat"), saved) << "the marked site's line went";
  ExpectUntouched(settings);
}

TEST_P(UnreadableFilesTest, UnreadableSettingsAreNotTakenForDefaultsNorSavedOver) {
  const fs::path file = home / "settings.dat";
  Block(file);
  Start();
  EXPECT_NE(FirstError().find(Named(file)), std::string::npos) << FirstError();
  EXPECT_NE(ws->Config().LoadProblem().find(Named(file)), std::string::npos);
  Settings changed = ws->Config().Values();
  changed.SMTP = "mail.example.test";
  prompter.log.clear();
  EXPECT_FALSE(ws->Config().ApplyDialog(changed));
  EXPECT_NE(FirstError().find(Named(file)), std::string::npos) << FirstError();
  ws->Config().SetUseGridLines(true);
  EXPECT_FALSE(ws->Config().SaveLastApplication("Tool"));
  ExpectUntouched(file);
}

TEST_P(UnreadableFilesTest, AnUnreadableCatalogueTakesNoNewSite) {
  const fs::path file = home / "sites" / "User_Sites.dat";
  Block(file);
  Start();
  EXPECT_NE(FirstError().find(Named(file)), std::string::npos) << FirstError();
  prompter.log.clear();
  prompter.names = {std::string("Alpha")};  // taken, though an empty catalogue hides it
  EXPECT_FALSE(ws->Builder().AddNewSite());
  EXPECT_NE(FirstError().find(Named(file)), std::string::npos) << FirstError();
  EXPECT_EQ(ReadBytes(home / "sites" / "Alpha.ini"), "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n");
  EXPECT_EQ(ReadBytes(home / "sites" / "Sites.dat"), "Alpha\r\nBeta\r\n");
  ExpectUntouched(file);
}

TEST_P(UnreadableFilesTest, AnUnreadableSiteIsNotSavedFromTheSiteBuilder) {
  const fs::path cat1 = home / "cat" / "Alpha Cat1.cat";
  WriteBytes(home / "sites" / "Alpha.ini", "[SETTINGS]\r\nUSE_CAT1=1\r\n");
  WriteBytes(home / "sites" / "Alpha HTTP_NEW.scp", "x=%NAME%\r\n");
  Block(cat1);
  Start();
  prompter.log.clear();
  ASSERT_TRUE(ws->Builder().SelectSiteNamed("Alpha"));
  EXPECT_NE(FirstError().find(Named(cat1)), std::string::npos) << FirstError();
  prompter.log.clear();
  EXPECT_FALSE(ws->Builder().SaveSite());
  EXPECT_NE(FirstError().find(Named(cat1)), std::string::npos) << FirstError();
  EXPECT_EQ(ReadBytes(home / "sites" / "Alpha HTTP_NEW.scp"), "x=%NAME%\r\n");
  ExpectUntouched(cat1);
}

TEST_P(UnreadableFilesTest, AnUnreadableApplicationListTakesNoNewApplication) {
  WriteBytes(home / "data" / "Other.lds", "kept\r\n");
  const fs::path list = home / "data" / "Applications.dat";
  Block(list);
  Start();
  EXPECT_NE(FirstError().find(Named(list)), std::string::npos) << FirstError();
  prompter.log.clear();
  prompter.names = {std::string("Other")};
  ws->Profiles().NewApplication();
  EXPECT_NE(FirstError().find(Named(list)), std::string::npos) << FirstError();
  EXPECT_EQ(ReadBytes(home / "data" / "Other.lds"), "kept\r\n");
  ExpectUntouched(list);
}

TEST_P(UnreadableFilesTest, AnUnreadableDescriptionIsNotSavedOver) {
  const fs::path notes = home / "data" / "Tool.nts";
  WriteBytes(home / "data" / "Tool.lds", "long\r\n");
  Block(notes);
  Start();
  EXPECT_NE(FirstError().find(Named(notes)), std::string::npos) << FirstError();
  prompter.log.clear();
  EXPECT_FALSE(ws->Profiles().SaveApplication());
  EXPECT_NE(FirstError().find(Named(notes)), std::string::npos) << FirstError();
  EXPECT_EQ(ReadBytes(home / "data" / "Tool.lds"), "long\r\n");
  ExpectUntouched(notes);
}

INSTANTIATE_TEST_SUITE_P(Blockers, UnreadableFilesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.blocker == Blocker::Folder ? "Folder"
                                                                        : "LinkToNothing";
                         });

}  // namespace
}  // namespace tavrisk
