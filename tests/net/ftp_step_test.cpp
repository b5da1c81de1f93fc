// The FTP step of whole runs against a loopback FTP server: the names files arrive under,
// the archive's entries, the added text file, refusals, retries and the masked password.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "net/ftp_server.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"
#include "support/zip_entries.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::FtpServer;
using testing::ReadBytes;
using testing::RunFixture;
using testing::TempDir;
using testing::WriteBytes;
using testing::ZipEntries;
using Lines = std::vector<std::string>;

// The content of setup.exe, 19 + 5000 = 5019 bytes. Tests compare it byte for byte with what
// arrives, either as the file itself or as the archive's entry.
const std::string kProgram = "MZ a setup program " + std::string(5000, 'p');

// A loopback FTP server with an "incoming" folder, and a run whose one site uploads to it.
class FtpStepTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the server that works in this folder.
  TempDir served;
  std::unique_ptr<FtpServer> server;
  std::unique_ptr<RunFixture> run;

  // Builds the parts in the order they depend on each other: the served folder, the server, then
  // the run, whose site needs the server's address. Paths below run->home are known only
  // afterwards, so many tests pass empty appKeys and call WriteApp again. Calling Start again, as
  // the loops do, replaces both server and run. The default settings allow no retries, so a
  // failure shows after a single attempt.
  void Start(const std::string& siteKeys, const std::string& appKeys,
             const std::vector<std::string>& serverOptions = {},
             const std::string& settings = "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\n",
             const std::string& ftpScript = {}) {
    fs::create_directories(served.path() / "root" / "incoming");
    server = std::make_unique<FtpServer>(served.path() / "root", "maker", "s3cret",
                                         served.path() / "ftp.log", serverOptions);
    run = std::make_unique<RunFixture>(
        std::vector<testing::RunSite>{{"Uploads",
                                       siteKeys +
                                           "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server->Address() +
                                           "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\n",
                                       ""}},
        settings);
    // The script file carries the site's name: the site "Uploads" goes with "Uploads FTP_NEW.scp".
    if (!ftpScript.empty()) WriteBytes(run->home / "sites" / "Uploads FTP_NEW.scp", ftpScript);
    WriteBytes(run->home / "dist" / "setup.exe", kProgram);
    run->WriteApp(appKeys);
  }
  // name must be relative: with a leading slash the join would drop the served root.
  fs::path Served(const std::string& name) const { return served.path() / "root" / name; }
  // Joins both logs of the view with every file in the main report's folder, so one search covers
  // what was shown and what was written there. The folder has to exist, as directory_iterator
  // throws otherwise.
  std::string AllOutput(const RunResult& result) const {
    std::string all;
    for (const auto& line : run->view.runLog) all += line + "\n";
    for (const auto& line : run->view.transferLog) all += line + "\n";
    for (const auto& page : fs::directory_iterator(result.mainReport.parent_path()))
      all += ReadBytes(page.path());
    return all;
  }
  std::string SetupPath() const {
    return "PATH=" + (run->home / "dist" / "setup.exe").string() + "\r\n";
  }
};

