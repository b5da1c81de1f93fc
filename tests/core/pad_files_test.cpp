/*
 * Runs PAD files through import, export and update, and compares the questions put to the user and
 * the bytes of the profile files with what is expected. A fixture test builds a workspace over a
 * temporary home with Start, scripts the user's answer, calls ProfileService, then reads the
 * prompter's log and the files under home. The tests without the fixture call the parsing and
 * composing functions directly and need no folder. Import either asks one question and then writes
 * company and application files, or refuses with an error and writes nothing. Text is one byte per
 * character in the profiles and UTF-8 in the exported XML.
 */
#include <gtest/gtest.h>

#include "app/workspace.hpp"
#include "common/file_names.hpp"
#include "profiles/field_rules.hpp"
#include "profiles/pad_file.hpp"
#include "profiles/profile_files.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;

const fs::path kPadFixtures = fs::path(TAVRISK_FIXTURES) / "pad";

// Holds one workspace together with the prompter it talks to. Tests set prompter.answers before a
// call and read prompter.log after it, so both sides must share this one object.
class PadFilesTest : public ::testing::Test {
 protected:
  // Stands first because home is built from its path, and members are initialised in the order of
  // declaration. For the same reason ws stands last: it is destroyed before the prompter and the
  // clock it was given.
  TempDir dir;
  fs::path home = dir.path() / "home";
  ScriptedPrompter prompter;
  // A time that does not move, so nothing the workspace takes from the clock can differ from one
  // run to the next.
  FixedClock clock{DateTime{2004, 3, 9, 10, 0, 0, 0}};
  std::unique_ptr<Workspace> ws;

  // Builds the workspace on whatever home names at that moment. Files that must be known at
  // startup are therefore written before the call, and a test may change home and call it again
  // for a second, empty installation. It returns void because a fatal gtest assertion needs that.
  void Start() {
    ws = std::make_unique<Workspace>(home, UserStore(dir.path() / "store"), prompter, clock);
    ASSERT_TRUE(ws->LoadStartupData());
    ws->ShowFirstTime();
    // Drops what startup itself may have logged, so that log[0] is the first message of the import
    // under test.
    prompter.log.clear();
  }
  fs::path Companies() const { return home / "companies"; }
  fs::path Data() const { return home / "data"; }
  // The files a failed or declined import must not have made.
  void ExpectNothingCreated() const {
    // The two list files are checked by name, so a failure says which list was written.
    EXPECT_FALSE(fs::exists(Data() / "Applications.dat"));
    EXPECT_FALSE(fs::exists(Companies() / "companies.dat"));
    // Counting by extension also catches a profile stored under an unexpected name. The directory
    // iterator throws on a missing folder, so Start must have run, and the count can be zero only
    // for a home that began without profiles.
    std::size_t profiles = 0;
    for (const auto& folder : {Data(), Companies()})
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".dat") ++profiles;
    EXPECT_EQ(profiles, 0u);
  }
};

