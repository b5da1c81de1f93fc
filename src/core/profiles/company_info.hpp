#pragma once
// The company profile as the form shows it, unsaved edits included. Fields are named by
// their keys in section COMPANY of "<company>.dat".

#include <array>
#include <string>

namespace tavrisk {

struct CompanyInfo {
  std::string CONAME;
  std::string BHSID;
  std::string CONTACT;
  std::string CTITLE;
  std::string CEMAIL;
  std::string CPHONE;
  std::string CFAX;
  std::string CADDR;
  std::string CCITY;
  std::string CSTATE;
  std::string CZIP;
  std::string CCOUNTRY;
  std::string CURL;
  std::string CCMAIL;

  friend bool operator==(const CompanyInfo&, const CompanyInfo&) = default;
};

struct CompanyKey {
  const char* key;
  std::string CompanyInfo::*field;
};

// The keys in the order a save writes them.
inline constexpr std::array<CompanyKey, 14> kCompanyKeys = {{
    {"CONAME", &CompanyInfo::CONAME},
    {"BHSID", &CompanyInfo::BHSID},
    {"CONTACT", &CompanyInfo::CONTACT},
    {"CTITLE", &CompanyInfo::CTITLE},
    {"CEMAIL", &CompanyInfo::CEMAIL},
    {"CPHONE", &CompanyInfo::CPHONE},
    {"CFAX", &CompanyInfo::CFAX},
    {"CADDR", &CompanyInfo::CADDR},
    {"CCITY", &CompanyInfo::CCITY},
    {"CSTATE", &CompanyInfo::CSTATE},
    {"CZIP", &CompanyInfo::CZIP},
    {"CCOUNTRY", &CompanyInfo::CCOUNTRY},
    {"CURL", &CompanyInfo::CURL},
    {"CCMAIL", &CompanyInfo::CCMAIL},
}};

}  // namespace tavrisk
