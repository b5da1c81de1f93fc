/*
 * Checks CheckAllEngines, which goes through the sites of the catalogue in build_ and gives an
 * EngineCheckError, with site, text and file, for a script or settings key that does not expand. A
 * test writes site lists, scripts and settings files into the temporary sites folder, loads the
 * catalogue and compares the rows in order. A category variable resolves against the site loaded
 * into build_, not the site being checked, so ShowSite changes the outcome. The later tests cover
 * the check text of a single script and the rows of the variable picker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_error.hpp"
#include "engines/eng_build.hpp"
#include "engines/tools/engine_checker.hpp"
#include "engines/tools/script_check.hpp"
#include "engines/tools/script_variables.hpp"
#include "support/fake_inputs.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::WriteBytes;

class EngineCheckerTest : public ::testing::Test {
 protected:
  EngineCheckerTest() : paths_(DataPaths::ForHome(home_.path())), build_(paths_, inputs_) {
    fs::create_directories(paths_.sites);
    fs::create_directories(paths_.cat);
  }

  void Catalogue(const std::string& maker, const std::string& user) {
    WriteBytes(paths_.sites / "Sites.dat", maker);
    WriteBytes(paths_.sites / "User_Sites.dat", user);
    build_.LoadCatalogue();
  }
  // The file name is site, space, suffix: "Alpha" and "HTTP_NEW" give "Alpha HTTP_NEW.scp". The
  // path goes back to the test, which expects it in the error row.
  fs::path Script(const std::string& site, const std::string& suffix, const std::string& text) {
    const fs::path path = paths_.sites / (site + " " + suffix + ".scp");
    WriteBytes(path, text);
    return path;
  }
  // The Site Builder shows a site with a primary category list, or one without.
  void ShowSite(const std::string& site, const std::string& cat1) {
    // With an empty cat1 no file is written at all, which makes the site one without a list. The
    // write must come before LoadSiteEngine, which reads it.
    if (!cat1.empty()) WriteBytes(paths_.cat / (site + " Cat1.cat"), cat1);
    build_.LoadSiteEngine(site);
  }

  testing::TempDir home_;
  DataPaths paths_;
  testing::FakeInputs inputs_;
  TEngBuild build_;
};

TEST_F(EngineCheckerTest, ListsEveryFailingScriptInCatalogueThenScriptOrder) {
  // Maker and user lists merge into one list sorted ignoring case.
  Catalogue("Beta\r\ndelta\r\n", "Alpha\r\nCharlie\r\n");
  // The sign is never closed, so there is no name to report and the row shows empty brackets.
  const auto alphaMail = Script("Alpha", "EMAIL_UPDATE", "Hi %APPNAME\r\n");
  const auto alphaHttp = Script("Alpha", "HTTP_NEW", "name=%NAME%\r\n");
  Script("Alpha", "HTTP_UPDATE", "name=%APPNAME%\r\n");
  // The sign after 50 opens a name that runs to the next sign, which makes it " on ".
  const auto deltaFtp = Script("delta", "FTP_NEW", "Save 50% on %APPNAME%\r\n");
  const auto betaUpdate = Script("Beta", "HTTP_UPDATE", "%appname%");
  // Settings files are not scripts, whatever they hold.
  WriteBytes(paths_.sites / "Charlie.ini", "[SITE]\r\nHTTP_NEW_SCRIPT_URL=%BROKEN%\r\n");
  build_.LoadCatalogue();

  // Alpha's HTTP_NEW row precedes its EMAIL_UPDATE row though that file was written first: the
  // kind of script sets the order. Alpha's HTTP_UPDATE expands and gives no row.
  const std::vector<EngineCheckError> expected = {
      {"Alpha", "Error! -> [NAME]", alphaHttp},
      {"Alpha", "Error! -> []", alphaMail},
      {"Beta", "Error! -> [appname]", betaUpdate},
      {"delta", "Error! -> [ on ]", deltaFtp},
  };
  EXPECT_EQ(CheckAllEngines(build_), expected);
}

TEST_F(EngineCheckerTest, TheListingKeysAreCheckedAfterTheSitesScripts) {
  Catalogue("Alpha\r\nBeta\r\n", "");
  const auto alphaHttp = Script("Alpha", "HTTP_NEW", "name=%NAME%\r\n");
  WriteBytes(paths_.sites / "Alpha.ini",
             "[SETTINGS]\r\nLISTING_URL=http://alpha.test/?q=%APPNAM%\r\n"
             "LISTING_TEXT=%APPNAME%\r\n");
  WriteBytes(paths_.sites / "Beta.ini", "[SETTINGS]\r\nLISTING_TEXT=%APPNAME% %NOPE%\r\n");
  build_.LoadCatalogue();
  // A key's row starts with the key's name and points at the settings file. Alpha's LISTING_TEXT
  // expands and gives no row; Beta has no script, yet its key is checked.
  const std::vector<EngineCheckError> expected = {
      {"Alpha", "Error! -> [NAME]", alphaHttp},
      {"Alpha", "LISTING_URL: Error! -> [APPNAM]", paths_.sites / "Alpha.ini"},
      {"Beta", "LISTING_TEXT: Error! -> [NOPE]", paths_.sites / "Beta.ini"},
  };
  EXPECT_EQ(CheckAllEngines(build_), expected);
}

// The log-in script is a script like the others; what only a run knows (the account, the
// form's fields, the picture's text) is no error in a check. The keys of today's forms that
// are scripts are checked beside the listing keys.
TEST_F(EngineCheckerTest, TheLogInScriptAndTheFormKeysAreChecked) {
  Catalogue("Alpha\r\nBeta\r\n", "");
  Script("Alpha", "HTTP_NEW", "t=%FORM:token%&c=%CAPTCHA%\r\n");
  // One S short: the account variables are known to a check, a misspelt one is not.
  const auto alphaLogin = Script("Alpha", "HTTP_LOGIN", "u=%SITEUSER%&p=%SITEPASWORD%\r\n");
  Script("Beta", "HTTP_LOGIN", "u=%SITEUSER%&p=%SITEPASSWORD%&t=%FORM:csrf%\r\n");
  WriteBytes(paths_.sites / "Beta.ini",
             "[SETTINGS]\r\nHTTP_LOGIN_URL=http://beta.test/%NOPE%\r\n"
             "HTTP_FORM_URL=http://beta.test/form\r\nHTTP_OK_TEXT=%APPNAME% taken\r\n");
  build_.LoadCatalogue();
  const std::vector<EngineCheckError> expected = {
      {"Alpha", "Error! -> [SITEPASWORD]", alphaLogin},
      {"Beta", "HTTP_LOGIN_URL: Error! -> [NOPE]", paths_.sites / "Beta.ini"},
  };
  EXPECT_EQ(CheckAllEngines(build_), expected);
}

TEST_F(EngineCheckerTest, ErrorLineHoldsSiteErrorAndFullPathSeparatedByFieldSep) {
  const EngineCheckError error{"Alpha", "Error! -> [X]", paths_.sites / "Alpha HTTP_NEW.scp"};
  const std::string line = EngineCheckLine(error);
  // The expected literals are split after \xB1 because a hex escape takes as many hex digits as
  // follow, and the E of "Error" is one.
  EXPECT_EQ(line,
            "Alpha\xB1"
            "Error! -> [X]\xB1" +
                (paths_.sites / "Alpha HTTP_NEW.scp").string());
  EXPECT_EQ(EngineCheckLineFile(line), paths_.sites / "Alpha HTTP_NEW.scp");
}

TEST_F(EngineCheckerTest, SiteCategoryResolvesAgainstTheSiteBuildersSite) {
  Catalogue("Alpha\r\nWithCats\r\nWithout\r\n", "");
  const auto script = Script("Alpha", "FTP_NEW", "cat=%SITECAT1%\r\n");

  // Alpha has no category list of its own; its script passes on the list of WithCats.
  ShowSite("WithCats", "12\">Utilities\r\n");
  EXPECT_TRUE(CheckAllEngines(build_).empty());

  ShowSite("Without", "");
  const std::vector<EngineCheckError> expected = {{"Alpha", "Error! -> [%UNKNOWN%]", script}};
  EXPECT_EQ(CheckAllEngines(build_), expected);
}

TEST_F(EngineCheckerTest, NoScriptsMeansNoErrors) {
  Catalogue("Alpha\r\n", "");
  EXPECT_TRUE(CheckAllEngines(build_).empty());
}

TEST_F(EngineCheckerTest, AScriptThatCannotBeReadIsListedAndTheOtherErrorsStay) {
  Catalogue("Alpha\r\nBeta\r\n", "");
  const auto alphaHttp = Script("Alpha", "HTTP_NEW", "name=%NAME%\r\n");
  const fs::path unreadable = paths_.sites / "Alpha HTTP_UPDATE.scp";
  // A directory cannot be read as a file even by root, whom file permissions would not stop.
  fs::create_directories(unreadable);  // exists, but is no file
  const auto betaFtp = Script("Beta", "FTP_NEW", "%BROKEN%\r\n");
  build_.LoadCatalogue();

  const std::vector<EngineCheckError> errors = CheckAllEngines(build_);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], (EngineCheckError{"Alpha", "Error! -> [NAME]", alphaHttp}));
  EXPECT_EQ(errors[1].site, "Alpha");
  EXPECT_EQ(errors[1].file, unreadable);
  // The row stands in script order between the others, and of its text just the file name is
  // fixed.
  EXPECT_NE(errors[1].error.find("Alpha HTTP_UPDATE.scp"), std::string::npos) << errors[1].error;
  EXPECT_EQ(errors[2], (EngineCheckError{"Beta", "Error! -> [BROKEN]", betaFtp}));
}

struct ScriptCheckCase {
  const char* script;
  const char* shown;
};

TEST_F(EngineCheckerTest, TestScriptShowsExpansionOrScriptError) {
  inputs_.app.NAME = "Tool";
  // A failure shows the error in place of the script, not beside it; a success keeps the line end.
  const ScriptCheckCase cases[] = {
      {"", ""},
      {"Hello %APPNAME", "Script Error! -> []"},
      {"Hi %NAME%", "Script Error! -> [NAME]"},
      {"Hi %APPNAME%\r\n", "Hi Tool\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptCheckText(build_, c.script), c.shown) << c.script;
}

TEST_F(EngineCheckerTest, PickerRowsAreTheSixtyOneVariablesInTheirOrder) {
  Catalogue("Site\r\n", "");
  // Both lists get a line, since a category variable fails in a check when its list is empty.
  WriteBytes(paths_.cat / "Site Cat2.cat", "9\r\n");
  ShowSite("Site", "1\r\n");
  const auto& rows = ScriptVariableRows();
  ASSERT_EQ(rows.size(), 61u);
  EXPECT_EQ(rows.front().variable, "%COMPNAME%");
  EXPECT_EQ(rows[13].variable, "%APPNAME%");
  EXPECT_EQ(rows[49].variable, "%SITENAME%");
  EXPECT_EQ(rows.back().variable, "%FBBSDESC%");
  EXPECT_EQ(PickerLine(rows[6]), "%CONTPHONE%|Contect Telephone");
  EXPECT_EQ(PickerLine(rows[59]), "%BHSID%|ID# For Beverly Hills Software");
  for (const auto& row : rows) {
    // Every row names a variable the expansion knows, each one once.
    const auto result = build_.ExpandScript(row.variable, ExpandMode::Check);
    EXPECT_FALSE(result.scriptError) << row.variable;
    EXPECT_EQ(PickedVariable(PickerLine(row)), row.variable);
    // 61 rows, each known and each found once, make 61 different variables.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [&](const auto& other) { return other.variable == row.variable; }),
              1);
  }
}

}  // namespace
}  // namespace tavrisk
