/*
 * Drives DataFileUpdate from an archive lying in the updates folder to the installed site and
 * category files, on a temporary home with a scripted prompter and a recording view. Most tests
 * fill the live folders, write tvsites.zip, call Install and then compare its result, UpdateDone,
 * the prompter's log and the bytes on disk. The main rule is all or nothing: new folders are
 * staged beside the live ones and swapped in whole, so a refusal, a failed copy or an early cancel
 * leaves the old files. FinishInterruptedUpdateAtStart settles a swap that was cut short.
 */
#include "update/data_file_update.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/fake_update_view.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_writer.hpp"
#include "update/catalogue_swap.hpp"
#include "update/update_archive.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RecordingUpdateView;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteZip;
using testing::ZipMember;

// The files of a folder (the updates folder lies inside the sites folder).
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  // The iterator throws if the folder does not exist, so a lost folder fails the test instead of
  // passing as an empty one.
  for (const auto& entry : fs::directory_iterator(folder))
    if (!entry.is_directory()) names.insert(entry.path().filename().string());
  return names;
}

// Gives each test its own empty home with the data folders in place, default settings and no
// scripted answers. The tests put the archive into the updates folder themselves, so Install runs
// without a download.
class DataFileUpdateTest : public ::testing::Test {
 protected:
  DataFileUpdateTest() : paths(DataPaths::ForHome(dir.path() / "home")) {
    // create_directories makes missing parents and accepts a folder that exists, so it does not
    // matter that updates lies inside sites.
    for (const fs::path& folder : {paths.program, paths.sites, paths.updates, paths.cat})
      fs::create_directories(folder);
  }

  // Must stay above paths, whose initialiser calls dir.path().
  TempDir dir;
  DataPaths paths;
  Settings settings;
  ScriptedPrompter prompter;
  RecordingUpdateView view;
};

