/*
 * Gets the company its account ID, either picked from the published list or asked for with the
 * new-account form. BhsIdButton decides whether the dialog opens at all; then BrowseAccounts fills
 * the list for UseSelected, or RequestAccount stores an ID that the caller hands to
 * TakeNewAccount. Both ways end in UseAccountId, the one place here that writes BHSID. Requests go
 * out only after the user has said that the computer is online.
 */
#include "partners/bhs_account_id.hpp"

#include <cstdint>

#include "common/cp1252.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {

// The client's events as the wait panel's status texts.
class StatusEvents final : public HttpEvents {
 public:
  // Keeps a reference to status and bare pointers to the texts, so they must outlive this object;
  // both callers create it on the stack for one Send.
  StatusEvents(const BhsStatus& status, const char* sending, const char* bytes)
      : status_(status), sending_(sending), bytes_(bytes) {}
  void Sending() override { status_(sending_); }
  void Progress(std::uint64_t) override {}
  void BodyReceived(std::uint64_t bytes) override { status_(std::to_string(bytes) + bytes_); }

 private:
  const BhsStatus& status_;
  const char* sending_;
  const char* bytes_;
};

constexpr const char* kConnecting = UserText("(Connecting to BHS Server)");
constexpr const char* kConnectionError = UserText("(Connection Error)");
constexpr const char* kParsing = UserText("(Parsing Data From BHS)");

bool UserIsOnline(Prompter& prompter) {
  prompter.Beep();
  return prompter.Confirm(kBhsConnectedQuestion, false) == Answer::Yes;
}

void ReportNoConnection(Prompter& prompter) {
  prompter.Beep();
  prompter.Error(kBhsNoConnectionMessage);
}

}  // namespace

bool BhsIdButton(const CompanyInfo& company, Prompter& prompter) {
  if (company.CONAME.empty()) {
    prompter.Beep();
    prompter.Error(kBhsNoCompanyMessage);
    return false;
  }
  if (company.BHSID.empty()) return true;
  // An ID once set is only shown.
  prompter.Beep();
  prompter.Information(FillText(kBhsYourIdMessage, {company.BHSID}));
  return false;
}

BhsAccountDialog::BhsAccountDialog(ProfileService& profiles, Prompter& prompter, std::string server)
    : profiles_(profiles), prompter_(prompter), server_(std::move(server)) {}

BhsAccountDialog::Browse BhsAccountDialog::BrowseAccounts(HttpClient& client, Pump& pump,
                                                          const BhsStatus& status) {
  if (!UserIsOnline(prompter_)) return Browse::Declined;
  status(kConnecting);
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = "http://" + server_ + kBhsAccountListPath;
  request.timeoutSeconds = kBhsListTimeoutSeconds;
  StatusEvents events(status, "Sending Query", " bytes received");
  const HttpReply reply = client.Send(request, events, pump);
  // No early return here: a failed request leaves found empty, so it ends in the same message and
  // the same Failed as a page without accounts.
  if (!reply.ok) status(kConnectionError);
  status(kParsing);
  // Whatever the status, the body is read.
  std::vector<BhsAccount> found =
      reply.ok ? ParseAccountList(reply.body) : std::vector<BhsAccount>{};
  if (found.empty()) {
    ReportNoConnection(prompter_);
    return Browse::Failed;
  }
  // Only a browse that found something reaches this, so a failed one leaves the earlier accounts
  // as they were. Growing the vector can invalidate iterators and element references taken through
  // Accounts().
  accounts_.insert(accounts_.end(), found.begin(), found.end());
  return Browse::Listed;
}

bool BhsAccountDialog::UseSelected(const BhsAccount& account) {
  // Letter case alone raises no question: ACME passes for Acme, while Acme Inc has to be
  // confirmed.
  if (!EqualsIgnoreCase(account.name, profiles_.Company().CONAME)) {
    prompter_.Beep();
    if (prompter_.Confirm(kBhsNameMismatchQuestion, false) != Answer::Yes) return false;
  }
  UseAccountId(account.id);
  return true;
}

void BhsAccountDialog::TakeNewAccount(const std::string& id) {
  if (id.empty()) {
    prompter_.Beep();
    prompter_.Error(kBhsNoNewAccountMessage);
    return;
  }
  UseAccountId(id);
}

void BhsAccountDialog::UseAccountId(const std::string& id) {
  profiles_.SetCompanyField(&CompanyInfo::BHSID, id);  // raises CompanyChanged
  prompter_.Beep();
  // Read back from the profile, so the user sees the ID that is now stored.
  prompter_.Information(FillText(kBhsYourIdMessage, {profiles_.Company().BHSID}));
}

BhsNewAccountRequest::BhsNewAccountRequest(Prompter& prompter, std::string server)
    : prompter_(prompter), server_(std::move(server)) {}

BhsNewAccountRequest::Request BhsNewAccountRequest::RequestAccount(BhsNewAccountForm& form,
                                                                   HttpClient& client, Pump& pump,
                                                                   const BhsStatus& status) {
  // Checked before the online question, so an incomplete form costs the user one message and no
  // request.
  if (!CheckFields(form)) {
    prompter_.Beep();
    prompter_.Error(kBhsFillAllFieldsMessage);
    return Request::Incomplete;
  }
  if (!UserIsOnline(prompter_)) return Request::Declined;
  // An ID from an earlier request must not remain when this one fails. Incomplete and Declined
  // return above and leave it untouched.
  newAccountId_.clear();
  FillOptionalFields(form);
  status(kConnecting);
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = "http://" + server_ + kBhsNewAccountPath;
  request.body = NewAccountBody(form);
  request.timeoutSeconds = kBhsNewAccountTimeoutSeconds;
  StatusEvents events(status, "(Sending Data To BHS Server)", " bytes");
  const HttpReply reply = client.Send(request, events, pump);
  if (!reply.ok) {
    status(kConnectionError);
    ReportNoConnection(prompter_);
    return Request::Failed;
  }
  // A reply without an ID still counts as Sent; the empty string then makes TakeNewAccount tell
  // the user that no account was assigned.
  newAccountId_ = ParseNewAccountId(reply.body).value_or(std::string());
  return Request::Sent;
}

}  // namespace tavrisk
