/*
 * Drives the site builder against real files in a temporary home, with a scripted prompter
 * answering in place of dialogs. The usual path is to write the catalogue and settings files,
 * select a site by name, edit through the builder, and then check the engine, the change flag, the
 * prompter's log and the bytes on disk. The catalogue has to be loaded before a site is selected,
 * because a selection is an index into the loaded list. The fixture and the builder work on the
 * same flags and prompter, so a test can reset or inspect them between calls. One test goes
 * through a whole workspace instead, from loading to closing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.hpp"
#include "common/file_names.hpp"
#include "engines/script_text.hpp"
#include "engines/site_builder.hpp"
#include "support/fake_inputs.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::WriteBytes;
using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

using NoInputs = testing::FakeInputs;

[[nodiscard]] bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class SiteBuilderTest : public ::testing::Test {
 protected:
  SiteBuilderTest()
      : paths_(DataPaths::ForHome(home_.path())),
        build_(paths_, inputs_),
        builder_(build_, flags_, prompter_, [this] { ++rebuilds_; }) {
    fs::create_directories(paths_.sites);
    // This folder must exist even when no test file goes into it: the New Site test asks whether
    // it is empty, and is_empty throws for a missing path.
    fs::create_directories(paths_.cat);
  }

  // Both name files are written each time, also when a text is empty, so a second call replaces
  // the earlier catalogue completely instead of adding to it.
  void WriteCatalogue(const std::string& maker, const std::string& user) {
    WriteBytes(paths_.sites / "Sites.dat", maker);
    WriteBytes(paths_.sites / "User_Sites.dat", user);
    builder_.LoadCatalogue();
  }
  // Takes the file name with its extension, so a test can choose a letter case that differs from
  // the site's. Each key line has to bring its own line end.
  void WriteSettings(const std::string& file, const std::string& keyLines) const {
    WriteBytes(paths_.sites / file, "[SETTINGS]\r\n" + keyLines);
  }
  // Has to return void, since a failed ASSERT leaves by a plain return. It leaves only this
  // helper, not the test that called it.
  void Select(const std::string& site) {
    const auto& sites = builder_.Sites();
    const auto it = std::find(sites.begin(), sites.end(), site);
    ASSERT_NE(it, sites.end()) << site;
    // The builder selects by position, so the distance from the start of its own list is the index
    // it expects.
    builder_.SelectSite(static_cast<int>(it - sites.begin()));
  }
  // An absent file comes back as the text "<missing>" and an empty one as "", which lets a test
  // tell a deleted file from an emptied one.
  [[nodiscard]] std::string File(const std::string& name) const {
    return ReadBytes(paths_.sites / name);
  }

  // Members are built in this order and destroyed in reverse. The paths need the folder, the build
  // needs the paths and inputs, and the builder needs the build, the flags, the prompter and the
  // counter, so it has to stay last.
  testing::TempDir home_;
  DataPaths paths_;
  NoInputs inputs_;
  TEngBuild build_;
  ChangeFlags flags_;
  ScriptedPrompter prompter_;
  // Raised by the callback given to the builder. A save that succeeds is expected to call it once,
  // a failed save or one without a site not at all.
  int rebuilds_ = 0;
  SiteBuilder builder_;
};

// --- selecting a site ---

TEST_F(SiteBuilderTest, SelectingASiteLoadsItAndDropsUnsavedEdits) {
  WriteCatalogue("Alpha\r\nBeta\r\n", "");
  WriteSettings("Beta.ini", "SITES_WEB_URL=http://beta.test/\r\nUSE_EMAIL=1\r\n");
  Select("Alpha");
  builder_.SetText(&SiteEngine::SITES_WEB_URL, "typed");
  // Without the flag being set here, finding it cleared after the next selection would prove
  // nothing.
  ASSERT_TRUE(flags_.EngineChanged);

  Select("Beta");
  EXPECT_EQ(builder_.SelectedSite(), "Beta");
  EXPECT_EQ(builder_.Engine().name, "Beta");
  EXPECT_EQ(builder_.Engine().SITES_WEB_URL, "http://beta.test/");
  // The five values stand for the first category, second category, HTTP, FTP and e-mail switches,
  // in that order. Beta.ini ticks only USE_EMAIL, so only the last is true.
  EXPECT_EQ(builder_.States(), (SiteBuilderStates{false, false, false, false, true}));
  EXPECT_FALSE(flags_.EngineChanged);
  EXPECT_TRUE(prompter_.log.empty());  // no question about the dropped edit
  // Alpha had no settings file to begin with, so its absence now shows that leaving the site did
  // not save the typed address.
  EXPECT_EQ(File("Alpha.ini"), "<missing>");
}

TEST_F(SiteBuilderTest, ShowingThePageSelectsTheFirstSiteOnlyWhenNoneIs) {
  // The names of both files end up in one sorted list. In plain byte order "D" would come before
  // "a", so expecting "a" as the first site also checks that letter case is ignored.
  WriteCatalogue("b\r\nD\r\n", "a\r\nc\r\n");
  // Loading a catalogue selects nothing by itself; -1 means no site.
  EXPECT_EQ(builder_.Selection(), -1);
  builder_.SelectFirstSiteIfNone();
  EXPECT_EQ(builder_.SelectedSite(), "a");

  Select("c");
  builder_.SelectFirstSiteIfNone();
  EXPECT_EQ(builder_.SelectedSite(), "c");

  // With no names at all there is no index 0 to fall back on, so the selection has to be -1 and
  // not the first position.
  WriteCatalogue("", "");
  builder_.SelectFirstSiteIfNone();
  EXPECT_EQ(builder_.Selection(), -1);
}

TEST_F(SiteBuilderTest, ScriptsRewrittenOutsideAreReadAgainUnlessTheSiteHasEdits) {
  WriteCatalogue("Alpha\r\n", "");
  WriteSettings("Alpha.ini", "USE_HTTP_POST=1\r\n");
  WriteBytes(paths_.sites / "Alpha HTTP_NEW.scp", "old=%APPNAME%\r\n");
  EXPECT_FALSE(builder_.ReloadShownSiteUnlessEdited()) << "no site shown";
  Select("Alpha");

  // The file changes behind the builder's back while the site is shown without edits, the one case
  // here in which the site is read again and true is returned.
  WriteBytes(paths_.sites / "Alpha HTTP_NEW.scp", "new=%APPNAME%\r\n");
  EXPECT_TRUE(builder_.ReloadShownSiteUnlessEdited());
  EXPECT_EQ(builder_.Engine().Script(ScriptKind::HttpNew), "new=%APPNAME%\r\n");

  builder_.SetText(&SiteEngine::SITES_WEB_URL, "typed");
  WriteBytes(paths_.sites / "Alpha HTTP_NEW.scp", "newer=%APPNAME%\r\n");
  // A reload at this point would replace the typed address with the stored one, so the call
  // declines and leaves both the edit and the flag alone.
  EXPECT_FALSE(builder_.ReloadShownSiteUnlessEdited());
  EXPECT_EQ(builder_.Engine().SITES_WEB_URL, "typed");
  EXPECT_TRUE(flags_.EngineChanged);
}

// --- enabled states and the added-text choice ---

TEST_F(SiteBuilderTest, EachSwitchEnablesItsControls) {
  WriteCatalogue("Alpha\r\n", "");
  Select("Alpha");
  // A pointer to member names the box, so one loop can tick every kind of switch. Each of the
  // first five rows turns on exactly one state, which would reveal two switches wired to each
  // other's controls.
  const struct {
    bool SiteEngine::*box;
    SiteBuilderStates expected;
  } cases[] = {
      {&SiteEngine::USE_CAT1, {true, false, false, false, false}},
      {&SiteEngine::USE_CAT2, {false, true, false, false, false}},
      {&SiteEngine::USE_HTTP_POST, {false, false, true, false, false}},
      {&SiteEngine::USE_FTP_UPLOAD, {false, false, false, true, false}},
      {&SiteEngine::USE_EMAIL, {false, false, false, false, true}},
      // Boxes that enable nothing still count as edits.
      {&SiteEngine::USE_8X3_FILENAME, {}},
      {&SiteEngine::EMAIL_ATTACH_GIF, {}},
  };
  for (const auto& c : cases) {
    // Cleared by hand for each row; otherwise the flag left by the row before would satisfy the
    // check below.
    flags_.EngineChanged = false;
    EXPECT_EQ(builder_.SetSwitch(c.box, true), c.expected);
    EXPECT_TRUE(flags_.EngineChanged);
    // Unticking has to bring back the all-false states, which also gives the next row a clean
    // start.
    EXPECT_EQ(builder_.SetSwitch(c.box, false), SiteBuilderStates{});
  }
}

TEST_F(SiteBuilderTest, IncludeInZipAndBothNeedTheZipBox) {
  WriteCatalogue("Alpha\r\n", "");
  using C = AddedTextChoice;
  // With the zip box off, a click on Both while AddToUpload is chosen changes nothing. With it on,
  // IncludeInZip followed by Both ends as Both. AddToUpload can be chosen in either case.
  const struct {
    bool zip;
    C before;
    C clicked;
    C expected;
  } cases[] = {
      {false, C::AddToUpload, C::IncludeInZip, C::AddToUpload},
      {false, C::AddToUpload, C::Both, C::AddToUpload},
      {false, C::None, C::AddToUpload, C::AddToUpload},
      {true, C::AddToUpload, C::IncludeInZip, C::IncludeInZip},
      {true, C::IncludeInZip, C::Both, C::Both},
      {true, C::Both, C::AddToUpload, C::AddToUpload},
  };
  for (const auto& c : cases) {
    // Alpha has no settings file, so selecting it again brings back the blank engine and drops the
    // choice left by the previous row.
    Select("Alpha");
    // The box comes first because the starting choice passes through the same rule: the row that
    // starts from Both would never reach it with the box still off.
    builder_.SetSwitch(&SiteEngine::USE_ZIP_FILE, c.zip);
    builder_.SetAddedText(c.before);
    builder_.SetAddedText(c.clicked);
    EXPECT_EQ(builder_.Engine().addedText, c.expected)
        << c.zip << " " << static_cast<int>(c.clicked);
    // The flag is set even in the rows where the click was turned down.
    EXPECT_TRUE(flags_.EngineChanged);
  }
}

TEST_F(SiteBuilderTest, UntickingZipOrClickingGetFallsBackToAddToUpload) {
  WriteCatalogue("Alpha\r\n", "");
  WriteSettings("Alpha.ini", "USE_ZIP_FILE=1\r\nINCLUDE_IN_ZIP=1\r\n");
  Select("Alpha");
  // The settings name only INCLUDE_IN_ZIP next to the ticked zip box, and that is enough for this
  // choice.
  ASSERT_EQ(builder_.Engine().addedText, AddedTextChoice::IncludeInZip);
  builder_.SetMethod(2);  // the zip box is ticked: the choice stays
  EXPECT_EQ(builder_.Engine().addedText, AddedTextChoice::IncludeInZip);
  EXPECT_EQ(builder_.Engine().HTTP_POST_TYPE, 2);

  // Text cannot go into a zip that is no longer made, so unticking the box moves the choice along
  // with it.
  builder_.SetSwitch(&SiteEngine::USE_ZIP_FILE, false);
  EXPECT_EQ(builder_.Engine().addedText, AddedTextChoice::AddToUpload);

  // A site that chose none of the three: "Get" without the zip box chooses "Add to Upload".
  WriteSettings("Alpha.ini", "ADD_FILE_TO_ZIP=0\r\n");
  // Selecting the shown site again reads its file again. The file now exists but has none of the
  // three keys set to 1, which reads as None; a missing file would give AddToUpload.
  Select("Alpha");
  ASSERT_EQ(builder_.Engine().addedText, AddedTextChoice::None);
  // Method 1 leaves None alone and still counts as an edit. Only method 2 makes the fallback, and
  // only while the zip box is off.
  builder_.SetMethod(1);
  EXPECT_EQ(builder_.Engine().addedText, AddedTextChoice::None);
  EXPECT_TRUE(flags_.EngineChanged);
  builder_.SetMethod(2);
  EXPECT_EQ(builder_.Engine().addedText, AddedTextChoice::AddToUpload);
}

// --- New Site ---

TEST_F(SiteBuilderTest, NewSiteTrimsTheNameAndSavesTheBlankEngine) {
  WriteCatalogue("Simtel\r\n", "Zed\r\n");
  // Simtel gets an address, a ticked switch and a word of its own, so anything carried over into
  // the new site would show in Foo.ini.
  WriteSettings("Simtel.ini",
                "SITES_WEB_URL=http://simtel.test/\r\nUSE_EMAIL=1\r\nMUF_Windows95=Win95\r\n");
  Select("Simtel");
  prompter_.names = {"  Foo  "};

  EXPECT_TRUE(builder_.AddNewSite());
  EXPECT_EQ(prompter_.log, (Log{"name: New Site Name:"}));
  // "  Foo  " is stored without its spaces and in sorted place before Zed. New names go into the
  // user's file; the maker's list stays as it was.
  EXPECT_EQ(File("User_Sites.dat"), "Foo\r\nZed\r\n");
  EXPECT_EQ(File("Sites.dat"), "Simtel\r\n");
  EXPECT_EQ(builder_.SelectedSite(), "Foo");
  // The flag is set although Foo.ini has already been written, so a new site counts as having
  // changes from the start.
  EXPECT_TRUE(flags_.EngineChanged);
  EXPECT_TRUE(builder_.ContributeShown());
  EXPECT_EQ(builder_.States(), SiteBuilderStates{});

  // The blank engine with the default words, not what the previous site had.
  const std::string settings = File("Foo.ini");
  // Each entry includes the line end, so "SITES_WEB_URL=" matches only when its value is empty.
  // ADD_FILE_TO_ZIP=1 is the added-text choice of a blank engine.
  for (const char* line : {"SITES_WEB_URL=\r\n", "USE_EMAIL=0\r\n", "MUF_Windows95=Windows 95\r\n",
                           "ADD_FILE_TO_ZIP=1\r\n", "SITE_TYPE=2\r\n", "SITE_SYSTEM=3\r\n"})
    EXPECT_TRUE(Contains(settings, line)) << line;
  // Only the settings file: every list and script of a new site is empty.
  EXPECT_TRUE(fs::is_empty(paths_.cat));
  EXPECT_EQ(File("Foo HTTP_NEW.scp"), "<missing>");

  // Selecting a site hides "Contribute!" again.
  Select("Zed");
  EXPECT_FALSE(builder_.ContributeShown());
}

TEST_F(SiteBuilderTest, NewSiteAsksAgainUntilTheNameIsUsable) {
  WriteCatalogue("Simtel\r\n", "");
  // Every row types an unusable name and then a good one, so the name dialog has to open twice.
  // "simtel" differs from "Simtel" only in case and still counts as a duplicate. Three spaces lead
  // to a new question without a message, whereas a completely empty box ends the dialog.
  const struct {
    const char* typed;
    Log shown;  // after the name dialog
  } cases[] = {
      {"simtel",
       {"beep",
        "window: SITE NAME DUPLICATE | The site name you entered is already on the list! | "}},
      {"   ", {}},
      {"a/b", {"error: " + InvalidNameMessage("site")}},
  };
  for (const auto& c : cases) {
    // The deletion that ends each round logs a beep and a question, which would otherwise stand in
    // front of this round's entries.
    prompter_.log.clear();
    prompter_.names = {c.typed, "Tucows"};
    EXPECT_TRUE(builder_.AddNewSite()) << c.typed;
    // The log keeps the order of events: the first question, whatever the bad name caused, then
    // the second question.
    Log expected = {"name: New Site Name:"};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    expected.push_back("name: New Site Name:");
    EXPECT_EQ(prompter_.log, expected) << c.typed;
    EXPECT_EQ(builder_.SelectedSite(), "Tucows");
    EXPECT_EQ(File("User_Sites.dat"), "Tucows\r\n");
    // Start over for the next case.
    prompter_.answers = {Answer::Yes};
    // Without this, Tucows would be a duplicate itself in the next round and the scripted names
    // would run out.
    builder_.DeleteSite();
  }
}

TEST_F(SiteBuilderTest, ANewSiteWhoseFilesCannotBeWrittenIsNotAdded) {
  WriteCatalogue("Simtel\r\n", "");
  WriteSettings("Simtel.ini", "SITES_WEB_URL=http://simtel.test/\r\n");
  Select("Simtel");
  fs::create_directories(paths_.sites / "Foo.ini");  // a folder where the settings go
  prompter_.names = {"Foo"};
  EXPECT_FALSE(builder_.AddNewSite());
  // One entry for the name question and one for the error: the name is not asked for again after a
  // failed write.
  ASSERT_EQ(prompter_.log.size(), 2u);
  // The folder is met when the settings file is read before it is written.
  EXPECT_EQ(prompter_.log[1].rfind("error: Unable to read the file", 0), 0u) << prompter_.log[1];
  // Neither the list in memory nor the user's name file may keep a site whose settings could not
  // be stored.
  EXPECT_EQ(builder_.Sites(), (Names{"Simtel"}));
  EXPECT_EQ(File("User_Sites.dat"), "");
  // The site shown before comes back.
  EXPECT_EQ(builder_.SelectedSite(), "Simtel");
  EXPECT_EQ(builder_.Engine().SITES_WEB_URL, "http://simtel.test/");
}

TEST_F(SiteBuilderTest, ScriptsKeepTheirLineEndsWhateverTheEditorGives) {
  // The editor works with bare line feeds while the files use CR LF, and a last line without an
  // end gets one.
  EXPECT_EQ(ScriptFromEditorText("a=1\nb=2"), "a=1\r\nb=2\r\n");
  // Mixed input must not turn an existing CR LF into CR CR LF.
  EXPECT_EQ(ScriptFromEditorText("a=1\r\nb=2\n"), "a=1\r\nb=2\r\n");
  // Empty text stays empty instead of becoming a single blank line.
  EXPECT_EQ(ScriptFromEditorText(""), "");
  // Going to the editor, a lone CR counts as a line end too, so "b=2\rc" becomes two lines.
  EXPECT_EQ(ScriptToEditorText("a=1\r\nb=2\rc\r\n"), "a=1\nb=2\nc\n");
}

TEST_F(SiteBuilderTest, CancelOrAnEmptyBoxStopsNewSite) {
  WriteCatalogue("Simtel\r\n", "");
  Select("Simtel");
  // The first value stands for Cancel, the second for an empty box that was confirmed. Each call
  // uses one and stops after a single question.
  prompter_.names = {std::nullopt, ""};
  EXPECT_FALSE(builder_.AddNewSite());
  EXPECT_FALSE(builder_.AddNewSite());
  EXPECT_EQ(prompter_.log, (Log{"name: New Site Name:", "name: New Site Name:"}));
  EXPECT_EQ(builder_.Sites(), (Names{"Simtel"}));
  EXPECT_EQ(builder_.SelectedSite(), "Simtel");
  EXPECT_FALSE(flags_.EngineChanged);
  EXPECT_EQ(File("User_Sites.dat"), "");
}

// --- Save Site ---

TEST_F(SiteBuilderTest, SaveSiteWritesRebuildsTheSiteListAndClearsTheFlag) {
  WriteCatalogue("Alpha\r\n", "");
  Select("Alpha");
  builder_.SetText(&SiteEngine::FTP_SERVER, "ftp.alpha.test");

  EXPECT_TRUE(builder_.SaveSite());
  EXPECT_TRUE(Contains(File("Alpha.ini"), "FTP_SERVER=ftp.alpha.test\r\n"));
  // The callback and the cleared flag belong to a completed write; the next test shows that
  // neither happens when writing fails.
  EXPECT_EQ(rebuilds_, 1);
  EXPECT_FALSE(flags_.EngineChanged);
  EXPECT_TRUE(prompter_.log.empty());
}

TEST_F(SiteBuilderTest, SaveSiteThatCannotWriteNamesTheFileAndKeepsTheEdits) {
  WriteCatalogue("Alpha\r\n", "");
  Select("Alpha");
  builder_.SetText(&SiteEngine::FTP_SERVER, "ftp.alpha.test");
  // With a plain file where the folder should be, no path below it can be created, so the write
  // fails whatever rights the user running the test has.
  fs::remove_all(paths_.sites);
  WriteBytes(paths_.sites, "not a folder");

  EXPECT_FALSE(builder_.SaveSite());
  ASSERT_EQ(prompter_.log.size(), 1u);
  EXPECT_EQ(prompter_.log[0].rfind("error: Unable to write the file", 0), 0u) << prompter_.log[0];
  EXPECT_TRUE(Contains(prompter_.log[0], "Alpha.ini"));
  // The flag and the typed server both survive, so the same save can be tried again without typing
  // anything anew.
  EXPECT_TRUE(flags_.EngineChanged);
  EXPECT_EQ(rebuilds_, 0);
  EXPECT_EQ(builder_.Engine().FTP_SERVER, "ftp.alpha.test");
}

TEST_F(SiteBuilderTest, SaveSiteWithoutASelectedSiteDoesNothing) {
  WriteCatalogue("Alpha\r\n", "");
  // No selection is treated as nothing to do, not as a failure: the result is true, although no
  // file is written and the site list is not rebuilt.
  EXPECT_TRUE(builder_.SaveSite());
  EXPECT_EQ(rebuilds_, 0);
  EXPECT_EQ(File("Alpha.ini"), "<missing>");
}

// --- Delete Site ---

TEST_F(SiteBuilderTest, DeletingTheOnlySiteLeavesBothNameFilesEmpty) {
  WriteCatalogue("Only\r\n", "");
  // The site gets settings, a script and a category list, so the deletion has to reach into both
  // folders.
  WriteSettings("Only.ini", "SITES_WEB_URL=http://only.test/\r\nMUF_Beta=B\r\n");
  WriteBytes(paths_.sites / "Only HTTP_NEW.scp", "a=%APPNAME%\r\n");
  WriteBytes(paths_.cat / "Only Cat1.cat", "Games\r\n");
  Select("Only");
  // An edit that was never saved, to check below that deleting the site drops it along with the
  // stored values.
  builder_.SetText(&SiteEngine::REMOTE_PATH, "/incoming");

  // Answering No must leave the list and the files exactly as they are.
  prompter_.answers = {Answer::No};
  builder_.DeleteSite();
  EXPECT_EQ(builder_.Sites(), (Names{"Only"}));
  EXPECT_NE(File("Only.ini"), "<missing>");

  prompter_.answers = {Answer::Yes};
  builder_.DeleteSite();
  // Both attempts beep before asking. The space after \x97 also ends the hex escape, which would
  // otherwise go on through any hex digits that follow.
  EXPECT_EQ(prompter_.log, (Log{"beep", "ask: Delete This Site ? \x97 Only", "beep",
                                "ask: Delete This Site ? \x97 Only"}));
  // The name files stay on disk with no content; only the site's own files disappear.
  EXPECT_EQ(File("Sites.dat"), "");
  EXPECT_EQ(File("User_Sites.dat"), "");
  EXPECT_EQ(File("Only.ini"), "<missing>");
  EXPECT_EQ(File("Only HTTP_NEW.scp"), "<missing>");
  EXPECT_EQ(ReadBytes(paths_.cat / "Only Cat1.cat"), "<missing>");
  // Nothing left to show but the blank engine.
  EXPECT_EQ(builder_.Selection(), -1);
  EXPECT_EQ(builder_.Engine().name, "");
  EXPECT_EQ(builder_.Engine().SITES_WEB_URL, "");
  EXPECT_EQ(builder_.Engine().REMOTE_PATH, "");
  // The stored word "B" for MUF_Beta has to go as well, so the whole set is compared with the
  // defaults.
  EXPECT_EQ(builder_.Engine().translations, DefaultTranslations());
  EXPECT_FALSE(flags_.EngineChanged);
}

TEST_F(SiteBuilderTest, DeletingASiteSelectsTheFirstRemainingOne) {
  WriteCatalogue("b\r\nD\r\n", "a\r\n");
  WriteSettings("b.ini", "FTP_SERVER=ftp.b.test\r\n");
  // D is last in the sorted list a, b, D. The selection then goes to the first remaining site, not
  // to the neighbour b.
  Select("D");
  prompter_.answers = {Answer::Yes};
  builder_.DeleteSite();
  EXPECT_EQ(builder_.Sites(), (Names{"a", "b"}));
  // Only the file that held the name loses a line; the user's file keeps its own.
  EXPECT_EQ(File("Sites.dat"), "b\r\n");
  EXPECT_EQ(File("User_Sites.dat"), "a\r\n");
  EXPECT_EQ(builder_.SelectedSite(), "a");
  EXPECT_EQ(builder_.Engine().name, "a");
}

// --- the Simtel upload password ---

TEST_F(SiteBuilderTest, SimtelPasswordFollowsLoadsAndEditsOfTheSimtelSitesOnly) {
  WriteCatalogue("Other\r\nSimtel\r\nSimtel 16bit\r\n", "");
  // The lower-case file name serves the site "Simtel", as files are looked up without regard to
  // letter case.
  WriteSettings("simtel.ini", "LOGIN_PASSWORD=stored\r\n");
  WriteSettings("Other.ini", "LOGIN_PASSWORD=other\r\n");

  Select("Simtel");
  EXPECT_EQ(builder_.SimtelPassword(), "stored");
  EXPECT_FALSE(flags_.EngineChanged);

  builder_.SetText(&SiteEngine::LOGIN_PASSWORD, "typed");
  EXPECT_EQ(builder_.SimtelPassword(), "typed");
  EXPECT_TRUE(Contains(File("simtel.ini"), "LOGIN_PASSWORD=stored"));  // before any save

  // Any edit of the page copies the field, a deliberately emptied one too.
  builder_.SetText(&SiteEngine::LOGIN_PASSWORD, "");
  builder_.SetSwitch(&SiteEngine::USE_EMAIL, true);
  EXPECT_EQ(builder_.SimtelPassword(), "");

  // This site has no settings file, so the password seen next can only come from the edit.
  Select("Simtel 16bit");
  builder_.SetText(&SiteEngine::LOGIN_PASSWORD, "sixteen");
  EXPECT_EQ(builder_.SimtelPassword(), "sixteen");

  Select("Other");
  builder_.SetText(&SiteEngine::LOGIN_PASSWORD, "elsewhere");
  // Neither loading Other, whose file holds "other", nor editing its password may touch the value
  // shared by the two Simtel sites.
  EXPECT_EQ(builder_.SimtelPassword(), "sixteen");
}

TEST_F(SiteBuilderTest, LoadingASimtelSiteWithoutAPasswordKeepsTheKnownOne) {
  WriteCatalogue("Simtel\r\nSimtel 16bit\r\n", "");
  WriteSettings("simtel.ini", "LOGIN_PASSWORD=\r\n");
  WriteSettings("Simtel 16bit.ini", "LOGIN_PASSWORD=pw16\r\n");
  // The first file has an empty password, so the one found in the second is taken.
  builder_.ReadSimtelPassword();
  ASSERT_EQ(builder_.SimtelPassword(), "pw16");
  // An empty password that comes from loading does not replace the known one. An empty password
  // typed by the user does, as the test before this one shows.
  Select("Simtel");
  EXPECT_EQ(builder_.SimtelPassword(), "pw16");
}

TEST_F(SiteBuilderTest, SimtelPasswordIsWrittenIntoBothFilesKeepingTheirOtherKeys) {
  // No catalogue is loaded and no site selected: the password calls work on the two files by their
  // names alone.
  WriteSettings("simtel.ini", "FTP_SERVER=ftp.simtel.test\r\nLOGIN_PASSWORD=old\r\n");
  builder_.SetSimtelPassword("new");
  EXPECT_TRUE(builder_.WriteSimtelPassword());
  EXPECT_EQ(File("simtel.ini"),
            "[SETTINGS]\r\nFTP_SERVER=ftp.simtel.test\r\nLOGIN_PASSWORD=new\r\n");
  // The value goes into the file that already exists in lower case. A second file differing only
  // in case would leave two competing passwords.
  EXPECT_FALSE(fs::exists(paths_.sites / "Simtel.ini"));
  // This file did not exist before and is created with just the one key.
  EXPECT_EQ(File("Simtel 16bit.ini"), "[SETTINGS]\r\nLOGIN_PASSWORD=new\r\n");

  // The same password again leaves both files as they are (a rewrite makes a new file).
  const auto fileId = [&](const char* name) {
    // The struct keyword is needed here, since a function of the same name hides the type. The
    // inode number changes when a new file takes the old one's place.
    struct stat info {};
    EXPECT_EQ(::stat((paths_.sites / name).c_str(), &info), 0) << name;
    return std::pair{info.st_ino, info.st_mtim.tv_nsec};
  };
  const auto before = std::pair{fileId("simtel.ini"), fileId("Simtel 16bit.ini")};
  EXPECT_TRUE(builder_.WriteSimtelPassword());
  EXPECT_EQ(before, std::pair(fileId("simtel.ini"), fileId("Simtel 16bit.ini")));

  builder_.SetSimtelPassword("");  // an empty password is written too
  EXPECT_TRUE(builder_.WriteSimtelPassword());
  EXPECT_TRUE(Contains(File("Simtel 16bit.ini"), "LOGIN_PASSWORD=\r\n"));

  fs::remove_all(paths_.sites);
  WriteBytes(paths_.sites, "not a folder");
  EXPECT_FALSE(builder_.WriteSimtelPassword());
  // Two files were due, but a single error is logged, and it names the first of them.
  ASSERT_EQ(prompter_.log.size(), 1u);
  EXPECT_EQ(prompter_.log[0].rfind("error: Unable to write the file", 0), 0u) << prompter_.log[0];
  EXPECT_TRUE(Contains(prompter_.log[0], "Simtel.ini")) << prompter_.log[0];
}

TEST(SiteBuilderStartupTest, TheWorkspaceReadsThePasswordOnShowAndWritesItOnClose) {
  testing::TempDir dir;
  const fs::path home = dir.path();
  WriteBytes(home / "sites" / "Sites.dat", "Simtel\r\nSimtel 16bit\r\n");
  // The two files disagree at the start, one password empty and the other "pw16", so the checks
  // can tell reading from writing.
  WriteBytes(home / "sites" / "simtel.ini", "[SETTINGS]\r\nLOGIN_PASSWORD=\r\n");
  WriteBytes(home / "sites" / "Simtel 16bit.ini", "[SETTINGS]\r\nLOGIN_PASSWORD=pw16\r\n");
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  Workspace ws(home, UserStore(home / "store"), prompter, clock);
  ASSERT_TRUE(ws.LoadStartupData());
  // Startup loads the names without selecting a site, so the password below does not come from a
  // site being shown.
  EXPECT_EQ(ws.Builder().Selection(), -1);
  ws.ShowFirstTime();
  EXPECT_EQ(ws.Builder().SimtelPassword(), "pw16");

  // Closing writes the known password into both files: the empty key is filled with "pw16", while
  // the file that already had it keeps its bytes.
  EXPECT_TRUE(ws.Close());
  EXPECT_EQ(ReadBytes(home / "sites" / "simtel.ini"), "[SETTINGS]\r\nLOGIN_PASSWORD=pw16\r\n");
  EXPECT_EQ(ReadBytes(home / "sites" / "Simtel 16bit.ini"),
            "[SETTINGS]\r\nLOGIN_PASSWORD=pw16\r\n");
  EXPECT_TRUE(prompter.log.empty());
}

// --- the Field Translations dialog ---

TEST(MatchUpDialogWordsTest, CurrentWordsOnlyWithAllThreeWindowsWords) {
  // The set is indexed by position: 0 is the Windows 3.1 word, 1 to 3 are the other Windows words
  // and 12 is Shareware.
  FieldTranslations current = DefaultTranslations();
  current[0] = "Win31";
  current[12] = "";  // an empty "Shareware" is allowed
  EXPECT_EQ(MatchUpDialogWords(current), current);
  for (const std::size_t windowsWord : {1u, 2u, 3u}) {
    // A fresh copy for each round, so exactly one word is blank at a time. Blanking any of the
    // three gives up the whole set, and the custom "Win31" goes with it.
    FieldTranslations missing = current;
    missing[windowsWord].clear();
    EXPECT_EQ(MatchUpDialogWords(missing), DefaultTranslations()) << windowsWord;
  }
}

TEST_F(SiteBuilderTest, ClosingTheTranslationsDialogTakesItsWordsAsAnUnsavedChange) {
  WriteCatalogue("Alpha\r\n", "");
  WriteSettings("Alpha.ini", "MUF_WindowsNT=\r\nMUF_Beta=B\r\n");
  Select("Alpha");
  // One blank Windows word is enough: the dialog starts from the default set, so the stored "B"
  // for Beta is not offered either.
  EXPECT_EQ(builder_.TranslationsForDialog(), DefaultTranslations());
  FieldTranslations words = builder_.TranslationsForDialog();
  // Position 13 is the Beta word, as the saved key below confirms.
  words[13] = "Preview";
  builder_.SetTranslations(words);
  EXPECT_EQ(builder_.Engine().translations, words);
  EXPECT_TRUE(flags_.EngineChanged);
  EXPECT_TRUE(builder_.SaveSite());
  EXPECT_FALSE(flags_.EngineChanged);
  // The dialog handed back a complete set, so the blank Windows NT word is replaced by the default
  // on disk even though nobody typed it.
  EXPECT_TRUE(Contains(File("Alpha.ini"), "MUF_WindowsNT=Windows NT\r\n"));
  EXPECT_TRUE(Contains(File("Alpha.ini"), "MUF_Beta=Preview\r\n"));

  // Opened and closed again without typing: nothing to save.
  builder_.SetTranslations(builder_.TranslationsForDialog());
  // Handing back the words the engine already has is no change, so the flag stays clear. Otherwise
  // merely opening the dialog would leave the site marked as edited.
  EXPECT_FALSE(flags_.EngineChanged);
}

}  // namespace
}  // namespace tavrisk