TEST_F(FtpStepTest, TheArchiveArrivesUnderTheNameTheSiteWants) {
  struct Case {
    const char* siteKeys;
    const char* filename;  // the archive file name field
    bool readyZip;
    const char* arrives;  // under the served root
    bool zipped;
  };
  // With USE_ZIP_FILE alone the archive is named after the program file, setup.exe giving
  // setup.zip; USE_8X3_FILENAME turns the name into myapp with .zip or .exe. A ready archive keeps
  // its own name, capitals included. REMOTE_PATH is a plain prefix in which a backslash counts as
  // a slash: /pub has no closing slash, so /pub + myapp32.exe arrives as pubmyapp32.exe in the
  // root.
  const Case cases[] = {
      {"REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\nUSE_8X3_FILENAME=1\r\n", "myapp32.exe", false,
       "incoming/myapp.zip", true},
      {"REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\n", "myapp32.exe", false, "incoming/setup.zip",
       true},
      {"REMOTE_PATH=/incoming/\r\nUSE_8X3_FILENAME=1\r\n", "myapp32.exe", true,
       "incoming/MyApp.ZIP", false},
      {"REMOTE_PATH=/incoming/\r\nUSE_8X3_FILENAME=1\r\n", "myapp32.exe", false,
       "incoming/myapp.exe", false},
      {"REMOTE_PATH=/incoming/\r\n", "myapp32.exe", false, "incoming/myapp32.exe", false},
      {"REMOTE_PATH=\\incoming/\r\n", "myapp32.exe", false, "incoming/myapp32.exe", false},
      {"REMOTE_PATH=/pub\r\n", "myapp32.exe", false, "pubmyapp32.exe", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrives);
    Start(c.siteKeys, "");
    // The profile's archive: the setup program, or a ready zip archive of the user's.
    const fs::path ready = run->home / "dist" / "MyApp.ZIP";
    // The text is no real archive. It has to arrive byte for byte, which shows that a ready file
    // is not packed again.
    WriteBytes(ready, "PK ready archive");
    run->WriteApp(std::string("FILENAME=") + c.filename + "\r\nPATH=" +
                  (c.readyZip ? ready : run->home / "dist" / "setup.exe").string() + "\r\n");
    const RunResult result = run->Submit();
    EXPECT_EQ(result.successes, 1) << AllOutput(result);
    ASSERT_TRUE(fs::exists(Served(c.arrives)));
    if (c.zipped)
      EXPECT_EQ(ZipEntries(Served(c.arrives)),
                (std::map<std::string, std::string>{{"setup.exe", kProgram}}));
    else
      EXPECT_EQ(ReadBytes(Served(c.arrives)), c.readyZip ? "PK ready archive" : kProgram);
    // Keeps a file of this row from satisfying the next: two rows expect incoming/myapp32.exe.
    // Start makes the folders anew.
    fs::remove_all(served.path());
  }
}

TEST_F(FtpStepTest, TheAddedTextFileGoesIntoTheArchiveOrBesideIt) {
  const std::string script = "Program: %APPNAME%\r\nVersion 1\r\n";
  for (const bool includeInZip : {true, false}) {
    SCOPED_TRACE(includeInZip);
    // The two keys differ in a way their names hide: INCLUDE_IN_ZIP packs the text into the
    // archive, while ADD_FILE_TO_ZIP sends it as a separate file beside the archive.
    Start(std::string("REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\nUSE_8X3_FILENAME=1\r\n"
                      "FTP_FILENAME=README.TXT\r\n") +
              (includeInZip ? "INCLUDE_IN_ZIP=1\r\n" : "ADD_FILE_TO_ZIP=1\r\n"),
          "", {}, "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\n", script);
    run->WriteApp(SetupPath());
    const RunResult result = run->Submit();
    EXPECT_EQ(result.successes, 1) << AllOutput(result);
    // The script with %APPNAME% replaced by the application's name; the CR LF line ends stay as
    // they were.
    const std::string text = "Program: My App\r\nVersion 1\r\n";
    if (includeInZip) {
      EXPECT_EQ(
          ZipEntries(Served("incoming/myapp.zip")),
          (std::map<std::string, std::string>{{"README.TXT", text}, {"setup.exe", kProgram}}));
      EXPECT_FALSE(fs::exists(Served("incoming/README.TXT")));
    } else {
      EXPECT_EQ(ZipEntries(Served("incoming/myapp.zip")),
                (std::map<std::string, std::string>{{"setup.exe", kProgram}}));
      EXPECT_EQ(ReadBytes(Served("incoming/README.TXT")), text);  // sent in ASCII mode
      const auto& transfer = run->view.transferLog;
      EXPECT_NE(std::find(transfer.begin(), transfer.end(), "CLIENT: TYPE A"), transfer.end());
      // Compares the whole log, so the order counts too: the archive goes first and the text file
      // second.
      EXPECT_EQ(run->view.runLog,
                (Lines{"Uploaded myapp.zip to Uploads", "Uploaded README.TXT to Uploads"}));
    }
    fs::remove_all(served.path());
  }
}