TEST_F(PadFilesTest, Pad311FileBecomesANewCompanyAndApplication) {
  Start();
  // One import asks one question, so one answer is enough; a Yes lets it go on to write the files.
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311.xml"));

  // The user was shown every value that had to be fitted, by PAD field and profile field.
  ASSERT_EQ(prompter.log.size(), 1u);
  // The whole question is compared, so the order of the lines counts too. The eight-character name
  // is the first eight letters of "BrightNotes" in lower case: "brightno". The versioned name has
  // 25 characters where 16 fit, so the generic name goes into FILENAME whole instead of a
  // shortened one.
  EXPECT_EQ(prompter.log[0],
            "ask: Import the application \"BrightNotes\" from the PAD file?\n"
            "The company \"Brightwater Software\" is new and will be created.\n\n"
            "What does not fit the profile:\n"
            "Program_Info/Program_Cost_Dollars: \"$\", which the price cannot hold; removed\n"
            "Program_Info/File_Info/Filename_Versioned: 25 characters, the archive file name "
            "holds 16; Filename_Generic \"BrightNotes.zip\" taken instead\n"
            "Program_Info/File_Info/Filename_Generic: \"BrightNotes\" is no eight-character "
            "name; the eight-character name made from it is \"brightno\"\n"
            "Program_Descriptions/English/Char_Desc_45: 60 characters, the short description "
            "holds 46\n"
            "Web_Info/Application_URLs/Application_Screenshot_URL: blanks, which the screenshot "
            "address cannot hold; each became %20\n");

  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "Brightwater Software\r\n");
  // Keys for which the file brought nothing, such as BHSID and CTITLE, are still written with an
  // empty value. The accented letter is the single byte E9, where UTF-8 would need C3 A9.
  EXPECT_EQ(ReadBytes(Companies() / "Brightwater Software.dat"),
            "[COMPANY]\r\nCONAME=Brightwater Software\r\nBHSID=\r\nCONTACT=Jane Doe\r\n"
            "CTITLE=\r\nCEMAIL=jane@brightwater.example\r\nCPHONE=+1 555 0100\r\n"
            "CFAX=+1 555 0101\r\nCADDR=12 Caf\xE9 Street, Suite 4\r\nCCITY=Portland\r\n"
            "CSTATE=OR\r\nCZIP=97201\r\nCCOUNTRY=USA\r\nCURL=http://www.brightwater.example/\r\n"
            "CCMAIL=sales@brightwater.example\r\n");
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "BrightNotes\r\n");
  // CONAME is the link to the company, by name. Day and month keep their digits as they come, 09
  // beside 3, with no zero added or removed, while the year has two digits. SHORTDESC is cut at 46
  // characters, which here ends on the blank after "tidy", and that blank is kept.
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes.dat"),
            "[COMPANY]\r\nCONAME=Brightwater Software\r\n[APPINFO]\r\n"
            "FILENAME=BrightNotes.zip\r\nNAME=BrightNotes\r\n8CHAR=brightno\r\nVERSION=2.5\r\n"
            "DAY=09\r\nMONTH=3\r\nYEAR=04\r\nPLATFORM=Windows 95/98 and NT\r\n"
            "DSTATUS=Author\r\nSIZE32=1234567\r\nINSTSIZE32=\r\nSIZE16=\r\nINSTSIZE16=\r\n"
            "PRICE=19.95\r\nSTATUS=Shareware\r\nEVAL=30 days, then reminders\r\n"
            "XDATE=31-12-2005\r\nXDAYS=30\r\ninstaller=Install/Uninstall\r\n"
            "APPURL=http://www.brightwater.example/notes/\r\n"
            "DL1_32=http://dl1.brightwater.example/bn25.zip\r\n"
            "DL2_32=http://dl2.brightwater.example/bn25.zip\r\n"
            "DL3_32=http://dl3.brightwater.example/bn25.zip\r\n"
            "DL4_32=http://dl4.brightwater.example/bn25.zip\r\n"
            "DL1_16=\r\nDL2_16=\r\nDL3_16=\r\nDL4_16=\r\n"
            "SHOT=http://www.brightwater.example/notes/main%20window.png\r\n"
            "GIF=http://www.brightwater.example/notes/icon.gif\r\nICO=\r\n"
            "PATH=\r\nICOPATH=\r\nGIFPATH=\r\nSCREENPATH=\r\nOTHERPATH=\r\n"
            "SHORTDESC=Keeps your notes, lists and ideas in one tidy \r\n"
            // The systems as listed, for an export: the platform's own words would differ.
            "SPECREQ=None\r\nOSSUPPORT=Win95,Win98,WinME,WinNT 4.x,Windows2000,WinXP\r\n");
  // The long description has a file of its own, one CR LF after each line, since a key of the .dat
  // file holds one line.
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes.lds"),
            "BrightNotes keeps your notes in one place.\r\n"
            "Caf\xE9-grade search: type a word and find it.\r\n");
  // The notes file must exist and be empty. For a file that is not there ReadBytes gives
  // "<missing>", the text the export test further down guards against.
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes.nts"), "");

  // The imported application is the one shown, with nothing left unsaved.
  EXPECT_EQ(ws->Profiles().App().NAME, "BrightNotes");
  EXPECT_EQ(ws->Profiles().Company().CONAME, "Brightwater Software");
  // Import saves what it loads. A flag left set would mean that the profile shown differs from the
  // one on disk.
  EXPECT_FALSE(ws->Flags().AppChanged);
  EXPECT_FALSE(ws->Flags().CompanyChanged);
}