// The part after the last slash or backslash counts, so "../../outside.txt" becomes "outside.txt"
// and cannot name a place outside the target folder. If that part is empty, "." or "..", or holds
// a newline, the result is the empty name, which stands for no file.
TEST(MemberFileName, KeepsOnlyTheBareFileName) {
  const struct {
    const char* member;
    const char* expected;
  } cases[] = {
      {"Acme.ini", "Acme.ini"},
      {"engines/Acme Cat1.cat", "Acme Cat1.cat"},
      {"engines\\sub\\Acme.ini", "Acme.ini"},
      {"../../outside.txt", "outside.txt"},
      {"/etc/passwd", "passwd"},
      {"engines/", ""},
      {"..", ""},
      {"engines/..", ""},
      {".", ""},
      {"bad\nname", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MemberFileName(c.member), c.expected) << c.member;
}

TEST_F(DataFileUpdateTest, OpeningEmptiesTheUpdatesFolderButKeepsFolders) {
  WriteBytes(paths.updates / "tvsites.zip", "old");
  WriteBytes(paths.updates / "Left Over.ini", "x");
  fs::create_directories(paths.updates / "keep");
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_TRUE(update.Open());
  EXPECT_TRUE(Names(paths.updates).empty());
  // Checked on its own because Names leaves folders out and would not show a lost one.
  EXPECT_TRUE(fs::is_directory(paths.updates / "keep"));
  EXPECT_FALSE(update.UpdateDone());
}

TEST_F(DataFileUpdateTest, AProxyPortThatIsNoPortKeepsTheDialogShut) {
  // 65536 is one above the highest port number, 65535; the others are no number, a negative one
  // and an empty text.
  for (const char* port : {"abc", "65536", "-1", ""}) {
    settings.PORT = port;
    DataFileUpdate update(paths, settings, prompter);
    EXPECT_FALSE(update.Open()) << port;
  }
  // Only the port differs from the refused passes, so the port alone decided them.
  settings.PORT = "8080";
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_TRUE(update.Open());
}

TEST_F(DataFileUpdateTest, InstallsTheArchiveIntoTheSiteAndCategoryFolders) {
  WriteBytes(paths.sites / "sites.dat", "old catalogue\r\n");
  WriteBytes(paths.sites / "User_Sites.dat", "Mine\r\n");
  WriteBytes(paths.sites / "Acme.ini", "old acme");
  // The odd members fix where files go. A name with ".cat" in lower case anywhere belongs to the
  // category folder, so "Beta.cat.bak" goes there while "Beta.CAT" lands among the sites.
  // "../../escape.txt" loses its path and becomes a plain file in the sites folder, and "engines/"
  // yields no file.
  WriteZip(paths.updates / "tvsites.zip", {{"Sites.dat", "Acme\r\nBeta\r\n"},
                                           {"Acme.ini", "[SITE]\r\nSITE_TYPE=Free\r\n"},
                                           {"engines/Acme HTTP_NEW.scp", "name=%NAME%"},
                                           {"Acme Cat1.cat", "Games\r\n"},
                                           {"Beta.CAT", "capital letters\r\n"},
                                           {"Beta.cat.bak", "mid name\r\n"},
                                           {"../../escape.txt", "flat"},
                                           {"engines/", ""}});
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Install(view));

  EXPECT_TRUE(update.UpdateDone());
  // "Sites.dat" replaced the catalogue file whatever its case; no second catalogue appeared.
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Acme\r\nBeta\r\n");
  EXPECT_EQ(Names(paths.sites),
            (std::set<std::string>{"sites.dat", "User_Sites.dat", "Acme.ini", "Acme HTTP_NEW.scp",
                                   "Beta.CAT", "escape.txt"}));
  EXPECT_EQ(ReadBytes(paths.sites / "User_Sites.dat"), "Mine\r\n");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), "[SITE]\r\nSITE_TYPE=Free\r\n");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme HTTP_NEW.scp"), "name=%NAME%");
  EXPECT_EQ(ReadBytes(paths.sites / "escape.txt"), "flat");
  EXPECT_EQ(Names(paths.cat), (std::set<std::string>{"Acme Cat1.cat", "Beta.cat.bak"}));
  EXPECT_EQ(ReadBytes(paths.cat / "Acme Cat1.cat"), "Games\r\n");
  // Nothing was written beside the data folders.
  EXPECT_FALSE(fs::exists(paths.program / "escape.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "escape.txt"));
  // The archive and the files unpacked from it are cleared away after the install.
  EXPECT_TRUE(Names(paths.updates).empty());

  const auto& s = view.statuses;
  // Looks for each status anywhere in the list; their order and any further statuses are left
  // open.
  for (const char* status :
       {"Copy Data Files...", "Copying Sites.Dat...", "Copying Acme.ini", "Copying Acme Cat1.cat",
        "Cleaning UpDate Directory...", "Data Update Complete"})
    EXPECT_NE(std::find(s.begin(), s.end(), status), s.end()) << status;
  // Acme and Beta replace "old catalogue"; the user's Mine stays.
  EXPECT_EQ(prompter.log,
            std::vector<std::string>{"info: Data File Update Complete: 3 sites, 2 new"});
}

// An update holding a list of user sites adds its names to the user's own list; none of the
// user's sites is lost, and the end message says so.
TEST_F(DataFileUpdateTest, TheUpdatesUserSitesJoinTheUsersOwn) {
  // The rows build on each other, because the catalogue with Acme stays from one pass to the next.
  // In the first, "mine" matches "Mine" whatever its case and the blank line is dropped, so only
  // Theirs is added: Acme, Mine, Other Site and Theirs make 4 sites, with Acme and Theirs new. In
  // the second, Acme and Mine were there before, so 0 are new. In the third, Acme is known and
  // only Theirs is new.
  const struct {
    std::string mine;  // empty: no list of the user's yet
    std::string archive;
    std::string merged;
    int added;
    const char* counts;  // the catalogue after the update, Acme among its sites
  } cases[] = {
      {"Mine\r\nOther Site\r\n", "Theirs\r\nmine\r\n\r\n", "Mine\r\nOther Site\r\nTheirs\r\n", 1,
       "4 sites, 2 new"},
      {"Mine\r\n", "", "Mine\r\n", 0, "2 sites, 0 new"},
      {"", "Theirs\r\n", "Theirs\r\n", 1, "2 sites, 1 new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.archive);
    prompter.log.clear();
    // Each row starts from its own list; without this, the row with an empty "mine" would find the
    // merged list of the pass before.
    fs::remove(paths.sites / "User_Sites.dat");
    if (!c.mine.empty()) WriteBytes(paths.sites / "User_Sites.dat", c.mine);
    WriteZip(paths.updates / "tvsites.zip",
             {{"Sites.dat", "Acme\r\n"}, {"User_Sites.dat", c.archive}, {"Theirs.ini", "x"}});
    DataFileUpdate update(paths, settings, prompter);
    ASSERT_TRUE(update.Install(view));
    EXPECT_EQ(ReadBytes(paths.sites / "User_Sites.dat"), c.merged);
    EXPECT_EQ(prompter.log,
              std::vector<std::string>{std::string("info: Data File Update Complete: ") + c.counts +
                                       "\nYour own sites (User_Sites.dat) were kept; " +
                                       std::to_string(c.added) +
                                       " site(s) of the update were added to them."});
  }
}

TEST_F(DataFileUpdateTest, AUserSiteListThatCannotBeReadIsNotWrittenOver) {
  fs::create_directories(paths.sites / "User_Sites.dat");  // a folder under the list's name
  WriteZip(paths.updates / "tvsites.zip", {{"User_Sites.dat", "Theirs\r\n"}});
  DataFileUpdate update(paths, settings, prompter);
  // This test leaves the result open on purpose: what counts is that the list's path is untouched
  // and that the error names it.
  static_cast<void>(update.Install(view));
  EXPECT_TRUE(fs::is_directory(paths.sites / "User_Sites.dat"));
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_TRUE(prompter.log[0].starts_with("error: ")) << prompter.log[0];
  EXPECT_NE(prompter.log[0].find("User_Sites.dat"), std::string::npos) << prompter.log[0];
}

// The byte that separates a site list's fields cannot be inside a site name or a category:
// the catalogue or category list of the update that holds one is not copied.
TEST_F(DataFileUpdateTest, ANameOrCategoryHoldingTheFieldSeparatorIsNotCopied) {
  WriteBytes(paths.sites / "Sites.dat", "Acme\r\n");
  WriteZip(paths.updates / "tvsites.zip",
           {{"Sites.dat", "Acme\r\nTools\xB1More\r\n"},
            {"Acme Cat1.cat", "1\">Utilities\r\n2\">Size \xB1 5\r\n"},
            {"Acme Cat2.cat", "1\">Games\r\n"},
            {"Acme.ini", "[SETTINGS]\r\n"}});
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_FALSE(update.Install(view));
  EXPECT_FALSE(update.UpdateDone());
  // All or nothing: the files of the update that were fine are not installed either.
  EXPECT_EQ(ReadBytes(paths.sites / "Sites.dat"), "Acme\r\n");
  EXPECT_EQ(Names(paths.sites), std::set<std::string>{"Sites.dat"});
  EXPECT_TRUE(Names(paths.cat).empty());
  // One error for each bad file, then the summary with the count of 2. The check therefore goes on
  // after the first bad file and reports them all in one run.
  ASSERT_EQ(prompter.log.size(), 3u);
  EXPECT_EQ(prompter.log[0],
            "error: Sites.dat of the update: The site name \"Tools\xB1More\" holds the character "
            "\"\xB1\" (0xB1), which separates the fields of a site list: it cannot be used there. "
            "The file is not copied.");
  EXPECT_NE(prompter.log[1].find("Acme Cat1.cat of the update: The category \"Size \xB1 5\" holds "
                                 "the character \"\xB1\""),
            std::string::npos)
      << prompter.log[1];
  EXPECT_EQ(prompter.log[2],
            "error: Data File Update Incomplete: 2 files of the update could not be installed, so "
            "none was; the data files are as they were.");
}

TEST_F(DataFileUpdateTest, AFileThatCannotBeCopiedLeavesEveryFileAsItWas) {
  WriteBytes(paths.sites / "Sites.dat", "Acme\r\n");
  // A folder under the name of a file to be installed makes that one copy fail, whatever rights
  // the tests run with, while the other two members could be installed.
  fs::create_directories(paths.sites / "Acme.ini");
  WriteZip(paths.updates / "tvsites.zip", {{"Sites.dat", "Acme\r\nBeta\r\n"},
                                           {"Acme.ini", "[SETTINGS]\r\n"},
                                           {"Beta Cat1.cat", "1\">Games\r\n"}});
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_FALSE(update.Install(view));
  EXPECT_FALSE(update.UpdateDone());
  EXPECT_EQ(ReadBytes(paths.sites / "Sites.dat"), "Acme\r\n");
  EXPECT_TRUE(fs::is_directory(paths.sites / "Acme.ini"));
  EXPECT_TRUE(Names(paths.cat).empty());
  ASSERT_EQ(prompter.log.size(), 2u);
  // These are the words of the system's own error text for a folder found where a file is needed,
  // so the message carries the cause.
  EXPECT_NE(prompter.log[0].find("Is a directory"), std::string::npos) << prompter.log[0];
  EXPECT_EQ(prompter.log[1],
            "error: Data File Update Incomplete: 1 file of the update could not be installed, so "
            "none was; the data files are as they were.");
  EXPECT_EQ(std::find(view.statuses.begin(), view.statuses.end(), "Data Update Complete"),
            view.statuses.end());
  // Nothing of the staging is left, and the next try may download again.
  EXPECT_FALSE(fs::exists(paths.program / kUpdateStagingFolder));
  // Cleared after a failure too, so no old archive is left to be installed by a later try.
  EXPECT_TRUE(Names(paths.updates).empty());
}

TEST_F(DataFileUpdateTest, WithoutAnArchiveNothingHappens) {
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_FALSE(update.Install(view));
  EXPECT_FALSE(update.UpdateDone());
  // A missing archive shows only in the false result, with no message and no status; a broken one
  // is reported to the user.
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_TRUE(view.statuses.empty());
}

TEST_F(DataFileUpdateTest, ABrokenArchiveIsReportedAndChangesNothing) {
  const struct {
    const char* name;
    bool damageSecondMember;
  } cases[] = {{"not a zip at all", false}, {"second member damaged", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(paths.sites / "sites.dat", "old catalogue\r\n");
    const fs::path archive = paths.updates / "tvsites.zip";
    if (c.damageSecondMember) {
      // The first member is intact and would replace the catalogue. If members were installed as
      // they are unpacked, sites.dat would already have changed when the second one fails.
      WriteZip(archive, {{"sites.dat", "new catalogue\r\n"}, {"Acme.ini", "GOODBYTESGOODBYTES"}});
      std::string bytes = ReadBytes(archive);
      // The text can be found in the raw archive only because the member is stored uncompressed;
      // the check below stops the test if that ever changes.
      const std::size_t at = bytes.find("GOODBYTES");
      ASSERT_NE(at, std::string::npos);
      bytes[at] = 'X';  // stored member: its checksum no longer fits
      WriteBytes(archive, bytes);
    } else {
      // Begins with the signature of a zip member but has no central directory, so a test of the
      // first bytes alone would take it for an archive.
      WriteBytes(archive, "PK\x03\x04 this is not an archive");
    }
    prompter.log.clear();
    DataFileUpdate update(paths, settings, prompter);
    EXPECT_FALSE(update.Install(view));
    EXPECT_FALSE(update.UpdateDone());
    ASSERT_EQ(prompter.log.size(), 1u);
    EXPECT_TRUE(prompter.log[0].starts_with("error: Unable to unpack the archive"));
    EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "old catalogue\r\n");
    EXPECT_EQ(Names(paths.sites), std::set<std::string>{"sites.dat"});
    EXPECT_TRUE(Names(paths.updates).empty());
  }
}

// A small archive that unpacks to too much, or holds too many members, is refused before a
// single file is written.
TEST_F(DataFileUpdateTest, AnArchivePastItsBoundsIsRefusedBeforeAnythingIsWritten) {
  const fs::path archive = paths.updates / "tvsites.zip";
  // Five members of 60 MB make 300 MB, above the bound of 256 MB, while four would make 240 MB and
  // pass. Zeros compress to almost nothing, which keeps the archive small.
  const std::string zeros(60 * 1024 * 1024, '\0');
  const struct {
    const char* name;
    std::function<void()> write;
    const char* reason;
  } cases[] = {
      {"five members of 60 MB of zeros",
       [&] {
         int code = 0;
         // Calls libzip directly so that the zeros are compressed, as is its default, and not
         // stored.
         zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
         ASSERT_NE(zip, nullptr);
         for (int i = 0; i < 5; ++i) {
           // The last argument, 0, leaves the buffer with the caller, so all five members can
           // share it. libzip reads it only in zip_close, so zeros must live until then.
           zip_source_t* source = zip_source_buffer(zip, zeros.data(), zeros.size(), 0);
           ASSERT_GE(zip_file_add(zip, ("Site" + std::to_string(i) + ".ini").c_str(), source, 0),
                     0);
         }
         ASSERT_EQ(zip_close(zip), 0);
       },
       "it unpacks to more than 256 MB"},
      {"20,001 empty members",
       [&] {
         std::vector<testing::ZipMember> members;
         // Counts up to and including the limit, which makes 20,000 + 1 members, the smallest
         // number that is refused.
         for (std::size_t i = 0; i <= kMaxUpdateMembers; ++i)
           members.push_back({"Site" + std::to_string(i) + ".scp", ""});
         WriteZip(archive, members);
       },
       "it has 20001 members, more than the 20000 a data archive may have"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(paths.sites / "sites.dat", "old catalogue\r\n");
    c.write();
    // Proves that the size of the archive file itself cannot be the reason for the refusal: only
    // what it holds is over a bound.
    EXPECT_LT(fs::file_size(archive), 2u * 1024 * 1024);
    prompter.log.clear();
    DataFileUpdate update(paths, settings, prompter);
    EXPECT_FALSE(update.Install(view));
    ASSERT_EQ(prompter.log.size(), 1u);
    EXPECT_NE(prompter.log[0].find(c.reason), std::string::npos) << prompter.log[0];
    EXPECT_EQ(Names(paths.sites), std::set<std::string>{"sites.dat"});
    EXPECT_TRUE(Names(paths.updates).empty());
  }
}

TEST_F(DataFileUpdateTest, AMemberReplacesALinkInTheUpdatesFolderNotItsTarget) {
  WriteBytes(dir.path() / "outside.txt", "untouched");
  // The link lies where the member is unpacked to. Opening that path for writing would follow the
  // link and overwrite outside.txt, so the link itself has to go first.
  fs::create_symlink(dir.path() / "outside.txt", paths.updates / "Acme.ini");
  WriteZip(paths.updates / "tvsites.zip", {{"Acme.ini", "new"}});
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Install(view));
  EXPECT_EQ(ReadBytes(dir.path() / "outside.txt"), "untouched");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), "new");
}