// The script asks for a text file beside the archive: when it cannot be made the upload is
// not whole, and the step fails with the reason as it does for an archive that cannot be.
TEST_F(FtpStepTest, AnAddedTextFileThatCannotBeMadeFailsTheStep) {
  // The first name points out of its folder and is turned down as a name. The second is
  // acceptable, but its temporary file cannot be written, so the failure comes a step later.
  const struct {
    const char* fileName;
    bool blockTemporary;  // a folder where the text is written first
    const char* reason;
  } cases[] = {
      {"../README.TXT", false, "the added text file name ../README.TXT cannot be used"},
      {"README.TXT", true, "the added text file README.TXT could not be made: Unable to write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    Start(std::string("REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\nUSE_8X3_FILENAME=1\r\n"
                      "ADD_FILE_TO_ZIP=1\r\nFTP_FILENAME=") +
              c.fileName + "\r\n",
          "", {}, "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\n", "Program: %APPNAME%\r\n");
    run->WriteApp(SetupPath());
    // Writing a file below this path makes FTP_Parse_Temp.tmp a folder, which cannot be opened for
    // writing as a file. As it is not empty, a plain remove does not clear it away either.
    if (c.blockTemporary)
      WriteBytes(run->home / "files" / "FTP_Parse_Temp.tmp" / "in the way", "x");
    const RunResult result = run->Submit();
    EXPECT_EQ(result.successes, 0) << AllOutput(result);
    EXPECT_EQ(result.failures, 1);
    EXPECT_NE(AllOutput(result).find(c.reason), std::string::npos) << AllOutput(result);
    // The text has to be ready before the archive is sent, otherwise the server would keep half of
    // the delivery.
    EXPECT_FALSE(fs::exists(Served("incoming/myapp.zip"))) << "sent without its text file";
    fs::remove_all(served.path());
    fs::remove_all(run->home / "files" / "FTP_Parse_Temp.tmp");
  }
}

