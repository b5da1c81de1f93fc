/*
 * Follows a BHS account from the server's reply to the company profile: parsing the account list
 * and the new ID, filling, checking and encoding the form, and storing the ID through the dialog.
 * The dialog tests share a fixture with a company in a temporary folder and a cleared change flag,
 * so a set flag shows that the dialog changed the profile. ScriptedPrompter hands out the prepared
 * answers and logs beeps and messages in order.
 */
#include "partners/bhs_account.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partners/bhs_account_id.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::ScriptedPrompter;

// The parser goes by exact text, line by line. The lower-case tag must open the line, and the name
// runs from the tag's end to the line break, so a closing tag stays in it. A line with value="0"
// anywhere is dropped; value="10" doesn't contain that text and is kept.
TEST(ParseAccountList, TakesOnlyOptionLinesWithAnAccount) {
  const struct {
    const char* name;
    const char* reply;
    // Each account is the name first and then the ID, the reverse of their order in the reply.
    std::vector<BhsAccount> expected;
  } cases[] = {
      {"the two lines of the example",
       "<option value=\"12\">Acme Software\r\n"
       "<option value=\"0\">Select one\r\n",
       {{"Acme Software", "12"}}},
      {"blanks before the tag", "  <option value=\"5\">Indented\r\n", {}},
      {"other letter case", "<OPTION value=\"5\">Shouting\r\n", {}},
      {"closing tag kept in the name",
       "<option value=\"7\">Beta Soft</option>\n",
       {{"Beta Soft</option>", "7"}}},
      {"value=\"0\" anywhere", "<option value=\"8\" data=value=\"0\">Gamma\r\n", {}},
      {"ID 10 is not ID 0", "<option value=\"10\">Ten\n", {{"Ten", "10"}}},
      {"no closing quote", "<option value=\"9>Broken\n", {}},
      {"no tag end", "<option value=\"9\" Broken\n", {}},
      {"in order, page text around",
       "<html><select>\r\n<option value=\"3\">C\r\n<option value=\"1\">A\r\n</select>",
       {{"C", "3"}, {"A", "1"}}},
      {"empty reply", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAccountList(c.reply), c.expected) << c.name;
}

// The ID is what stands between the first value=" and the next quote, wherever that is in the
// page. If either quote is absent there is no ID.
TEST(ParseNewAccountId, FindsTheFirstValue) {
  const struct {
    const char* reply;
    std::optional<std::string> expected;
  } cases[] = {
      {"<html>\r\nThanks\r\n<input type=hidden name=id value=\"4711\">\r\n", "4711"},
      {"value=\"1\" value=\"2\"\nvalue=\"3\"", "1"},
      {"Sorry, try later", std::nullopt},
      {"value=\"no end", std::nullopt},
      {"value=1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNewAccountId(c.reply), c.expected) << c.reply;
}

TEST(BhsNewAccountForm, OpensWithTheCompanyProfile) {
  CompanyInfo company;
  company.CONAME = "Acme Software";
  company.CADDR = "1 Main St";
  company.CCITY = "Springfield";
  company.CSTATE = "IL";
  company.CCOUNTRY = "USA";
  company.CZIP = "62701";
  company.CPHONE = "555-1234";
  // Two different addresses show which one the form takes: CCMAIL, not CEMAIL.
  company.CCMAIL = "sales@acme.example";
  company.CEMAIL = "contact@acme.example";
  company.CURL = "http://acme.example/";
  const BhsNewAccountForm form = NewAccountForm(company);
  EXPECT_EQ(form.companyName, "Acme Software");
  EXPECT_EQ(form.address1, "1 Main St");
  EXPECT_EQ(form.address2, "");
  EXPECT_EQ(form.city, "Springfield");
  // State and country share one form field, joined by a slash.
  EXPECT_EQ(form.stateCountry, "IL/USA");
  EXPECT_EQ(form.zipCode, "62701");
  EXPECT_EQ(form.phone, "555-1234");
  EXPECT_EQ(form.email, "sales@acme.example");
  EXPECT_EQ(form.ftpSite, "");
  EXPECT_EQ(form.webSite, "http://acme.example/");
}

TEST(BhsNewAccountForm, CheckFieldsWantsAllButTheOptionalOnes) {
  // The values go by position; the empty third, ninth and tenth are address2, ftpSite and webSite,
  // which the check lets pass.
  BhsNewAccountForm full{"A", "B", "", "C", "D", "E", "F", "G", "", ""};
  EXPECT_TRUE(CheckFields(full));
  // Blanks one field at a time in a fresh copy, so the check must fail exactly for the fields the
  // table marks as required. The member pointer f.field picks the field.
  for (const BhsFormField& f : kBhsFormFields) {
    BhsNewAccountForm form = full;
    form.*f.field = "";
    EXPECT_EQ(CheckFields(form), !f.required) << f.control;
  }
}

TEST(BhsNewAccountForm, BodyEncodesEveryValue) {
  BhsNewAccountForm form{"Smith & Sons",
                         "1 Main St",
                         "",
                         "city",
                         "ZH/CH",
                         "8000",
                         "+41 1=2",
                         "a@b.example",
                         "",
                         "http://s.example/?a=1"};
  // Only empty fields are filled: address2 gets a blank and ftpSite "none", while the web site
  // already given stays.
  FillOptionalFields(form);
  EXPECT_EQ(form.address2, " ");
  EXPECT_EQ(form.ftpSite, "none");
  EXPECT_EQ(form.webSite, "http://s.example/?a=1");
  form.companyName = "Smith & Sons";
  form.city = "Z\xFCrich";  // in the data files' code page
  // A blank is sent as "+", so a real plus must become %2B, and "&" and "=" are encoded because
  // they would otherwise split a value into further fields. The city's \xFC goes out as the single
  // byte %FC, not as UTF-8.
  EXPECT_EQ(NewAccountBody(form),
            "name=Smith+%26+Sons&Address1=1+Main+St&Address2=+&City=Z%FCrich&State=ZH%2FCH&"
            "Zipcode=8000&phone=%2B41+1%3D2&email=a%40b.example&FTPSite=none&"
            "WebSite=http%3A%2F%2Fs.example%2F%3Fa%3D1&add=+Submit");
}

// Only a company with a name and no ID gives true, and then without a message. A missing name is
// reported as an error, an existing ID is shown, and both give false.
TEST(BhsIdButton, ThreeCases) {
  ScriptedPrompter prompter;
  CompanyInfo company;
  EXPECT_FALSE(BhsIdButton(company, prompter));
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"beep", "error: You first need to define a company name!"}));
  prompter.log.clear();
  company.CONAME = "Acme";
  EXPECT_TRUE(BhsIdButton(company, prompter));
  EXPECT_TRUE(prompter.log.empty());
  company.BHSID = "12";
  EXPECT_FALSE(BhsIdButton(company, prompter));
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"beep", "info: Your BHS ID# is: 12"}));
}

