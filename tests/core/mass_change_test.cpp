/*
 * Checks a text replacement at three levels: on one string, as a rule for which pairs of texts are
 * accepted, and over the script files of the catalogued sites. The file tests write scripts, load
 * a catalogue that names their sites, run the change and then compare bytes. Where a file must
 * stay untouched, its time stamp or its unusual line ending gives a rewrite away.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/file_error.hpp"
#include "engines/eng_build.hpp"
#include "engines/tools/mass_change.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

struct ReplaceCase {
  const char* text;
  const char* from;
  const char* to;
  const char* result;
  // Replacements made, not places where the text could match: "aaaa" holds "aa" at three
  // overlapping places, but the pass steps over each match and counts 2.
  int count;
};

TEST(ReplaceEveryTest, OnePassLeftToRight) {
  const ReplaceCase cases[] = {
      {"name=%APPNAME%&x=%APPNAME%", "%APPNAME%", "%APPVERSION%",
       "name=%APPVERSION%&x=%APPVERSION%", 2},
      // The inserted text holds the searched one; it is not searched again.
      {"a APP b", "APP", "%APPNAME%", "a %APPNAME% b", 1},
      {"%APPNAME%", "APP", "%APPNAME%", "%%APPNAME%NAME%", 1},
      {"aaaa", "aa", "a", "aa", 2},
      {"nothing here", "%APPNAME%", "%X%", "nothing here", 0},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that a call that never sets the count fails even where 0 is expected.
    int count = -1;
    EXPECT_EQ(ReplaceEvery(c.text, c.from, c.to, &count), c.result) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
  }
}

// An empty text would match at every position, and equal texts would rewrite files to no effect.
TEST(ReplaceEveryTest, AcceptsOnlyANonEmptyFromThatDiffersFromTo) {
  EXPECT_TRUE(MassChangeAccepted("APP", "%APPNAME%"));
  EXPECT_FALSE(MassChangeAccepted("%COMPNAME%", "%COMPNAME%"));
  EXPECT_FALSE(MassChangeAccepted("", "%COMPNAME%"));
}

class MassChangeTest : public ::testing::Test {
 protected:
  MassChangeTest() : paths_(DataPaths::ForHome(home_.path())), build_(paths_, inputs_) {
    fs::create_directories(paths_.sites);
    fs::create_directories(paths_.cat);
  }
  fs::path Script(const std::string& site, const std::string& suffix, const std::string& text) {
    const fs::path path = paths_.sites / (site + " " + suffix + ".scp");
    // The write has to come before the stamp is set back, as writing would renew it.
    WriteBytes(path, text);
    // An old stamp, so that a rewrite shows.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24));
    return path;
  }
  // Takes site names, one to a line, and loads them into build_. The tests call it before the
  // change so that their sites are known.
  void Catalogue(const std::string& maker) {
    WriteBytes(paths_.sites / "Sites.dat", maker);
    build_.LoadCatalogue();
  }

  // Members are built in this order: paths_ needs home_, and build_ needs paths_ and inputs_.
  // Moving one would hand the constructor something not yet built.
  testing::TempDir home_;
  DataPaths paths_;
  testing::FakeInputs inputs_;
  TEngBuild build_;
};

TEST_F(MassChangeTest, RewritesOnlyTheScriptFilesThatHeldTheText) {
  const auto changed = Script("Alpha", "HTTP_NEW", "name=%APPNAME%&x=%APPNAME%\r\n");
  const auto alsoChanged = Script("Beta", "EMAIL_NEW", "Hello\r\n%APPNAME% here");
  const auto untouched = Script("Alpha", "FTP_NEW", "no variable\nhere");  // LF, no last break
  const auto stampBefore = fs::last_write_time(untouched);
  const fs::path settings = paths_.sites / "Alpha.ini";
  WriteBytes(settings, "[SITE]\r\nHTTP_NEW_SCRIPT_URL=http://a/%APPNAME%\r\n");
  Catalogue("Alpha\r\nBeta\r\n");

  // The result counts files, not replacements: three are made here, two in Alpha's script and one
  // in Beta's.
  EXPECT_EQ(MassChangeScripts(build_, "%APPNAME%", "%APPVERSION%"), 2);

  EXPECT_EQ(ReadBytes(changed), "name=%APPVERSION%&x=%APPVERSION%\r\n");
  // Written back as lines: every one ended by CR LF.
  EXPECT_EQ(ReadBytes(alsoChanged), "Hello\r\n%APPVERSION% here\r\n");
  EXPECT_EQ(ReadBytes(untouched), "no variable\nhere");
  EXPECT_EQ(fs::last_write_time(untouched), stampBefore);
  // The settings file holds the searched text too, but only scripts are changed.
  EXPECT_EQ(ReadBytes(settings), "[SITE]\r\nHTTP_NEW_SCRIPT_URL=http://a/%APPNAME%\r\n");
}

TEST_F(MassChangeTest, PartOfTheNewTextEndsAfterOnePass) {
  const auto script = Script("Alpha", "HTTP_NEW", "a=APP&b=%APPNAME%\r\n");
  Catalogue("Alpha\r\n");
  EXPECT_EQ(MassChangeScripts(build_, "APP", "%APPNAME%"), 1);
  // The bare APP becomes %APPNAME%, and the APP inside the existing %APPNAME% is replaced as well,
  // which leaves the doubled percent sign.
  EXPECT_EQ(ReadBytes(script), "a=%APPNAME%&b=%%APPNAME%NAME%\r\n");
}

TEST_F(MassChangeTest, EqualNamesChangeNothing) {
  // The lone LF is a second witness: a rewrite would turn it into CR LF.
  const auto script = Script("Alpha", "HTTP_NEW", "a=%COMPNAME%\n");
  const auto stamp = fs::last_write_time(script);
  Catalogue("Alpha\r\n");
  EXPECT_EQ(MassChangeScripts(build_, "%COMPNAME%", "%COMPNAME%"), 0);
  EXPECT_EQ(ReadBytes(script), "a=%COMPNAME%\n");
  EXPECT_EQ(fs::last_write_time(script), stamp);
}

TEST_F(MassChangeTest, AFileThatCannotBeReadEndsTheChangeAndKeepsEarlierRewrites) {
  const auto first = Script("Alpha", "HTTP_NEW", "%APPNAME%\r\n");
  // A folder under a script's name exists but cannot be read as a file, which forces the error
  // without relying on permissions.
  fs::create_directories(paths_.sites / "Beta HTTP_NEW.scp");
  const auto later = Script("Gamma", "HTTP_NEW", "%APPNAME%\r\n");
  Catalogue("Alpha\r\nBeta\r\nGamma\r\n");
  try {
    (void)MassChangeScripts(build_, "%APPNAME%", "%APPVERSION%");
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("Beta HTTP_NEW.scp"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(first), "%APPVERSION%\r\n");
  // Gamma follows Beta in the catalogue, so the change stops before reaching it, while Alpha's
  // rewrite is not rolled back.
  EXPECT_EQ(ReadBytes(later), "%APPNAME%\r\n");
}

}  // namespace
}  // namespace tavrisk