// A value that does not fit does not stop the import: it is replaced or left empty, and the
// question names the field it came from.
TEST_F(PadFilesTest, Pad40FileWithCharactersOutsideTheCodePageReportsThemByField) {
  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(kPadFixtures / "severclock_40.xml"));

  ASSERT_EQ(prompter.log.size(), 1u);
  // Replacement goes character by character, not byte by byte: the four letters U+0418 to U+043D
  // become four question marks in CONTACT, though they take eight bytes in UTF-8. The rest of the
  // name is kept.
  EXPECT_EQ(prompter.log[0],
            "ask: Import the application \"Sever Clock\" from the PAD file?\n"
            "The company \"Sever Soft\" is new and will be created.\n\n"
            "What does not fit the profile:\n"
            "Company_Info/Contact_Info/Author_First_Name: holds characters the contact name "
            "cannot store (U+0418 U+0432 U+0430 U+043D); each became \"?\"\n"
            "Program_Info/Program_OS_Support: \"Linux,Mac OS X\" fits none of the platform "
            "choices (Windows 3.1, Windows 95/98, Windows NT, Windows 95/98 and NT); left empty\n"
            "Program_Info/File_Info/File_Size_Bytes: \"2 MB\" is not a number, the 32-bit file "
            "size holds digits only; left empty\n"
            "Program_Descriptions/English/Char_Desc_250: holds characters the long description "
            "cannot store (U+6F22 U+5B57); each became \"?\"\n");

  EXPECT_EQ(ReadBytes(Companies() / "Sever Soft.dat"),
            "[COMPANY]\r\nCONAME=Sever Soft\r\nBHSID=\r\nCONTACT=???? Petrov\r\nCTITLE=\r\n"
            "CEMAIL=ivan@sever.example\r\nCPHONE=+7 812 000 00 00\r\nCFAX=+7 812 000 00 01\r\n"
            "CADDR=Nevsky 1\r\nCCITY=Sankt-Peterburg\r\nCSTATE=\r\nCZIP=191186\r\n"
            "CCOUNTRY=Russia\r\nCURL=http://sever.example/\r\nCCMAIL=sales@sever.example\r\n");
  // "2 MB" leaves SIZE32 empty rather than 2, which would be a wrong size in bytes. The systems
  // fit no platform choice, so PLATFORM is empty, yet OSSUPPORT keeps the list as it came, and an
  // export can still give it back.
  EXPECT_EQ(ReadBytes(Data() / "Sever Clock.dat"),
            "[COMPANY]\r\nCONAME=Sever Soft\r\n[APPINFO]\r\n"
            "FILENAME=severclock10.zip\r\nNAME=Sever Clock\r\n8CHAR=sever\r\n"
            "VERSION=1.0 beta\r\nDAY=4\r\nMONTH=07\r\nYEAR=10\r\nPLATFORM=\r\n"
            "DSTATUS=Author\r\nSIZE32=\r\nINSTSIZE32=\r\nSIZE16=\r\nINSTSIZE16=\r\n"
            "PRICE=\r\nSTATUS=Time Limit Demo\r\nEVAL=25 Uses\r\nXDATE=\r\nXDAYS=\r\n"
            "installer=Install Feature Only\r\nAPPURL=http://sever.example/clock/\r\n"
            "DL1_32=http://sever.example/clock/severclock10.zip\r\n"
            "DL2_32=\r\nDL3_32=\r\nDL4_32=\r\nDL1_16=\r\nDL2_16=\r\nDL3_16=\r\nDL4_16=\r\n"
            "SHOT=http://sever.example/clock/shot.png\r\nGIF=\r\n"
            "ICO=http://sever.example/clock/clock.ico\r\n"
            "PATH=\r\nICOPATH=\r\nGIFPATH=\r\nSCREENPATH=\r\nOTHERPATH=\r\n"
            // The dash exists in the code page: byte 0x97.
            "SHORTDESC=A clock \x97 for every desk\r\nSPECREQ=None\r\n"
            "OSSUPPORT=Linux,Mac OS X\r\n");
  // Two characters outside the code page, two question marks; the text around them is untouched.
  EXPECT_EQ(ReadBytes(Data() / "Sever Clock.lds"), "Shows the time in ?? and Latin digits.\r\n");
}

TEST_F(PadFilesTest, DecliningTheImportCreatesNothing) {
  Start();
  prompter.answers = {Answer::No};
  // The question comes before the first write, so a No has nothing to undo.
  EXPECT_FALSE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311.xml"));
  ExpectNothingCreated();
  // The lists in memory must stay empty as well as the files; otherwise a later save could write
  // an application the user had declined.
  EXPECT_TRUE(ws->Profiles().AppList().empty());
  EXPECT_TRUE(ws->Profiles().CompanyList().empty());
}