class BhsDialogTest : public ::testing::Test {
 protected:
  BhsDialogTest() : paths(DataPaths::ForHome(dir.path())), profiles(paths, flags, prompter) {
    profiles.SetCompanyField(&CompanyInfo::CONAME, "ACME software");
    // Cleared after the fixture's own edit, so a true flag in a test comes from the dialog.
    flags.CompanyChanged = false;
  }
  // The order of these members matters: they are built from top to bottom, paths needs dir, and
  // profiles is given paths, flags and prompter.
  testing::TempDir dir;
  DataPaths paths;
  ChangeFlags flags;
  ScriptedPrompter prompter;
  ProfileService profiles;
};

// The profile says "ACME software", which differs only in letter case, so no question appears in
// the log.
TEST_F(BhsDialogTest, UseSelectedComparesNamesWithoutLetterCase) {
  BhsAccountDialog dialog(profiles, prompter, "bhs.example");
  EXPECT_TRUE(dialog.UseSelected({"Acme Software", "12"}));
  EXPECT_EQ(profiles.Company().BHSID, "12");
  EXPECT_TRUE(flags.CompanyChanged);
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"beep", "info: Your BHS ID# is: 12"}));
}

TEST_F(BhsDialogTest, AnotherNameIsUsedOnlyWhenTheUserSaysSo) {
  BhsAccountDialog dialog(profiles, prompter, "bhs.example");
  // Used in turn: No makes the first call leave the ID and the flag alone, Yes lets the second
  // store 13.
  prompter.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(dialog.UseSelected({"Acme Software Inc", "12"}));
  EXPECT_EQ(profiles.Company().BHSID, "");
  EXPECT_FALSE(flags.CompanyChanged);
  EXPECT_TRUE(dialog.UseSelected({"Acme Software Inc", "13"}));
  EXPECT_EQ(profiles.Company().BHSID, "13");
  EXPECT_TRUE(flags.CompanyChanged);
  const std::string question = std::string("ask: ") + kBhsNameMismatchQuestion;
  EXPECT_EQ(prompter.log, (std::vector<std::string>{"beep", question, "beep", question, "beep",
                                                    "info: Your BHS ID# is: 13"}));
}

TEST_F(BhsDialogTest, ANewAccountWithoutIdIsReported) {
  BhsAccountDialog dialog(profiles, prompter, "bhs.example");
  // An empty ID stands for a reply without one: the user gets an error and the profile stays as it
  // was.
  dialog.TakeNewAccount("");
  EXPECT_EQ(profiles.Company().BHSID, "");
  EXPECT_FALSE(flags.CompanyChanged);
  EXPECT_EQ(prompter.log, (std::vector<std::string>{
                              "beep", "error: Could not assign BHS account at this time!"}));
  prompter.log.clear();
  dialog.TakeNewAccount("4711");
  EXPECT_EQ(profiles.Company().BHSID, "4711");
  EXPECT_TRUE(flags.CompanyChanged);
}

}  // namespace
}  // namespace tavrisk
