#include <gtest/gtest.h>

#include "core/app/workspace.hpp"
#include "core/sitelist/view_in_site_builder.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

class ViewInSiteBuilderTest : public ::testing::Test {
 protected:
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
    ws->FormShow();
    ASSERT_EQ(ws->siteRows.size(), 4u);  // alpha, Beta, Beta, Gamma
  }
};

TEST_F(ViewInSiteBuilderTest, TheRowsSiteIsSelectedAndLoaded) {
  struct Case {
    int row;
    int selection;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.row);
    ws->SelectRow(c.row);
    EXPECT_TRUE(ViewInSiteBuilder(*ws));
    EXPECT_EQ(ws->siteBuilder.Selection(), c.selection);
    EXPECT_EQ(ws->siteBuilder.Engine().name, ws->siteRows[static_cast<std::size_t>(c.row)].Site);
  }
}

TEST_F(ViewInSiteBuilderTest, TheNameMustMatchExactly) {
  ws->SelectRow(3);
  EXPECT_TRUE(ViewInSiteBuilder(*ws));
  ws->siteRows[0].Site = "ALPHA";
  ws->SelectRow(0);
  EXPECT_TRUE(ViewInSiteBuilder(*ws));
  EXPECT_EQ(ws->siteBuilder.SelectedSite(), "Gamma");
}

TEST_F(ViewInSiteBuilderTest, NothingHappensWithoutASelectedRow) {
  ws->selectedRow = -1;
  EXPECT_FALSE(ViewInSiteBuilder(*ws));
  EXPECT_EQ(ws->siteBuilder.Selection(), -1);
}

}  // namespace
}  // namespace tavrisk