// Four reasons to refuse, each found before the user is asked anything: broken XML, a foreign root
// element, no program name, and an encoding that cannot be read. The message begins with the path
// of the file.
TEST_F(PadFilesTest, FilesThatAreNotPadAreRefusedWithAMessage) {
  struct Case {
    const char* bytes;
    const char* message;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>X</Program_Name>"
       "\n</XML_DIZ_INFO>\n",
       "The file is not well-formed XML: Start-end tags mismatch (line 5)."},
      {"<?xml version=\"1.0\"?>\n<html><body>Not a PAD</body></html>\n",
       "The file is not a PAD file: its root element is <html>, not <XML_DIZ_INFO>."},
      {"<XML_DIZ_INFO><Program_Info><Program_Name> </Program_Name></Program_Info>"
       "</XML_DIZ_INFO>",
       "The PAD file names no program: Program_Info/Program_Name is missing or empty."},
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><XML_DIZ_INFO/>",
       "The file is in the encoding \"shift_jis\", which cannot be read; save it as UTF-8 and "
       "try again."},
  };
  Start();
  // One path and one workspace serve all the cases, so a refused import must also leave the
  // service fit for the next one.
  const fs::path file = dir.path() / "in.xml";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteBytes(file, c.bytes);
    prompter.log.clear();
    // A Yes lies ready on purpose. If a bad file did get as far as the question, the import would
    // go on, and both the log and the folders would show it.
    prompter.answers = {Answer::Yes};
    EXPECT_FALSE(ws->Profiles().ImportPad(file));
    // Comparing the whole log, not just looking for the message, proves that no question was
    // asked.
    EXPECT_EQ(prompter.log,
              (std::vector<std::string>{"beep", "error: " + file.string() + ": " + c.message}));
    ExpectNothingCreated();
  }
}

// A PAD file of 40 MB of line breaks in its description, or of empty elements: refused
// before it is parsed, nothing created.
TEST_F(PadFilesTest, AnOversizedPadFileIsRefusedBeforeItIsRead) {
  Start();
  const fs::path file = dir.path() / "huge.xml";
  // Head and tail make a complete PAD file with a program name, so that size is the one thing
  // wrong with it.
  const std::string head =
      "<?xml version=\"1.0\"?>\n<XML_DIZ_INFO><Program_Info><Program_Name>Huge</Program_Name>"
      "</Program_Info><Program_Descriptions><English><Char_Desc_2000>";
  const std::string tail = "</Char_Desc_2000></English></Program_Descriptions></XML_DIZ_INFO>";
  // The first filler alone is as long as the limit, and head and tail carry the file past it. The
  // second is many tiny elements, which cost a parser far more memory than their bytes.
  for (const std::string& filler : {std::string(kMaxPadFileBytes, '\n'), [] {
                                      std::string empties;
                                      // "<a/>" has four bytes, so a quarter of the limit plus one
                                      // is just over it: for the 2048 KB in the message, 524289
                                      // elements make 2097156 bytes against 2097152 allowed.
                                      for (std::size_t i = 0; i < kMaxPadFileBytes / 4 + 1; ++i)
                                        empties += "<a/>";
                                      return empties;
                                    }()}) {
    WriteBytes(file, head + filler + tail);
    prompter.log.clear();
    prompter.answers = {Answer::Yes};
    EXPECT_FALSE(ws->Profiles().ImportPad(file));
    // Rounded up, so a file one byte over the limit is given as 2049 KB; rounded down it would
    // read 2048 KB, the very size the message allows. Taken from the file itself, so head and tail
    // can change freely.
    const std::size_t kib = (fs::file_size(file) + 1023) / 1024;
    EXPECT_EQ(prompter.log,
              (std::vector<std::string>{"beep", "error: " + file.string() + ": The file is " +
                                                    std::to_string(kib) +
                                                    " KB; a PAD file is at most 2048 KB."}));
    ExpectNothingCreated();
  }
}

// The list has the company in capitals and the PAD file does not, so names are matched without
// regard to case. A known company costs no refusal, while a known application does, because
// importing it would replace the user's own profile.
TEST_F(PadFilesTest, AKnownCompanyIsKeptAndAKnownApplicationRefused) {
  // Written before Start, so that the workspace finds the company when it loads its startup data.
  WriteBytes(Companies() / "companies.dat", "BRIGHTWATER SOFTWARE\r\n");
  // This profile has only a few of the keys. Any rewrite, even with the same values, would add the
  // others and show up in the byte comparison.
  const std::string stored = "[COMPANY]\r\nCONAME=BRIGHTWATER SOFTWARE\r\nCONTACT=Kept\r\n";
  WriteBytes(Companies() / "BRIGHTWATER SOFTWARE.dat", stored);
  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311.xml"));
  EXPECT_NE(prompter.log[0].find("The company \"BRIGHTWATER SOFTWARE\" is on the list already; "
                                 "its profile is kept as stored.\n"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(Companies() / "BRIGHTWATER SOFTWARE.dat"), stored);
  EXPECT_EQ(ReadBytes(Companies() / "companies.dat"), "BRIGHTWATER SOFTWARE\r\n");
  // The application takes the spelling of the list, not that of the PAD file, so that its link to
  // the company holds. The first 41 bytes are the section line (11), the CONAME line (29) and the
  // bracket that opens the next section.
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes.dat").substr(0, 41),
            "[COMPANY]\r\nCONAME=BRIGHTWATER SOFTWARE\r\n[");

  // Importing it again would overwrite the profile: refused before anything is asked.
  const std::string app = ReadBytes(Data() / "BrightNotes.dat");
  prompter.log.clear();
  prompter.answers = {Answer::Yes};
  EXPECT_FALSE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311.xml"));
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep",
                                      "error: The application \"BrightNotes\" is already on the "
                                      "list. Delete or rename it before importing its PAD file."}));
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes.dat"), app);
  EXPECT_EQ(ReadBytes(Data() / "Applications.dat"), "BrightNotes\r\n");
}

