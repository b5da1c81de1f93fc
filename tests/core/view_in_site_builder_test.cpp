/*
 * Checks the jump from a row of the site grid to the same site in the Site Builder. The fixture
 * writes a small home folder, loads it into a Workspace and shows it, so the tests start from four
 * rows. A test then selects or clears a row, calls ViewSelectedRowInSiteBuilder and reads the
 * outcome from the Builder.
 */
#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "sitelist/view_in_site_builder.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

class ViewInSiteBuilderTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the folder, the prompter and the clock outlive the
  // workspace that is built on them.
  TempDir dir;
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  std::unique_ptr<Workspace> ws;

  void SetUp() override {
    const auto sites = dir.path() / "sites";
    // "Beta" stands in both lists, so the catalogue holds it twice.
    WriteBytes(sites / "Sites.dat", "Beta\r\nalpha\r\nGamma\r\n");
    WriteBytes(sites / "User_Sites.dat", "Beta\r\n");
    WriteBytes(sites / "alpha.ini", "[SETTINGS]\r\nSITE_NAME=alpha\r\n");
    WriteBytes(sites / "Beta.ini", "[SETTINGS]\r\nSITE_NAME=Beta\r\n");
    WriteBytes(sites / "Gamma.ini", "[SETTINGS]\r\nSITE_NAME=Gamma\r\n");
    WriteBytes(dir.path() / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(dir.path() / "data" / "Tool.dat", "[APPINFO]\r\nPLATFORM=Windows 95/98\r\n");
    ws = std::make_unique<Workspace>(dir.path(), UserStore(dir.path() / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    ASSERT_EQ(ws->SiteList().Rows().size(), 4u);  // alpha, Beta, Beta, Gamma
  }
};

TEST_F(ViewInSiteBuilderTest, TheRowsSiteIsSelectedAndLoaded) {
  struct Case {
    int row;
    int selection;
  };
  // Rows 1 and 2 are both Beta and both give selection 1, the first of the twin entries; Gamma
  // after them still gives 3.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.row);
    ws->SiteList().SelectRow(c.row);
    EXPECT_TRUE(ws->ViewSelectedRowInSiteBuilder());
    EXPECT_EQ(ws->Builder().Selection(), c.selection);
    EXPECT_EQ(ws->Builder().Engine().name,
              ws->SiteList().Rows()[static_cast<std::size_t>(c.row)].Site);
  }
}

TEST_F(ViewInSiteBuilderTest, TheNameMustMatchExactly) {
  ws->SiteList().SelectRow(3);
  EXPECT_TRUE(ws->ViewSelectedRowInSiteBuilder());
  // A row of a site the catalogue spells otherwise leaves the Site Builder as it was.
  EXPECT_FALSE(ws->Builder().SelectSiteNamed("ALPHA"));
  EXPECT_EQ(ws->Builder().SelectedSite(), "Gamma");
}

TEST_F(ViewInSiteBuilderTest, NothingHappensWithoutASelectedRow) {
  // A row is selected first, so the refusal below comes from Clear and not from a list that never
  // had a selection.
  ws->Profiles().SelectApplication(0);  // a new list: its first row is selected
  ASSERT_EQ(ws->SiteList().SelectedRow(), 0);
  ws->SiteList().Clear();
  EXPECT_FALSE(ws->ViewSelectedRowInSiteBuilder());
  EXPECT_EQ(ws->Builder().Selection(), -1);
}

}  // namespace
}  // namespace tavrisk
