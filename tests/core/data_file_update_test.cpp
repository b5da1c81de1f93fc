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
  for (const auto& entry : fs::directory_iterator(folder))
    if (!entry.is_directory()) names.insert(entry.path().filename().string());
  return names;
}

class DataFileUpdateTest : public ::testing::Test {
 protected:
  DataFileUpdateTest() : paths(DataPaths::ForHome(dir.path() / "home")) {
    for (const fs::path& folder : {paths.program, paths.sites, paths.updates, paths.cat})
      fs::create_directories(folder);
  }

  TempDir dir;
  DataPaths paths;
  Settings settings;
  ScriptedPrompter prompter;
  RecordingUpdateView view;
};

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
  EXPECT_TRUE(fs::is_directory(paths.updates / "keep"));
  EXPECT_FALSE(update.UpdateDone());
}

TEST_F(DataFileUpdateTest, AProxyPortThatIsNoPortKeepsTheDialogShut) {
  for (const char* port : {"abc", "65536", "-1", ""}) {
    settings.PORT = port;
    DataFileUpdate update(paths, settings, prompter);
    EXPECT_FALSE(update.Open()) << port;
  }
  settings.PORT = "8080";
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_TRUE(update.Open());
}

TEST_F(DataFileUpdateTest, InstallsTheArchiveIntoTheSiteAndCategoryFolders) {
  WriteBytes(paths.sites / "sites.dat", "old catalogue\r\n");
  WriteBytes(paths.sites / "User_Sites.dat", "Mine\r\n");
  WriteBytes(paths.sites / "Acme.ini", "old acme");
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
  EXPECT_TRUE(update.UpdateComplete());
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
  EXPECT_TRUE(Names(paths.updates).empty());

  const auto& s = view.statuses;
  for (const char* status :
       {"Copy Data Files...", "Copying Sites.Dat...", "Copying Acme.ini", "Copying Acme Cat1.cat",
        "Cleaning UpDate Directory...", "Data Update Complete"})
    EXPECT_NE(std::find(s.begin(), s.end(), status), s.end()) << status;
  EXPECT_EQ(prompter.log, std::vector<std::string>{"info: Data File Update Complete"});
}

// An update holding a list of user sites adds its names to the user's own list; none of the
// user's sites is lost, and the end message says so.
TEST_F(DataFileUpdateTest, TheUpdatesUserSitesJoinTheUsersOwn) {
  const struct {
    std::string mine;  // empty: no list of the user's yet
    std::string archive;
    std::string merged;
    int added;
  } cases[] = {
      {"Mine\r\nOther Site\r\n", "Theirs\r\nmine\r\n\r\n", "Mine\r\nOther Site\r\nTheirs\r\n", 1},
      {"Mine\r\n", "", "Mine\r\n", 0},
      {"", "Theirs\r\n", "Theirs\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.archive);
    prompter.log.clear();
    fs::remove(paths.sites / "User_Sites.dat");
    if (!c.mine.empty()) WriteBytes(paths.sites / "User_Sites.dat", c.mine);
    WriteZip(paths.updates / "tvsites.zip",
             {{"Sites.dat", "Acme\r\n"}, {"User_Sites.dat", c.archive}, {"Theirs.ini", "x"}});
    DataFileUpdate update(paths, settings, prompter);
    ASSERT_TRUE(update.Install(view));
    EXPECT_EQ(ReadBytes(paths.sites / "User_Sites.dat"), c.merged);
    EXPECT_EQ(prompter.log,
              std::vector<std::string>{
                  "info: Data File Update Complete\nYour own sites (User_Sites.dat) "
                  "were kept; " +
                  std::to_string(c.added) + " site(s) of the update were added to them."});
  }
}

TEST_F(DataFileUpdateTest, AUserSiteListThatCannotBeReadIsNotWrittenOver) {
  fs::create_directories(paths.sites / "User_Sites.dat");  // a folder under the list's name
  WriteZip(paths.updates / "tvsites.zip", {{"User_Sites.dat", "Theirs\r\n"}});
  DataFileUpdate update(paths, settings, prompter);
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
  (void)update.Install(view);
  EXPECT_EQ(ReadBytes(paths.sites / "Sites.dat"), "Acme\r\n");
  EXPECT_FALSE(fs::exists(paths.cat / "Acme Cat1.cat"));
  EXPECT_EQ(ReadBytes(paths.cat / "Acme Cat2.cat"), "1\">Games\r\n");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), "[SETTINGS]\r\n");
  const std::vector<std::string> errors(
      std::find_if(prompter.log.begin(), prompter.log.end(),
                   [](const std::string& line) { return line.rfind("error: ", 0) == 0; }),
      prompter.log.end());
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "error: Sites.dat of the update: The site name \"Tools\xB1More\" holds the character "
            "\"\xB1\" (0xB1), which separates the fields of a site list: it cannot be used there. "
            "The file is not copied.");
  EXPECT_NE(errors[1].find("Acme Cat1.cat of the update: The category \"Size \xB1 5\" holds the "
                           "character \"\xB1\""),
            std::string::npos)
      << errors[1];
}