TEST_F(PadFilesTest, ExportThenImportGivesTheSameProfileFiles) {
  // Every field a PAD file carries; the others empty, as a PAD file cannot bring them back.
  CompanyInfo company;
  // The name holds a byte outside ASCII and also becomes a file name, so the round trip covers the
  // conversion of both.
  company.CONAME = "Caf\xE9 Tools";
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the "a"
  // would be read as part of the escape.
  company.CONTACT =
      "Ana Mar\xED"
      "a Lopez";
  company.CEMAIL = "ana@cafe.example";
  company.CPHONE = "+34 900 000 000";
  company.CFAX = "+34 900 000 001";
  company.CADDR = "Calle Mayor 1, 2\xBA";
  company.CCITY = "Madrid";
  company.CSTATE = "Madrid";
  company.CZIP = "28013";
  company.CCOUNTRY = "ES";
  company.CURL = "http://cafe.example/";
  company.CCMAIL = "sales@cafe.example";
  AppInfo app;
  app.CONAME = company.CONAME;
  app.NAME = "Brew";
  app.FILENAME = "brew12.zip";
  app.CHAR8 = "brew";
  app.VERSION = "1.2";
  app.DAY = "28";
  app.MONTH = "02";
  // The profile has two digits for the year and the PAD file four, so export must add the century
  // and import must take it off again.
  app.YEAR = "99";
  app.PLATFORM = "Windows 95/98";
  app.DSTATUS = "Author";
  app.SIZE32 = "65536";
  app.PRICE = "9.50";
  app.STATUS = "Shareware";
  app.EVAL = "15 Uses";
  app.XDATE = "1-1-2000";
  app.installer = "Uninstall Feature Only";
  app.APPURL = "http://cafe.example/brew/";
  app.DL1_32 = "http://cafe.example/brew12.zip";
  app.DL2_32 = "http://mirror.example/brew12.zip";
  app.DL3_32 = "ftp://cafe.example/brew12.zip";
  app.DL4_32 = "http://third.example/brew12.zip";
  app.SHOT = "http://cafe.example/brew.png";
  app.ICO = "http://cafe.example/brew.ico";
  // The ampersand and the angle brackets must be escaped in the XML and come back as they were.
  app.SHORTDESC = "Brews caf\xE9 con leche & <more>";
  // The empty line in the middle must survive: an import that drops blank lines would give a
  // shorter .lds file.
  app.LONGDESC = {"First line \x93quoted\x94.", "", "Third line."};

  // A second set of folders, written straight from the structs without any XML. Its files are the
  // expected result for the import.
  const DataPaths source = DataPaths::ForHome(dir.path() / "source");
  fs::create_directories(source.companies);
  fs::create_directories(source.data);
  WriteCompany(source, company);
  WriteApp(source, "Brew", app);
  const fs::path pad = dir.path() / "brew.xml";
  // Made from the same structs as the files above, so a difference at the end comes from the way
  // through the PAD file.
  WritePadFile(pad, company, app);

  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(pad));
  // The import read no value it had to change.
  EXPECT_EQ(prompter.log[0].find("What does not fit"), std::string::npos) << prompter.log[0];
  // The name with the byte E9 is looked up by ResolveDataFile on both sides instead of being
  // joined to the folder as it stands.
  const std::string stored = ReadBytes(ResolveDataFile(source.companies, "Caf\xE9 Tools.dat"));
  // Two missing files would compare equal, so the expected one is first shown to exist.
  ASSERT_NE(stored, "<missing>");
  EXPECT_EQ(ReadBytes(ResolveDataFile(Companies(), "Caf\xE9 Tools.dat")), stored);
  for (const char* file : {"Brew.dat", "Brew.lds", "Brew.nts"})
    EXPECT_EQ(ReadBytes(Data() / file), ReadBytes(source.data / file)) << file;
}

