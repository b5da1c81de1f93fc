/*
 * Holds the fixed table of script variables and converts between its rows and the lines of the
 * picker. A row becomes a line by joining its two texts with "|", and the variable is recovered by
 * cutting the line at the first "|", so the line itself carries all that is needed and no row
 * index has to be kept beside it. The table is built at compile time and never changes.
 */
#include "engines/tools/script_variables.hpp"

#include "common/user_text.hpp"

namespace tavrisk {

namespace {
// "Contect Telephone" is the label users know from earlier versions; it stays.
constexpr std::array<ScriptVariableRow, kScriptVariableCount> kRows = {{
    {"%COMPNAME%", UserText("Company Name")},
    {"%COMPURL%", UserText("Company Web Site URL")},
    {"%COMPMAIL%", UserText("Company E-Mail Address")},
    {"%CONTNAME%", UserText("Contact Name")},
    {"%CONTTITLE%", UserText("Contact Title")},
    {"%CONTEMAIL%", UserText("Contact E-Mail Address")},
    {"%CONTPHONE%", UserText("Contect Telephone")},
    {"%CONTFAX%", UserText("Contact Fax")},
    {"%CONTADDR%", UserText("Contact Street Address")},
    {"%CONTCITY%", UserText("Contact City")},
    {"%CONTSTATE%", UserText("Contact State")},
    {"%CONTZIP%", UserText("Contact Zip/Postal Code")},
    {"%CONTCOUNTRY%", UserText("Contact Country")},
    {"%APPNAME%", UserText("Application Name")},
    {"%8PLUS3%", UserText("8 Character File Name (No Extension)")},
    {"%APPFILENAME%", UserText("Application Archive File Name")},
    {"%APPVERSION%", UserText("Application Version")},
    {"%APPMONTH%", UserText("Application Release Month")},
    {"%APPDAY%", UserText("Application Release Day")},
    {"%APPYEAR%", UserText("Application Release Year")},
    {"%APPPLAT%", UserText("Application Platform")},
    {"%APPSUBMITBY%", UserText("Submitted By (Author, Distributor...)")},
    {"%APPSIZE32%", UserText("32 Bit Application File Size")},
    {"%APPINSTSIZE32%", UserText("32 Bit Application Installed Size")},
    {"%APPSIZE16%", UserText("16 Bit Application File Size")},
    {"%APPINSTSIZE16%", UserText("16 Bit Application Installed Size")},
    {"%APPLOCALPATH%", UserText("Full Local Path of the Archive")},
    {"%APPPRICE%", UserText("Application Price")},
    {"%APPSTATUS%", UserText("Application Distribution Status")},
    {"%APPEVAL%", UserText("Evaluation Period")},
    {"%APPEXPDATE%", UserText("Expiration Date")},
    {"%APPEXPAFTER%", UserText("Expires After")},
    {"%APPREQ%", UserText("Special Requirements")},
    {"%APPINSTALL%", UserText("Install/Uninstall Support")},
    {"%APPURL%", UserText("Application Information Page URL")},
    {"%APP32DL1%", UserText("32 Bit Application Download URL #1")},
    {"%APP32DL2%", UserText("32 Bit Application Download URL #2")},
    {"%APP32DL3%", UserText("32 Bit Application Download URL #3")},
    {"%APP32DL4%", UserText("32 Bit Application Download URL #4")},
    {"%APP16DL1%", UserText("16 Bit Application Download URL #1")},
    {"%APP16DL2%", UserText("16 Bit Application Download URL #2")},
    {"%APP16DL3%", UserText("16 Bit Application Download URL #3")},
    {"%APP16DL4%", UserText("16 Bit Application Download URL #4")},
    {"%APPSCREEN%", UserText("Screen Shot URL")},
    {"%APPICONGIF%", UserText("GIF Icon URL")},
    {"%APPICONICO%", UserText("ICO Icon URL")},
    {"%APPSHORTDESC%", UserText("Short Description")},
    {"%APPLONGDESC%", UserText("Long Description")},
    {"%APPNOTES%", UserText("Notes to the Reviewer")},
    {"%SITENAME%", UserText("Name of site submitting to.")},
    {"%SITECAT1%", UserText("Data for Site category #1")},
    {"%SITECAT2%", UserText("Data for Site category #2")},
    {"%CURDATE%", UserText("Current Date")},
    {"%CURDATE_DAY%", UserText("Current Day of the Month")},
    {"%CURDATE_MONTH%", UserText("Current Month")},
    {"%CURDATE_YEAR%", UserText("Current Year")},
    {"%CURTIME%", UserText("Current Time")},
    {"%CURTIME_HRS%", UserText("Current Hours(2400)")},
    {"%CURTIME_MIN%", UserText("Current Minutes")},
    {"%BHSID%", UserText("ID# For Beverly Hills Software")},
    {"%FBBSDESC%", UserText("8X3 File Name (.Zip) with Short Description")},
}};
}  // namespace

// Returns the table by reference, which stays valid for the whole run because the rows and the
// texts they view are static. Its size is fixed by kScriptVariableCount: a row too many does not
// compile, but a row too few does and leaves an empty one at the end, so the constant must change
// together with the table.
const std::array<ScriptVariableRow, kScriptVariableCount>& ScriptVariableRows() {
  return kRows;
}

// The variable must not contain "|", or PickedVariable would cut it short; a "|" in the
// description does no harm, because only the first one counts.
std::string PickerLine(const ScriptVariableRow& row) {
  std::string line(row.variable);
  line += '|';
  line += row.description;
  return line;
}

// For "%CURTIME%|Current Time" the bar is at index 9, so the first nine characters, "%CURTIME%",
// are returned. Without a bar find gives npos, which substr takes as the rest of the line. An
// empty line, or one that starts with the bar, gives an empty string.
std::string PickedVariable(std::string_view line) {
  return std::string(line.substr(0, line.find('|')));
}

}  // namespace tavrisk