// The files and folders the update does not replace stay as they are; a replaced file keeps
// its permission bits, a new site's settings are the user's alone.
TEST_F(DataFileUpdateTest, WhatTheUpdateDoesNotReplaceStays) {
  WriteBytes(paths.sites / "sites.dat", "Acme\r\n");
  WriteBytes(paths.sites / "Mine.ini", "mine");
  WriteBytes(paths.sites / "Acme.ini", "old acme");
  // Mode 0640 differs from the 0600 expected for the new site's file below, so bits that were kept
  // can be told from bits given to a new file.
  fs::permissions(paths.sites / "Acme.ini",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The archive knows nothing of this subfolder. Since the sites folder is swapped as a whole, it
  // survives only if it is carried over into the new one.
  WriteBytes(paths.sites / "notes" / "todo.txt", "keep me");
  fs::create_directories(paths.updates / "keep");
  WriteBytes(paths.cat / "Mine Cat1.cat", "1\">Mine\r\n");
  // Mode 0700 is narrower than what a newly made folder usually gets, so the check below notices
  // if the staged category folder does not take over the old one's bits.
  fs::permissions(paths.cat, fs::perms::owner_all);
  WriteZip(paths.updates / "tvsites.zip",
           {{"Sites.dat", "Acme\r\nNew\r\n"}, {"Acme.ini", "new acme"}, {"New.ini", "new"}});
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Install(view));
  EXPECT_EQ(Names(paths.sites),
            (std::set<std::string>{"sites.dat", "Mine.ini", "Acme.ini", "New.ini"}));
  EXPECT_EQ(ReadBytes(paths.sites / "Mine.ini"), "mine");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), "new acme");
  EXPECT_EQ(fs::status(paths.sites / "Acme.ini").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::status(paths.sites / "New.ini").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(paths.sites / "notes" / "todo.txt"), "keep me");
  EXPECT_TRUE(fs::is_directory(paths.updates / "keep"));
  EXPECT_EQ(ReadBytes(paths.cat / "Mine Cat1.cat"), "1\">Mine\r\n");
  EXPECT_EQ(fs::status(paths.cat).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(prompter.log,
            std::vector<std::string>{"info: Data File Update Complete: 2 sites, 1 new"});
  // The old catalogue waits beside the data folders for its removal.
  std::set<std::string> home = Names(paths.program);
  // Names skips folders, and the staging folders are just that, so a second walk adds every entry
  // before the two checks.
  for (const auto& entry : fs::directory_iterator(paths.program))
    home.insert(entry.path().filename().string());
  EXPECT_FALSE(home.contains(kUpdateStagingFolder));
  EXPECT_FALSE(home.contains(kUpdateReadyFolder));
  // Install leaves the replaced catalogue in the program folder; this separate call deletes it,
  // after which no entry with its prefix may remain.
  RemoveOldCatalogues(paths);
  for (const auto& entry : fs::directory_iterator(paths.program))
    EXPECT_FALSE(entry.path().filename().string().starts_with(kOldCataloguePrefix));
}

