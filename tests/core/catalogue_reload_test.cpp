// The workspace around a data file update: the unsaved edits offered for saving before it, the
// catalogue and site list read again after it, and a start that finds an update a crash cut
// short.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/workspace.hpp"
#include "support/fake_update_view.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_writer.hpp"
#include "update/catalogue_swap.hpp"
#include "update/data_file_update.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

std::vector<std::string> RowSites(const Workspace& ws) {
  std::vector<std::string> sites;
  for (const SiteRow& row : ws.SiteList().Rows()) sites.push_back(row.Site);
  return sites;
}

class CatalogueReloadTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path();
  DataPaths paths = DataPaths::ForHome(home);
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  std::unique_ptr<Workspace> ws;

  void SetUp() override {
    WriteBytes(home / "companies" / "companies.dat", "Acme\r\n");
    WriteBytes(home / "companies" / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n");
    WriteBytes(home / "sites" / "Sites.dat", "Alpha\r\n");
    WriteBytes(home / "sites" / "Alpha.ini", "[SETTINGS]\r\n");
  }

  void Open() {
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
  }
};

TEST_F(CatalogueReloadTest, UnsavedRowEditsAreOfferedBeforeTheUpdate) {
  Open();
  ws->SiteList().SetRowSubmit(SubmitKind::Update);
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(ws->SaveBeforeDataFileUpdate());
  EXPECT_EQ(prompter.log, (std::vector<std::string>{
                              "beep", "ask3: Would you like to save the site list of Tool?"}));
  prompter.answers = {Answer::Yes};
  EXPECT_TRUE(ws->SaveBeforeDataFileUpdate());
  EXPECT_NE(ReadBytes(home / "data" / "Tool_SITES.dat").find("Update"), std::string::npos);
}

TEST_F(CatalogueReloadTest, TheNewCatalogueIsReadAgainInPlace) {
  Open();
  ASSERT_EQ(RowSites(*ws), std::vector<std::string>{"Alpha"});
  testing::WriteZip(paths.updates / kUpdateArchiveName,
                    {{"Sites.dat", "Alpha\r\nGamma\r\n"}, {"Gamma.ini", "[SETTINGS]\r\n"}});
  DataFileUpdate update(paths, ws->Config().Values(), prompter);
  testing::RecordingUpdateView view;
  ASSERT_TRUE(update.Install(view));
  EXPECT_TRUE(ws->ReloadCatalogue());
  EXPECT_EQ(ws->Builder().Sites(), (std::vector<std::string>{"Alpha", "Gamma"}));
  EXPECT_EQ(RowSites(*ws), (std::vector<std::string>{"Alpha", "Gamma"}));
}

// The program was killed after the live sites folder moved aside and before the new one moved
// in: the next start finishes the swap and reads the new catalogue.
TEST_F(CatalogueReloadTest, TheStartFinishesAnUpdateACrashCutShort) {
  const fs::path ready = home / kUpdateReadyFolder;
  WriteBytes(ready / "sites" / "Sites.dat", "Beta\r\n");
  WriteBytes(ready / "sites" / "Beta.ini", "[SETTINGS]\r\n");
  fs::create_directories(ready / "cat");
  fs::create_directories(paths.updates);
  fs::rename(paths.sites, ready / "old-sites");
  Open();
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(ws->Builder().Sites(), std::vector<std::string>{"Beta"});
  EXPECT_FALSE(fs::exists(ready));
  EXPECT_TRUE(fs::is_directory(paths.updates));
}

}  // namespace
}  // namespace tavrisk
