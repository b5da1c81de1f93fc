/*
 * Pins down ExpandScript, which replaces the %NAME% variables of a script in one pass. The member
 * form takes its values from the fixture's inputs_ and build_.Engine(), the static form from the
 * inputs and engine it is given. Live mode needs what a run knows, such as the row; check mode
 * does without, using the first category line or leaving a run's variable as written. A failure
 * gives back the input with an error text. Tests change inputs_ or the engine directly, and the
 * next call sees the change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engines/eng_build.hpp"
#include "support/fake_inputs.hpp"

namespace tavrisk {
namespace {

using FakeInputs = testing::FakeInputs;

class ExpandScriptTest : public ::testing::Test {
 protected:
  // The home does not exist and no file is needed: the values are set in memory here, and a test
  // overrides the few it is about.
  ExpandScriptTest() : build_(DataPaths::ForHome("/nonexistent-tavrisk-home"), inputs_) {
    CompanyInfo& c = inputs_.company;
    c.CONAME = "Acme Soft";
    c.BHSID = "BHS-42";
    c.CONTACT = "Jane Roe";
    c.CTITLE = "Owner";
    c.CEMAIL = "jane@acme.test";
    c.CPHONE = "555-0100";
    c.CFAX = "555-0101";
    c.CADDR = "1 Main St";
    c.CCITY = "Springfield";
    c.CSTATE = "IL";
    c.CZIP = "62701";
    c.CCOUNTRY = "USA";
    c.CURL = "http://acme.test/";
    c.CCMAIL = "info@acme.test";

    AppInfo& a = inputs_.app;
    a.NAME = "Widget Pro";
    a.CHAR8 = "WIDGETPR";
    a.FILENAME = "wpro10.zip";
    a.VERSION = "1.0";
    a.MONTH = "3";
    a.DAY = "7";
    a.YEAR = "1999";
    a.PLATFORM = "Windows 95/98";
    a.DSTATUS = "Author";
    a.STATUS = "Shareware";
    a.installer = "Install/Uninstall";
    a.SIZE32 = "1500000";
    a.INSTSIZE32 = "3000000";
    a.SIZE16 = "1400000";
    a.INSTSIZE16 = "2900000";
    a.PATH = "C:\\dist\\wpro10.zip";
    a.PRICE = "$20";
    a.EVAL = "30 days";
    a.XDATE = "never";
    a.XDAYS = "30";
    a.SPECREQ = "VGA";
    a.APPURL = "http://acme.test/wpro";
    a.DL1_32 = "http://dl/1-32";
    a.DL2_32 = "http://dl/2-32";
    a.DL3_32 = "http://dl/3-32";
    a.DL4_32 = "http://dl/4-32";
    a.DL1_16 = "http://dl/1-16";
    a.DL2_16 = "http://dl/2-16";
    a.DL3_16 = "http://dl/3-16";
    a.DL4_16 = "http://dl/4-16";
    a.SHOT = "http://acme.test/shot.gif";
    a.GIF = "http://acme.test/icon.gif";
    a.ICO = "http://acme.test/icon.ico";
    a.SHORTDESC = "A widget tool";
    a.LONGDESC = {"First line.", "", "Third line."};
    a.NOTES = {"Note one", "Note two"};

    build_.Engine().name = "Simtel 16bit";
    // A line holds the value, the mark "> and the display name. The lines of cat2 have no mark, so
    // each serves as both.
    build_.Engine().cat1 = {"1\">Games", "2\">Utilities"};
    build_.Engine().cat2 = {"Business", "Home"};
    build_.Engine().USE_CAT1 = true;
    build_.Engine().USE_CAT2 = true;
    // The row is optional and must exist before its fields are set. It names the category by
    // display name, "Utilities", for which live mode finds the value 2.
    inputs_.row = SiteRow{};
    inputs_.row->Category1 = "Utilities";
    inputs_.row->Category2 = "Home";
  }

  // Expands and checks that the expansion succeeded.
  std::string Expand(std::string_view text, ExpandMode mode = ExpandMode::Live) {
    // A failure is noted with EXPECT, because a fatal ASSERT cannot be used in a function that
    // returns a value; the caller then gets the script unexpanded.
    const ScriptExpansion result = build_.ExpandScript(text, mode);
    EXPECT_FALSE(result.scriptError) << text << " -> " << result.scriptErrorText;
    std::string out = result.text;
    return out;
  }

  FakeInputs inputs_;
  TEngBuild build_;
};

struct VariableCase {
  const char* script;
  const char* expected;
};

TEST_F(ExpandScriptTest, EveryVariableGivesItsField) {
  // Some results are worked out rather than copied. "WIDGETPR.zip" has 12 characters and is padded
  // with 4 spaces to 16. %CURDATE% puts the day first and cuts the year to two digits. %CURTIME%
  // pads the minutes to 05 while %CURTIME_MIN% gives 5. Description lines are joined with CR LF,
  // an empty one kept, with none after the last.
  const VariableCase cases[] = {
      {"%COMPNAME%", "Acme Soft"},
      {"%COMPURL%", "http://acme.test/"},
      {"%COMPMAIL%", "info@acme.test"},
      {"%CONTNAME%", "Jane Roe"},
      {"%CONTTITLE%", "Owner"},
      {"%CONTEMAIL%", "jane@acme.test"},
      {"%CONTPHONE%", "555-0100"},
      {"%CONTFAX%", "555-0101"},
      {"%CONTADDR%", "1 Main St"},
      {"%CONTCITY%", "Springfield"},
      {"%CONTSTATE%", "IL"},
      {"%CONTZIP%", "62701"},
      {"%CONTCOUNTRY%", "USA"},
      {"%BHSID%", "BHS-42"},
      {"%APPNAME%", "Widget Pro"},
      {"%8PLUS3%", "WIDGETPR"},
      {"%APPFILENAME%", "wpro10.zip"},
      {"%APPVERSION%", "1.0"},
      {"%APPMONTH%", "3"},
      {"%APPDAY%", "7"},
      {"%APPYEAR%", "1999"},
      {"%APPPLAT%", "Windows 95"},  // the default word of "Windows 95/98"
      {"%APPSUBMITBY%", "Author"},
      {"%APPSTATUS%", "Shareware"},
      {"%APPINSTALL%", "Install/Uninstall"},
      {"%APPSIZE32%", "1500000"},
      {"%APPINSTSIZE32%", "3000000"},
      {"%APPSIZE16%", "1400000"},
      {"%APPINSTSIZE16%", "2900000"},
      {"%APPLOCALPATH%", "C:\\dist\\wpro10.zip"},
      {"%APPPRICE%", "$20"},
      {"%APPEVAL%", "30 days"},
      {"%APPEXPDATE%", "never"},
      {"%APPEXPAFTER%", "30"},
      {"%APPREQ%", "VGA"},
      {"%APPURL%", "http://acme.test/wpro"},
      {"%APP32DL1%", "http://dl/1-32"},
      {"%APP32DL2%", "http://dl/2-32"},
      {"%APP32DL3%", "http://dl/3-32"},
      {"%APP32DL4%", "http://dl/4-32"},
      {"%APP16DL1%", "http://dl/1-16"},
      {"%APP16DL2%", "http://dl/2-16"},
      {"%APP16DL3%", "http://dl/3-16"},
      {"%APP16DL4%", "http://dl/4-16"},
      {"%APPSCREEN%", "http://acme.test/shot.gif"},
      {"%APPICONGIF%", "http://acme.test/icon.gif"},
      {"%APPICONICO%", "http://acme.test/icon.ico"},
      {"%APPSHORTDESC%", "A widget tool"},
      {"%APPLONGDESC%", "First line.\r\n\r\nThird line."},
      {"%APPNOTES%", "Note one\r\nNote two"},
      {"%FBBSDESC%", "WIDGETPR.zip    A widget tool"},
      {"%SITENAME%", "Simtel 16bit"},
      {"%SITECAT1%", "2"},
      {"%SITECAT2%", "Home"},
      {"%CURDATE%", "7/3/99"},
      {"%CURDATE_DAY%", "7"},
      {"%CURDATE_MONTH%", "3"},
      {"%CURDATE_YEAR%", "1999"},
      {"%CURTIME%", "14:05:09"},
      {"%CURTIME_HRS%", "14"},
      {"%CURTIME_MIN%", "5"},
  };
  // Keeps the table at 61 cases, the number of variables the picker test expects too; a dropped
  // case stops the build.
  static_assert(std::size(cases) == 61);
  for (const auto& c : cases) EXPECT_EQ(Expand(c.script), c.expected) << c.script;
}

TEST_F(ExpandScriptTest, VariablesAmongLiteralText) {
  EXPECT_EQ(Expand("name=%APPNAME%&ver=%APPVERSION%\r\n"), "name=Widget Pro&ver=1.0\r\n");
  EXPECT_EQ(Expand("%APPNAME%%APPVERSION%"), "Widget Pro1.0");
  // A last sign is plain text when ordinary text stands right before it. On its own or straight
  // after a variable it is an error, as the failure table shows.
  EXPECT_EQ(Expand("Price 50%"), "Price 50%");
  EXPECT_EQ(Expand("%APPNAME% costs 50%"), "Widget Pro costs 50%");
  EXPECT_EQ(Expand(""), "");
  EXPECT_EQ(Expand("no variables here"), "no variables here");
}

// The account and the picture's text: known only in a run; a check shows them as written, a
// page or preview the password as "********", an urlencoded post each byte a form encodes.
TEST_F(ExpandScriptTest, TheAccountAndThePicturesTextComeFromTheRun) {
  RowScriptInputs row(inputs_, SiteRow{});
  const SiteEngine engine;
  // Holds row by reference, so each call sees what the setters have changed since.
  const auto live = [&](const char* text) {
    return TEngBuild::ExpandScript(text, ExpandMode::Live, row, engine);
  };
  const char* script = "u=%SITEUSER%&p=%SITEPASSWORD%&c=%CAPTCHA%";
  EXPECT_TRUE(live(script).scriptError);
  EXPECT_EQ(TEngBuild::ExpandScript(script, ExpandMode::Check, row, engine).text, script);
  row.SetAccount("me@x", "a&b=c d%");
  row.SetCaptcha("xk4");
  // Without form encoding just the ampersand of a value changes: "a&b=c d%" becomes "a%26b=c d%".
  // Its last sign is not read as the start of a variable.
  EXPECT_EQ(live(script).text, "u=me@x&p=a%26b=c d%&c=xk4");
  row.FormEncodeRunValues(true);
  // Each byte is encoded once: "=" gives %3D, the space %20, the percent sign %25, and "&" stays a
  // single %26. The script's own "&" and "=" are left alone, as they separate the fields.
  EXPECT_EQ(live(script).text, "u=me%40x&p=a%26b%3Dc%20d%25&c=xk4");
  row.MaskPassword(true);
  // The mask replaces the password alone and its stars are not encoded; the user name is still
  // encoded, as that setting stays on.
  EXPECT_EQ(live(script).text, "u=me%40x&p=********&c=xk4");
}

// The hidden fields of a site's form page: known once the run fetched it; a check shows them
// as written, a live expansion of a field the page lacks fails naming it.
TEST_F(ExpandScriptTest, FormFieldsComeFromTheSitesFormPage) {
  RowScriptInputs row(inputs_, SiteRow{});
  row.SetFormFields({{"token", "t1&x"}});
  const SiteEngine engine;
  const auto live = [&](const char* text) {
    return TEngBuild::ExpandScript(text, ExpandMode::Live, row, engine);
  };
  EXPECT_EQ(live("token=%FORM:token%&n=%APPNAME%").text, "token=t1%26x&n=Widget Pro");
  const ScriptExpansion missing = live("csrf=%FORM:csrf%");
  EXPECT_TRUE(missing.scriptError);
  EXPECT_EQ(missing.scriptErrorText, "FORM:csrf");
  EXPECT_EQ(TEngBuild::ExpandScript("csrf=%FORM:csrf%", ExpandMode::Check, row, engine).text,
            "csrf=%FORM:csrf%");
  EXPECT_EQ(build_.ExpandScript("t=%FORM:token%", ExpandMode::Check).text, "t=%FORM:token%");
}

struct FailureCase {
  const char* script;
  const char* errorText;
};

TEST_F(ExpandScriptTest, FailuresReturnTheInputUnchanged) {
  // Names must match exactly, case and spaces included. In "Save 50% on %APPNAME%" the sign after
  // 50 opens the name " on ", so the real variable is never reached.
  const FailureCase cases[] = {
      {"%APPNAME%%", ""},      // a sign right after a variable opens an unclosed one
      {"%%", ""},              // the empty name
      {"Hello %APPNAME", ""},  // no closing sign
      {"%", ""},               //
      {"50% off", ""},         //
      {"Save 50% on %APPNAME%", " on "},
      {"%appname%", "appname"},
      {"% APPNAME%", " APPNAME"},
      {"Hi %NAME%", "NAME"},
      {"%APPNAME% %BOGUS% %ALSO_BOGUS%", "BOGUS"},  // stops at the first failure
  };
  for (const auto& c : cases) {
    const ScriptExpansion result = build_.ExpandScript(c.script, ExpandMode::Live);
    // The text is the whole input: in the last case %APPNAME% would resolve, yet it comes back
    // unexpanded too.
    EXPECT_EQ(result.text, c.script);
    EXPECT_TRUE(result.scriptError) << c.script;
    EXPECT_EQ(result.scriptErrorText, c.errorText) << c.script;
  }
}

TEST_F(ExpandScriptTest, ErrorIsClearedByTheNextCall) {
  ASSERT_TRUE(build_.ExpandScript("%NOPE%", ExpandMode::Check).scriptError);
  const ScriptExpansion next = build_.ExpandScript("plain", ExpandMode::Check);
  EXPECT_EQ(next.text, "plain");
  EXPECT_FALSE(next.scriptError);
  EXPECT_EQ(next.scriptErrorText, "");
}

TEST_F(ExpandScriptTest, AmpersandsInValuesBecomePercent26) {
  inputs_.company.CONAME = "A&B";
  inputs_.app.LONGDESC = {"Fast & small", "&&"};
  EXPECT_EQ(Expand("%COMPNAME%", ExpandMode::Live), "A%26B");
  EXPECT_EQ(Expand("%COMPNAME%", ExpandMode::Check), "A%26B");
  EXPECT_EQ(Expand("x&y %APPLONGDESC%"), "x&y Fast %26 small\r\n%26%26");
}

TEST_F(ExpandScriptTest, ValuesAreNotScannedAgain) {
  // A second scan would expand the inner %APPNAME% and then fail on the sign after 100, which
  // nothing closes.
  inputs_.app.SHORTDESC = "Use %APPNAME% and 100%";
  EXPECT_EQ(Expand("[%APPSHORTDESC%]"), "[Use %APPNAME% and 100%]");
}

TEST_F(ExpandScriptTest, InputsAreReadAtEachCall) {
  EXPECT_EQ(Expand("%COMPNAME% %CURTIME%"), "Acme Soft 14:05:09");
  inputs_.company.CONAME = "Other Co";
  inputs_.clock.Set(DateTime{2001, 12, 31, 23, 59, 58, 0});
  EXPECT_EQ(Expand("%COMPNAME% %CURTIME% %CURDATE%"), "Other Co 23:59:58 31/12/01");
}

struct TranslationCase {
  std::string AppInfo::*field;
  const char* variable;
  const char* profileText;
  std::size_t translation;  // index into the site's words, or npos to leave them alone
  const char* siteWord;
  const char* expected;
};

TEST_F(ExpandScriptTest, FixedChoicesUseTheSitesWords) {
  constexpr auto kKeep = static_cast<std::size_t>(-1);
  // The table covers three outcomes. A known choice gives the site's word or the default, which
  // for "Windows 95/98 and NT" is "Windows 95 and NT". An empty word gives the profile's text
  // untouched, so "Windows 95/98" keeps its "/98". A text that is no known choice, "Linux" or the
  // lower-case "windows nt", passes through. The last case shows that a site's word has its
  // ampersand replaced as well.
  const TranslationCase cases[] = {
      {&AppInfo::PLATFORM, "%APPPLAT%", "Windows 3.1", 0, "Win31", "Win31"},
      {&AppInfo::PLATFORM, "%APPPLAT%", "Windows 95/98 and NT", kKeep, "", "Windows 95 and NT"},
      {&AppInfo::PLATFORM, "%APPPLAT%", "Windows 95/98", 1, "", "Windows 95/98"},
      {&AppInfo::PLATFORM, "%APPPLAT%", "Linux", kKeep, "", "Linux"},
      {&AppInfo::PLATFORM, "%APPPLAT%", "windows nt", kKeep, "", "windows nt"},
      {&AppInfo::DSTATUS, "%APPSUBMITBY%", "User", 7, "End user", "End user"},
      {&AppInfo::DSTATUS, "%APPSUBMITBY%", "Dealer", 6, "", "Dealer"},
      {&AppInfo::STATUS, "%APPSTATUS%", "Feature Limit Demo", 8, "Crippled", "Crippled"},
      {&AppInfo::STATUS, "%APPSTATUS%", "Beta", 13, "Pre-release", "Pre-release"},
      {&AppInfo::STATUS, "%APPSTATUS%", "Shareware", 12, "", "Shareware"},
      {&AppInfo::installer, "%APPINSTALL%", "No Install Feature", 14, "none", "none"},
      {&AppInfo::installer, "%APPINSTALL%", "Uninstall Feature Only", 16, "U", "U"},
      {&AppInfo::installer, "%APPINSTALL%", "Install/Uninstall", 17, "Both & more",
       "Both %26 more"},
  };
  for (const auto& c : cases) {
    // Reset for each case, or a word set by an earlier one would still be there.
    build_.Engine().translations = DefaultTranslations();
    if (c.translation != kKeep) build_.Engine().translations[c.translation] = c.siteWord;
    inputs_.app.*c.field = c.profileText;
    EXPECT_EQ(Expand(c.variable), c.expected) << c.variable << " " << c.profileText;
  }
}

struct SizeCase {
  int byteFormat;
  const char* size32;
  const char* size16;
  const char* expected32;  // %APPSIZE32%
  const char* expected16;  // %APPSIZE16%
};

TEST_F(ExpandScriptTest, SizesInTheSitesByteFormat) {
  // Format 2 gives whole units of 1024 bytes, cut, with 1 as the least: 1500000 / 1024 = 1464.8
  // gives 1464, and "0" or "abc" gives 1. Format 3 agrees with dividing that whole number again
  // and cutting: 1464 / 1024 = 1.4297 gives 1.42, where 1500000 / 1048576 = 1.4305 would give
  // 1.43. An empty 32-bit size takes the 16-bit one, but not the other way round.
  const SizeCase cases[] = {
      {1, "1500000", "", "1500000", ""},
      {2, "1500000", "", "1464", "1"},
      {3, "1500000", "", "1.42", "0.00"},
      {2, "104857600", "104857600", "102400", "102400"},
      {3, "104857600", "104857600", "100", "100"},
      {1, "", "2048", "2048", "2048"},
      {2, "", "2048", "2", "2"},
      {3, "", "2048", "0.00", "0.00"},
      {2, "0", "", "1", "1"},
      {2, "abc", "", "1", "1"},
      {7, "1500000", "", "1500000", ""},  // an unknown format writes the text as stored
  };
  for (const auto& c : cases) {
    build_.Engine().BYTE_FORMAT = c.byteFormat;
    inputs_.app.SIZE32 = c.size32;
    inputs_.app.SIZE16 = c.size16;
    inputs_.app.INSTSIZE32 = c.size32;
    inputs_.app.INSTSIZE16 = c.size16;
    EXPECT_EQ(Expand("%APPSIZE32%"), c.expected32) << c.byteFormat << " " << c.size32;
    EXPECT_EQ(Expand("%APPINSTSIZE32%"), c.expected32) << c.byteFormat << " " << c.size32;
    EXPECT_EQ(Expand("%APPSIZE16%"), c.expected16) << c.byteFormat << " " << c.size16;
    EXPECT_EQ(Expand("%APPINSTSIZE16%"), c.expected16) << c.byteFormat << " " << c.size16;
  }
}

TEST_F(ExpandScriptTest, FallbacksLookOnlyAtEmptiness) {
  inputs_.app.DL2_32 = "";
  // A single space is not empty, so DL3_32 is used as it stands; the empty DL2_32 gives way to
  // DL2_16.
  inputs_.app.DL3_32 = " ";
  EXPECT_EQ(Expand("%APP32DL2%|%APP32DL3%"), "http://dl/2-16| ");
}

TEST_F(ExpandScriptTest, FileListLinePadsTo16) {
  inputs_.app.SHORTDESC = "Tool";
  inputs_.app.CHAR8 = "MYAPP";
  // "MYAPP.zip" has 9 characters and gets 7 spaces. From 16 on there is no padding, not even one
  // space, and a longer name is not cut.
  EXPECT_EQ(Expand("%FBBSDESC%"), "MYAPP.zip       Tool");
  inputs_.app.CHAR8 = "ABCDEFGHIJKL";  // exactly 16 with ".zip"
  EXPECT_EQ(Expand("%FBBSDESC%"), "ABCDEFGHIJKL.zipTool");
  inputs_.app.CHAR8 = "ABCDEFGHIJKLMN";
  EXPECT_EQ(Expand("%FBBSDESC%"), "ABCDEFGHIJKLMN.zipTool");
}

struct LiveCategoryCase {
  const char* rowCategory;
  const char* expected;  // nullptr: fails with "%UNKNOWN%"
};

TEST_F(ExpandScriptTest, LiveCategoryFromTheRow) {
  // The row's text is searched for in the category lines, and the first line that holds it gives
  // its value: "Util" is found in the second line, so 2. A text that no line holds is written
  // itself. An empty text fails instead of matching the first line.
  const LiveCategoryCase cases[] = {
      {"Utilities", "2"},
      {"Games", "1"},
      {"Util", "2"},
      {"Other", "Other"},
      {"utilities", "utilities"},  // substring search counts case
      {"", nullptr},
      {"\">", "1"},  // a text that every line holds: the first
  };
  for (const auto& c : cases) {
    inputs_.row->Category1 = c.rowCategory;
    const ScriptExpansion out = build_.ExpandScript("c=%SITECAT1%", ExpandMode::Live);
    if (c.expected == nullptr) {
      EXPECT_EQ(out.text, "c=%SITECAT1%");
      EXPECT_TRUE(out.scriptError);
      EXPECT_EQ(out.scriptErrorText, "%UNKNOWN%");
    } else {
      EXPECT_FALSE(out.scriptError) << c.rowCategory;
      EXPECT_EQ(out.text, std::string("c=") + c.expected) << c.rowCategory;
    }
  }
}

// A run expands each row's scripts with that row's engine and categories, whatever site the
// Site Builder shows meanwhile and whatever row the list marks as being posted.
TEST_F(ExpandScriptTest, TheGivenEngineAndRowWinOverTheCurrentOnes) {
  SiteEngine engine;
  engine.name = "Other Site";
  engine.cat1 = {"7\">Tools", "8\">Games"};
  engine.USE_CAT1 = true;
  SiteRow row;
  row.Category1 = "Games";
  inputs_.row.reset();  // no row being posted: the given one is read
  const RowScriptInputs rowInputs(inputs_, row);
  const ScriptExpansion out = TEngBuild::ExpandScript("%SITECAT1% %SITENAME% %APPNAME%",
                                                      ExpandMode::Live, rowInputs, engine);
  EXPECT_FALSE(out.scriptError) << out.scriptErrorText;
  EXPECT_EQ(out.text, "8 Other Site Widget Pro");
  EXPECT_EQ(build_.Engine().name, "Simtel 16bit");  // the current engine is untouched
}

TEST_F(ExpandScriptTest, LiveCategoryUnusedGivesPlaceholderWithoutError) {
  // Either a switched-off category or an empty list makes it unused. The output then holds the
  // placeholder as text with no error, unlike a used category with an empty row text, which fails.
  build_.Engine().USE_CAT1 = false;
  build_.Engine().cat2.clear();
  inputs_.row->Category1 = "";
  EXPECT_EQ(Expand("%SITECAT1%/%SITECAT2%/%APPNAME%"), "%UNKNOWN%/%UNKNOWN%/Widget Pro");
  // The row is not needed when no category is taken from it.
  inputs_.row.reset();
  EXPECT_EQ(Expand("%SITECAT1%"), "%UNKNOWN%");
}

TEST_F(ExpandScriptTest, LiveWithoutARowLetsTheReadFail) {
  inputs_.row.reset();
  // The exception leaves ExpandScript and is not turned into a script error.
  EXPECT_THROW((void)build_.ExpandScript("%SITECAT1%", ExpandMode::Live), NoCurrentRow);
  // Check mode never reads the row.
  EXPECT_EQ(Expand("%SITECAT1%", ExpandMode::Check), "1");
}

TEST_F(ExpandScriptTest, CheckCategoryTakesTheFirstLine) {
  build_.Engine().USE_CAT1 = false;
  build_.Engine().USE_CAT2 = false;
  inputs_.row->Category1 = "Utilities";
  EXPECT_EQ(Expand("%SITECAT1% %SITECAT2%", ExpandMode::Check), "1 Business");

  // Here the modes part: an empty list fails a check, while live mode writes the placeholder
  // without an error.
  build_.Engine().cat1.clear();
  const ScriptExpansion out = build_.ExpandScript("a %SITECAT1%", ExpandMode::Check);
  EXPECT_EQ(out.text, "a %SITECAT1%");
  EXPECT_TRUE(out.scriptError);
  EXPECT_EQ(out.scriptErrorText, "%UNKNOWN%");
}

struct CategoryLineCase {
  const char* line;
  const char* value;
  const char* display;
};

TEST(CategoryLine, ValueAndDisplay) {
  // The first "> splits the line. With nothing before it the value is the whole line, and with
  // nothing after it the display is; so ">x has itself as value but x as display.
  const CategoryLineCase cases[] = {
      {"12\">Utilities", "12", "Utilities"},
      {"Utilities", "Utilities", "Utilities"},
      {"\">x", "\">x", "x"},
      {"abc\">", "abc", "abc\">"},
      {"a\">b\">c", "a", "b\">c"},
      {"", "", ""},
      {"\">", "\">", "\">"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TEngBuild::CategoryValue(c.line), c.value) << c.line;
    EXPECT_EQ(TEngBuild::CategoryDisplay(c.line), c.display) << c.line;
  }
}

}  // namespace
}  // namespace tavrisk
