#include "engines/tools/script_variables.hpp"

namespace tavrisk {

namespace {
// "Contect Telephone" is the label users know from earlier versions; it stays.
constexpr std::array<ScriptVariableRow, kScriptVariableCount> kRows = {{
    {"%COMPNAME%", "Company Name"},
    {"%COMPURL%", "Company Web Site URL"},
    {"%COMPMAIL%", "Company E-Mail Address"},
    {"%CONTNAME%", "Contact Name"},
    {"%CONTTITLE%", "Contact Title"},
    {"%CONTEMAIL%", "Contact E-Mail Address"},
    {"%CONTPHONE%", "Contect Telephone"},
    {"%CONTFAX%", "Contact Fax"},
    {"%CONTADDR%", "Contact Street Address"},
    {"%CONTCITY%", "Contact City"},
    {"%CONTSTATE%", "Contact State"},
    {"%CONTZIP%", "Contact Zip/Postal Code"},
    {"%CONTCOUNTRY%", "Contact Country"},
    {"%APPNAME%", "Application Name"},
    {"%8PLUS3%", "8 Character File Name (No Extension)"},
    {"%APPFILENAME%", "Application Archive File Name"},
    {"%APPVERSION%", "Application Version"},
    {"%APPMONTH%", "Application Release Month"},
    {"%APPDAY%", "Application Release Day"},
    {"%APPYEAR%", "Application Release Year"},
    {"%APPPLAT%", "Application Platform"},
    {"%APPSUBMITBY%", "Submitted By (Author, Distributor...)"},
    {"%APPSIZE32%", "32 Bit Application File Size"},
    {"%APPINSTSIZE32%", "32 Bit Application Installed Size"},
    {"%APPSIZE16%", "16 Bit Application File Size"},
    {"%APPINSTSIZE16%", "16 Bit Application Installed Size"},
    {"%APPLOCALPATH%", "Full Local Path of the Archive"},
    {"%APPPRICE%", "Application Price"},
    {"%APPSTATUS%", "Application Distribution Status"},
    {"%APPEVAL%", "Evaluation Period"},
    {"%APPEXPDATE%", "Expiration Date"},
    {"%APPEXPAFTER%", "Expires After"},
    {"%APPREQ%", "Special Requirements"},
    {"%APPINSTALL%", "Install/Uninstall Support"},
    {"%APPURL%", "Application Information Page URL"},
    {"%APP32DL1%", "32 Bit Application Download URL #1"},
    {"%APP32DL2%", "32 Bit Application Download URL #2"},
    {"%APP32DL3%", "32 Bit Application Download URL #3"},
    {"%APP32DL4%", "32 Bit Application Download URL #4"},
    {"%APP16DL1%", "16 Bit Application Download URL #1"},
    {"%APP16DL2%", "16 Bit Application Download URL #2"},
    {"%APP16DL3%", "16 Bit Application Download URL #3"},
    {"%APP16DL4%", "16 Bit Application Download URL #4"},
    {"%APPSCREEN%", "Screen Shot URL"},
    {"%APPICONGIF%", "GIF Icon URL"},
    {"%APPICONICO%", "ICO Icon URL"},
    {"%APPSHORTDESC%", "Short Description"},
    {"%APPLONGDESC%", "Long Description"},
    {"%APPNOTES%", "Notes to the Reviewer"},
    {"%SITENAME%", "Name of site submitting to."},
    {"%SITECAT1%", "Data for Site category #1"},
    {"%SITECAT2%", "Data for Site category #2"},
    {"%CURDATE%", "Current Date"},
    {"%CURDATE_DAY%", "Current Day of the Month"},
    {"%CURDATE_MONTH%", "Current Month"},
    {"%CURDATE_YEAR%", "Current Year"},
    {"%CURTIME%", "Current Time"},
    {"%CURTIME_HRS%", "Current Hours(2400)"},
    {"%CURTIME_MIN%", "Current Minutes"},
    {"%BHSID%", "ID# For Beverly Hills Software"},
    {"%FBBSDESC%", "8X3 File Name (.Zip) with Short Description"},
}};
}  // namespace

const std::array<ScriptVariableRow, kScriptVariableCount>& ScriptVariableRows() {
  return kRows;
}

std::string PickerLine(const ScriptVariableRow& row) {
  std::string line(row.variable);
  line += '|';
  line += row.description;
  return line;
}

std::string PickedVariable(std::string_view line) {
  return std::string(line.substr(0, line.find('|')));
}

}  // namespace tavrisk