// With sites posted at once the archive is built once for the run: a site that puts its text
// file into it sends a copy of its own, and the others' archive stays without it.
TEST(FtpStepAtOnce, TheTextFileGoesOnlyIntoTheCopyOfTheSiteThatAddsIt) {
  TempDir served;
  std::vector<std::unique_ptr<FtpServer>> servers;
  for (const char* name : {"one", "two"}) {
    fs::create_directories(served.path() / name / "incoming");
    servers.push_back(std::make_unique<FtpServer>(served.path() / name, "maker", "s3cret",
                                                  served.path() / (std::string(name) + ".log")));
  }
  const auto site = [&](const char* name, const FtpServer& server, const std::string& keys) {
    return testing::RunSite{
        name,
        "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server.Address() +
            "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\n"
            "REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\nUSE_8X3_FILENAME=1\r\n" +
            keys,
        ""};
  };
  // Alpha and Gamma share the first server and Bundled has the second to itself, so the two kinds
  // of myapp.zip cannot overwrite each other. Alpha and Gamma store the same name, but with the
  // same content, so it does not matter which ends last. Gamma stands after Bundled in the list
  // and would show a text file that had slipped into the shared archive.
  RunFixture run({site("Alpha", *servers[0], ""),
                  site("Bundled", *servers[1], "FTP_FILENAME=README.TXT\r\nINCLUDE_IN_ZIP=1\r\n"),
                  site("Gamma", *servers[0], "")},
                 "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\nSimultaneousSites=3\r\n");
  WriteBytes(run.home / "sites" / "Bundled FTP_NEW.scp", "Program: %APPNAME%\r\n");
  WriteBytes(run.home / "dist" / "setup.exe", kProgram);
  run.WriteApp("PATH=" + (run.home / "dist" / "setup.exe").string() + "\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 3);
  EXPECT_EQ(ZipEntries(served.path() / "one" / "incoming" / "myapp.zip"),
            (std::map<std::string, std::string>{{"setup.exe", kProgram}}));
  EXPECT_EQ(ZipEntries(served.path() / "two" / "incoming" / "myapp.zip"),
            (std::map<std::string, std::string>{{"README.TXT", "Program: My App\r\n"},
                                                {"setup.exe", kProgram}}));
  // The run's work files went with it; the archive is left in the files folder under its name,
  // without the text file, as one site at a time leaves it.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(run.home / "files"))
    left.insert(entry.path().filename().string());
  // An exact comparison: a private copy of the archive or a temporary text left behind would add a
  // name and fail it.
  EXPECT_EQ(left, (std::set<std::string>{"myapp.zip", "tool.zip"}));
  EXPECT_EQ(ZipEntries(run.home / "files" / "myapp.zip"),
            (std::map<std::string, std::string>{{"setup.exe", kProgram}}));
}

TEST_F(FtpStepTest, AWrongPasswordAbandonsTheSiteAfterOneAttempt) {
  Start("REMOTE_PATH=/incoming/\r\n", "", {}, "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=3\r\n");
  run->WriteApp("FILENAME=myapp32.exe\r\n" + SetupPath());
  // Start always writes the right password, so the site's file is replaced before the run. It has
  // no REMOTE_PATH, which does not matter because the log-on already fails.
  WriteBytes(run->home / "sites" / "Uploads.ini",
             "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server->Address() +
                 "\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=wrong\r\n");
  const RunResult result = run->Submit();
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(run->view.runLog.back(), "Uploads -> FTP error: Unable to Log in.");
  const auto log = server->Log();
  // FTPRetries=3 allows four attempts at a dead server, yet a refused log-in ends the site on the
  // first.
  EXPECT_EQ(std::count(log.begin(), log.end(), "CONNECT"), 1);
}

TEST_F(FtpStepTest, ARefusedStoreAbandonsTheSite) {
  // The refused name is the one given in FILENAME, under which the program is sent.
  Start("REMOTE_PATH=/incoming/\r\n", "", {"--refuse", "myapp32.exe"},
        "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=3\r\n");
  run->WriteApp("FILENAME=myapp32.exe\r\n" + SetupPath());
  const RunResult result = run->Submit();
  EXPECT_EQ(result.failures, 1);
  // The run log has wording of its own for this refusal and does not pass on the text of the
  // server's reply.
  EXPECT_EQ(run->view.runLog.back(),
            "Uploads -> FTP error: Overwrite permission not allowed.  Rename your file.");
  const auto log = server->Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "CONNECT"), 1);  // no retry
}

TEST_F(FtpStepTest, ADeadServerIsTriedRetriesPlusOneTimes) {
  for (const int retries : {0, 3}) {
    SCOPED_TRACE(retries);
    Start("REMOTE_PATH=/incoming/\r\n", "", {},
          "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=" + std::to_string(retries) + "\r\n");
    run->WriteApp("FILENAME=myapp32.exe\r\n" + SetupPath());
    // Points the site at a port where nothing listens. The server made by Start keeps running but
    // takes no part.
    WriteBytes(run->home / "sites" / "Uploads.ini",
               "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_SERVER=127.0.0.1:" +
                   std::to_string(testing::UnusedPort()) + "\r\nLOGIN_NAME=maker\r\n");
    const RunResult result = run->Submit();
    EXPECT_EQ(result.failures, 1);
    const auto& transfer = run->view.transferLog;
    // The transfer log gets one such line for each attempt: 1 with FTPRetries=0 and 3 + 1 = 4 with
    // FTPRetries=3.
    EXPECT_EQ(std::count(transfer.begin(), transfer.end(), "[Unable To Connect.]"), retries + 1);
    fs::remove_all(served.path());
  }
}