TEST_F(PadFilesTest, ExportWritesPad311WithTheProfileInUtf8) {
  Start();
  CompanyInfo company;
  company.CONAME = "Caf\xE9";
  AppInfo app;
  app.NAME = "Tool";
  app.YEAR = "05";
  app.STATUS = "Time Limit Demo";
  app.XDAYS = "30";
  app.PLATFORM = "Windows NT";
  const std::string xml = ComposePad(company, app);
  // The declaration must name UTF-8, since the text below it is converted from the code page.
  EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>"));
  // Each part is looked for by itself, so the order of the elements is not fixed here. The
  // profile's words become PAD's: the year 05 turns into 2005, "Time Limit Demo" into the type
  // Demo, and XDAYS 30 into three elements, a Y, the count 30 and the unit Days.
  for (const char* part :
       {"<MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>", "<Company_Name>Caf\xC3\xA9</Company_Name>",
        "<Program_Name>Tool</Program_Name>", "<Program_Release_Year>2005</Program_Release_Year>",
        "<Program_Type>Demo</Program_Type>", "<Program_OS_Support>WinNT 4.x</Program_OS_Support>",
        "<Has_Expire_Info>Y</Has_Expire_Info>", "<Expire_Count>30</Expire_Count>",
        "<Expire_Based_On>Days</Expire_Based_On>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part;
}

// Systems fall into families, and the choice follows from the families present. Win98 with WinNT
// 4.x gives the joint choice, and Win3.x counts only when nothing newer is listed: "Win3.x,Win95"
// is "Windows 95/98".
TEST(PadChoicesTest, OsSupportListsMapToThePlatformChoices) {
  // The choice, and the systems listed that have none of their own.
  const struct {
    const char* os;
    const char* platform;
    // Being here does not mean having no effect: Win10 is reported and still leads to "Windows
    // NT", while Linux is reported and leads to no choice. Names are compared without the blank
    // after a comma.
    std::vector<std::string> withoutChoice;
  } cases[] = {
      {"Win3.x", "Windows 3.1", {}},
      {"Win95,Win98,WinME", "Windows 95/98", {}},
      {"WinXP,Windows2000,Windows Vista", "Windows NT", {}},
      {"Win98, WinNT 4.x, Linux", "Windows 95/98 and NT", {"Linux"}},
      {"Win3.x,Win95", "Windows 95/98", {}},
      {"Win10,Win11", "Windows NT", {"Win10", "Win11"}},
      {"Win98,WinXP,Win10,Win11", "Windows 95/98 and NT", {"Win10", "Win11"}},
      {"Win7,Win8,Windows Server 2019", "Windows NT", {"Win7", "Win8", "Windows Server 2019"}},
      {"Linux,Mac OS X", "", {"Linux", "Mac OS X"}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    const PadPlatform read = ReadPadPlatform(c.os);
    // No platform and an empty one count as the same here.
    EXPECT_EQ(read.platform.value_or(""), c.platform) << c.os;
    EXPECT_EQ(read.withoutChoice, c.withoutChoice) << c.os;
  }
}

// A PAD file of one program with the given File_Info elements.
std::string PadWithFiles(const std::string& fileInfo) {
  // The argument goes in as raw XML, so it must be well-formed itself. The program name is "Sky
  // Chart" in every case, the last source for an eight-character name.
  return "<XML_DIZ_INFO><MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>"
         "</MASTER_PAD_VERSION_INFO><Program_Info><Program_Name>Sky Chart</Program_Name>"
         "<File_Info>" +
         fileInfo + "</File_Info></Program_Info></XML_DIZ_INFO>";
}

// The archive name is the versioned one if it fits in 16 characters, then the generic one, then
// the long one. The eight characters come from the generic name before the versioned: the first
// case gives "skychart", not "sky21". A generic name that differs only in case is taken without a
// report.
TEST(PadFileNamesTest, TheFileNamesFillTheArchiveAndTheEightCharacterName) {
  const struct {
    const char* files;
    const char* archive;
    const char* char8;
    std::vector<std::string> problems;
  } cases[] = {
      // Each name where the field takes it.
      {"<Filename_Versioned>sky21.zip</Filename_Versioned><Filename_Previous>sky20.zip"
       "</Filename_Previous><Filename_Generic>SkyChart.zip</Filename_Generic>"
       "<Filename_Long>Sky Chart Setup 2.1.exe</Filename_Long>",
       "sky21.zip",
       "skychart",
       {}},
      // A versioned name too long for the archive gives way to the generic one.
      {"<Filename_Versioned>skychart-setup-2.1.zip</Filename_Versioned>"
       "<Filename_Generic>sky.zip</Filename_Generic>",
       "sky.zip",
       "sky",
       {"Program_Info/File_Info/Filename_Versioned: 22 characters, the archive file name holds "
        "16; Filename_Generic \"sky.zip\" taken instead"}},
      // No eight-character name: made from the generic one as the field would keep it.
      {"<Filename_Versioned>sky21.zip</Filename_Versioned>"
       "<Filename_Generic>Sky Chart (Pro).zip</Filename_Generic>",
       "sky21.zip",
       "skychart",
       {"Program_Info/File_Info/Filename_Generic: \"Sky Chart (Pro)\" is no eight-character "
        "name; the eight-character name made from it is \"skychart\""}},
      // Only a long name: it is the archive, when it fits, and gives the eight characters.
      {"<Filename_Long>SkyChart.exe</Filename_Long>",
       "SkyChart.exe",
       "skychart",
       {"Program_Info/File_Info/Filename_Long: \"SkyChart\" is no eight-character name; the "
        "eight-character name made from it is \"skychart\""}},
      // No file name at all: the program name gives the eight characters.
      {"",
       "",
       "skychart",
       {"Program_Info/Program_Name: \"Sky Chart\" is no eight-character name; the "
        "eight-character name made from it is \"skychart\""}},
  };
  for (const auto& c : cases) {
    const PadReadResult read = ParsePad(PadWithFiles(c.files));
    // Stops the test at a file that could not be read, because the lines below go through
    // read.profile.
    ASSERT_TRUE(read.profile) << read.error;
    EXPECT_EQ(read.profile->app.FILENAME, c.archive) << c.files;
    EXPECT_EQ(read.profile->app.CHAR8, c.char8) << c.files;
    std::vector<std::string> problems;
    // The text from PadWithFiles has neither a program type nor a list of systems. Reports on
    // those two say nothing about file names and are left out of the comparison.
    for (const std::string& problem : read.profile->problems)
      if (problem.find("Program_OS_Support") == std::string::npos &&
          problem.find("Program_Type") == std::string::npos)
        problems.push_back(problem);
    EXPECT_EQ(problems, c.problems) << c.files;
  }
}

// Import, export, then import into a second home, and both homes must hold the same profile. A
// second home is needed because the first would refuse an application already on its list.
TEST_F(PadFilesTest, APad311FileRoundTripsThroughImportAndExportWithEveryFieldEqual) {
  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311_next.xml"));
  const fs::path exported = dir.path() / "exported.xml";
  // Exports the application now shown, which is the one just imported.
  ASSERT_TRUE(ws->Profiles().ExportPad(exported));
  // The systems go out as the file listed them, not as the platform's own words.
  EXPECT_NE(
      ReadBytes(exported).find("<Program_OS_Support>Win98,WinXP,Win10,Win11</Program_OS_Support>"),
      std::string::npos);

  // Kept before home changes, as Data() and Companies() follow home from then on.
  const fs::path first = home;
  home = dir.path() / "second";
  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(exported));
  const DataPaths a = DataPaths::ForHome(first);
  const DataPaths b = DataPaths::ForHome(home);
  AppInfo before = ReadApp(a, "BrightNotes");
  AppInfo after = ReadApp(b, "BrightNotes");
  // Goes key by key first, so that a failure names the field; the comparison of the whole structs
  // below also covers what has no key in the table.
  for (const auto& [key, field] : kAppKeys) EXPECT_EQ(after.*field, before.*field) << key;
  EXPECT_EQ(after.OSSUPPORT, "Win98,WinXP,Win10,Win11");
  EXPECT_EQ(after.LONGDESC, before.LONGDESC);
  EXPECT_EQ(after, before);
  const auto companyBefore = ReadCompany(a, "Brightwater Software");
  const auto companyAfter = ReadCompany(b, "Brightwater Software");
  // Both results are optional and are dereferenced below, so a missing profile must end the test
  // here.
  ASSERT_TRUE(companyBefore && companyAfter);
  for (const auto& [key, field] : kCompanyKeys)
    EXPECT_EQ((*companyAfter).*field, (*companyBefore).*field) << key;
}

// The stored list goes out only while it still leads to the chosen platform. "Win10,Win11" leads
// to "Windows NT", so it is exported for that choice; for another choice, or with no list, the
// platform's own systems are.
TEST(PadExportTest, TheListedSystemsGoOutOnlyWhileThePlatformIsTheirs) {
  AppInfo app;
  app.NAME = "Tool";
  app.PLATFORM = "Windows NT";
  app.OSSUPPORT = "Win10,Win11";
  EXPECT_EQ(ExportedOsSupport(app), "Win10,Win11");
  // The platform chosen since says otherwise: its own words go out.
  app.PLATFORM = "Windows 95/98";
  EXPECT_EQ(ExportedOsSupport(app), "Win95,Win98");
  app.OSSUPPORT.clear();
  EXPECT_EQ(ExportedOsSupport(app), "Win95,Win98");
}

TEST_F(PadFilesTest, AnUpdateTakesWhatTheFileCarriesAndKeepsTheRest) {
  Start();
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(ws->Profiles().ImportPad(kPadFixtures / "brightnotes_311.xml"));
  ProfileService& profiles = ws->Profiles();
  // Values set by hand that the small file below does not carry. They are saved first, so that the
  // update starts from a profile on disk.
  profiles.SetAppField(&AppInfo::DSTATUS, "Distributor");
  // Differs on purpose from "brightno", the name the import made. A file without file names would
  // have one made from its program name, and an update must not put that in place of the user's
  // own.
  profiles.SetAppField(&AppInfo::CHAR8, "bnotes");
  profiles.SetAppField(&AppInfo::SIZE16, "99");
  profiles.SetAppLines(&AppInfo::NOTES, {"For the reviewer."});
  ASSERT_TRUE(profiles.SaveApplication());
  // Read after the save, so the comparison at the end sees only what the update does.
  const std::string siteList = ReadBytes(Data() / "BrightNotes_SITES.dat");

  // A newer file that carries only the version, the date and a download address.
  const fs::path pad = dir.path() / "small.xml";
  WriteBytes(pad,
             "<XML_DIZ_INFO><Program_Info><Program_Name>BrightNotes</Program_Name>"
             "<Program_Version>2.7</Program_Version><Program_Release_Month>1"
             "</Program_Release_Month><Program_Release_Day>2</Program_Release_Day>"
             "<Program_Release_Year>2027</Program_Release_Year></Program_Info><Web_Info>"
             "<Download_URLs><Primary_Download_URL>http://dl.example/bn27.zip"
             "</Primary_Download_URL></Download_URLs></Web_Info></XML_DIZ_INFO>");
  // Only compares the file with the application shown and returns the differences; nothing is
  // stored until ApplyPadUpdate is given the result.
  const ProfileService::PadUpdate update = profiles.ReadPadUpdate(pad);
  ASSERT_EQ(update.error, "");
  std::vector<std::string> changes;
  // The changes come in the order of the profile's keys: DAY stands before MONTH though the XML
  // has the month first. The year 2027 is already cut to 27, as the field holds it.
  for (const FieldChange& c : update.changes)
    changes.push_back(c.key + ": " + c.before + " > " + c.after);
  EXPECT_EQ(changes, (std::vector<std::string>{"VERSION: 2.5 > 2.7", "DAY: 09 > 2", "MONTH: 3 > 1",
                                               "YEAR: 04 > 27",
                                               "DL1_32: http://dl1.brightwater.example/bn25.zip > "
                                               "http://dl.example/bn27.zip"}));
  EXPECT_EQ(profiles.App().VERSION, "2.5");  // nothing changes before it is applied
  ASSERT_TRUE(profiles.ApplyPadUpdate(update));
  // Read back from disk rather than from App(), which shows that applying the update also saves
  // it.
  const AppInfo stored = ReadApp(DataPaths::ForHome(home), "BrightNotes");
  EXPECT_EQ(stored.VERSION, "2.7");
  EXPECT_EQ(stored.DL1_32, "http://dl.example/bn27.zip");
  // What the file does not carry is as it was.
  EXPECT_EQ(stored.DL2_32, "http://dl2.brightwater.example/bn25.zip");
  EXPECT_EQ(stored.DSTATUS, "Distributor");
  EXPECT_EQ(stored.CHAR8, "bnotes");
  EXPECT_EQ(stored.SIZE16, "99");
  EXPECT_EQ(stored.SIZE32, "1234567");
  EXPECT_EQ(stored.PLATFORM, "Windows 95/98 and NT");
  EXPECT_EQ(stored.NOTES, std::vector<std::string>{"For the reviewer."});
  // The two lines of the first import: a description the file leaves out is not taken for an empty
  // one.
  EXPECT_EQ(stored.LONGDESC.size(), 2u);
  EXPECT_EQ(ReadBytes(Data() / "BrightNotes_SITES.dat"), siteList);
}

}  // namespace
}  // namespace tavrisk
