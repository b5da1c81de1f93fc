/*
 * Drives the company and application profiles through a real workspace on a temporary home folder,
 * and checks the input rules and description conversion as plain functions. A profile test writes
 * its list and profile files, calls Start to load them, scripts the names and answers the user
 * would give, and then compares memory, the prompter's log and the exact bytes on disk. The files
 * have to be written before Start where the test needs them in the loaded lists. Dropping the
 * workspace and calling Start again on the same home plays a restart, which shows what was really
 * stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/workspace.hpp"
#include "profiles/description_text.hpp"
#include "profiles/input_rules.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

// The part of a company file that follows the CONAME line when nothing else is filled in. The
// order is part of the expectation, because the tests compare whole files byte for byte.
const char* const kEmptyCompanyKeys =
    "BHSID=\r\nCONTACT=\r\nCTITLE=\r\nCEMAIL=\r\nCPHONE=\r\nCFAX=\r\nCADDR=\r\nCCITY=\r\n"
    "CSTATE=\r\nCZIP=\r\nCCOUNTRY=\r\nCURL=\r\nCCMAIL=\r\n";

// Gives each test its own home folder, scripted user and fixed clock. The workspace is not made
// here but in Start, so that a test can first put files where the workspace will read them.
class ProfilesTest : public ::testing::Test {
 protected:
  // The order of these members matters: home is initialised from dir, and ws comes last so that it
  // is destroyed before the prompter, the clock and the temporary folder it works with.
  TempDir dir;
  fs::path home = dir.path();
  ScriptedPrompter prompter;
  FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
  std::unique_ptr<Workspace> ws;

  // Plays one program start. The log is cleared last, so that prompts shown during start-up do not
  // shift the exact log comparisons and the fixed log positions used by the tests.
  void Start() {
    ws = std::make_unique<Workspace>(home, UserStore(home / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    prompter.log.clear();
  }
  fs::path Companies() const { return home / "companies"; }
  fs::path Data() const { return home / "data"; }
};

// The list order ignores letter case: by byte value "Zed" would come before "beta". The typed "
// Acme" loses its blanks, lands at index 0 and becomes the current company, with its profile
// already saved, so the changed flag is off.
TEST_F(ProfilesTest, NewCompanyWritesTheListInOrderAndAnEmptyProfile) {
  WriteBytes(Companies() / "companies.dat", "beta\r\nZed\r\n");
  Start();
  prompter.names = {std::string("  Acme")};
  ws->Profiles().NewCompany();
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "Acme\r\nbeta\r\nZed\r\n");
  EXPECT_EQ(ReadBytes(Companies() / "Acme.dat"),
            std::string("[COMPANY]\r\nCONAME=Acme\r\n") + kEmptyCompanyKeys);
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Acme");
  EXPECT_EQ(ws->Profiles().CompanyIndex(), 0);
  EXPECT_FALSE(ws->Flags().CompanyChanged);
}

// A refused name does not end the command, it asks again. Three names are used here: "  Acme" and
// "acme" each leave a question, a beep and a window in the log, and "Acme Two" leaves only its
// question, which makes seven entries.
TEST_F(ProfilesTest, NewCompanyDuplicatesAfterLeadingBlanksAndByCaseAreRefused) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Companies() / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\n");
  Start();
  // 'acme' would share the file of 'Acme' and wipe it, so it counts as a duplicate too.
  prompter.names = {std::string("  Acme"), std::string("acme"), std::string("Acme Two")};
  ws->Profiles().NewCompany();
  const std::string duplicate =
      "window: COMPANY NAME DUPLICATE | The company name you entered is already on the list! | ";
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"name: New Company Name", "beep", duplicate,
                                                    "name: New Company Name", "beep", duplicate,
                                                    "name: New Company Name"}));
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "Acme\r\nAcme Two\r\n");
  // The contact was only in the old file, so finding it shows that neither refused name wrote an
  // empty profile over it.
  EXPECT_NE(ReadBytes(Companies() / "Acme.dat").find("CONTACT=Jane"), std::string::npos);
}

TEST_F(ProfilesTest, NewNamesThatCannotBeFileNamesAreRefused) {
  Start();
  // The two bad names each bring one error and a new question; the nullopt then cancels, which is
  // what ends the asking.
  prompter.names = {std::string("../evil"), std::string("a/b"), std::nullopt};
  ws->Profiles().NewCompany();
  EXPECT_TRUE(ws->Profiles().CompanyList().empty());
  EXPECT_EQ(std::count(prompter.log.begin(), prompter.log.end(),
                       "error: The company name cannot be used as a file name: it may not hold "
                       "\\, /, :, \"..\" or control characters."),
            2);
  // Joined to the companies folder, "../evil" would lead one level up, to this path.
  EXPECT_FALSE(fs::exists(home / "evil.dat"));

  // Applications follow the same rule: the colon makes the first name unusable, and the blank
  // second name ends the asking just as a cancel does.
  prompter.names = {std::string("C:Tool"), std::string("   ")};
  ws->Profiles().NewApplication();
  EXPECT_TRUE(ws->Profiles().AppList().empty());
}

// Blank input and a cancel have the same result, and neither even creates the list file. The names
// are set anew before each call because every call asks its own question.
TEST_F(ProfilesTest, CancelledOrBlankNewCompanyChangesNothing) {
  Start();
  prompter.names = {std::string("   ")};
  ws->Profiles().NewCompany();
  prompter.names = {std::nullopt};
  ws->Profiles().NewCompany();
  EXPECT_TRUE(ws->Profiles().CompanyList().empty());
  EXPECT_FALSE(fs::exists(Companies() / "companies.dat"));
}

TEST_F(ProfilesTest, LoadingShowsTheStoredNameAndAMissingFileGivesEmptyFields) {
  WriteBytes(Companies() / "companies.dat", "Acme Ltd\r\nGone\r\n");
  WriteBytes(Companies() / "Acme Ltd.dat",
             "[COMPANY]\r\nCONAME=ACME LTD\r\nBHSID=77\r\nCONTACT=Jane\r\n");
  Start();
  // The spelling inside the profile wins over the one in the list: the list says "Acme Ltd", the
  // form shows "ACME LTD".
  EXPECT_EQ(ws->Profiles().Company().CONAME, "ACME LTD");
  EXPECT_EQ(ws->Profiles().Company().BHSID, "77");
  EXPECT_EQ(ws->Profiles().Company().CONTACT, "Jane");
  ws->Profiles().SelectCompany(1);
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Gone");
  // The whole record is compared, not just the name, so that a BHSID of 77 or the contact Jane
  // left over from the first company would fail the test. With no file to read, the name comes
  // from the list.
  CompanyInfo gone;
  gone.CONAME = "Gone";
  EXPECT_EQ(ws->Profiles().Company(), gone);
  EXPECT_TRUE(ws->Flags().CompanyChanged);  // the load changed the fields
}

TEST_F(ProfilesTest, SaveCompanyWritesKeysInOrderAndKeepsUnknownKeys) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Companies() / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nEXTRA=kept\r\n");
  Start();
  ws->Profiles().SetCompanyField(&CompanyInfo::CONTACT, "Jane");
  ws->Profiles().SetCompanyField(&CompanyInfo::CCMAIL, "sales@acme.example");
  EXPECT_TRUE(ws->Profiles().SaveCompany());
  // Keys already in the file keep their places and missing ones are added after them in the fixed
  // order. That is why EXTRA, a key the program does not know, stands between CONAME and BHSID.
  EXPECT_EQ(ReadBytes(Companies() / "Acme.dat"),
            "[COMPANY]\r\nCONAME=Acme\r\nEXTRA=kept\r\nBHSID=\r\nCONTACT=Jane\r\nCTITLE=\r\n"
            "CEMAIL=\r\nCPHONE=\r\nCFAX=\r\nCADDR=\r\nCCITY=\r\nCSTATE=\r\nCZIP=\r\n"
            "CCOUNTRY=\r\nCURL=\r\nCCMAIL=sales@acme.example\r\n");
  EXPECT_FALSE(ws->Flags().CompanyChanged);
}

// A No leaves the list alone and a Yes removes the entry. Both attempts ask the same question, so
// the log holds it twice.
TEST_F(ProfilesTest, DeletingTheLastCompanyEmptiesTheFormAndTheList) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Companies() / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\n");
  Start();
  prompter.answers = {Answer::No};
  ws->Profiles().DeleteCompany();
  EXPECT_EQ(ws->Profiles().CompanyList().size(), 1u);
  prompter.answers = {Answer::Yes};
  ws->Profiles().DeleteCompany();
  // The question names what goes (cp1252's dash before the name).
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep", "ask: Delete This Company ? \x97 Acme", "beep",
                                      "ask: Delete This Company ? \x97 Acme"}));
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "");
  // Deleting takes the name off the list only; the profile file stays on disk.
  EXPECT_TRUE(fs::exists(Companies() / "Acme.dat"));
  EXPECT_EQ(ws->Profiles().Company(), CompanyInfo{});
}

// The deletion has to go by the selected list entry. The form's name is "ACME LTD", which equals
// no entry byte for byte, so a search for it would leave "Acme Ltd" in the list. Afterwards Zed
// moves up to index 0 and is loaded; it has no file, so its name comes from the list.
TEST_F(ProfilesTest, DeletingACompanyStoredInOtherLetterCaseRemovesTheChosenEntry) {
  WriteBytes(Companies() / "companies.dat", "Acme Ltd\r\nZed\r\n");
  WriteBytes(Companies() / "Acme Ltd.dat", "[COMPANY]\r\nCONAME=ACME LTD\r\n");
  Start();
  ASSERT_EQ(ws->Profiles().Company().CONAME, "ACME LTD");
  prompter.answers = {Answer::Yes};
  ws->Profiles().DeleteCompany();
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "Zed\r\n");
  EXPECT_EQ(ws->Profiles().CompanyList(), std::vector<std::string>{"Zed"});
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Zed");
  EXPECT_EQ(ws->Profiles().CompanyIndex(), 0);
}

// Blanks are removed before the duplicate check and before the name is stored. Otherwise the list,
// the file name and the CONAME kept in the application's file could differ by a blank, and the
// application would not find its company after a restart.
TEST_F(ProfilesTest, NewNamesLoseTheirBlanksAtBothEnds) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  Start();
  prompter.names = {std::string("Acme "), std::string(" Zeta  ")};
  ws->Profiles().NewCompany();  // "Acme " is "Acme": a duplicate, asked again
  EXPECT_EQ(ws->Profiles().CompanyList(), (std::vector<std::string>{"Acme", "Zeta"}));
  EXPECT_TRUE(fs::exists(Companies() / "Zeta.dat"));
  prompter.names = {std::string("Tool  ")};
  ws->Profiles().NewApplication();
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "Tool\r\n");
  EXPECT_NE(ReadBytes(Data() / "Tool.dat").find("[COMPANY]\r\nCONAME=Zeta\r\n"), std::string::npos);

  // After a restart the application finds its company, and saving it writes no other file.
  ws.reset();
  Start();
  ws->Profiles().SelectApplication(0);
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Zeta");
  ws->Profiles().SaveApplicationAndCompany();
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(Companies()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  // Acme was only ever a line in the list and was never saved, so it has no file here. The sort is
  // by byte value, which puts the capital Z before the small c.
  EXPECT_EQ(files, (std::vector<std::string>{"Zeta.dat", "companies.dat"}));
}

// A new application starts from the current one: platform, distribution status, status, installer
// choice and company are carried over, while the rest is cleared. The VERSION of 1.0 in Tool, for
// example, is empty in Tool 2. SPECREQ is the exception that gets a default, "None".
TEST_F(ProfilesTest, NewApplicationKeepsTheChoicesAndCompanyAndWritesItsFiles) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  WriteBytes(Data() / "Tool.dat",
             "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nVERSION=1.0\r\nPLATFORM=Windows NT\r\n"
             "DSTATUS=Author\r\nSTATUS=Freeware\r\ninstaller=Install/Uninstall\r\n");
  WriteBytes(Data() / "Tool.lds", "Long\r\n");
  Start();
  prompter.names = {std::string(" Tool"), std::string("tool"), std::string("Tool 2")};
  ws->Profiles().NewApplication();
  // Each refusal adds a question, a beep and a window, so the two windows are at positions 2 and
  // 5.
  EXPECT_EQ(prompter.log[2],
            "window: APP NAME DUPLICATE | The App name you entered is already on the list! | ");
  EXPECT_EQ(prompter.log[5], prompter.log[2]);
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "Tool\r\nTool 2\r\n");
  EXPECT_EQ(ws->Profiles().LastApplication(), "Tool 2");
  EXPECT_EQ(ReadBytes(Data() / "Tool 2.dat"),
            "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nFILENAME=\r\nNAME=Tool 2\r\n8CHAR=\r\n"
            "VERSION=\r\nDAY=\r\nMONTH=\r\nYEAR=\r\nPLATFORM=Windows NT\r\nDSTATUS=Author\r\n"
            "SIZE32=\r\nINSTSIZE32=\r\nSIZE16=\r\nINSTSIZE16=\r\nPRICE=\r\nSTATUS=Freeware\r\n"
            "EVAL=\r\nXDATE=\r\nXDAYS=\r\ninstaller=Install/Uninstall\r\nAPPURL=\r\nDL1_32=\r\n"
            "DL2_32=\r\nDL3_32=\r\nDL4_32=\r\nDL1_16=\r\nDL2_16=\r\nDL3_16=\r\nDL4_16=\r\n"
            "SHOT=\r\nGIF=\r\nICO=\r\nPATH=\r\nICOPATH=\r\nGIFPATH=\r\nSCREENPATH=\r\n"
            "OTHERPATH=\r\nSHORTDESC=\r\nSPECREQ=None\r\n");
  // The new description files are created empty at once, and Tool's own description is not touched
  // by the switch to the new name.
  EXPECT_EQ(ReadBytes(Data() / "Tool 2.lds"), "");
  EXPECT_EQ(ReadBytes(Data() / "Tool 2.nts"), "");
  EXPECT_EQ(ReadBytes(Data() / "Tool.lds"), "Long\r\n");
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "None");
  EXPECT_FALSE(ws->Flags().AppChanged);
}

// Two encodings meet here. The list and the contents of the files hold the single byte E9 for the
// accented letter, but the file names on disk are UTF-8, where the same letter is C3 A9.
TEST_F(ProfilesTest, SaveApplicationWritesDescriptionsInTheCodePage) {
  WriteBytes(Data() / "Applications.dat", "Caf\xE9\r\n");
  Start();
  // Each line is written with its own line end, so the empty middle line becomes a bare CR LF,
  // while a list without lines gives a file of zero bytes.
  ws->Profiles().SetAppLines(&AppInfo::LONGDESC,
                             std::vector<std::string>{"First line", "", "Third \xB1 line"});
  ws->Profiles().SetAppLines(&AppInfo::NOTES, std::vector<std::string>{});
  ws->Profiles().SetAppField(&AppInfo::SHORTDESC, "Caf\xE9 tool");
  ASSERT_TRUE(ws->Profiles().SaveApplication());
  EXPECT_EQ(ReadBytes(Data() / "Caf\xC3\xA9.lds"), "First line\r\n\r\nThird \xB1 line\r\n");
  EXPECT_EQ(ReadBytes(Data() / "Caf\xC3\xA9.nts"), "");
  EXPECT_NE(ReadBytes(Data() / "Caf\xC3\xA9.dat").find("SHORTDESC=Caf\xE9 tool\r\n"),
            std::string::npos);
}

TEST_F(ProfilesTest, LoadingAnApplication) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Companies() / "Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\n");
  WriteBytes(Data() / "Applications.dat", "One\r\nTwo\r\nThree\r\n");
  WriteBytes(
      Data() / "One.dat",
      "[COMPANY]\r\nCONAME=acme\r\n[APPINFO]\r\nNAME=Wrong\r\nPLATFORM=Windows 95 and NT\r\n");
  WriteBytes(Data() / "One.lds", "Described\r\n");
  WriteBytes(Data() / "Two.dat", "[COMPANY]\r\nCONAME=Vanished Inc\r\n[APPINFO]\r\n");
  WriteBytes(Data() / "Three.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n");
  Start();
  // This unsaved value must not survive the load. One.dat has no SPECREQ key at all, and a missing
  // key reads as "None".
  ws->Profiles().SetAppField(&AppInfo::SPECREQ, "Kept");
  ws->Profiles().SelectApplication(0);
  EXPECT_EQ(ws->Profiles().App().NAME, "One");  // never read back from the file
  EXPECT_EQ(ws->Profiles().App().PLATFORM, "Windows 95/98 and NT");
  EXPECT_EQ(ws->Profiles().App().LONGDESC, std::vector<std::string>{"Described"});
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "None");  // stored before it was kept
  // The file says "acme". The company is found without regard to case and then shown as its own
  // profile spells it.
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Acme");
  EXPECT_EQ(ws->Profiles().Company().CONTACT, "Jane");

  ws->Profiles().SelectApplication(1);  // a company no longer in the list; no .lds
  EXPECT_TRUE(ws->Profiles().App().LONGDESC.empty());
  EXPECT_EQ(ws->Profiles().Company(), CompanyInfo{});
  EXPECT_EQ(ws->Profiles().CompanyIndex(), -1);
  EXPECT_EQ(ws->Profiles().LastApplication(), "Two");

  // Goes back to One first so that the form holds Acme again. Selecting Three straight after Two
  // would prove nothing, because the company was already empty.
  ws->Profiles().SelectApplication(0);
  ws->Profiles().SelectApplication(2);  // no company stored
  EXPECT_EQ(ws->Profiles().Company(), CompanyInfo{});
}

// The two kinds of file are treated differently: the sites file of the application is removed and
// its profile stays. The restart at the end shows that the list alone decides what exists, as the
// Tool.dat left behind does not bring the application back.
TEST_F(ProfilesTest, DeletingTheOnlyApplicationKeepsItsProfileFiles) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  WriteBytes(Data() / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\nVERSION=1\r\n");
  WriteBytes(Data() / "Tool_SITES.dat", "x\r\n");
  Start();
  prompter.answers = {Answer::Yes};
  ws->Profiles().DeleteApplication();
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep", "ask: Delete This Application ? \x97 Tool"}));
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "");
  EXPECT_FALSE(fs::exists(Data() / "Tool_SITES.dat"));
  EXPECT_TRUE(fs::exists(Data() / "Tool.dat"));
  EXPECT_EQ(ws->Profiles().App().NAME, "");
  EXPECT_EQ(ws->Profiles().App().VERSION, "");
  EXPECT_FALSE(ws->Flags().AppChanged);
  ws.reset();
  Start();
  EXPECT_TRUE(ws->Profiles().AppList().empty());
}

// One save has to clear both changed flags. Acme has no profile file before it, so the company's
// half of the save creates the file.
TEST_F(ProfilesTest, SaveAppButtonAlsoSavesTheCompany) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  WriteBytes(Data() / "Tool.dat", "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n");
  Start();
  ws->Profiles().SetCompanyField(&CompanyInfo::CONTACT, "Jane");
  ws->Profiles().SetAppField(&AppInfo::VERSION, "3");
  ws->Profiles().SaveApplicationAndCompany();
  EXPECT_FALSE(ws->Flags().CompanyChanged || ws->Flags().AppChanged);
  EXPECT_NE(ReadBytes(Companies() / "Acme.dat").find("CONTACT=Jane"), std::string::npos);
  EXPECT_NE(ReadBytes(Data() / "Tool.dat").find("VERSION=3"), std::string::npos);
}

// Only exactly four digits are shortened. Three digits or a text with a letter in it, such as
// "20a6", stay as typed. The last check takes a year all the way: "2026" is stored as "26" and
// shown as 2026 again.
TEST(InputRules, AFourDigitYearKeepsItsLastTwo) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"2026", "26"}, {"1999", "99"}, {"26", "26"},    {"5", "5"},
      {"", ""},       {"202", "202"}, {"20a6", "20a6"}};
  for (const auto& [typed, stored] : cases) EXPECT_EQ(StoredYear(typed), stored) << typed;
  EXPECT_EQ(longdatep("19", "12", StoredYear("2026")), "19-Dec-2026");
}

// The text that was there before is not what gets cut. In "abc" to "abXYZc" with a limit of 5, the
// result is one character too long; "ab" in front and "c" behind are unchanged, so the inserted
// "XYZ" loses its last character and "abXYc" remains. Cutting at the end instead would have lost
// the "c". In "hello there!!" the limit of 11 takes the two exclamation marks from the replaced
// part.
TEST(InputRules, AnEditLongerThanTheFieldLosesWhatItInsertedBeyondTheLimit) {
  struct Case {
    const char *before, *after;
    std::size_t limit;
    const char* kept;
    bool cut;
  };
  // The cut flag is true only if something was lost, so a deletion and an edit that fits leave it
  // false.
  const std::vector<Case> cases = {
      {"", "abcdefghijklmnopqrst", 16, "abcdefghijklmnop", true},  // a paste into an empty field
      {"abc", "abXYZc", 5, "abXYc", true},                         // pasted inside
      {"abcde", "abcdef", 5, "abcde", true},                       // typed into a full field
      {"abcde", "abde", 5, "abde", false},                         // a deletion
      {"hello world", "hello there!!", 11, "hello there", true},   // a selection replaced
      {"ab", "abcd", 5, "abcd", false},
  };
  for (const Case& c : cases) {
    const FittedEdit fitted = FitEdit(c.before, c.after, c.limit);
    EXPECT_EQ(fitted.text, c.kept) << c.after;
    EXPECT_EQ(fitted.cut, c.cut) << c.after;
  }
}

TEST_F(ProfilesTest, TheArchiveNameAndShortDescriptionAreCutVisibly) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  Start();
  using Edit = ProfileService::FieldEdit;
  // Cut means that the field did take the text, but shortened: 16 characters for the archive name,
  // 46 for the short description. The caller needs the result to know that its edit box now shows
  // more than is stored.
  EXPECT_EQ(ws->Profiles().SetAppField(&AppInfo::FILENAME, "a-very-long-archive.zip"), Edit::Cut);
  EXPECT_EQ(ws->Profiles().App().FILENAME, "a-very-long-arch");
  EXPECT_EQ(ws->Profiles().SetAppField(&AppInfo::FILENAME, "tool.zip"), Edit::Taken);
  const std::string long50(50, 'x');
  EXPECT_EQ(ws->Profiles().SetAppField(&AppInfo::SHORTDESC, long50), Edit::Cut);
  EXPECT_EQ(ws->Profiles().App().SHORTDESC, std::string(46, 'x'));
  // Storing two of the four digits is not reported as a cut, because no information is lost: with
  // no day or month set, the label is the full year again.
  EXPECT_EQ(ws->Profiles().SetAppField(&AppInfo::YEAR, "2026"), Edit::Taken);
  EXPECT_EQ(ws->Profiles().App().YEAR, "26");
  EXPECT_EQ(ws->Profiles().ReleaseDateLabel(), "2026");
}

// A missing value and an empty one are different. Tool has no profile yet and shows "None", while
// Other has an empty SPECREQ stored and must show it empty, or a user could never clear the field.
TEST_F(ProfilesTest, SpecialRequirementsAreKeptWithTheApplication) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\nOther\r\n");
  WriteBytes(Data() / "Other.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\nSPECREQ=\r\n");
  Start();
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "None");
  ws->Profiles().SetAppField(&AppInfo::SPECREQ, "DirectX 9");
  ASSERT_TRUE(ws->Profiles().SaveApplication());
  // SHORTDESC is part of the searched text to pin the place of the key as well as its value.
  EXPECT_NE(ReadBytes(Data() / "Tool.dat").find("SHORTDESC=\r\nSPECREQ=DirectX 9\r\n"),
            std::string::npos);
  ws->Profiles().SelectApplication(1);
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "");  // stored empty, shown empty

  ws.reset();  // a restart
  Start();
  // Other was selected before the restart, so this value also shows that start-up loads the first
  // application of the list.
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "DirectX 9");
  prompter.names = {std::string("Fresh")};
  ws->Profiles().NewApplication();
  // Unlike the platform or the status, special requirements are not carried over to a new
  // application.
  EXPECT_EQ(ws->Profiles().App().SPECREQ, "None");
}

// The editor's text puts a break between lines, not after each one. A final break therefore means
// one more, empty line: "a\n\n" is the three lines "a", "" and "". Empty text stands for no lines
// at all. Each pair is checked in both directions, since a loss in either would change the file on
// the next save.
TEST(DescriptionText, TheEditorsTextGivesBackEveryLineOfTheFile) {
  struct Case {
    std::vector<std::string> lines;
    const char* editor;
  };
  const std::vector<Case> cases = {
      {{"Line one", "", "Line three", ""}, "Line one\n\nLine three\n"},
      {{"Line one", "", "Line three"}, "Line one\n\nLine three"},
      {{}, ""},
      {{"", ""}, "\n"},
      {{"a", "", ""}, "a\n\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescriptionEditorText(c.lines), c.editor) << c.editor;
    EXPECT_EQ(DescriptionFromEditor(c.editor), c.lines) << c.editor;
  }
  // Pasted Windows or old Mac line ends are one break each.
  EXPECT_EQ(DescriptionFromEditor("a\r\nb\rc\r\n"), (std::vector<std::string>{"a", "b", "c", ""}));
}

// The file ends in an empty line, so it is read as "Line one", "", "Line three" and "". Dropping
// the last one on the way through the editor would shorten the file by two bytes although the user
// changed nothing.
TEST_F(ProfilesTest, AnEditedDescriptionKeepsItsFinalEmptyLine) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  WriteBytes(Data() / "Tool.dat", "[COMPANY]\r\nCONAME=\r\n[APPINFO]\r\n");
  WriteBytes(Data() / "Tool.lds", "Line one\r\n\r\nLine three\r\n\r\n");
  WriteBytes(Data() / "Tool.nts", "Note\r\n\r\n");
  Start();
  // What the editors hand over after a key was typed and taken back.
  for (auto field : {&AppInfo::LONGDESC, &AppInfo::NOTES})
    ws->Profiles().SetAppLines(
        field, DescriptionFromEditor(DescriptionEditorText(ws->Profiles().App().*field)));
  ASSERT_TRUE(ws->Profiles().SaveApplication());
  EXPECT_EQ(ReadBytes(Data() / "Tool.lds"), "Line one\r\n\r\nLine three\r\n\r\n");
  EXPECT_EQ(ReadBytes(Data() / "Tool.nts"), "Note\r\n\r\n");
}

// The parts are texts as the form holds them, so any of them may be empty or out of range.
struct DateCase {
  const char *day, *month, *year, *label;
};

// Years from 80 up get "19" in front and lower ones "20", so "80" is 1980 and "79" is 2079. The
// digits are joined as they stand, which is why a lone "0" gives "200". A month outside 1 to 12
// adds nothing, but the day brings its own dash: day 1 with month 13 and no year is "1-".
TEST(InputRules, ReleaseDateLabel) {
  const DateCase cases[] = {{"7", "3", "99", "7-Mar-1999"}, {"", "12", "05", "Dec-2005"},
                            {"1", "13", "", "1-"},          {"", "", "0", "200"},
                            {"", "3", "99", "Mar-1999"},    {"31", "1", "80", "31-Jan-1980"},
                            {"", "0", "79", "2079"},        {"", "", "", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(longdatep(c.day, c.month, c.year), c.label)
        << c.day << "/" << c.month << "/" << c.year;
}

// An accepted name comes back in small letters, and a refused one as no value. Hyphen and
// underscore pass; blanks, dots, slashes and parentheses do not.
TEST(InputRules, EightCharacterName) {
  EXPECT_EQ(CheckChar8Name("MyApp-2"), "myapp-2");
  EXPECT_EQ(CheckChar8Name("A_1"), "a_1");
  for (const char* bad : {"My App", "my.app", "a/b", "(x)", "x)"})
    EXPECT_FALSE(CheckChar8Name(bad).has_value()) << bad;
}

// Backspace must get through the digit filter, or a wrong digit could not be taken back. Only that
// filter answers a bad key with a beep here; the others drop it silently.
TEST(InputRules, KeyFilters) {
  EXPECT_EQ(FilterKey(KeyFilter::DigitsOnly, U'7'), KeyVerdict::Pass);
  EXPECT_EQ(FilterKey(KeyFilter::DigitsOnly, kBackspace), KeyVerdict::Pass);
  EXPECT_EQ(FilterKey(KeyFilter::DigitsOnly, U'a'), KeyVerdict::DropWithBeep);
  EXPECT_EQ(FilterKey(KeyFilter::NoDollar, U'$'), KeyVerdict::Drop);
  EXPECT_EQ(FilterKey(KeyFilter::Price, U'$'), KeyVerdict::Drop);
  EXPECT_EQ(FilterKey(KeyFilter::Price, U'.'), KeyVerdict::Pass);
  EXPECT_EQ(FilterKey(KeyFilter::NoSpace, U' '), KeyVerdict::Drop);
  EXPECT_EQ(FilterKey(KeyFilter::NoKeys, U'x'), KeyVerdict::Drop);
}

// Texts that name Windows 95 alone are brought to the present wording, and others pass unchanged.
TEST(InputRules, OlderPlatformTexts) {
  EXPECT_EQ(NormalizePlatform("Windows 95"), "Windows 95/98");
  EXPECT_EQ(NormalizePlatform("Windows 95 and NT"), "Windows 95/98 and NT");
  EXPECT_EQ(NormalizePlatform("Windows NT"), "Windows NT");
}

}  // namespace
}  // namespace tavrisk

namespace tavrisk {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Names that would share a file with one of the program's own files, or that are too long
// for one, are refused like other unusable names: the name dialog asks again.
TEST_F(ProfilesTest, NamesOfTheProgramsOwnFilesAreRefusedAndAskedAgain) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  Start();
  const std::string reservedApp =
      "error: The application name is taken by one of the program's own files. Please choose "
      "another name.";
  // Case is ignored for these names, and an ending such as "_sites" is enough, because the sites
  // list of an application lies beside the profiles under such a name. Only one name is scripted
  // per round: it is refused, and the second question finds no further name and ends the command.
  for (const char* name : {"Applications", "applications", "Tool_SITES", "x_sites", "Acme Apps",
                           "settings", "Tavrisk"}) {
    SCOPED_TRACE(name);
    prompter.log.clear();
    prompter.names = {std::string(name)};
    ws->Profiles().NewApplication();
    EXPECT_EQ(prompter.log, (std::vector<std::string>{"name: New Application Name", "beep",
                                                      reservedApp, "name: New Application Name"}));
  }
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "Tool\r\n");
  EXPECT_EQ(ReadBytes(Data() / "Tool.dat"), "<missing>");  // never written over

  prompter.log.clear();
  // One name of the program's own, one a single character too long and one exactly at the limit.
  // The two refusals log three entries each and the accepted name just its question, so there are
  // seven, with the errors at positions 2 and 5.
  prompter.names = {std::string("companies"), std::string(121, 'c'), std::string(120, 'c')};
  ws->Profiles().NewCompany();
  ASSERT_EQ(prompter.log.size(), 7u);
  EXPECT_EQ(prompter.log[2],
            "error: The company name is taken by one of the program's own files. Please choose "
            "another name.");
  EXPECT_EQ(prompter.log[5],
            "error: The company name is too long: a name may hold at most 120 characters.");
  EXPECT_EQ(ws->Profiles().CompanyList(),
            (std::vector<std::string>{"Acme", std::string(120, 'c')}));
}

// A name joins its list only once its profile was written: memory and disk agree after a
// failed save.
TEST_F(ProfilesTest, ANewNameWhoseFileCannotBeWrittenIsNotAdded) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  Start();
  fs::create_directories(Companies() / "Blocked.dat");  // a folder where the profile goes
  prompter.names = {std::string("Blocked")};
  ws->Profiles().NewCompany();
  ASSERT_EQ(prompter.log.size(), 2u);
  // The folder is met when the profile's file is read before it is written.
  EXPECT_EQ(prompter.log[1].rfind("error: Unable to read the file", 0), 0u) << prompter.log[1];
  EXPECT_EQ(ws->Profiles().CompanyList(), (std::vector<std::string>{"Acme"}));
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "Acme\r\n");

  prompter.log.clear();
  fs::create_directories(Data() / "Stuck.dat");
  prompter.names = {std::string("Stuck")};
  ws->Profiles().NewApplication();
  EXPECT_EQ(ws->Profiles().AppList(), (std::vector<std::string>{"Tool"}));
  // The form must also stay with the old application, or the next save would go to a name that is
  // not in the list.
  EXPECT_EQ(ws->Profiles().App().NAME, "Tool");
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "Tool\r\n");
}

// Pasted text keeps a single-line field on one line; the long description keeps its lines.
TEST_F(ProfilesTest, LineBreaksInSingleLineFieldsBecomeBlanks) {
  WriteBytes(Companies() / "companies.dat", "Acme\r\n");
  Start();
  // A CR LF pair counts as one break and gives one blank, as do a single LF and a single CR.
  // Written as it is, this text would put a line "CCMAIL=x" into the file and so set another
  // field.
  ws->Profiles().SetCompanyField(&CompanyInfo::CADDR, "1 Main St\r\nCCMAIL=x\nSuite\r2");
  EXPECT_EQ(ws->Profiles().Company().CADDR, "1 Main St CCMAIL=x Suite 2");
  ASSERT_TRUE(ws->Profiles().SaveCompany());
  const std::string file = ReadBytes(Companies() / "Acme.dat");
  EXPECT_NE(file.find("CADDR=1 Main St CCMAIL=x Suite 2\r\n"), std::string::npos);
  // The real CCMAIL key is still there and empty; the pasted one is only text within the address.
  EXPECT_NE(file.find("CCMAIL=\r\n"), std::string::npos);
}

// The field takes any text while it is being typed, and the rule is applied when the user
// finishes. A good name is changed to small letters without a word, and a bad one is cleared with
// a message.
TEST_F(ProfilesTest, TheEightCharacterNameRuleIsTheCores) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\n");
  Start();
  ws->Profiles().SetAppField(&AppInfo::CHAR8, "MyTool");
  ws->Profiles().FinishChar8Name();
  EXPECT_EQ(ws->Profiles().App().CHAR8, "mytool");
  EXPECT_TRUE(prompter.log.empty());
  ws->Profiles().SetAppField(&AppInfo::CHAR8, "my tool");
  ws->Profiles().FinishChar8Name();
  EXPECT_EQ(ws->Profiles().App().CHAR8, "");
  EXPECT_EQ(prompter.log, (std::vector<std::string>{std::string("info: ") + kChar8Message}));
}

// An exact match comes first, so "tool" is found although "Tool" stands before it. "OTHER" has one
// match apart from case and is accepted, but "TOOL" has two and is refused rather than guessed. A
// failed search leaves the current application selected.
TEST_F(ProfilesTest, AnApplicationIsFoundByItsExactNameFirstThenByAUniqueCaseMatch) {
  WriteBytes(Data() / "Applications.dat", "Tool\r\ntool\r\nOther\r\n");
  Start();
  EXPECT_TRUE(ws->Profiles().SelectApplicationNamed("tool"));
  EXPECT_EQ(ws->Profiles().App().NAME, "tool");
  EXPECT_TRUE(ws->Profiles().SelectApplicationNamed("OTHER"));
  EXPECT_EQ(ws->Profiles().App().NAME, "Other");
  EXPECT_FALSE(ws->Profiles().SelectApplicationNamed("TOOL"));  // two differ only in case
  EXPECT_FALSE(ws->Profiles().SelectApplicationNamed("Missing"));
  EXPECT_EQ(ws->Profiles().App().NAME, "Other");
}

}  // namespace
}  // namespace tavrisk
