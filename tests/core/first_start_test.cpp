/*
 * Covers how the program picks its data home and what it puts there on a first start.
 * ChooseDataHome works from the values in DataHomeInputs, so its order of precedence is tested
 * with paths that need not exist. The later tests run PrepareDataHome or InstallExampleCatalogue
 * on a temporary folder and look at the outcome through TEngBuild and in the files themselves. A
 * home that already holds settings or a site list must come out as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/first_start.hpp"
#include "common/data_home.hpp"
#include "common/data_paths.hpp"
#include "engines/eng_build.hpp"
#include "engines/example_catalogue.hpp"
#include "engines/tools/engine_checker.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(DataHomeChoice, EnvironmentThenPortableThenPerUser) {
  struct Case {
    const char* what;
    // The values stand for the program folder, whether it can be written, whether the program is
    // installed, then TAVRISK_HOME, XDG_DATA_HOME and the user's home folder. An empty string
    // counts as not set.
    DataHomeInputs inputs;
    DataHome expected;
  };
  const fs::path program = "/opt/tavrisk";
  const Case cases[] = {
      {"TAVRISK_HOME wins over everything",
       {program, false, true, "/data/mine", "/xdg", "/home/u"},
       {"/data/mine", DataHomeSource::Environment}},
      {"a writable program folder keeps the portable layout",
       {program, true, false, "", "/xdg", "/home/u"},
       {program, DataHomeSource::Portable}},
      {"a read-only program folder uses XDG_DATA_HOME",
       {program, false, false, "", "/xdg", "/home/u"},
       {"/xdg/tavrisk", DataHomeSource::PerUser}},
      {"an installed program uses the per-user folder even when it could write its own",
       {program, true, true, "", "/xdg", "/home/u"},
       {"/xdg/tavrisk", DataHomeSource::PerUser}},
      {"without XDG_DATA_HOME: ~/.local/share",
       {program, false, false, "", "", "/home/u"},
       {"/home/u/.local/share/tavrisk", DataHomeSource::PerUser}},
      {"a relative XDG_DATA_HOME is ignored",
       {program, false, false, "", "rel/xdg", "/home/u"},
       {"/home/u/.local/share/tavrisk", DataHomeSource::PerUser}},
  };
  for (const Case& c : cases) {
    const DataHome home = ChooseDataHome(c.inputs);
    EXPECT_EQ(home.folder, c.expected.folder) << c.what;
    EXPECT_EQ(home.source, c.expected.source) << c.what;
  }
}

TEST(DataHomeChoice, TheLogLineNamesTheFolderAndWhy) {
  EXPECT_EQ(DescribeDataHome({"/home/u/.local/share/tavrisk", DataHomeSource::PerUser}),
            "Data home: /home/u/.local/share/tavrisk (per user: the program is installed or its "
            "folder is read-only)");
}

class FirstStartTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  testing::FakeInputs inputs_;
};

TEST_F(FirstStartTest, ANewHomeGetsTheExampleCatalogueWithAnEngineForEachStep) {
  const fs::path home = dir_.path() / "new home";
  // The folder does not exist yet, which counts as new; once prepared it no longer does, so the
  // next start installs nothing.
  EXPECT_TRUE(IsNewDataHome(home));
  EXPECT_TRUE(PrepareDataHome(home));
  EXPECT_FALSE(IsNewDataHome(home));

  const DataPaths paths = DataPaths::ForHome(home);
  TEngBuild build(paths, inputs_);
  build.LoadCatalogue();
  const std::vector<std::string> sites = {"Example Downloads", "Example FTP Archive",
                                          "Example Mail Listing"};
  EXPECT_EQ(build.MakerSites(), sites);
  EXPECT_TRUE(build.UserSites().empty());
  EXPECT_EQ(ReadBytes(paths.sites / "Sites.dat"),
            "Example Downloads\r\nExample FTP Archive\r\nExample Mail Listing\r\n");

  // Engine() shows the site loaded last, so the checks have to follow their own LoadSiteEngine
  // call.
  build.LoadSiteEngine("Example Downloads");
  EXPECT_TRUE(build.Engine().USE_HTTP_POST);
  EXPECT_FALSE(build.Engine().Script(ScriptKind::HttpNew).empty());
  build.LoadSiteEngine("Example FTP Archive");
  EXPECT_TRUE(build.Engine().USE_FTP_UPLOAD);
  EXPECT_EQ(build.Engine().FTP_SERVER, "ftp.example.invalid");  // nowhere real
  build.LoadSiteEngine("Example Mail Listing");
  EXPECT_TRUE(build.Engine().USE_EMAIL);

  // Every shipped script uses only known variables.
  EXPECT_TRUE(CheckAllEngines(build).empty());
  // Data files end their lines with CR LF; site settings are private.
  const std::string script = ReadBytes(paths.sites / "Example Mail Listing EMAIL_NEW.scp");
  EXPECT_NE(script.find("\r\n"), std::string::npos);
  // With CR LF line ends even an empty line gives \r\n\r\n, so two LFs in a row would mean a bare
  // one.
  EXPECT_EQ(script.find("\n\n"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat((paths.sites / "Example Downloads.ini").c_str(), &info), 0);
  // The mask leaves out the file type bits of st_mode; 0600 lets the owner alone read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FirstStartTest, AHomeInUseIsLeftAlone) {
  const fs::path home = dir_.path() / "home";
  // settings.dat by itself marks the home as in use; no catalogue is needed for that.
  WriteBytes(home / "settings.dat", "[SETTINGS]\r\n");
  EXPECT_FALSE(PrepareDataHome(home));
  EXPECT_FALSE(fs::exists(home / "sites"));
}

TEST_F(FirstStartTest, AnExistingCatalogueIsNeverReplaced) {
  const DataPaths paths = DataPaths::ForHome(dir_.path());
  for (const char* list : {"sites.dat", "User_Sites.dat"}) {
    // Emptied for each round, so that either list on its own, even one spelled in lower case, has
    // to hold the installer back.
    fs::remove_all(paths.sites);
    WriteBytes(paths.sites / list, "Mine\r\n");
    EXPECT_EQ(InstallExampleCatalogue(paths), 0) << list;
    EXPECT_FALSE(fs::exists(paths.sites / "Example Downloads.ini")) << list;
    EXPECT_EQ(ReadBytes(paths.sites / list), "Mine\r\n");
  }
}

}  // namespace
}  // namespace tavrisk
