// Writing a company and an application profile as a PAD 3.11 file. Fields the profile keeps
// apart from PAD (the contact title, the 16-bit sizes, the local paths, the notes) are not
// written; fields PAD needs and the profile lacks are left empty.

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "profiles/pad_file.hpp"

namespace tavrisk {

namespace {

// Thin wrapper round a pugi node handle. Copying an Element copies the handle and not the node, so
// passing it by value still adds to the same tree, and the document must outlive it. The
// one-argument Add returns the new child for nesting; the two-argument Add writes a leaf.
class Element {
 public:
  explicit Element(pugi::xml_node node) : node_(node) {}
  Element Add(const char* name) { return Element(node_.append_child(name)); }
  // A child holding text in the code page, written as UTF-8.
  void Add(const char* name, std::string_view text) {
    // The element is created even when the text is empty, so a field the profile lacks still shows
    // up as an empty tag. The temporary from Cp1252ToUtf8 lives until set has copied it.
    pugi::xml_node child = node_.append_child(name);
    if (!text.empty()) child.text().set(Cp1252ToUtf8(text).c_str());
  }

 private:
  pugi::xml_node node_;
};

// Guards the std::stoi and std::stoull calls below, which throw on text that holds no number.
// Empty text, a sign, a blank or a decimal point all give false.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// First name and the rest, split at the first blank.
std::pair<std::string, std::string> SplitName(const std::string& name) {
  // "One Two Three" gives "One" and "Two Three". A name with no blank becomes the first name, with
  // the last name empty.
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos) return {name, {}};
  return {name.substr(0, blank), name.substr(blank + 1)};
}

// The profile's two-digit year as four, the way the release-date label reads it.
std::string FullYear(const std::string& year) {
  // Empty, non-numeric and longer years pass through unchanged, so "1998" stays "1998"; the length
  // limit also keeps std::stoi in range. Below, "05" becomes 2005, "79" becomes 2079 and "80"
  // becomes 1980.
  if (!AllDigits(year) || year.size() > 2) return year;
  const int n = std::stoi(year);
  return std::to_string(n < 80 ? 2000 + n : 1900 + n);
}

void AddCompany(Element root, const CompanyInfo& c) {
  Element company = root.Add("Company_Info");
  company.Add("Company_Name", c.CONAME);
  company.Add("Address_1", c.CADDR);
  company.Add("Address_2", "");
  company.Add("City_Town", c.CCITY);
  company.Add("State_Province", c.CSTATE);
  company.Add("Zip_Postal_Code", c.CZIP);
  company.Add("Country", c.CCOUNTRY);
  company.Add("Company_WebSite_URL", c.CURL);
  // The profile has one contact name and one e-mail address, so the author and the contact
  // elements receive the same values.
  const auto [first, last] = SplitName(c.CONTACT);
  Element contact = company.Add("Contact_Info");
  contact.Add("Author_First_Name", first);
  contact.Add("Author_Last_Name", last);
  contact.Add("Author_Email", c.CEMAIL);
  contact.Add("Contact_First_Name", first);
  contact.Add("Contact_Last_Name", last);
  contact.Add("Contact_Email", c.CEMAIL);
  Element support = company.Add("Support_Info");
  support.Add("Sales_Email", c.CCMAIL);
  support.Add("Support_Email", "");
  support.Add("General_Email", "");
  support.Add("Sales_Phone", "");
  support.Add("Support_Phone", "");
  support.Add("General_Phone", c.CPHONE);
  support.Add("Fax_Phone", c.CFAX);
}

// Expire_Info from the evaluation period, the days and the expiration date; read back, it
// gives the same three fields.
void AddExpiry(Element program, const AppInfo& app) {
  // The first matching case decides the basis. Days win over the evaluation text, which then still
  // goes out as Expire_Other_Info. Otherwise "30 Uses" splits into count 30 and basis Uses, and
  // the other text is cleared so that it is not written twice. The match is exact: "30 uses" or
  // "30 free Uses" falls through to Other with the text kept whole.
  std::string count;
  std::string basedOn;
  std::string other = app.EVAL;
  if (!app.XDAYS.empty()) {
    count = app.XDAYS;
    basedOn = "Days";
  } else if (const std::size_t blank = app.EVAL.find(' '); blank != std::string::npos &&
                                                           AllDigits(app.EVAL.substr(0, blank)) &&
                                                           app.EVAL.substr(blank) == " Uses") {
    count = app.EVAL.substr(0, blank);
    basedOn = "Uses";
    other.clear();
  } else if (!app.EVAL.empty()) {
    basedOn = "Other";
  }
  std::string day;
  std::string month;
  std::string year;
  // Splits at the first two dashes in the order day, month, year: "31-12-2025" gives 31, 12 and
  // 2025. With fewer than two dashes all three parts stay empty.
  if (const std::size_t a = app.XDATE.find('-'); a != std::string::npos) {
    if (const std::size_t b = app.XDATE.find('-', a + 1); b != std::string::npos) {
      day = app.XDATE.substr(0, a);
      month = app.XDATE.substr(a + 1, b - a - 1);
      year = app.XDATE.substr(b + 1);
    }
  }
  // A "Time Limit Demo" status is enough for Y, even when count, basis and date are all empty.
  const bool expires = !basedOn.empty() || !day.empty() || app.STATUS == "Time Limit Demo";
  Element expire = program.Add("Expire_Info");
  expire.Add("Has_Expire_Info", expires ? "Y" : "N");
  expire.Add("Expire_Count", count);
  expire.Add("Expire_Based_On", basedOn);
  expire.Add("Expire_Other_Info", other);
  expire.Add("Expire_Month", month);
  expire.Add("Expire_Day", day);
  expire.Add("Expire_Year", year);
}

void AddProgram(Element root, const AppInfo& app) {
  Element program = root.Add("Program_Info");
  program.Add("Program_Name", app.NAME);
  program.Add("Program_Version", app.VERSION);
  program.Add("Program_Release_Month", app.MONTH);
  program.Add("Program_Release_Day", app.DAY);
  program.Add("Program_Release_Year", FullYear(app.YEAR));
  program.Add("Program_Cost_Dollars", app.PRICE);
  program.Add("Program_Cost_Other_Code", "");
  program.Add("Program_Cost_Other", "");
  program.Add("Program_Type", PadProgramType(app.STATUS));
  program.Add("Program_Release_Status", app.STATUS == "Beta" ? "Beta" : "New Release");
  program.Add("Program_Install_Support", PadInstallSupport(app.installer));
  program.Add("Program_OS_Support", ExportedOsSupport(app));
  program.Add("Program_Language", "English");
  program.Add("Program_Change_Info", "");
  program.Add("Program_Specific_Category", "");
  program.Add("Program_Category_Class", "");
  program.Add("Program_System_Requirements", "");
  Element file = program.Add("File_Info");
  // The 16-bit size stands in only when the 32-bit one is empty. Both choices are fields of app,
  // so the reference stays valid without a copy.
  const std::string& size = app.SIZE32.empty() ? app.SIZE16 : app.SIZE32;
  file.Add("File_Size_Bytes", size);
  // Whole kilobytes, rounded down: 1500000 bytes give 1464, and anything under 1024 gives 0. A
  // size that is not all digits is written as it stands above and leaves this element empty.
  file.Add("File_Size_K", AllDigits(size) ? std::to_string(std::stoull(size) / 1024) : "");
  file.Add("File_Size_MB", "");
  file.Add("Filename_Versioned", app.FILENAME);
  file.Add("Filename_Previous", "");
  // The generic file name is the eight-character name with the archive's extension.
  std::string generic = app.CHAR8;
  // The last dot counts, so "MYPROG" with "myprog.1.2.zip" gives "MYPROG.zip". Without an
  // eight-character name the element stays empty, whatever the file name is.
  if (const std::size_t dot = app.FILENAME.rfind('.'); !generic.empty() && dot != std::string::npos)
    generic += app.FILENAME.substr(dot);
  file.Add("Filename_Generic", generic);
  file.Add("Filename_Long", "");
  AddExpiry(program, app);
}

void AddDescriptions(Element root, const AppInfo& app) {
  Element english = root.Add("Program_Descriptions").Add("English");
  english.Add("Keywords", "");
  english.Add("Char_Desc_45", app.SHORTDESC);
  english.Add("Char_Desc_80", "");
  english.Add("Char_Desc_250", "");
  english.Add("Char_Desc_450", "");
  // Line breaks go between the lines only, so the text has none after its last line.
  std::string longText;
  for (std::size_t i = 0; i < app.LONGDESC.size(); ++i) {
    if (i != 0) longText += '\n';
    longText += app.LONGDESC[i];
  }
  english.Add("Char_Desc_2000", longText);
}

void AddWebInfo(Element root, const AppInfo& app) {
  Element web = root.Add("Web_Info");
  Element urls = web.Add("Application_URLs");
  urls.Add("Application_Info_URL", app.APPURL);
  urls.Add("Application_Order_URL", "");
  urls.Add("Application_Screenshot_URL", app.SHOT);
  urls.Add("Application_Icon_URL", app.GIF.empty() ? app.ICO : app.GIF);
  urls.Add("Application_XML_File_URL", "");
  // The links are switched as a set. One filled 32-bit link is enough to take all four from the
  // 32-bit fields, so 16-bit and 32-bit links never mix; a missing 32-bit link then stays empty.
  const bool only16 =
      app.DL1_32.empty() && app.DL2_32.empty() && app.DL3_32.empty() && app.DL4_32.empty();
  Element downloads = web.Add("Download_URLs");
  downloads.Add("Primary_Download_URL", only16 ? app.DL1_16 : app.DL1_32);
  downloads.Add("Secondary_Download_URL", only16 ? app.DL2_16 : app.DL2_32);
  downloads.Add("Additional_Download_URL_1", only16 ? app.DL3_16 : app.DL3_32);
  downloads.Add("Additional_Download_URL_2", only16 ? app.DL4_16 : app.DL4_32);
}

}  // namespace

std::string ComposePad(const CompanyInfo& company, const AppInfo& app) {
  pugi::xml_document document;
  // Added by hand as the first node, since pugixml writes its own default declaration only when
  // the document has none.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  Element root(document.append_child("XML_DIZ_INFO"));
  Element version = root.Add("MASTER_PAD_VERSION_INFO");
  version.Add("MASTER_PAD_VERSION", "3.11");
  version.Add("MASTER_PAD_EDITOR", "Tavrisk");
  version.Add("MASTER_PAD_INFO",
              "Portable Application Description: a program's details for download sites.");
  // Elements appear in the file in the order they are added, so the order of these calls is the
  // order of the sections.
  AddCompany(root, company);
  AddProgram(root, app);
  AddDescriptions(root, app);
  AddWebInfo(root, app);
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

// The text is composed completely before WriteFileWhole is called, so an exception while composing
// leaves the target file untouched.
void WritePadFile(const std::filesystem::path& file, const CompanyInfo& company,
                  const AppInfo& app) {
  WriteFileWhole(file, ComposePad(company, app));
}

}  // namespace tavrisk