TEST_F(FtpStepTest, SkipDuringALargeUploadEndsItAndTheSite) {
  // The throttle stretches the upload of 5 * 1024 * 1024 = 5242880 bytes, so that the hook finds
  // it still running.
  Start("REMOTE_PATH=/incoming/\r\n", "", {"--throttle", "100000"},
        "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=3\r\n");
  WriteBytes(run->home / "dist" / "big.exe", std::string(5 * 1024 * 1024, 'b'));
  run->WriteApp("FILENAME=big.exe\r\nPATH=" + (run->home / "dist" / "big.exe").string() + "\r\n");
  // The hook reaches the run through ws, so the run is opened here first; tests that leave ws
  // alone go straight to Submit().
  run->Open();
  bool skipped = false;
  run->pump.hook = [&] {
    // Presses Skip once, and only when the status shows bytes on their way. "Transfered" is
    // spelled as the program prints it; corrected only here, the prefix would no longer match and
    // Skip would not be pressed.
    if (skipped || run->ws->Run().Display().ftpStatus.rfind("Bytes Transfered", 0) != 0) return;
    skipped = true;
    run->ws->Run().Skip();
  };
  const RunResult result = run->Submit();
  EXPECT_TRUE(skipped);
  // A skipped site counts among the failures, although its log line says SKIPPED.
  EXPECT_EQ(result.failures, 1);
  EXPECT_EQ(run->view.runLog.back(), "SKIPPED -> Uploads - ");
  const auto log = server->Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "CONNECT"), 1);  // no further attempt
}

// The Simtel sites: the uploaded size is read from the server's long listing and must equal the
// local size; a refused log-in names Simtel's password notice.
TEST_F(FtpStepTest, SimtelChecksTheUploadedSizeAndExplainsARefusedPassword) {
  // Start names its site "Uploads", so this test builds the server and a run with a site named
  // "Simtel" by itself. REMOTE_PATH is empty, so the file goes to the log-on folder.
  fs::create_directories(served.path() / "root" / "incoming");
  server = std::make_unique<FtpServer>(served.path() / "root", "maker", "s3cret",
                                       served.path() / "ftp.log");
  const std::string keys = "USE_FTP_UPLOAD=1\r\nFTP_SERVER=" + server->Address() +
                           "\r\nLOGIN_NAME=maker\r\nREMOTE_PATH=\r\n";
  run = std::make_unique<RunFixture>(
      std::vector<testing::RunSite>{{"Simtel", keys + "LOGIN_PASSWORD=s3cret\r\n", ""}},
      "SMTP=m\r\nEMAIL=e\r\nNAME=n\r\nFTPRetries=0\r\n");
  WriteBytes(run->home / "dist" / "setup.exe", kProgram);
  run->WriteApp("FILENAME=myapp32.exe\r\n" + SetupPath());
  run->Open();
  run->ws->Builder().SetSimtelPassword("s3cret");
  const RunResult good = run->Submit();
  // Success here includes the size check: the listing has to give the 5019 bytes of kProgram.
  EXPECT_EQ(good.successes, 1) << AllOutput(good);

  // The site's file still says s3cret, so the refusal shows that the password set here is the one
  // sent.
  run->ws->Builder().SetSimtelPassword("old");
  // Emptied before the application is selected again, so that whatever the first run left in this
  // file is gone when the second begins.
  testing::WriteBytes(run->home / "data" / "My App_SITES.dat", "");
  run->ws->Profiles().SelectApplication(0);
  const RunResult refused = run->Submit();
  EXPECT_EQ(refused.failures, 1);
  EXPECT_EQ(run->view.runLog.back(),
            "Simtel -> FTP error: Password not accepted. Simtel changes the password from time "
            "to time.  Please visit http://www.simtel.example/uplsub.html to get a new "
            "password.");
}

TEST_F(FtpStepTest, ThePasswordIsMaskedEverywhere) {
  Start("REMOTE_PATH=/incoming/\r\n", "");
  run->WriteApp("FILENAME=myapp32.exe\r\n" + SetupPath());
  const RunResult result = run->Submit();
  EXPECT_EQ(result.successes, 1);
  const std::string all = AllOutput(result);
  EXPECT_EQ(all.find("s3cret"), std::string::npos);
  // Proves that the PASS command was logged at all. Without this the search above would also
  // succeed on output that holds no log-on.
  EXPECT_NE(all.find("CLIENT: PASS ******"), std::string::npos);
}

}  // namespace
}  // namespace tavrisk
