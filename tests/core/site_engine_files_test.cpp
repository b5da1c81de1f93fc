/*
 * Checks how a site travels between the engine object in memory and its files on disk: a settings
 * file, scripts and two category lists. Tests either write raw bytes and load them, or fill the
 * engine and save it, and then compare bytes or whole engines. A load followed directly by a save
 * shows which value a stored one is turned into. The build has one current engine that a load
 * fills and a save writes under the name it is given, so a load replaces what a test put there
 * before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/text_file.hpp"
#include "engines/eng_build.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

using NoInputs = testing::FakeInputs;

class SiteEngineFilesTest : public ::testing::Test {
 protected:
  // Both folders must exist from the start, as some tests ask for their times or whether they are
  // empty, and those calls throw for a missing path.
  SiteEngineFilesTest() : paths_(DataPaths::ForHome(home_.path())), build_(paths_, inputs_) {
    fs::create_directories(paths_.sites);
    fs::create_directories(paths_.cat);
  }

  // Settings and scripts live in the sites folder, category lists in the other one, hence two
  // helpers.
  [[nodiscard]] fs::path Sites(const std::string& name) const { return paths_.sites / name; }
  [[nodiscard]] fs::path Cat(const std::string& name) const { return paths_.cat / name; }

  // Writes a settings file of the SETTINGS section with the given key lines.
  void WriteSettings(const std::string& site, const std::string& keyLines) const {
    // Takes the site name without an extension and replaces the whole file, so no key of an
    // earlier call is left.
    WriteBytes(Sites(site + ".ini"), "[SETTINGS]\r\n" + keyLines);
  }

  // The build is made from the paths and inputs, and the paths from the folder, so this order has
  // to stay.
  testing::TempDir home_;
  DataPaths paths_;
  NoInputs inputs_;
  TEngBuild build_;
};

// Every field away from its blank value.
SiteEngine FullEngine() {
  // Texts differ from field to field, so two values swapped on the way to disk or back would show
  // up in the comparisons.
  SiteEngine e;
  e.name = "Full Site";
  e.BYTE_FORMAT = 2;
  e.SITES_WEB_URL = "http://full.test/";
  e.USE_CAT1 = true;
  e.USE_CAT2 = true;
  e.SITE_TYPE = 1;
  e.SITE_SYSTEM = 2;
  e.USE_HTTP_POST = true;
  e.HTTP_POST_TYPE = 2;
  // Words between percent signs are stored as they stand; the expected settings below contain the
  // same text, so saving fills nothing in.
  e.HTTP_NEW_SCRIPT_URL = "http://full.test/new?id=%BHSID%";
  e.HTTP_UPDATE_SCRIPT_URL = "http://full.test/upd";
  e.USE_FTP_UPLOAD = true;
  e.USE_ZIP_FILE = true;
  e.USE_8X3_FILENAME = true;
  e.FTP_SERVER = "ftp.full.test";
  e.LOGIN_NAME = "anonymous";
  e.REMOTE_PATH = "/incoming";
  e.LOGIN_PASSWORD = "%CONTEMAIL%";
  // One choice in memory becomes three keys in the file: here 0 for ADD_FILE_TO_ZIP, 1 for
  // INCLUDE_IN_ZIP and 0 for ADDED_TEXT_BOTH.
  e.addedText = AddedTextChoice::IncludeInZip;
  e.FTP_FILENAME = "%8PLUS3%.txt";
  e.USE_EMAIL = true;
  e.EMAIL_SEND_COPY = true;
  e.EMAIL_ATTACH_GIF = true;
  e.EMAIL_ATTACH_ICO = true;
  e.EMAIL_ATTACH_SCREEN = true;
  e.EMAIL_ATTACH_OTHER = true;
  e.EMAIL_ATTACH_SCRIPT = true;
  e.EMAIL_ATTACH_APPLICATION = true;
  e.EMAIL_TONAME = "new@full.test";
  e.EMAIL_SUBJECT = "New: %APPNAME%";
  e.EMAIL_TONAME_UPDATE = "upd@full.test";
  e.EMAIL_SUBJECT_UPDATE = "Update: %APPNAME%";
  // An item becomes one line of its file, with the quote and the angle bracket kept.
  e.cat1 = {"1\">Games", "2\">Utilities"};
  e.cat2 = {"Business"};
  e.Script(ScriptKind::HttpNew) = "name=%APPNAME%&ver=%APPVERSION%\r\n";
  e.Script(ScriptKind::HttpUpdate) = "upd=%APPNAME%\r\n";
  // The blank line in the middle belongs to the script and has to survive a save and a load.
  e.Script(ScriptKind::FtpNew) = "%APPNAME%\r\n\r\n%APPLONGDESC%\r\n";
  e.Script(ScriptKind::EmailNew) = "Hello,\r\nplease list %APPNAME%.\r\n";
  e.Script(ScriptKind::EmailUpdate) = "Updated: %APPNAME%\r\n";
  // Positions follow the MUF_ keys below, counted from 0: 1 is MUF_Windows95 and 12 is
  // MUF_Shareware.
  e.translations[1] = "Win95";
  // An empty word is a valid one. It is written as a key without a value and must not turn back
  // into the default when loaded.
  e.translations[12] = "";
  return e;
}

// Compared byte for byte, so the order of the keys and the CR LF line ends are part of the check.
// A key that is added, renamed or moved has to be changed here too. Switches are written as 0 or
// 1.
constexpr const char* kFullSettings =
    "[SETTINGS]\r\n"
    "BYTE_FORMAT=2\r\n"
    "SITES_WEB_URL=http://full.test/\r\n"
    "USE_CAT1=1\r\n"
    "USE_CAT2=1\r\n"
    "SITE_TYPE=1\r\n"
    "SITE_SYSTEM=2\r\n"
    "USE_HTTP_POST=1\r\n"
    "HTTP_POST_TYPE=2\r\n"
    "HTTP_NEW_SCRIPT_URL=http://full.test/new?id=%BHSID%\r\n"
    "HTTP_UPDATE_SCRIPT_URL=http://full.test/upd\r\n"
    "MUF_Windows31=Windows 3.1\r\n"
    "MUF_Windows95=Win95\r\n"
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
    "MUF_Shareware=\r\n"
    "MUF_Beta=Beta\r\n"
    "MUF_NoInstallFeature=No Install Feature\r\n"
    "MUF_InstallFeatureOnly=Install Feature Only\r\n"
    "MUF_UnInstallFeatureOnly=Uninstall Feature Only\r\n"
    "MUF_InstallUninstall=Install/Uninstall\r\n"
    "USE_FTP_UPLOAD=1\r\n"
    "USE_ZIP_FILE=1\r\n"
    "USE_8X3_FILENAME=1\r\n"
    "FTP_SERVER=ftp.full.test\r\n"
    "LOGIN_NAME=anonymous\r\n"
    "REMOTE_PATH=/incoming\r\n"
    "LOGIN_PASSWORD=%CONTEMAIL%\r\n"
    "ADD_FILE_TO_ZIP=0\r\n"
    "INCLUDE_IN_ZIP=1\r\n"
    "ADDED_TEXT_BOTH=0\r\n"
    "FTP_FILENAME=%8PLUS3%.txt\r\n"
    "USE_EMAIL=1\r\n"
    "EMAIL_SEND_COPY=1\r\n"
    "EMAIL_ATTACH_GIF=1\r\n"
    "EMAIL_ATTACH_ICO=1\r\n"
    "EMAIL_ATTACH_SCREEN=1\r\n"
    "EMAIL_ATTACH_OTHER=1\r\n"
    "EMAIL_ATTACH_SCRIPT=1\r\n"
    "EMAIL_ATTACH_APPLICATION=1\r\n"
    "EMAIL_TONAME=new@full.test\r\n"
    "EMAIL_SUBJECT=New: %APPNAME%\r\n"
    "EMAIL_TONAME_UPDATE=upd@full.test\r\n"
    "EMAIL_SUBJECT_UPDATE=Update: %APPNAME%\r\n";

TEST_F(SiteEngineFilesTest, SaveWritesEveryFileInTableOrder) {
  build_.Engine() = FullEngine();
  // The file names come from this argument.
  build_.SaveSiteEngine("Full Site");

  EXPECT_EQ(ReadBytes(Sites("Full Site.ini")), kFullSettings);
  EXPECT_EQ(ReadBytes(Sites("Full Site HTTP_NEW.scp")), "name=%APPNAME%&ver=%APPVERSION%\r\n");
  EXPECT_EQ(ReadBytes(Sites("Full Site HTTP_UPDATE.scp")), "upd=%APPNAME%\r\n");
  EXPECT_EQ(ReadBytes(Sites("Full Site FTP_NEW.scp")), "%APPNAME%\r\n\r\n%APPLONGDESC%\r\n");
  EXPECT_EQ(ReadBytes(Sites("Full Site EMAIL_NEW.scp")), "Hello,\r\nplease list %APPNAME%.\r\n");
  EXPECT_EQ(ReadBytes(Sites("Full Site EMAIL_UPDATE.scp")), "Updated: %APPNAME%\r\n");
  EXPECT_EQ(ReadBytes(Cat("Full Site Cat1.cat")), "1\">Games\r\n2\">Utilities\r\n");
  EXPECT_EQ(ReadBytes(Cat("Full Site Cat2.cat")), "Business\r\n");
}

TEST_F(SiteEngineFilesTest, SavedSiteLoadsBackTheSame) {
  const SiteEngine full = FullEngine();
  build_.Engine() = full;
  build_.SaveSiteEngine("Full Site");

  // A second build starts with an engine of its own, so nothing the first one still holds in
  // memory can make the comparison pass.
  NoInputs inputs;
  TEngBuild other(paths_, inputs);
  other.LoadSiteEngine("Full Site");
  EXPECT_EQ(other.Engine(), full);
  // Repeats one script by itself, since its CR LF line ends must come back unchanged.
  EXPECT_EQ(other.Engine().Script(ScriptKind::EmailNew), "Hello,\r\nplease list %APPNAME%.\r\n");
}

TEST_F(SiteEngineFilesTest, SiteWithOnlySettingsHasEmptyListsAndScripts) {
  WriteSettings("Lone", "USE_HTTP_POST=1\r\nUSE_CAT1=1\r\n");
  build_.Engine() = FullEngine();  // whatever was shown before
  build_.LoadSiteEngine("Lone");

  const SiteEngine& e = build_.Engine();
  EXPECT_EQ(e.name, "Lone");
  EXPECT_TRUE(e.USE_HTTP_POST);
  // The switch is on although the site has no category file: switch and list are read
  // independently of each other.
  EXPECT_TRUE(e.USE_CAT1);
  EXPECT_TRUE(e.cat1.empty());
  EXPECT_TRUE(e.cat2.empty());
  // Goes through the kinds from the shared table, with the file suffix as the message, so a
  // failure says which script was left over.
  for (const ScriptKind kind : kScriptKinds) EXPECT_EQ(e.Script(kind), "") << ScriptSuffix(kind);
  EXPECT_EQ(e.translations, DefaultTranslations());
  // The engine held "ftp.full.test" before the load. A key missing from the file has to give the
  // blank value, not the previous site's.
  EXPECT_EQ(e.FTP_SERVER, "");
  // The file names none of the added-text keys: none of the three is chosen.
  EXPECT_EQ(e.addedText, AddedTextChoice::None);
}

struct ReadCase {
  // Both texts are given without a line end; the loop adds it when writing and when searching.
  const char* line;   // as stored
  const char* saved;  // the line a save writes back
};

TEST_F(SiteEngineFilesTest, ValuesOutOfRangeOrNotNumbersReadAsTheirDefaults) {
  // A number out of range becomes the field's default, not the nearest limit: BYTE_FORMAT=7 and
  // BYTE_FORMAT=0 both give 1, and SITE_TYPE=3 gives 2. Text and an empty value are treated the
  // same way. A switch is on for any number except 0, so 2 and -1 are saved as 1, while "yes" and
  // "true" are no numbers and read as off.
  const ReadCase cases[] = {
      {"BYTE_FORMAT=7", "BYTE_FORMAT=1"},       {"BYTE_FORMAT=0", "BYTE_FORMAT=1"},
      {"BYTE_FORMAT=abc", "BYTE_FORMAT=1"},     {"BYTE_FORMAT=3", "BYTE_FORMAT=3"},
      {"BYTE_FORMAT=2", "BYTE_FORMAT=2"},       {"SITE_TYPE=0", "SITE_TYPE=2"},
      {"SITE_TYPE=1", "SITE_TYPE=1"},           {"SITE_TYPE=3", "SITE_TYPE=2"},
      {"SITE_SYSTEM=4", "SITE_SYSTEM=3"},       {"SITE_SYSTEM=2", "SITE_SYSTEM=2"},
      {"SITE_SYSTEM=-1", "SITE_SYSTEM=3"},      {"HTTP_POST_TYPE=4", "HTTP_POST_TYPE=1"},
      {"HTTP_POST_TYPE=2", "HTTP_POST_TYPE=2"}, {"HTTP_POST_TYPE=", "HTTP_POST_TYPE=1"},
      {"HTTP_POST_TYPE=3", "HTTP_POST_TYPE=3"},  // multipart, with file fields
      {"USE_EMAIL=yes", "USE_EMAIL=0"},         {"USE_EMAIL=2", "USE_EMAIL=1"},
      {"USE_EMAIL=-1", "USE_EMAIL=1"},          {"USE_EMAIL=0", "USE_EMAIL=0"},
      {"USE_CAT2=true", "USE_CAT2=0"},          {"MUF_Beta=", "MUF_Beta="},
      {"MUF_Beta=Test", "MUF_Beta=Test"},       {"FTP_SERVER=ftp.x", "FTP_SERVER=ftp.x"},
  };
  for (const auto& c : cases) {
    // Starts again from a file with a single key. A save keeps lines it finds, so leftovers of the
    // previous row would otherwise stay in the file.
    WriteSettings("Odd", std::string(c.line) + "\r\n");
    build_.LoadSiteEngine("Odd");
    build_.SaveSiteEngine("Odd");
    const std::string saved = ReadBytes(Sites("Odd.ini"));
    // The line end on both sides makes this a match of the whole line; without it "USE_EMAIL=1"
    // would also be found at the start of a longer value. The section header supplies the line end
    // before the first key.
    EXPECT_NE(saved.find("\r\n" + std::string(c.saved) + "\r\n"), std::string::npos)
        << c.line << "\n"
        << saved;
  }
}

TEST_F(SiteEngineFilesTest, NumbersReadIntoTheEngine) {
  // The table above sees only what a save writes. This looks at the engine directly after loading,
  // which shows that the values are already corrected in memory.
  WriteSettings("Odd", "BYTE_FORMAT=7\r\nSITE_TYPE=0\r\nHTTP_POST_TYPE=4\r\nUSE_EMAIL=2\r\n");
  build_.LoadSiteEngine("Odd");
  EXPECT_EQ(build_.Engine().BYTE_FORMAT, 1);
  EXPECT_EQ(build_.Engine().SITE_TYPE, 2);
  EXPECT_EQ(build_.Engine().HTTP_POST_TYPE, 1);
  EXPECT_TRUE(build_.Engine().USE_EMAIL);
}

// The flags are texts, not bools, because they are pasted into the settings file as they are.
struct AddedTextCase {
  const char* zip;  // USE_ZIP_FILE
  const char* add;  // ADD_FILE_TO_ZIP
  const char* include;
  const char* both;
  AddedTextChoice expected;
  const char* saved;  // the three keys as a save writes them
};

TEST_F(SiteEngineFilesTest, AddedTextKeysDescribeOneChoice) {
  using enum AddedTextChoice;
  // With the zip box on, ADDED_TEXT_BOTH wins over INCLUDE_IN_ZIP, which wins over
  // ADD_FILE_TO_ZIP: 1, 1, 0 after the ticked box gives IncludeInZip. With the box off, any key
  // set to 1 gives AddToUpload, even if it was one of the other two. No key set gives None in both
  // cases. A save then writes at most one of the three as 1.
  const AddedTextCase cases[] = {
      {"1", "1", "1", "0", IncludeInZip,
       "ADD_FILE_TO_ZIP=0\r\nINCLUDE_IN_ZIP=1\r\nADDED_TEXT_BOTH=0"},
      {"0", "1", "1", "0", AddToUpload,
       "ADD_FILE_TO_ZIP=1\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
      {"1", "1", "1", "1", Both, "ADD_FILE_TO_ZIP=0\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=1"},
      {"1", "1", "0", "0", AddToUpload,
       "ADD_FILE_TO_ZIP=1\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
      {"0", "0", "0", "1", AddToUpload,
       "ADD_FILE_TO_ZIP=1\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
      {"0", "0", "1", "0", AddToUpload,
       "ADD_FILE_TO_ZIP=1\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
      {"1", "0", "0", "0", None, "ADD_FILE_TO_ZIP=0\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
      {"0", "0", "0", "0", None, "ADD_FILE_TO_ZIP=0\r\nINCLUDE_IN_ZIP=0\r\nADDED_TEXT_BOTH=0"},
  };
  for (const auto& c : cases) {
    const std::string keys = std::string("USE_ZIP_FILE=") + c.zip + "\r\nADD_FILE_TO_ZIP=" + c.add +
                             "\r\nINCLUDE_IN_ZIP=" + c.include + "\r\nADDED_TEXT_BOTH=" + c.both +
                             "\r\n";
    WriteSettings("Zip", keys);
    build_.LoadSiteEngine("Zip");
    EXPECT_EQ(build_.Engine().addedText, c.expected) << keys;
    build_.SaveSiteEngine("Zip");
    // Finds the three keys only when they stand next to each other. They do, because they were
    // written in that order and a save changes existing keys in place.
    EXPECT_NE(ReadBytes(Sites("Zip.ini")).find(c.saved), std::string::npos) << keys;
  }
}

TEST_F(SiteEngineFilesTest, EmptiedListsAndScriptsLoseTheirFiles) {
  build_.Engine() = FullEngine();
  build_.SaveSiteEngine("Full Site");
  // The files have to be there first, or their absence later would say nothing about the second
  // save.
  ASSERT_TRUE(fs::exists(Cat("Full Site Cat2.cat")));
  ASSERT_TRUE(fs::exists(Sites("Full Site HTTP_UPDATE.scp")));

  build_.Engine().cat2.clear();
  build_.Engine().Script(ScriptKind::HttpUpdate).clear();
  // An empty list or script is stored as no file at all, so this save has to remove the two files
  // made by the first one.
  build_.SaveSiteEngine("Full Site");
  EXPECT_FALSE(fs::exists(Cat("Full Site Cat2.cat")));
  EXPECT_FALSE(fs::exists(Sites("Full Site HTTP_UPDATE.scp")));
  // Only the emptied parts lose their files; the neighbours with content stay.
  EXPECT_TRUE(fs::exists(Cat("Full Site Cat1.cat")));
  EXPECT_TRUE(fs::exists(Sites("Full Site HTTP_NEW.scp")));

  build_.LoadSiteEngine("Full Site");
  EXPECT_TRUE(build_.Engine().cat2.empty());
  EXPECT_EQ(build_.Engine().Script(ScriptKind::HttpUpdate), "");
  EXPECT_EQ(build_.Engine().cat1, FullEngine().cat1);
}

TEST_F(SiteEngineFilesTest, MissingSettingsFileGivesBlankEngineWithDefaultWords) {
  WriteSettings("Worded", "MUF_Shareware=SW\r\nMUF_Windows95=W95\r\nUSE_EMAIL=1\r\n");
  build_.LoadSiteEngine("Worded");
  // Makes sure the engine really holds other words before the next load, which must not carry them
  // over.
  ASSERT_EQ(build_.Engine().translations[12], "SW");

  build_.LoadSiteEngine("Nothing Here");
  SiteEngine blank;
  blank.name = "Nothing Here";
  EXPECT_EQ(build_.Engine(), blank);  // default words, "Add to Upload", every switch off
  // Differs from a settings file that exists but names none of the added-text keys: that one gives
  // None.
  EXPECT_EQ(build_.Engine().addedText, AddedTextChoice::AddToUpload);
}

TEST_F(SiteEngineFilesTest, ClearKeepsNameAndTranslations) {
  build_.Engine() = FullEngine();
  // Blanks the site's values but not its identity or wording, so the custom "Win95" and the
  // emptied Shareware word remain.
  build_.ClearSiteEngine();
  SiteEngine expected;
  expected.name = "Full Site";
  expected.translations = FullEngine().translations;
  EXPECT_EQ(build_.Engine(), expected);
}

TEST_F(SiteEngineFilesTest, KeysWeDoNotKnowAreKept) {
  WriteBytes(Sites("Kept.ini"),
             "; maker's note\r\n[SETTINGS]\r\nCUSTOM_KEY=keep me\r\nBYTE_FORMAT=3\r\n"
             "[EXTRA]\r\nX=1\r\n");
  build_.LoadSiteEngine("Kept");
  build_.SaveSiteEngine("Kept");
  const std::string saved = ReadBytes(Sites("Kept.ini"));
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix.
  // The comment, the unknown key and BYTE_FORMAT keep their places, and the keys that were missing
  // follow them in table order.
  EXPECT_EQ(saved.rfind("; maker's note\r\n[SETTINGS]\r\nCUSTOM_KEY=keep me\r\nBYTE_FORMAT=3\r\n"
                        "SITES_WEB_URL=\r\n",
                        0),
            0u)
      << saved;
  // The last added key stands directly before the next section, so new keys go to the end of
  // SETTINGS and not to the end of the file.
  EXPECT_NE(saved.find("EMAIL_SUBJECT_UPDATE=\r\n[EXTRA]\r\nX=1\r\n"), std::string::npos) << saved;
}

TEST_F(SiteEngineFilesTest, FilesAreFoundWhateverTheirLetterCase) {
  // Three files in three spellings, none of them the one a save would choose for "Simtel" if it
  // had to make a new file.
  WriteBytes(Sites("simtel.ini"), "[SETTINGS]\r\nLOGIN_PASSWORD=secret\r\n");
  WriteBytes(Sites("SIMTEL email_new.SCP"), "Body\r\n");
  WriteBytes(Cat("simtel cat1.cat"), "Games\r\n");
  build_.LoadSiteEngine("Simtel");
  EXPECT_EQ(build_.Engine().LOGIN_PASSWORD, "secret");
  EXPECT_EQ(build_.Engine().Script(ScriptKind::EmailNew), "Body\r\n");
  EXPECT_EQ(build_.Engine().cat1, std::vector<std::string>{"Games"});

  build_.Engine().LOGIN_PASSWORD = "changed";
  build_.SaveSiteEngine("Simtel");
  // The save goes into the file found under its existing spelling. On a file system that tells
  // case apart, a second file would leave two versions of the same site.
  EXPECT_FALSE(fs::exists(Sites("Simtel.ini")));
  EXPECT_NE(ReadBytes(Sites("simtel.ini")).find("LOGIN_PASSWORD=changed\r\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(Sites("SIMTEL email_new.SCP")), "Body\r\n");
}

TEST_F(SiteEngineFilesTest, ASaveWritesIntoFilesMadeSinceTheSiteWasLoaded) {
  WriteSettings("Simtel", "USE_HTTP_POST=1\r\n");
  build_.LoadSiteEngine("Simtel");
  // Made by something else under another spelling, within the same tick of the file
  // system's clock: the folders' times do not show the change.
  const fs::file_time_type sitesTime = fs::last_write_time(paths_.sites);
  const fs::file_time_type catTime = fs::last_write_time(paths_.cat);
  WriteBytes(Sites("SIMTEL HTTP_NEW.SCP"), "old\r\n");
  WriteBytes(Cat("simtel cat1.cat"), "Old\r\n");
  // Setting the times back makes the folders look untouched. A listing remembered from the load
  // and checked by folder time alone would miss the two files, and the save would then create a
  // second one beside each.
  fs::last_write_time(paths_.sites, sitesTime);
  fs::last_write_time(paths_.cat, catTime);

  build_.Engine().Script(ScriptKind::HttpNew) = "new\r\n";
  build_.Engine().cat1 = {"New"};
  build_.SaveSiteEngine("Simtel");
  // The new text is in the file with the other spelling, so the save looked at the folder again
  // before it chose a name.
  EXPECT_EQ(ReadBytes(Sites("SIMTEL HTTP_NEW.SCP")), "new\r\n");
  EXPECT_EQ(ReadBytes(Cat("simtel cat1.cat")), "New\r\n");
  EXPECT_FALSE(fs::exists(Sites("Simtel HTTP_NEW.scp")));
  EXPECT_FALSE(fs::exists(Cat("Simtel Cat1.cat")));
}

TEST_F(SiteEngineFilesTest, SiteFileNamesAreTheNineFiles) {
  const auto files = build_.SiteFileNames("Simtel 16bit");
  // The result is optional because a name that cannot be a file stem has no paths; the check must
  // stop the test before the value is used.
  ASSERT_TRUE(files.has_value());
  // The order is part of the check: settings first, then the scripts, then the two category lists.
  // HTTP_LOGIN comes last among the scripts, after the e-mail ones.
  const std::array<fs::path, 9> expected = {Sites("Simtel 16bit.ini"),
                                            Sites("Simtel 16bit HTTP_NEW.scp"),
                                            Sites("Simtel 16bit HTTP_UPDATE.scp"),
                                            Sites("Simtel 16bit FTP_NEW.scp"),
                                            Sites("Simtel 16bit EMAIL_NEW.scp"),
                                            Sites("Simtel 16bit EMAIL_UPDATE.scp"),
                                            Sites("Simtel 16bit HTTP_LOGIN.scp"),
                                            Cat("Simtel 16bit Cat1.cat"),
                                            Cat("Simtel 16bit Cat2.cat")};
  EXPECT_EQ(files->All(), expected);
  EXPECT_EQ(files->Script(ScriptKind::FtpNew), Sites("Simtel 16bit FTP_NEW.scp"));
}

TEST_F(SiteEngineFilesTest, NamesThatAreNotFileStemsFormNoPath) {
  // Lies one level above the sites folder, exactly where "../evil" would lead, and its login name
  // would give away that it had been read.
  WriteBytes(home_.path() / "evil.ini", "[SETTINGS]\r\nLOGIN_NAME=outside\r\n");
  // The backslash and the drive colon are refused as well as the slash, including on systems where
  // they are ordinary characters in a name.
  for (const char* name : {"../evil", "..\\evil", "c:evil", "a/b"}) {
    EXPECT_FALSE(build_.SiteFileNames(name).has_value()) << name;
    // Loading such a name raises no error and brings in nothing, while saving throws, since edits
    // would otherwise be lost without a word.
    build_.LoadSiteEngine(name);
    EXPECT_EQ(build_.Engine().LOGIN_NAME, "") << name;
    EXPECT_THROW(build_.SaveSiteEngine(name), std::invalid_argument) << name;
  }
}

TEST_F(SiteEngineFilesTest, EmptyNameDoesNothing) {
  build_.Engine() = FullEngine();
  build_.LoadSiteEngine("");
  // An empty name leaves the engine as it was. This differs from a name without files, for which a
  // load blanks the engine.
  EXPECT_EQ(build_.Engine(), FullEngine());
  build_.SaveSiteEngine("");
  // Not even a file consisting of an extension alone may appear.
  EXPECT_TRUE(fs::is_empty(paths_.sites));
}

TEST_F(SiteEngineFilesTest, UnwritableFileStopsTheSaveAndNamesIt) {
  // A folder where the primary category list belongs cannot be replaced by a file.
  fs::create_directories(Cat("Full Site Cat1.cat"));
  build_.Engine() = FullEngine();
  // Kept for the check after the failure: a save that stops halfway must not alter the engine, so
  // that it can be tried again.
  const SiteEngine before = build_.Engine();
  try {
    build_.SaveSiteEngine("Full Site");
    FAIL() << "save succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.path(), Cat("Full Site Cat1.cat"));
    EXPECT_NE(std::string(error.what()).find("Full Site Cat1.cat"), std::string::npos);
  }
  EXPECT_EQ(build_.Engine(), before);
  // What was written before the failure stays. Together with the two checks below this fixes the
  // order of a save: the settings, the first category list, the second one, then the scripts.
  EXPECT_TRUE(fs::exists(Sites("Full Site.ini")));  // written before the failure
  EXPECT_FALSE(fs::exists(Cat("Full Site Cat2.cat")));
  EXPECT_FALSE(fs::exists(Sites("Full Site HTTP_NEW.scp")));
}

TEST_F(SiteEngineFilesTest, FileThatCannotBeRemovedFailsTheSave) {
  // An emptied script whose file stays would come back on the next load.
  fs::create_directories(Sites("Full Site HTTP_UPDATE.scp") / "busy");
  build_.Engine() = FullEngine();
  // An empty script asks for its file to be removed, and that removal is the step meant to fail
  // here.
  build_.Engine().Script(ScriptKind::HttpUpdate).clear();
  try {
    build_.SaveSiteEngine("Full Site");
    FAIL() << "save succeeded";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.path(), Sites("Full Site HTTP_UPDATE.scp"));
  }
  // The scripts are handled one after another: HTTP_NEW comes before the failing one and is on
  // disk, FTP_NEW comes after it and was never reached.
  EXPECT_TRUE(fs::exists(Sites("Full Site HTTP_NEW.scp")));
  EXPECT_FALSE(fs::exists(Sites("Full Site FTP_NEW.scp")));
}

}  // namespace
}  // namespace tavrisk
