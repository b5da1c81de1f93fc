// The byte that separates a site list's fields (0xB1, "±") has no place inside a field: a
// name or category holding it is refused where it enters, with a message naming it.

#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "common/reserved_names.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

// NameProblem hands back the whole message to show, or an empty string for a name it accepts. The
// kind changes just the noun in front of the name, and the check fires wherever the byte stands,
// even when it is the entire name.
TEST(FieldSeparator, NamesHoldingItAreRefusedNamingTheCharacter) {
  const struct {
    NameKind kind;
    // A \x escape takes in the hex digits that follow it, so what comes after \xB1 here must be
    // none: the M of More and the blank before 5 both end it.
    const char* name;
    const char* expected;
  } cases[] = {
      {NameKind::Site, "Tools\xB1More",
       "The site name \"Tools\xB1More\" holds the character \"\xB1\" (0xB1), which separates the "
       "fields of a site list: it cannot be used there."},
      {NameKind::Application, "\xB1",
       "The application name \"\xB1\" holds the character \"\xB1\" (0xB1), which separates the "
       "fields of a site list: it cannot be used there."},
      {NameKind::Company, "Size \xB1 5 Ltd",
       "The company name \"Size \xB1 5 Ltd\" holds the character \"\xB1\" (0xB1), which "
       "separates the fields of a site list: it cannot be used there."},
      {NameKind::Site, "Tools+More", ""},
      {NameKind::Site, "Tools\xB2More", ""},  // the byte next to it is a plain character
  };
  for (const auto& c : cases) EXPECT_EQ(NameProblem(c.kind, c.name, {}), c.expected) << c.name;
}

class FieldSeparatorTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, so it has to stay declared below it: members are initialised in the order of
  // their declaration.
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  // Declared last and so destroyed first, while the prompter, the clock and the folder it was
  // given still exist.
  std::unique_ptr<Workspace> ws;

  void SetUp() override {
    WriteBytes(home / "sites" / "Sites.dat", "Cats\r\n");
    WriteBytes(home / "sites" / "Cats.ini", "[SETTINGS]\r\nUSE_CAT1=1\r\nUSE_CAT2=1\r\n");
    // A list written by hand before: its entry cannot be picked.
    WriteBytes(home / "cat" / "Cats Cat1.cat", "1\">Utilities\r\n2\">Size \xB1 5\r\n");
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n");
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    prompter.log.clear();
  }
  std::string SavedList() { return ReadBytes(home / "data" / "Tool_SITES.dat"); }
};

TEST_F(FieldSeparatorTest, ANewSiteNamedWithItIsRefused) {
  // Just one name is scripted: after the error the prompt comes again, finds none left, and
  // AddNewSite gives up with false.
  prompter.names = {std::string("Tools\xB1More")};
  EXPECT_FALSE(ws->Builder().AddNewSite());
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{
                "name: New Site Name:",
                "error: The site name \"Tools\xB1More\" holds the character \"\xB1\" (0xB1), which "
                "separates the fields of a site list: it cannot be used there.",
                "name: New Site Name:"}));
  EXPECT_FALSE(fs::exists(home / "sites" / "Tools\xB1More.ini"));
  EXPECT_FALSE(fs::exists(home / "sites" / "User_Sites.dat"));
}

TEST_F(FieldSeparatorTest, ACategoryHoldingItIsNotPickedAndTheRowKeepsItsFields) {
  const std::string before = SavedList();
  SiteListService& list = ws->SiteList();
  list.SelectRow(0);
  // This text is an entry of the seeded Cats Cat1.cat, so being in the site's list does not make
  // it acceptable for a row.
  list.SetRowCategory1("Size \xB1 5");
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_EQ(prompter.log[0],
            "error: The category \"Size \xB1 5\" holds the character \"\xB1\" (0xB1), which "
            "separates the fields of a site list: it cannot be used there.");
  // Changing rows in bulk is a second way in and must refuse the same text.
  const RowsEditResult many = list.ChangeRows({0}, RowsChange::Category1, "Size \xB1 5");
  EXPECT_EQ(many.changed, 0);
  EXPECT_EQ(list.Rows()[0].Category1, "NOT SET!");
  EXPECT_TRUE(list.SaveSiteList());
  EXPECT_EQ(SavedList(), before);
}

TEST_F(FieldSeparatorTest, ASiteWhoseCategoryListHoldsItIsNotSaved) {
  ASSERT_TRUE(ws->Builder().SelectSiteNamed("Cats"));
  prompter.log.clear();
  ws->Builder().SetLines(&SiteEngine::cat1, {"1\">Utilities"});
  ws->Builder().SetLines(&SiteEngine::cat2, {"1\">Games", "2\">Tools \xB1 More"});
  EXPECT_FALSE(ws->Builder().SaveSite());
  ASSERT_EQ(prompter.log.size(), 1u);
  // The message quotes the category alone, without the number and the two characters that precede
  // it in the list line.
  EXPECT_NE(prompter.log[0].find("The category \"Tools \xB1 More\" holds the character"),
            std::string::npos)
      << prompter.log[0];
  EXPECT_FALSE(fs::exists(home / "cat" / "Cats Cat2.cat"));
  // The new cat1 was fine, yet its file still holds the seeded two lines: one bad entry in cat2
  // stops the save before either list is written.
  EXPECT_EQ(ReadBytes(home / "cat" / "Cats Cat1.cat"), "1\">Utilities\r\n2\">Size \xB1 5\r\n");
}

}  // namespace
}  // namespace tavrisk
