// Texts that go into every site of a run are bounded where they enter: the long description
// and the notes by size, the mail sender's name by what a header line can carry.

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

// Each test puts its files under home first and then calls Start, which loads them into a new
// workspace.
class OutsizedTextsTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}, "d/M/yy"};
  // Declared after prompter and clock, so it is destroyed before them.
  std::unique_ptr<Workspace> ws;
  // The line break puts this two bytes over the bound.
  const std::string tooLong = std::string(kMaxDescriptionBytes, 'x') + "\r\n";

  void SetUp() override {
    WriteBytes(home / "data" / "Applications.dat", "Tool\r\n");
    WriteBytes(home / "data" / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\nCHAR8=tool\r\n");
  }
  void Start() {
    // A repeated call replaces the workspace, so nothing loaded in an earlier pass carries over.
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
  }
};

TEST_F(OutsizedTextsTest, ADescriptionFileOverTheBoundIsRefusedWhereItIsRead) {
  for (const char* file : {"Tool.lds", "Tool.nts"}) {
    SCOPED_TRACE(file);
    // Both files are made short again on every pass, so only the one named by the loop is too
    // large.
    WriteBytes(home / "data" / "Tool.lds", "short\r\n");
    WriteBytes(home / "data" / "Tool.nts", "short\r\n");
    WriteBytes(home / "data" / file, tooLong);
    prompter.log.clear();
    Start();
    const std::string expected = "error: The file " + (home / "data" / file).string() +
                                 " is larger than the 256 KB a description may have.";
    // Searched for rather than compared with the whole log, since startup may log other lines.
    EXPECT_NE(std::find(prompter.log.begin(), prompter.log.end(), expected), prompter.log.end())
        << ::testing::PrintToString(prompter.log);
    // Holds for both passes: when only Tool.nts is too large, the long description stays empty as
    // well, although its own file is short.
    EXPECT_TRUE(ws->Profiles().App().LONGDESC.empty());
    // Saving now would put the empty text in place of the user's file, so it has to fail until the
    // file can be read.
    EXPECT_FALSE(ws->Profiles().SaveApplication()) << "saved over the file it could not read";
    EXPECT_EQ(ReadBytes(home / "data" / file), tooLong);
  }
}

TEST_F(OutsizedTextsTest, ADescriptionOverTheBoundIsNotSaved) {
  WriteBytes(home / "data" / "Tool.lds", "short\r\n");
  Start();
  // The bound is on the size as saved, line break included: the text is two bytes short of it, and
  // CR LF fills the rest.
  const std::vector<std::string> largest{std::string(kMaxDescriptionBytes - 2, 'y')};
  ws->Profiles().SetAppLines(&AppInfo::NOTES, largest);  // exactly the bound: kept
  EXPECT_TRUE(ws->Profiles().SaveApplication());
  EXPECT_EQ(ReadBytes(home / "data" / "Tool.nts").size(), kMaxDescriptionBytes);
  prompter.log.clear();
  ws->Profiles().SetAppLines(&AppInfo::LONGDESC, {std::string(kMaxDescriptionBytes, 'z')});
  EXPECT_FALSE(ws->Profiles().SaveApplication());
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"error: The long description is larger than the 256 KB a "
                                      "description may have. Nothing was saved."}));
  // The refusal comes before the file is touched, so the earlier text survives.
  EXPECT_EQ(ReadBytes(home / "data" / "Tool.lds"), "short\r\n");
}

TEST_F(OutsizedTextsTest, TheSendersNameTakesNoControlCharacter) {
  Start();
  prompter.log.clear();
  // Covers the low control codes, the escape character, 0x7F above the printable range, and the
  // tab, which is refused like the others.
  for (const char* name : {"Me\x01", "Me\x1B[2J", "Me\x7F", "Me\tYou"}) {
    Settings changed = ws->Config().Values();
    changed.NAME = name;
    EXPECT_FALSE(ws->Config().ApplyDialog(changed)) << name;
    // The same name must be refused by both routes: the whole dialog returns false, the single key
    // returns a non-empty text.
    EXPECT_NE(SetDialogKey(changed, "NAME", name), "") << name;
  }
  EXPECT_FALSE(fs::exists(home / "settings.dat"));
  ASSERT_FALSE(prompter.log.empty());
  // The first entry belongs to the first name, "Me\x01". Byte 1 is the character's value, not its
  // place in the name.
  EXPECT_EQ(prompter.log[0],
            "error: The sender's name (NAME) cannot hold a control character (byte 1).");
  // A pasted line break is a blank, as in every text of the dialog.
  Settings changed = ws->Config().Values();
  // The CR LF pair turns into one blank, not two.
  changed.NAME = "Me\r\nYou";
  EXPECT_TRUE(ws->Config().ApplyDialog(changed));
  EXPECT_EQ(ws->Config().Values().NAME, "Me You");
}

}  // namespace
}  // namespace tavrisk