// Cancel stops the install at any step before the swap, and then nothing was changed.
TEST_F(DataFileUpdateTest, CancelBeforeTheSwapChangesNothing) {
  // Calls CancelInstall from inside a callback, so the cancel arrives while Install is running, at
  // a point the test chooses. It keeps a reference to the update, which must be created first and
  // outlive it.
  class CancellingView final : public UpdateView {
   public:
    CancellingView(std::string at, DataFileUpdate& update) : at_(std::move(at)), update_(update) {}
    void Status(const std::string& text) override {
      last = text;
      if (text == at_) update_.CancelInstall();
    }
    void Bar(std::int64_t, std::int64_t) override {
      // "unzipping" is no status text but stands for the time before the first status: the cancel
      // comes with a progress call while last is still empty.
      if (at_ == "unzipping" && last.empty()) update_.CancelInstall();
    }
    void Percent(int) override {}
    std::string last;

   private:
    std::string at_;
    DataFileUpdate& update_;
  };
  const struct {
    const char* at;
    bool installed;
  } cases[] = {{"unzipping", false},
               {"Copying Acme.ini", false},
               {"Keeping Your Other Data Files...", false},
               {"Installing Data Files...", true}};  // too late: the swap is not stopped
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    // Removes the updates folder too, as it lies inside sites; the next line makes both again.
    fs::remove_all(paths.sites);
    fs::create_directories(paths.updates);
    WriteBytes(paths.sites / "sites.dat", "Old\r\n");
    WriteBytes(paths.sites / "Old.ini", "old");
    WriteZip(paths.updates / "tvsites.zip",
             {{"Sites.dat", "Acme\r\n"}, {"Acme.ini", "acme"}, {"Acme Cat1.cat", "1\">Games\r\n"}});
    prompter.log.clear();
    DataFileUpdate update(paths, settings, prompter);
    CancellingView cancelling(c.at, update);
    EXPECT_EQ(update.Install(cancelling), c.installed);
    EXPECT_EQ(update.UpdateDone(), c.installed);
    EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), c.installed ? "Acme\r\n" : "Old\r\n");
    EXPECT_EQ(fs::exists(paths.sites / "Acme.ini"), c.installed);
    EXPECT_EQ(fs::exists(paths.cat / "Acme Cat1.cat"), c.installed);
    EXPECT_FALSE(fs::exists(paths.program / kUpdateStagingFolder));
    EXPECT_TRUE(Names(paths.updates).empty());
    if (!c.installed) {
      // The user asked for the cancel, so no message box follows; the last status is the only
      // notice.
      EXPECT_TRUE(prompter.log.empty());
      EXPECT_EQ(cancelling.last, "Data Update Cancelled");
    }
    // The top of the loop resets only the sites folder. A category file left by one pass would
    // falsify the existence check of the next.
    fs::remove_all(paths.cat);
    fs::create_directories(paths.cat);
  }
}

