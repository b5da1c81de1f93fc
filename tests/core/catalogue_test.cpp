/*
 * Exercises TEngBuild's site catalogue on real files in a temporary folder: loading the maker's
 * and the user's name files, merging them into one sorted list, adding and deleting sites, and
 * saving. Tests usually start with WriteCatalogue, act through build_, then compare both the lists
 * in memory and the bytes on disk, since the two must stay in step. RecordingPrompter takes the
 * place of the user, so that refusals can be checked by their text and order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_names.hpp"
#include "engines/eng_build.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;
using Names = std::vector<std::string>;

using NoInputs = testing::FakeInputs;

// Records what the user was shown, one entry per call.
class RecordingPrompter final : public Prompter {
 public:
  std::vector<std::string> shown;

  void Beep() override { shown.emplace_back("beep"); }
  void Information(const std::string& text) override { shown.push_back("info: " + text); }
  void Error(const std::string& text) override { shown.push_back("error: " + text); }
  // The replies are fixed, No here and no name from AskName, so nothing under test can go ahead on
  // a user's consent.
  Answer Confirm(const std::string& text, bool) override {
    shown.push_back("confirm: " + text);
    return Answer::No;
  }
  std::optional<std::string> AskName(const std::string& title) override {
    shown.push_back("ask: " + title);
    return std::nullopt;
  }
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& instruction) override {
    // The three parts are always joined, so an empty instruction leaves the entry ending in " | ",
    // as the duplicate name test expects.
    shown.push_back("window: " + title + " | " + message + " | " + instruction);
  }
};

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() : paths_(DataPaths::ForHome(home_.path())), build_(paths_, inputs_) {
    fs::create_directories(paths_.sites);
    fs::create_directories(paths_.cat);
  }

  // Loads only after both files are written, so the lists in memory start out equal to the disk.
  void WriteCatalogue(const std::string& maker, const std::string& user) {
    WriteBytes(paths_.sites / "Sites.dat", maker);
    WriteBytes(paths_.sites / "User_Sites.dat", user);
    build_.LoadCatalogue();
  }
  [[nodiscard]] std::string MakerFile() const { return ReadBytes(paths_.sites / "Sites.dat"); }
  [[nodiscard]] std::string UserFile() const { return ReadBytes(paths_.sites / "User_Sites.dat"); }

  // Built from top to bottom: paths_ needs the folder of home_, and build_ is given paths_ and
  // inputs_, so build_ must come after them.
  testing::TempDir home_;
  DataPaths paths_;
  NoInputs inputs_;
  TEngBuild build_;
  RecordingPrompter prompter_;
};

TEST_F(CatalogueTest, CombinedListMergesBothFilesIgnoringCase) {
  WriteCatalogue("b\r\nD\r\n", "a\r\nc\r\n");
  EXPECT_EQ(build_.MakerSites(), (Names{"b", "D"}));
  EXPECT_EQ(build_.UserSites(), (Names{"a", "c"}));
  // "D" comes last only because case is ignored; by byte value it would stand before "a".
  EXPECT_EQ(build_.CombinedSites(), (Names{"a", "b", "c", "D"}));
}

TEST_F(CatalogueTest, ListsAreSortedAndKeepEveryEntry) {
  // Neither order in the maker's file nor letter case helps here: loading itself has to sort the
  // names.
  WriteCatalogue("Zeta\r\nalpha\r\nFoo\r\nBeta\r\n", "Foo\r\nbeta\r\n");
  EXPECT_EQ(build_.MakerSites(), (Names{"alpha", "Beta", "Foo", "Zeta"}));
  EXPECT_EQ(build_.UserSites(), (Names{"beta", "Foo"}));
  // A name in both files stands twice; the maker's entry comes first.
  EXPECT_EQ(build_.CombinedSites(), (Names{"alpha", "Beta", "beta", "Foo", "Foo", "Zeta"}));
}

TEST_F(CatalogueTest, MissingFilesGiveEmptyLists) {
  // Loads an entry first, so the second load has to empty the old lists and not merely pass over
  // the missing files.
  WriteCatalogue("old\r\n", "");
  fs::remove(paths_.sites / "Sites.dat");
  fs::remove(paths_.sites / "User_Sites.dat");
  build_.LoadCatalogue();
  EXPECT_TRUE(build_.MakerSites().empty());
  EXPECT_TRUE(build_.UserSites().empty());
  EXPECT_TRUE(build_.CombinedSites().empty());
}

TEST_F(CatalogueTest, NameFilesAreFoundWhateverTheirLetterCase) {
  WriteBytes(paths_.sites / "sites.dat", "Simtel\r\n");
  WriteBytes(paths_.sites / "USER_SITES.DAT", "Mine\r\n");
  build_.LoadCatalogue();
  EXPECT_EQ(build_.CombinedSites(), (Names{"Mine", "Simtel"}));

  build_.SaveCatalogue();
  // Saving must reuse the spelling found on disk. Where file names are case-sensitive, writing
  // "Sites.dat" would leave a second list beside "sites.dat".
  EXPECT_FALSE(fs::exists(paths_.sites / "Sites.dat"));
  EXPECT_EQ(ReadBytes(paths_.sites / "sites.dat"), "Simtel\r\n");
  EXPECT_EQ(ReadBytes(paths_.sites / "USER_SITES.DAT"), "Mine\r\n");
}

TEST_F(CatalogueTest, SaveWritesBothFilesEvenWhenEmpty) {
  WriteCatalogue("b\r\na\r\n", "");
  // Removed after the load, so only the save can bring it back, although the user's list has no
  // entries.
  fs::remove(paths_.sites / "User_Sites.dat");
  build_.SaveCatalogue();
  // Saved in sorted order, not in the order "b", "a" in which the file was read.
  EXPECT_EQ(MakerFile(), "a\r\nb\r\n");
  EXPECT_EQ(UserFile(), "");
}

// The whole settings file of a cleared engine, compared byte for byte, so key order and line ends
// count as well. Cleared doesn't mean all zero: BYTE_FORMAT, SITE_TYPE, SITE_SYSTEM,
// HTTP_POST_TYPE and ADD_FILE_TO_ZIP have other values, and the MUF_ keys carry their default
// words.
constexpr const char* kBlankSettings =
    "[SETTINGS]\r\n"
    "BYTE_FORMAT=1\r\n"
    "SITES_WEB_URL=\r\n"
    "USE_CAT1=0\r\n"
    "USE_CAT2=0\r\n"
    "SITE_TYPE=2\r\n"
    "SITE_SYSTEM=3\r\n"
    "USE_HTTP_POST=0\r\n"
    "HTTP_POST_TYPE=1\r\n"
    "HTTP_NEW_SCRIPT_URL=\r\n"
    "HTTP_UPDATE_SCRIPT_URL=\r\n"
    "MUF_Windows31=Windows 3.1\r\n"
    "MUF_Windows95=Windows 95\r\n"
    "MUF_WindowsNT=Windows NT\r\n"
    "MUF_Windows95NT=Windows 95 and NT\r\n"
    "MUF_Author=Author\r\n"
    "MUF_Distributor=Distributor\r\n"
    "MUF_Dealer=Dealer\r\n"
    "MUF_User=User\r\n"
    "MUF_FeatureLimitDemo=Feature Limit Demo\r\n"
    "MUF_TimeLimitDemo=Time Limit Demo\r\n"
    "MUF_PublicDomain=Public Domain\r\n"
    "MUF_Freeware=Freeware\r\n"
    "MUF_Shareware=Shareware\r\n"
    "MUF_Beta=Beta\r\n"
    "MUF_NoInstallFeature=No Install Feature\r\n"
    "MUF_InstallFeatureOnly=Install Feature Only\r\n"
    "MUF_UnInstallFeatureOnly=Uninstall Feature Only\r\n"
    "MUF_InstallUninstall=Install/Uninstall\r\n"
    "USE_FTP_UPLOAD=0\r\n"
    "USE_ZIP_FILE=0\r\n"
    "USE_8X3_FILENAME=0\r\n"
    "FTP_SERVER=\r\n"
    "LOGIN_NAME=\r\n"
    "REMOTE_PATH=\r\n"
    "LOGIN_PASSWORD=\r\n"
    "ADD_FILE_TO_ZIP=1\r\n"
    "INCLUDE_IN_ZIP=0\r\n"
    "ADDED_TEXT_BOTH=0\r\n"
    "FTP_FILENAME=\r\n"
    "USE_EMAIL=0\r\n"
    "EMAIL_SEND_COPY=0\r\n"
    "EMAIL_ATTACH_GIF=0\r\n"
    "EMAIL_ATTACH_ICO=0\r\n"
    "EMAIL_ATTACH_SCREEN=0\r\n"
    "EMAIL_ATTACH_OTHER=0\r\n"
    "EMAIL_ATTACH_SCRIPT=0\r\n"
    "EMAIL_ATTACH_APPLICATION=0\r\n"
    "EMAIL_TONAME=\r\n"
    "EMAIL_SUBJECT=\r\n"
    "EMAIL_TONAME_UPDATE=\r\n"
    "EMAIL_SUBJECT_UPDATE=\r\n";

TEST_F(CatalogueTest, NewSiteWritesTheBlankEngine) {
  WriteCatalogue("Simtel\r\n", "Zed\r\n");
  build_.LoadSiteEngine("Simtel");
  // Values left over from another site; neither may turn up in the new site's file.
  build_.Engine().translations[0] = "Win 3";
  build_.Engine().USE_EMAIL = true;

  // The New Site button: add, then save the blank engine under the new name.
  ASSERT_TRUE(build_.AddSite("  Foo  ", prompter_));
  // The name is trimmed, and the save below takes its file name from it, so ClearSiteEngine has to
  // leave it in place.
  EXPECT_EQ(build_.Engine().name, "Foo");
  build_.ClearSiteEngine();
  build_.SaveSiteEngine(build_.Engine().name);

  EXPECT_TRUE(prompter_.shown.empty());
  // A new site goes into the user's list, at its sorted place before "Zed", and the maker's file
  // stays as it was.
  EXPECT_EQ(UserFile(), "Foo\r\nZed\r\n");
  EXPECT_EQ(MakerFile(), "Simtel\r\n");
  EXPECT_EQ(build_.CombinedSites(), (Names{"Foo", "Simtel", "Zed"}));
  EXPECT_EQ(ReadBytes(paths_.sites / "Foo.ini"), kBlankSettings);
  // Nothing but the settings file: every list and script is empty.
  EXPECT_EQ(std::distance(fs::directory_iterator(paths_.cat), fs::directory_iterator()), 0);
  EXPECT_FALSE(fs::exists(paths_.sites / "Foo HTTP_NEW.scp"));
}

TEST_F(CatalogueTest, DuplicateNameIsRefusedIgnoringCase) {
  WriteCatalogue("Simtel\r\n", "Mine\r\n");
  // Names are compared trimmed and without letter case, against both lists: "simtel" is the
  // maker's, "mine" the user's.
  for (const char* name : {"simtel", " SIMTEL ", "mine"}) {
    prompter_.shown.clear();
    EXPECT_FALSE(build_.AddSite(name, prompter_)) << name;
    EXPECT_EQ(prompter_.shown,
              (Names{"beep",
                     "window: SITE NAME DUPLICATE | The site name you entered is already on the "
                     "list! | "}))
        << name;
  }
  EXPECT_EQ(build_.CombinedSites(), (Names{"Mine", "Simtel"}));
  EXPECT_EQ(UserFile(), "Mine\r\n");
}

TEST_F(CatalogueTest, BlankNameFailsWithoutAMessage) {
  WriteCatalogue("", "");
  EXPECT_FALSE(build_.AddSite("", prompter_));
  // Blanks alone trim to an empty name, which is turned down just as quietly.
  EXPECT_FALSE(build_.AddSite("    ", prompter_));
  EXPECT_TRUE(prompter_.shown.empty());
  EXPECT_TRUE(build_.CombinedSites().empty());
}

TEST_F(CatalogueTest, NameThatCannotBeAFileStemIsRefused) {
  WriteCatalogue("", "");
  // The name becomes the stem of the site's files, so separators, a colon, a tab and names ending
  // in two dots are refused. Unlike a duplicate, this gives one error and no beep.
  for (const char* name : {"a/b", "a\\b", "..", "up..", "c:site", "tab\tname"}) {
    prompter_.shown.clear();
    EXPECT_FALSE(build_.AddSite(name, prompter_)) << name;
    EXPECT_EQ(prompter_.shown, (Names{"error: " + InvalidNameMessage("site")})) << name;
  }
  EXPECT_TRUE(build_.CombinedSites().empty());
  EXPECT_EQ(UserFile(), "");
}

TEST_F(CatalogueTest, NewSiteTakesTheDefaultWords) {
  WriteCatalogue("", "");
  // Spoils one word first, so the defaults seen below must have come from AddSite.
  build_.Engine().translations[12] = "";
  ASSERT_TRUE(build_.AddSite("Fresh", prompter_));
  EXPECT_EQ(build_.Engine().translations, DefaultTranslations());
}

TEST_F(CatalogueTest, DeleteRemovesFilesAndEntries) {
  WriteCatalogue("b\r\nD\r\n", "a\r\nc\r\n");
  build_.LoadSiteEngine("b");
  build_.Engine().cat1 = {"x"};
  build_.Engine().cat2 = {"y"};
  // With both category lists and every script filled, the save writes each of the site's files,
  // and their removal can then be checked.
  for (const ScriptKind kind : kScriptKinds) build_.Engine().Script(kind) = "s\r\n";
  build_.SaveSiteEngine("b");
  build_.SaveSiteEngine("bb");  // a neighbour whose names start alike
  // The paths are collected before the delete, to be looked up again after it.
  const auto files = build_.SiteFileNames("b");
  ASSERT_TRUE(files.has_value());
  for (const auto& path : files->All()) ASSERT_TRUE(fs::exists(path)) << path;

  // The name returned is the first one left: a, c and D remain, so "a", and after "a" is deleted
  // too, "c".
  EXPECT_EQ(build_.DeleteSite("b"), "a");
  for (const auto& path : files->All()) EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(paths_.sites / "bb.ini"));
  EXPECT_EQ(build_.CombinedSites(), (Names{"a", "c", "D"}));
  EXPECT_EQ(MakerFile(), "D\r\n");
  EXPECT_EQ(UserFile(), "a\r\nc\r\n");

  EXPECT_EQ(build_.DeleteSite("a"), "c");  // a user site, which has no files
  EXPECT_EQ(UserFile(), "c\r\n");
}

TEST_F(CatalogueTest, DeletingTheLastSiteLeavesEmptyNameFiles) {
  WriteCatalogue("", "Only\r\n");
  // With no site left to name, the result is empty.
  EXPECT_EQ(build_.DeleteSite("Only"), "");
  EXPECT_TRUE(build_.CombinedSites().empty());
  EXPECT_EQ(MakerFile(), "");
  EXPECT_EQ(UserFile(), "");
}

TEST_F(CatalogueTest, DeleteTakesTheFirstEntryOfEachList) {
  WriteCatalogue("Foo\r\nBar\r\n", "foo\r\n");
  // One call takes "Foo" from the maker's list and, matched without letter case, "foo" from the
  // user's.
  EXPECT_EQ(build_.DeleteSite("Foo"), "Bar");
  EXPECT_EQ(MakerFile(), "Bar\r\n");
  EXPECT_EQ(UserFile(), "");
  // The combined list held the name twice and loses one entry.
  EXPECT_EQ(build_.CombinedSites(), (Names{"Bar", "foo"}));
}

TEST_F(CatalogueTest, DeleteOfANameThatIsNoFileStemTouchesNoFile) {
  // Lies where "../evil" with ".ini" added would lead from the sites folder, so a delete that
  // built a path from the name would remove it.
  WriteBytes(home_.path() / "evil.ini", "[SETTINGS]\r\n");
  WriteCatalogue("../evil\r\nok\r\n", "");
  // The entry still leaves the list and the name file; only the removal of files is skipped.
  EXPECT_EQ(build_.DeleteSite("../evil"), "ok");
  EXPECT_TRUE(fs::exists(home_.path() / "evil.ini"));
  EXPECT_EQ(MakerFile(), "ok\r\n");
}

}  // namespace
}  // namespace tavrisk