TEST_F(DataFileUpdateTest, AFileThatCannotBeCopiedLeavesTheUpdateIncomplete) {
  WriteBytes(paths.sites / "Sites.dat", "Acme\r\n");
  fs::create_directories(paths.sites / "Acme.ini");
  WriteZip(paths.updates / "tvsites.zip",
           {{"Sites.dat", "Acme\r\nBeta\r\n"}, {"Acme.ini", "[SETTINGS]\r\n"}});
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Install(view));
  EXPECT_TRUE(update.UpdateDone());  // the catalogue changed: the program must restart
  EXPECT_FALSE(update.UpdateComplete());
  EXPECT_EQ(ReadBytes(paths.sites / "Sites.dat"), "Acme\r\nBeta\r\n");
  ASSERT_EQ(prompter.log.size(), 2u);
  EXPECT_NE(prompter.log[0].find("Is a directory"), std::string::npos) << prompter.log[0];
  EXPECT_EQ(prompter.log[1],
            "error: Data File Update Incomplete: 1 file of the update could not be copied; the "
            "others were installed.");
  EXPECT_EQ(std::find(view.statuses.begin(), view.statuses.end(), "Data Update Complete"),
            view.statuses.end());
}

TEST_F(DataFileUpdateTest, WithoutAnArchiveNothingHappens) {
  DataFileUpdate update(paths, settings, prompter);
  EXPECT_FALSE(update.Install(view));
  EXPECT_FALSE(update.UpdateDone());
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
      WriteZip(archive, {{"sites.dat", "new catalogue\r\n"}, {"Acme.ini", "GOODBYTESGOODBYTES"}});
      std::string bytes = ReadBytes(archive);
      const std::size_t at = bytes.find("GOODBYTES");
      ASSERT_NE(at, std::string::npos);
      bytes[at] = 'X';  // stored member: its checksum no longer fits
      WriteBytes(archive, bytes);
    } else {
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
  const std::string zeros(60 * 1024 * 1024, '\0');
  const struct {
    const char* name;
    std::function<void()> write;
    const char* reason;
  } cases[] = {
      {"five members of 60 MB of zeros",
       [&] {
         int code = 0;
         zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
         ASSERT_NE(zip, nullptr);
         for (int i = 0; i < 5; ++i) {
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
  fs::create_symlink(dir.path() / "outside.txt", paths.updates / "Acme.ini");
  WriteZip(paths.updates / "tvsites.zip", {{"Acme.ini", "new"}});
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Install(view));
  EXPECT_EQ(ReadBytes(dir.path() / "outside.txt"), "untouched");
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), "new");
}

}  // namespace
}  // namespace tavrisk