// A crash anywhere in an update leaves the old catalogue or, once the staged one was complete,
// the new one: the next start finishes the swap or removes what was staged.
TEST_F(DataFileUpdateTest, TheNextStartFinishesOrUndoesASwapACrashCutShort) {
  // The folder's name alone carries the state. The same content is thrown away under the staging
  // name, where it may be incomplete, and installed under the ready name.
  const fs::path staging = paths.program / kUpdateStagingFolder;
  const fs::path ready = paths.program / kUpdateReadyFolder;
  // Writes the smallest staged update, one catalogue and one category file, under whichever of the
  // two names is passed.
  const auto stage = [&](const fs::path& root) {
    WriteBytes(root / "sites" / "sites.dat", "new\r\n");
    WriteBytes(root / "cat" / "new.cat", "1\">New\r\n");
  };
  // Each row builds by hand the disk as a crash at that moment would leave it. The later rows go
  // one step further through the swap: the live sites folder moves to old-sites, its subfolders
  // move into the staged sites, and the staged sites take the live place; the category folder
  // comes after that.
  const struct {
    const char* crash;
    std::function<void()> leave;
    bool installed;
  } cases[] = {
      {"while staging", [&] { stage(staging); }, false},
      {"right after the staged folders were complete", [&] { stage(ready); }, true},
      {"after the live sites folder moved aside",
       [&] {
         stage(ready);
         fs::rename(paths.sites, ready / "old-sites");
       },
       true},
      {"after that, and a start made an empty sites folder",
       [&] {
         stage(ready);
         fs::rename(paths.sites, ready / "old-sites");
         // The live path exists again but is empty. It must not be taken for a finished swap, or
         // the user would be left without a catalogue.
         fs::create_directories(paths.sites);
       },
       true},
      {"half way through the subfolders",
       [&] {
         stage(ready);
         fs::rename(paths.sites, ready / "old-sites");
         // The updates folder went aside together with sites, so it is now found under old-sites
         // and has to reach the staged folder from there.
         fs::rename(ready / "old-sites" / "updates", ready / "sites" / "updates");
       },
       true},
      {"after the sites folder, before the category folder",
       [&] {
         stage(ready);
         fs::rename(paths.sites, ready / "old-sites");
         fs::rename(ready / "old-sites" / "updates", ready / "sites" / "updates");
         fs::rename(ready / "sites", paths.sites);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crash);
    // remove_all accepts paths that do not exist, so it clears whatever state the row before has
    // left.
    for (const fs::path& folder : {paths.sites, paths.cat, staging, ready}) fs::remove_all(folder);
    WriteBytes(paths.sites / "sites.dat", "old\r\n");
    WriteBytes(paths.updates / "keep" / "file", "kept");
    WriteBytes(paths.cat / "old.cat", "1\">Old\r\n");
    c.leave();
    // Empty means nothing to report, and that is expected both when the swap is finished and when
    // the staged files are dropped.
    EXPECT_EQ(FinishInterruptedUpdateAtStart(paths), "");
    EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), c.installed ? "new\r\n" : "old\r\n");
    // old.cat is gone after a finished swap: files the update does not replace are copied during
    // staging, before the ready name is given, and these rows stage none.
    EXPECT_EQ(Names(paths.cat), std::set<std::string>{c.installed ? "new.cat" : "old.cat"});
    // Holds in every row, wherever the crash left the subfolder: still in the live sites, in
    // old-sites or already in the staged sites.
    EXPECT_EQ(ReadBytes(paths.updates / "keep" / "file"), "kept");
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_FALSE(fs::exists(ready));
    RemoveOldCatalogues(paths);
  }
}

// The swap replaces the folders whole: a category folder that is a link elsewhere is not
// replaced by a folder of the home (its target would be left stale); the update is refused.
TEST_F(DataFileUpdateTest, ALinkedDataFolderIsNotSwapped) {
  // The real folder has to go first, because a link cannot be created under a name that is taken.
  fs::remove_all(paths.cat);
  fs::create_directories(dir.path() / "elsewhere");
  fs::create_directory_symlink(dir.path() / "elsewhere", paths.cat);
  WriteBytes(paths.sites / "sites.dat", "Old\r\n");
  WriteZip(paths.updates / "tvsites.zip", {{"Sites.dat", "Acme\r\n"}, {"Acme Cat1.cat", "x"}});
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_FALSE(update.Install(view));
  // A single message and the old catalogue still in place: the link in the category folder refuses
  // the whole update, not just its category files.
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_NE(prompter.log[0].find("is a link or lies on another file system"), std::string::npos)
      << prompter.log[0];
  EXPECT_TRUE(fs::is_symlink(paths.cat));
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Old\r\n");
}

}  // namespace
}  // namespace tavrisk
