/*
 * Reads accounts and IDs out of the account pages by plain text search, one line at a time, and
 * builds the body that asks for a new account. For a request the steps run NewAccountForm,
 * CheckFields, FillOptionalFields, NewAccountBody. The check and the body both walk
 * kBhsFormFields, so a row added to that table takes part in both. Nothing is kept between calls.
 */
#include "partners/bhs_account.hpp"

#include "common/text_file.hpp"

namespace tavrisk {

std::vector<BhsAccount> ParseAccountList(std::string_view reply) {
  std::vector<BhsAccount> accounts;
  for (const std::string& line : SplitLines(reply)) {
    if (!line.starts_with("<option value=") || line.find("value=\"0\"") != std::string::npos)
      continue;
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    const std::size_t angle = line.find('>');
    if (close == std::string::npos || angle == std::string::npos) continue;
    // With quotes at 14 and 17 and the bracket at 18, the ID is the two characters from 15 and the
    // name starts at 19.
    accounts.push_back({line.substr(angle + 1), line.substr(open + 1, close - open - 1)});
  }
  return accounts;
}

std::optional<std::string> ParseNewAccountId(std::string_view reply) {
  for (const std::string& line : SplitLines(reply)) {
    const std::size_t at = line.find("value=\"");
    if (at == std::string::npos) continue;
    // The searched text is 7 characters long: found at 0 before 4711 and a quote, start is 7, end
    // 11 and the ID 4 long.
    const std::size_t start = at + 7;
    const std::size_t end = line.find('"', start);
    // The first line that holds the text decides; later lines are not tried.
    if (end == std::string::npos) return std::nullopt;
    return line.substr(start, end - start);
  }
  return std::nullopt;
}

BhsNewAccountForm NewAccountForm(const CompanyInfo& company) {
  BhsNewAccountForm form;
  form.companyName = company.CONAME;
  form.address1 = company.CADDR;
  form.city = company.CCITY;
  form.stateCountry = company.CSTATE + "/" + company.CCOUNTRY;
  form.zipCode = company.CZIP;
  form.phone = company.CPHONE;
  form.email = company.CCMAIL;
  form.webSite = company.CURL;
  return form;
}

bool CheckFields(const BhsNewAccountForm& form) {
  for (const BhsFormField& f : kBhsFormFields)
    if (f.required && (form.*f.field).empty()) return false;
  return true;
}

void FillOptionalFields(BhsNewAccountForm& form) {
  if (form.address2.empty()) form.address2 = " ";
  if (form.ftpSite.empty()) form.ftpSite = "none";
  if (form.webSite.empty()) form.webSite = "none";
}

std::string FormEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : value) {
    // Unsigned, since a negative char would index outside kHex; byte 0xE9 becomes %E9.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
    if (plain) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0f];
    }
  }
  return encoded;
}

std::string NewAccountBody(const BhsNewAccountForm& form) {
  std::string body;
  for (const BhsFormField& f : kBhsFormFields)
    body += std::string(f.key) + "=" + FormEncode(form.*f.field) + "&";
  // The form's submit button, as a browser sends it.
  return body + "add=" + FormEncode(" Submit");
}

}  // namespace tavrisk
