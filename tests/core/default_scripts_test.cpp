/*
 * Runs the default script functions against a temporary data home. Scripts are read from and saved
 * to files under paths_.data; a copy goes through builder_ into the engine that build_ holds and
 * raises flags_.EngineChanged. prompter_ hands out the answers a test puts in beforehand and logs
 * what was shown, so the answers must be set before the copy is called. The last test installs the
 * shipped texts and expands them in check mode.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/change_flags.hpp"
#include "engines/eng_build.hpp"
#include "engines/site_builder.hpp"
#include "engines/tools/default_scripts.hpp"
#include "support/fake_inputs.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::WriteBytes;

class DefaultScriptsTest : public ::testing::Test {
 protected:
  DefaultScriptsTest()
      : paths_(DataPaths::ForHome(home_.path())),
        build_(paths_, inputs_),
        builder_(build_, flags_, prompter_, [] {}) {
    for (const auto& folder : {paths_.data, paths_.sites, paths_.cat})
      fs::create_directories(folder);
  }

  // Declaration order is construction order: paths_ is made from home_, build_ from paths_ and
  // inputs_, and builder_ from build_, flags_ and prompter_. Moving a member above one it is made
  // from would hand it an object not yet built.
  testing::TempDir home_;
  DataPaths paths_;
  testing::FakeInputs inputs_;
  TEngBuild build_;
  ChangeFlags flags_;
  ScriptedPrompter prompter_;
  SiteBuilder builder_;
};

TEST_F(DefaultScriptsTest, EachDefaultHasItsFileHeadingAndEditor) {
  struct Case {
    DefaultScript which;
    const char* file;
    const char* heading;
    ScriptKind kind;
  };
  const Case cases[] = {
      {DefaultScript::Ftp, "FTP_DEF_SCRIPT.SCP", "Default FTP Script", ScriptKind::FtpNew},
      {DefaultScript::EmailNew, "EMAIL_DEF_SCRIPT_NEW.SCP", "Default NEW EMAIL Script",
       ScriptKind::EmailNew},
      {DefaultScript::EmailUpdate, "EMAIL_DEF_SCRIPT_UPDATE.SCP", "Default UPDATE EMAIL Script",
       ScriptKind::EmailUpdate},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultScriptFile(paths_, c.which), paths_.data / c.file);
    EXPECT_STREQ(DefaultScriptOf(c.which).heading, c.heading);
    EXPECT_EQ(DefaultScriptOf(c.which).copiedInto, c.kind);
  }
}

TEST_F(DefaultScriptsTest, OpeningAMissingDefaultSaysSoAndGivesAnEmptyEditor) {
  EXPECT_EQ(OpenDefaultScript(paths_, DefaultScript::EmailUpdate, prompter_), "");
  // The empty return value says nothing of the reason, so the log is what shows that the file was
  // missing.
  EXPECT_EQ(prompter_.log,
            (std::vector<std::string>{"beep", "error: Default Script File Not Found!"}));
}

TEST_F(DefaultScriptsTest, SavingWritesTheLinesAndCreatesTheFile) {
  ASSERT_TRUE(SaveDefaultScript(paths_, DefaultScript::Ftp, "one\ntwo", prompter_));
  // A bare line feed is stored as CR LF and the last line gets an end too: the 7 characters of
  // "one\ntwo" become 10 bytes.
  EXPECT_EQ(ReadBytes(paths_.data / "FTP_DEF_SCRIPT.SCP"), "one\r\ntwo\r\n");
  EXPECT_EQ(OpenDefaultScript(paths_, DefaultScript::Ftp, prompter_), "one\r\ntwo\r\n");
  EXPECT_TRUE(prompter_.log.empty());
}

TEST_F(DefaultScriptsTest, CopyAfterYesReplacesTheSiteScriptCompletely) {
  WriteBytes(paths_.data / "EMAIL_DEF_SCRIPT_NEW.SCP", "Dear %SITENAME%\r\nBye\r\n");
  builder_.SetScript(ScriptKind::EmailNew, "old text\r\nmore old text\r\n");
  // Cleared after SetScript, so a raised flag below can only come from the copy.
  flags_.EngineChanged = false;
  prompter_.answers = {Answer::Yes};

  EXPECT_TRUE(CopyDefaultScript(builder_, paths_, DefaultScript::EmailNew, prompter_));

  EXPECT_EQ(build_.Engine().Script(ScriptKind::EmailNew), "Dear %SITENAME%\r\nBye\r\n");
  EXPECT_TRUE(flags_.EngineChanged);
  EXPECT_EQ(prompter_.log, (std::vector<std::string>{"beep", "ask: Sure you want to do this?"}));
}

TEST_F(DefaultScriptsTest, NoLeavesTheEditorAsItWas) {
  WriteBytes(paths_.data / "FTP_DEF_SCRIPT.SCP", "default\r\n");
  builder_.SetScript(ScriptKind::FtpNew, "mine\r\n");
  flags_.EngineChanged = false;
  prompter_.answers = {Answer::No};

  EXPECT_FALSE(CopyDefaultScript(builder_, paths_, DefaultScript::Ftp, prompter_));
  EXPECT_EQ(build_.Engine().Script(ScriptKind::FtpNew), "mine\r\n");
  EXPECT_FALSE(flags_.EngineChanged);
}

TEST_F(DefaultScriptsTest, CopyingAMissingDefaultEmptiesTheEditorAndNamesTheFile) {
  builder_.SetScript(ScriptKind::EmailUpdate, "mine\r\n");
  prompter_.answers = {Answer::Yes};
  // A yes counts as a copy even with no file to read: the result is true and "mine" gives way to
  // an empty script.
  EXPECT_TRUE(CopyDefaultScript(builder_, paths_, DefaultScript::EmailUpdate, prompter_));
  EXPECT_EQ(build_.Engine().Script(ScriptKind::EmailUpdate), "");
  ASSERT_EQ(prompter_.log.size(), 3u);
  EXPECT_NE(prompter_.log[2].find("EMAIL_DEF_SCRIPT_UPDATE.SCP"), std::string::npos);
}

TEST_F(DefaultScriptsTest, EditingADefaultLeavesACopiedScriptAlone) {
  WriteBytes(paths_.data / "FTP_DEF_SCRIPT.SCP", "first\r\n");
  prompter_.answers = {Answer::Yes};
  ASSERT_TRUE(CopyDefaultScript(builder_, paths_, DefaultScript::Ftp, prompter_));
  ASSERT_TRUE(SaveDefaultScript(paths_, DefaultScript::Ftp, "second\r\n", prompter_));
  EXPECT_EQ(build_.Engine().Script(ScriptKind::FtpNew), "first\r\n");
}

TEST_F(DefaultScriptsTest, InstallWritesOnlyMissingDefaults) {
  // The lower-case name counts as the FTP default, so 2 of the 3 are written here, and the second
  // call finds nothing left to write.
  WriteBytes(paths_.data / "ftp_def_script.scp", "the user's own\r\n");
  EXPECT_EQ(InstallDefaultScripts(paths_), 2);
  EXPECT_EQ(ReadBytes(paths_.data / "ftp_def_script.scp"), "the user's own\r\n");
  EXPECT_FALSE(fs::exists(paths_.data / "FTP_DEF_SCRIPT.SCP"));
  EXPECT_EQ(InstallDefaultScripts(paths_), 0);

  // The shipped texts are CR LF lines of known variables only.
  inputs_.app.NAME = "Tool";
  // Check mode takes the first line of a category list and fails on an empty one, so each list
  // gets a line.
  build_.Engine().cat1 = {"1"};
  build_.Engine().cat2 = {"2"};
  for (const auto which : {DefaultScript::EmailNew, DefaultScript::EmailUpdate}) {
    const std::string text = ReadBytes(DefaultScriptFile(paths_, which));
    EXPECT_EQ(text, ShippedDefaultScript(which));
    EXPECT_NE(text.find("%APPNAME%"), std::string::npos);
    // Looks at the first line end: for "ab\r\n" both sides are 3. A text without one fails too, as
    // npos + 1 wraps to 0.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_TRUE(text.ends_with("\r\n"));
  }
  for (const auto which : {DefaultScript::Ftp, DefaultScript::EmailNew, DefaultScript::EmailUpdate})
    EXPECT_FALSE(build_.ExpandScript(ShippedDefaultScript(which), ExpandMode::Check).scriptError);
}

}  // namespace
}  // namespace tavrisk
