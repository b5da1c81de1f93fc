// The HTTP step of a row: the site's script expanded, escaped and sent to its URL by POST or
// GET; the reply kept for the step page, whatever its status.

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "common/cp1252.hpp"
#include "common/secret_memory.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "profiles/pad_file.hpp"
#include "run/site_job.hpp"
#include "run/submission_run.hpp"
#include "transfer/html_form.hpp"
#include "transfer/http_url.hpp"
#include "transfer/multipart_form.hpp"

namespace tavrisk {

namespace {
// A proxy address this short means a direct connection.
constexpr std::size_t kProxyMinimumLength = 4;
// This multiplies HTTPTimeOut in BaseRequest. With a time-out of 30 s and a TransferTimeLimit of
// 600 s the whole exchange may take 300 s; with a limit of 120 s it is 120 s.
constexpr int kPostDeadlineTimeOuts = 10;
constexpr const char* kHttpsPostsOffMessage =
    "HTTPS post URLs are off: turn them on in Settings, page Security, \"Allow HTTPS post "
    "URLs\".";

// Only a to z change, whatever the locale. Bytes above 127 stay as they are, so the searches for
// HTTP_FAIL_TEXT and HTTP_OK_TEXT ignore the case of plain ASCII letters only.
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Blanks and control characters off both ends.
std::string TrimControls(std::string text) {
  // Compared as unsigned: where char is signed, accented Windows-1252 letters are negative and
  // would be trimmed as if they were control characters.
  const auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  std::size_t begin = 0;
  while (begin < text.size() && !keep(text[begin])) ++begin;
  // The second loop stops at begin, so a text of nothing but blanks gives an empty string and the
  // length below cannot go under zero.
  std::size_t end = text.size();
  while (end > begin && !keep(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}
}  // namespace

// Gives the proxy as "address:port" with its credentials, or nullopt for a direct connection. The
// posts and the listing checks both take their proxy from here.
std::optional<HttpProxy> SettingsProxy(const Settings& settings) {
  if (settings.PROXY.size() < kProxyMinimumLength) return std::nullopt;
  return HttpProxy{settings.PROXY + ":" + settings.PORT, settings.PROXYUSERNAME,
                   settings.PROXYPASSWORD};
}

// The POST body: the escaped data as lines, each ended by CR LF.
std::string HttpPostBody(std::string_view escapedData) {
  return JoinLines(SplitLines(escapedData));
}

// Carries the HTTP client's callbacks to the step page and the progress display, and keeps the two
// headers the step needs later. One object serves a request and the redirects that follow it,
// because FollowRedirects reads location after each send.
class SiteJob::HttpEventsOfStep final : public HttpEvents {
 public:
  explicit HttpEventsOfStep(SiteJob& job) : job_(job) {}
  void Sending() override {
    // The address of the reply before must not outlive it: a redirect that comes without a
    // Location header would otherwise be followed to the old address.
    location.clear();
    job_.AddLogLine("[Starting Transfer]");
  }
  void HeaderReceived(std::string_view name, std::string_view value) override {
    // Header names are compared without regard to case, as HTTP requires. If a header comes twice,
    // the later value stays.
    if (EqualsIgnoreCase(name, "Location")) location = std::string(value);
    if (EqualsIgnoreCase(name, "Content-Type")) contentType = std::string(value);
  }
  void Progress(std::uint64_t bytes) override {
    job_.display_.httpBytes = std::to_string(bytes);
    job_.display_.bytes = bytes;
    job_.Show();
  }

  std::string location;     // the last reply's Location header
  std::string contentType;  // and its Content-Type

 private:
  SiteJob& job_;
};

namespace {
// Counts the requests sent after the first one; FollowRedirects refuses the next redirect after
// that.
constexpr int kMaxRedirects = 5;

// Other 3xx answers, such as 304, are taken as final replies and judged by their status like the
// rest.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether to is the same site as from: the same host and port, or the same host over HTTPS
// (never from HTTPS back to plain HTTP).
bool SameSite(const std::string& from, const std::string& to) {
  // An address that does not parse belongs to no site: the result is then false, and the callers
  // refuse it or hold the session back.
  const std::optional<HttpUrl> first = ParseHttpUrl(from, true);
  const std::optional<HttpUrl> target = ParseHttpUrl(to, true);
  return first && target && EqualsIgnoreCase(target->server.name, first->server.name) &&
         (target->secure || !first->secure) &&
         (target->server.port == first->server.port || (target->secure && !first->secure));
}
}  // namespace

// Follows a chain of redirects and returns the last reply. The request is changed in place, so
// afterwards it holds the last URL and method sent. When a rule stops the chain, refusal gets the
// reason and the redirect itself is returned, so that its page can still be kept. The caller has
// to take the first reply's cookies before the call, since the next request is built from
// cookies_.
HttpReply SiteJob::FollowRedirects(HttpRequest& request, HttpReply reply, HttpEventsOfStep& events,
                                   std::string& refusal) {
  // Each hop is compared with this first URL and not with the hop before it, so a chain cannot
  // wander off to another host step by step.
  const std::string first = request.url;
  // A redirect without a Location ends the loop without a refusal and goes back to the caller as
  // an ordinary reply.
  for (int hops = 0; reply.ok && IsRedirect(reply.status) && !events.location.empty(); ++hops) {
    // A relative Location counts from the URL just requested, which after the first hop is no
    // longer the first URL.
    const std::optional<std::string> next = ResolveLocation(request.url, events.location);
    // Only to the same site.
    if (!next || !SameSite(first, *next)) {
      refusal = "The site sent the post on to another address: " + events.location;
      return reply;
    }
    // hops is the number of redirects already followed: with 0 to 4 another request goes out, and
    // the sixth redirect in a row meets hops == 5 and is refused.
    if (hops == kMaxRedirects) {
      refusal = "The site sent the post on more than " + std::to_string(kMaxRedirects) + " times";
      return reply;
    }
    AddLogLine(EscapeHtml("Redirected (" + std::to_string(reply.status) + ") to: " + *next));
    // 301, 302 and 303 are followed as a GET; 307 and 308 with the same method and body.
    if (reply.status <= 303) {
      // The change lasts for the rest of the chain: after a 302 a later 307 repeats this GET,
      // since the body is gone.
      request.method = HttpMethod::Get;
      request.body.clear();
    }
    request.url = *next;
    // Read again for each hop, because the redirect just received may have set the session cookie
    // that the next page expects.
    request.cookies = cookies_.Header();
    reply = clients_.http.Send(request, events, clients_.pump);
    cookies_.Take(reply.setCookies);
  }
  return reply;
}

// Turns the expanded script into the fields of a multipart post, one for each "name=value" line.
// On a file that cannot be sent it sets problem and returns an empty list. The caller has to test
// problem and not the list, which is also empty for a script without fields.
std::vector<FormPart> SiteJob::FormParts(const std::string& expanded, std::string& problem) {
  const AppInfo& app = inputs_.App();
  // The application's files a field can send: "name=@SCREENSHOT" and the like.
  const std::pair<const char*, const std::string*> files[] = {{"@SCREENSHOT", &app.SCREENPATH},
                                                              {"@ICON", &app.ICOPATH},
                                                              {"@GIF", &app.GIFPATH},
                                                              {"@APPLICATION", &app.PATH},
                                                              {"@OTHER", &app.OTHERPATH}};
  std::vector<FormPart> parts;
  for (const std::string& line : SplitLines(expanded)) {
    const std::size_t equals = line.find('=');
    // Lines without "=" or without a name are passed over. The first "=" divides, so "a=b=c" is
    // the field a with the value "b=c".
    if (line.empty() || equals == std::string::npos || equals == 0) continue;
    FormPart part;
    part.name = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    // The script's values carry "&" as "%26" (what a form-encoded post needs); a field of its
    // own carries it as it is.
    for (std::size_t at = value.find("%26"); at != std::string::npos;
         at = value.find("%26", at + 1)) {
      // The search goes on after the "&" just placed, so nothing is decoded twice: "%2626" becomes
      // "&26".
      value.replace(at, 3, "&");
    }
    // A file is meant only when the token is the whole value; "see @PAD" goes out as text. The PAD
    // is composed in memory, so it needs no file on disk.
    if (value == "@PAD") {
      part.isFile = true;
      part.value = ComposePad(inputs_.Company(), app);
      part.fileName = (app.CHAR8.empty() ? std::string("pad") : app.CHAR8) + ".xml";
      part.contentType = "application/xml";
    } else {
      for (const auto& [token, path] : files) {
        if (value != token) continue;
        part.isFile = true;
        if (path->empty()) {
          // token + 1 leaves out the "@", so the message names SCREENSHOT and not @SCREENSHOT.
          problem = "The field " + part.name + " sends " + std::string(token + 1) +
                    ", but the application names no such file";
          return {};
        }
        // The application's paths are kept in Windows-1252 and converted before they name a file;
        // the file name is converted back for the form below.
        const std::filesystem::path file(Cp1252ToUtf8(*path));
        try {
          const std::optional<std::string> bytes = ReadFileBytes(file);
          // A file that is not there is raised as an error too, so it ends in the same message as
          // one that cannot be read.
          if (!bytes) throw FileReadError(file, ENOENT);
          part.value = *bytes;
        } catch (const std::exception& error) {
          problem = "The field " + part.name + " cannot send its file: " + error.what();
          // The fields already built are dropped with it: a form is sent with all its files or not
          // at all.
          return {};
        }
        part.fileName = Utf8ToCp1252(file.filename().string());
        part.contentType = FileContentType(part.fileName);
      }
      // This has to stay behind the loop, which still compares value with the tokens. A line such
      // as "name=" ends here as a field with an empty value.
      if (!part.isFile) part.value = std::move(value);
    }
    // A file is logged by its name, size and type, never by its bytes. The line reads part and so
    // has to come before the move below.
    AddLogLine(EscapeHtml(part.isFile ? "Field " + part.name + ": file " + part.fileName + " (" +
                                            std::to_string(part.value.size()) + " bytes, " +
                                            part.contentType + ")"
                                      : "Field " + part.name + ": " + part.value));
    parts.push_back(std::move(part));
  }
  return parts;
}

// Tells a failed post in three places: the step page, the run log and the step's failure note. It
// leaves siteOk_ alone; the callers return false, and HttpStep turns that into a failed site.
void SiteJob::SayPostFailed(const std::string& host, const std::string& reason) {
  const std::string error = "ERROR:  [" + reason + "]";
  AddLogLine(EscapeHtml(error));
  AddRunLog(error);
  NoteStepFailure("HTTP", host, reason);
  const std::string line = "Posting Error - (" + engine_.name + ")";
  AddRunLog(line);
  AddLogLine(line);
}

// Fills in what the requests of a step have in common: time limits, HTTPS setting, CA file and
// proxy. URL, method, body and cookies are left to the caller, and cookies are best read just
// before sending because each exchange may change them.
HttpRequest SiteJob::BaseRequest() const {
  HttpRequest request;
  const Settings& settings = context_.settings;
  request.timeoutSeconds = settings.HTTPTimeOut;
  // A post and its reply are small: ten time-outs are plenty, the longest transfer the most.
  request.deadlineSeconds =
      std::min(settings.TransferTimeLimit, kPostDeadlineTimeOuts * settings.HTTPTimeOut);
  request.allowHttps = settings.HTTPSPosts;
  request.caFile = settings.CAFile;
  request.proxy = SettingsProxy(settings);
  return request;
}

// Gets one page with the limits and proxy of like. Failures are already reported when it returns
// nullopt, so a caller only has to give up. Redirects are not followed here: any reply with a
// status below 400 counts as the page.
std::optional<HttpReply> SiteJob::FetchPage(const HttpRequest& like, const std::string& url,
                                            const std::string& host, const char* what,
                                            std::string* contentType) {
  HttpRequest request = like;
  // Method and body are set anew, so that the page is asked for with a plain GET whatever like was
  // made for.
  request.method = HttpMethod::Get;
  request.body.clear();
  request.url = url;
  request.cookies = cookies_.Header();
  HttpEventsOfStep events(*this);
  httpActive_ = true;
  HttpReply reply = clients_.http.Send(request, events, clients_.pump);
  httpActive_ = false;
  if (contentType) *contentType = events.contentType;
  const std::string page = what;
  if (!reply.ok) {
    SayPostFailed(host, FillText(UserText("The %1 could not be fetched: %2"), {page, reply.error}));
    return std::nullopt;
  }
  // Cookies are taken before the status is judged, so even an error page can renew the session.
  cookies_.Take(reply.setCookies);
  if (reply.status >= 400) {
    // The status reads "404 Not Found", or just "404" when the server sent no reason.
    SayPostFailed(host, FillText(UserText("The %1 answered HTTP %2"),
                                 {page, std::to_string(reply.status) +
                                            (reply.reason.empty() ? "" : " " + reply.reason)}));
    return std::nullopt;
  }
  return reply;
}

// Fetches the page that holds the post's form and stores its hidden fields, and the text of its
// picture, in inputs_. It has to run after LogIn, whose cookies it sends, and before the HTTP
// script is expanded, which takes %FORM:name% and %CAPTCHA% from there.
bool SiteJob::FetchFormPage(const HttpRequest& like, const std::string& postUrl,
                            const std::string& host) {
  const SiteEngine& engine = engine_;
  // Without a form page of its own a post takes no field of the log-in page.
  inputs_.SetFormFields({});
  if (engine.HTTP_FORM_URL.empty()) return true;
  const std::optional<std::string> formUrl = ExpandLive(engine.HTTP_FORM_URL);
  if (!formUrl) {
    SayPostFailed(host, "The site engine's HTTP_FORM_URL could not be expanded");
    return false;
  }
  AddLogLine("<b>Form Page:</b> " + EscapeHtml(*formUrl));
  if (context_.preview) {
    AddLogLine(
        EscapeHtml("Preview: the form page would be fetched first; its hidden fields "
                   "fill %FORM:name%"));
    // A preview does not fetch the page, so its fields are marked as unknown and not as missing.
    inputs_.SetFormFieldsUnknown();
    if (!engine.HTTP_CAPTCHA_IMAGE.empty()) {
      AddLogLine(EscapeHtml("Preview: the form page's picture \"" + engine.HTTP_CAPTCHA_IMAGE +
                            "\" would be shown to be read; its text fills %CAPTCHA%"));
      // Stands in for the answer, so that a preview can fill %CAPTCHA% without asking a person.
      inputs_.SetCaptcha("(the text of the picture)");
    }
    return true;
  }
  const std::optional<HttpReply> reply = FetchPage(like, *formUrl, host, UserText("form page"));
  if (!reply) return false;
  // The picture and the hidden fields come from one and the same load of the page, since a site
  // may tie both to it.
  if (!ReadCaptcha(like, reply->body, *formUrl, host)) return false;
  std::map<std::string, std::string> fields = HiddenFormFields(reply->body, *formUrl, postUrl);
  std::string names;
  // Only the names are logged, joined as "a, b"; the values, which may be session tokens, stay out
  // of the step page.
  for (const auto& [name, value] : fields) names += (names.empty() ? "" : ", ") + name;
  AddLogLine(EscapeHtml("Form page: HTTP " + std::to_string(reply->status) + ", " +
                        std::to_string(fields.size()) + " hidden field(s)" +
                        (names.empty() ? "" : ": " + names)));
  inputs_.SetFormFields(std::move(fields));
  return true;
}

// Finds the picture in the form page, fetches it and has a person read it. True means that there
// was no picture to read or that its text is now in inputs_. On false the site ends here, with
// userSkipped_ set if the person chose so and needsPerson_ if nobody could be asked.
bool SiteJob::ReadCaptcha(const HttpRequest& like, const std::string& page,
                          const std::string& pageUrl, const std::string& host) {
  const SiteEngine& engine = engine_;
  if (engine.HTTP_CAPTCHA_IMAGE.empty()) return true;
  const std::optional<std::string> address = ImageAddress(page, pageUrl, engine.HTTP_CAPTCHA_IMAGE);
  if (!address) {
    SayPostFailed(host, FillText(UserText("The form page has no picture \"%1\""),
                                 {engine.HTTP_CAPTCHA_IMAGE}));
    return false;
  }
  AddLogLine("<b>Picture:</b> " + EscapeHtml(*address));
  std::string contentType;
  // The site's session goes only to the site itself, not to a picture served elsewhere.
  const HttpCookies session = cookies_;
  if (!SameSite(pageUrl, *address)) cookies_ = HttpCookies();
  std::optional<HttpReply> picture =
      FetchPage(like, *address, host, UserText("picture"), &contentType);
  // The session comes back before the result is looked at, so a failed fetch does not lose it.
  // Cookies set by another host go with the temporary jar.
  cookies_ = session;
  if (!picture) return false;
  PictureQuestion question{site_, std::move(picture->body), std::move(contentType)};
  // A copy beside the report: what a person at a terminal opens, and what the report shows.
  if (context_.report && !context_.report->RunFolder().empty()) {
    // The ending follows the content type: "image/jpeg" gives .jpg, one with "gif" .gif, and
    // anything else .png.
    const std::filesystem::path file =
        context_.report->RunFolder() /
        (Cp1252ToUtf8(site_) + " picture" +
         (question.contentType.find("jpeg") != std::string::npos  ? ".jpg"
          : question.contentType.find("gif") != std::string::npos ? ".gif"
                                                                  : ".png"));
    try {
      // savedAt is set only once the file is written. A failure here costs just the copy: the
      // question still holds the image itself.
      WriteFileWhole(file, question.image, NewFileMode::Default, Durability::Replaced);
      question.savedAt = file;
    } catch (const std::exception& error) {
      AddLogLine(EscapeHtml(std::string("The picture could not be kept: ") + error.what()));
    }
  }
  // Asked while the person is still thinking, so a cancelled run or a skipped site can withdraw
  // the question. It reads the flags at each call and not their values at this moment.
  question.withdrawn = [this] { return cancel_ || userSkipped_ || skipPending_; };
  display_.httpStatus = FillText(UserText("%1 asks for the text in a picture"), {site_});
  Show();
  const PictureAnswer answer =
      context_.people ? context_.people->ReadPicture(question) : PictureAnswer{};
  switch (answer.kind) {
    case PictureAnswer::Kind::Text:
      AddLogLine(EscapeHtml("The picture reads: " + answer.text));
      inputs_.SetCaptcha(answer.text);
      return true;
    case PictureAnswer::Kind::Skip:
      AddLogLine(EscapeHtml("The picture was not read: the site is skipped"));
      // The person's own choice is no posting error, so SayPostFailed is not called here.
      userSkipped_ = true;
      return false;
    case PictureAnswer::Kind::NobodyToAsk:
      break;
  }
  needsPerson_ = true;
  SayPostFailed(
      host, FillText(UserText("%1 needs a person: it asks for the text in a picture"), {site_}));
  return false;
}

// Gives the data as the step page may show it. A script without %SITEPASSWORD% is shown as sent;
// otherwise it is expanded a second time with the password masked, so the result depends on
// inputs_ still holding the same fields and encoding as for the real data.
std::string SiteJob::ShownData(const std::string& script, const std::string& escaped) {
  if (script.find("%SITEPASSWORD%") == std::string::npos) return escaped;
  inputs_.MaskPassword(true);
  ScriptExpansion masked = TEngBuild::ExpandScript(script, ExpandMode::Live, inputs_, engine_);
  // Puts the mask back as LogIn left it: on in a preview, off in a live run, where the next
  // expansion needs the real password.
  inputs_.MaskPassword(context_.preview);
  // If the masked expansion fails, the mask alone is shown and not the real data.
  return masked.scriptError ? std::string(kPasswordMask) : EncodeUrlChars(masked.text);
}

// Logs in to sites that need it: fetches the log-in page, fills the script from its form, posts it
// and judges the reply. An engine without HTTP_LOGIN_URL passes at once. What carries over to the
// later requests is the session in cookies_ and the account in inputs_.
bool SiteJob::LogIn(const HttpRequest& like, const std::string& host) {
  const SiteEngine& engine = engine_;
  if (engine.HTTP_LOGIN_URL.empty()) return true;
  const auto fail = [&](const std::string& reason) {
    SayPostFailed(host, reason);
    return false;
  };
  const SiteLogin* login = context_.logins.Find(engine.name);
  if (login == nullptr)
    return fail(context_.logins.Problem().empty() ? NoAccountMessage(engine.name)
                                                  : context_.logins.Problem());
  // The account stays set after the log-in, so the HTTP script itself can use it too.
  inputs_.SetAccount(login->user, login->password);
  // A preview writes the password down nowhere.
  inputs_.MaskPassword(context_.preview);
  std::string script = engine.Script(ScriptKind::HttpLogin);
  if (script.find_first_not_of(" \r\n") == std::string::npos)
    return fail(FillText(UserText("The site engine has no log-in script (%1 HTTP_LOGIN.scp)"),
                         {engine.name}));
  script = TrimLeadingSpaces(script);
  const std::optional<std::string> loginUrl = ExpandLive(engine.HTTP_LOGIN_URL);
  if (!loginUrl) return fail(UserText("The site engine's HTTP_LOGIN_URL could not be expanded"));
  AddLogLine("<b>Log-in Page:</b> " + EscapeHtml(*loginUrl));
  if (context_.preview) {
    inputs_.SetFormFieldsUnknown();
    // Encoded just as in a live run, so the preview shows the data in the form in which it would
    // be posted.
    inputs_.FormEncodeRunValues(true);
    const ScriptExpansion shown =
        TEngBuild::ExpandScript(script, ExpandMode::Live, inputs_, engine_);
    AddLogLine(
        EscapeHtml("Preview: the log-in page would be fetched first and its form posted "
                   "as " +
                   login->user + ": " + TrimControls(EncodeUrlChars(shown.text))));
    return true;
  }
  std::optional<HttpReply> page = FetchPage(like, *loginUrl, host, UserText("log-in page"));
  if (!page) return false;
  const std::optional<LoginForm> form = FindLoginForm(page->body, *loginUrl);
  if (!form) return fail(UserText("The log-in page has no form"));
  // The password goes to the site it belongs to, never to another address a page names.
  if (!SameSite(*loginUrl, form->action))
    return fail(FillText(UserText("The log-in form posts to another address: %1"), {form->action}));
  // These have to be in place before the script is expanded. FetchFormPage clears them again, so
  // they do not leak into the post that follows.
  inputs_.SetFormFields(form->hiddenFields);
  // A log-in is form-encoded whatever HTTP_POST_TYPE says; HttpSubmit chooses again for its own
  // script.
  inputs_.FormEncodeRunValues(true);
  ScriptExpansion expanded = TEngBuild::ExpandScript(script, ExpandMode::Live, inputs_, engine_);
  // An error text such as "FORM:token" names the missing field; cutting its first five characters
  // leaves "token" for the message.
  if (expanded.scriptError)
    return fail(expanded.scriptErrorText.starts_with("FORM:")
                    ? FillText(UserText("The log-in script could not be expanded (the log-in "
                                        "page has no field %1)"),
                               {expanded.scriptErrorText.substr(5)})
                    : UserText("The log-in script could not be expanded"));
  HttpRequest request = like;
  request.method = HttpMethod::Post;
  request.url = form->action;
  request.cookies = cookies_.Header();
  std::string escaped = EncodeUrlChars(expanded.text);
  // The texts holding the password are wiped as soon as their last use is over: this one once it
  // is escaped, escaped after the log line below, and the body after the redirects.
  WipeSecret(expanded.text);
  request.body = HttpPostBody(escaped);
  AddLogLine("<b>Log-in Post:</b> " + EscapeHtml(form->action));
  AddLogLine("<b>Log-in Data:</b> " + EscapeHtml(TrimControls(ShownData(script, escaped))));
  WipeSecret(escaped);
  HttpEventsOfStep events(*this);
  httpActive_ = true;
  HttpReply reply = clients_.http.Send(request, events, clients_.pump);
  // The session often comes with the first reply, which may itself be a redirect, so it is taken
  // before the next request is built.
  cookies_.Take(reply.setCookies);
  std::string refusal;
  reply = FollowRedirects(request, std::move(reply), events, refusal);
  httpActive_ = false;
  // Not earlier: a 307 or 308 sends this body again.
  WipeSecret(request.body);
  if (!reply.ok) return fail(FillText(UserText("The log-in could not be sent: %1"), {reply.error}));
  // Run only when the checks before it found nothing. A text that cannot be expanded or comes out
  // empty counts as not found here, whereas SiteRefusal refuses the post when the expansion fails.
  const auto holdsFailText = [&] {
    const std::optional<std::string> failText =
        engine.HTTP_FAIL_TEXT.empty() ? std::nullopt : ExpandLive(engine.HTTP_FAIL_TEXT);
    return failText && !failText->empty() &&
           std::search(reply.body.begin(), reply.body.end(), failText->begin(), failText->end(),
                       [](char a, char b) { return UpperAscii(a) == UpperAscii(b); }) !=
               reply.body.end();
  };
  if (refusal.empty() && reply.status >= 400)
    refusal =
        FillText(UserText("The site answered the log-in with HTTP %1"),
                 {std::to_string(reply.status) + (reply.reason.empty() ? "" : " " + reply.reason)});
  // A site that did not take the log-in shows its form again, or says so.
  if (refusal.empty() && (AsksForPassword(reply.body) || holdsFailText()))
    refusal = FillText(
        UserText("The site did not take the log-in of %1: its reply asks for the password again"),
        {login->user});
  // The site's page is kept even on refusal, so the step page shows what it answered.
  if (!refusal.empty()) {
    httpVerdict_ = "refused";
    xfer_ = std::move(reply.body);
    return fail(refusal);
  }
  AddLogLine(
      EscapeHtml("Logged in as " + login->user + " (HTTP " + std::to_string(reply.status) + ")"));
  return true;
}

// Runs the HTTP step of a row from its guards to its record. The page begun here is saved whether
// or not the post succeeds, and a failure clears siteOk_.
void SiteJob::HttpStep() {
  const SiteEngine& engine = engine_;
  const bool isNew = row_.Submit == SubmitKind::New;
  const std::string url =
      TrimLeadingSpaces(isNew ? engine.HTTP_NEW_SCRIPT_URL : engine.HTTP_UPDATE_SCRIPT_URL);
  // Nothing is logged in these cases. A missing URL, tested next, is told instead, but does not
  // make the site fail.
  if (!engine.USE_HTTP_POST || !siteOk_ || StopRequested()) return;
  if (url.empty()) {
    SayStepNotRun("HTTP", isNew, "URL");
    return;
  }
  display_.step = "HTTP";
  display_.bytes = 0;
  StartLamp(&SiteProgress::httpLamp);
  BeginPage("HTTP");
  // Stands until HttpSubmit or LogIn has a reply to judge, so a script that cannot be expanded
  // also ends as "no reply".
  httpVerdict_ = "no reply";
  const bool posted = HttpSubmit(isNew);
  if (!posted) siteOk_ = false;
  SavePage("HTTP");
  NoteStepRun("HTTP", posted, "HTTP " + std::to_string(httpStatus_));
  // Writes to the entry NoteStepRun has just added, so nothing may add another step in between.
  steps_.back().verdict = httpVerdict_;
}

// Judges the reply to the post; an empty string means accepted. Status, HTTP_FAIL_TEXT and
// HTTP_OK_TEXT are tried in that order, so a page that holds both texts is refused.
std::string SiteJob::SiteRefusal(const HttpReply& reply) const {
  const SiteEngine& engine = engine_;
  if (!engine.HTTP_ANY_STATUS_OK && reply.status >= 400)
    return FillText(
        UserText("The site answered HTTP %1"),
        {std::to_string(reply.status) + (reply.reason.empty() ? "" : " " + reply.reason)});
  const auto holds = [&](const std::string& text) {
    return std::search(reply.body.begin(), reply.body.end(), text.begin(), text.end(),
                       [](char a, char b) { return UpperAscii(a) == UpperAscii(b); }) !=
           reply.body.end();
  };
  if (!engine.HTTP_FAIL_TEXT.empty()) {
    const std::optional<std::string> failText = ExpandLive(engine.HTTP_FAIL_TEXT);
    // Without its text the reply cannot be judged, so the post is refused instead of passing
    // unchecked.
    if (!failText) return UserText("The site engine's HTTP_FAIL_TEXT could not be expanded");
    // An empty text is found at the start of any body and would refuse every page, hence the test
    // before the search.
    if (!failText->empty() && holds(*failText))
      return FillText(UserText("The site's reply says \"%1\""), {*failText});
  }
  if (!engine.HTTP_OK_TEXT.empty()) {
    const std::optional<std::string> okText = ExpandLive(engine.HTTP_OK_TEXT);
    if (!okText) return UserText("The site engine's HTTP_OK_TEXT could not be expanded");
    if (!okText->empty() && !holds(*okText))
      return UserText("The site's reply does not say it took the submission");
  }
  return {};
}

// Prepares, sends and judges the post. Log-in, form page, expansion and sending have to keep this
// order, as each uses the cookies or fields the one before it left. Each false has already been
// reported.
bool SiteJob::HttpSubmit(bool isNew) {
  const SiteEngine& engine = engine_;
  const std::string& site = engine.name;
  // Otherwise a failure before the send would leave an earlier reply on the step page.
  xfer_.clear();
  display_.httpStatus = FillText(UserText("Preparing to Post to %1"), {site});
  Show();

  // The URL as typed when its expansion fails.
  const std::string& typedUrl = isNew ? engine.HTTP_NEW_SCRIPT_URL : engine.HTTP_UPDATE_SCRIPT_URL;
  const std::string url = ExpandOrTyped(typedUrl);
  const auto parsedUrl = ParseHttpUrl(url, true);
  // A URL that does not parse still gives the failure notes something to name.
  const std::string host = parsedUrl ? parsedUrl->hostText : TrimSpaces(url);

  std::string script = engine.Script(isNew ? ScriptKind::HttpNew : ScriptKind::HttpUpdate);
  if (!script.empty()) script = TrimLeadingSpaces(script);
  // A script of blanks is stored with its line break: it is as empty as no script at all.
  if (script.find_first_not_of(" \r\n") == std::string::npos) {
    const std::string line = "No Engine Script For HTTP Post For: " + site;
    AddRunLog(line);
    AddLogLine(line);
    AddRunLog("Unable to post HTTP to: " + site);
    NoteStepFailure("HTTP", host, "the site engine has no HTTP script");
    return false;
  }
  // The log-in comes first, and the form page is not fetched if it fails. Both have already said
  // why.
  if (!LogIn(BaseRequest(), host) || !FetchFormPage(BaseRequest(), url, host)) return false;
  std::optional<std::string> expanded;
  std::string expansionError;
  // Type 3 sends each value in a part of its own, where encoding would reach the site as literal
  // text; the other types need it.
  inputs_.FormEncodeRunValues(engine.HTTP_POST_TYPE != 3);
  // An exception leaves expanded empty just as a script error does, so both end in the message
  // below.
  try {
    ScriptExpansion e = TEngBuild::ExpandScript(script, ExpandMode::Live, inputs_, engine_);
    if (!e.scriptError) expanded = std::move(e.text);
    if (e.scriptErrorText.starts_with("FORM:"))
      expansionError = " (the site's form page has no field " + e.scriptErrorText.substr(5) + ")";
    else if (e.scriptErrorText == kSiteUserVariable || e.scriptErrorText == kSitePasswordVariable)
      expansionError = " (the site engine has no HTTP_LOGIN_URL: no account is used)";
    else if (e.scriptErrorText == kCaptchaVariable)
      expansionError = " (the site engine names no picture of a form page: HTTP_CAPTCHA_IMAGE)";
  } catch (const std::exception&) {
  }
  if (!expanded) {
    AddLogLine("SCRIPT ERROR FOR " + site);
    AddRunLog("Unable to post HTTP to: " + site);
    NoteStepFailure("HTTP", host, "the HTTP script could not be expanded" + expansionError);
    return false;
  }

  display_.httpStatus = FillText(UserText("HTTP Posting: %1"), {site});
  Show();
  const std::string escaped = EncodeUrlChars(*expanded);

  HttpRequest request = BaseRequest();
  const Settings& settings = context_.settings;
  request.cookies = cookies_.Header();
  if (engine.HTTP_POST_TYPE == 2) {
    request.method = HttpMethod::Get;
    // The data is put straight behind the URL, so the "?" has to come from one of the two. Line
    // breaks are flattened because a URL is a single line.
    request.url = TrimControls(FlattenLineBreaks(url + escaped));
    // When both texts are equal nothing was masked and the real URL is logged; otherwise it is
    // built again from the masked data.
    const std::string shown = ShownData(script, escaped);
    AddLogLine(
        "<b>Get String:</b> " +
        EscapeHtml(shown == escaped ? request.url : TrimControls(FlattenLineBreaks(url + shown))));
    AddLogLine("<b>Get Data:</b> " + EscapeHtml(shown));
  } else if (engine.HTTP_POST_TYPE == 3) {
    request.method = HttpMethod::Post;
    request.url = url;
    AddLogLine("<b>Post String:</b> " + EscapeHtml(url));
    std::string problem;
    const std::vector<FormPart> parts = FormParts(*expanded, problem);
    if (!problem.empty()) {
      SayPostFailed(host, problem);
      return false;
    }
    MultipartBody multipart = BuildMultipart(parts);
    // The content type names the boundary used inside the body, so both have to come from the same
    // build.
    request.contentType = std::move(multipart.contentType);
    request.body = std::move(multipart.body);
  } else {
    request.method = HttpMethod::Post;
    request.url = url;
    request.body = HttpPostBody(escaped);
    AddLogLine("<b>Post String:</b> " + EscapeHtml(url));
    AddLogLine("<b>Post Data:</b> " + EscapeHtml(ShownData(script, escaped)));
  }

  HttpEventsOfStep events(*this);
  httpActive_ = true;
  tavrisk::HttpReply reply = clients_.http.Send(request, events, clients_.pump);
  cookies_.Take(reply.setCookies);
  std::string redirectRefusal;
  if (engine.HTTP_FOLLOW_REDIRECTS && !context_.preview)
    reply = FollowRedirects(request, std::move(reply), events, redirectRefusal);
  // Kept before the proxy check below, so the step's record shows the status the proxy answered
  // with.
  httpStatus_ = reply.status;
  httpActive_ = false;
  // A proxy that wants other credentials answers in the site's place: the post never
  // reached the site.
  if (reply.ok && request.proxy && reply.status == kProxyAuthenticationRequired) {
    // Treated as a failed transfer: as a reply it could pass for the site's own, and with
    // HTTP_ANY_STATUS_OK it would count as accepted.
    reply.ok = false;
    reply.error = ProxyRefusedText(request.proxy->address);
  }
  if (!reply.ok) {
    SayPostFailed(host, reply.error);
    // Most sites post over HTTPS: a newcomer is told where it is switched on.
    if (!settings.HTTPSPosts && StartsWithScheme(TrimLeadingSpaces(url), "https://"))
      AddRunLog(kHttpsPostsOffMessage);
    clients_.pump.RunPending();
    return false;
  }
  AddLogLine("[End Transfer]");
  // The site's own verdict: its page is kept for the step page either way.
  if (context_.preview) {
    httpVerdict_ = "preview";
    const SiteEngine& engine = engine_;
    // Names the checks of SiteRefusal in the same order, with the texts as typed; a change there
    // has to be made here too.
    std::string checks = engine.HTTP_ANY_STATUS_OK ? "any status" : "a status below 400";
    if (!engine.HTTP_FAIL_TEXT.empty()) checks += ", no \"" + engine.HTTP_FAIL_TEXT + "\"";
    if (!engine.HTTP_OK_TEXT.empty()) checks += ", \"" + engine.HTTP_OK_TEXT + "\"";
    AddLogLine(EscapeHtml("Preview: the site's reply would be checked for " + checks));
  } else if (const std::string refusal =
                 redirectRefusal.empty() ? SiteRefusal(reply) : redirectRefusal;
             !refusal.empty()) {
    // A refused redirect goes before the site's own checks: its reply still has a 3xx status,
    // which the test for 400 and above would let through.
    httpVerdict_ = "refused";
    xfer_ = std::move(reply.body);
    SayPostFailed(host, refusal);
    clients_.pump.RunPending();
    return false;
  } else {
    httpVerdict_ = "accepted";
  }
  const std::string completed =
      (context_.preview ? "Would post HTTP to: " : "Completed HTTP Post to: ") + site;
  AddLogLine(completed);
  // Moved only now, since the checks above read the body.
  xfer_ = std::move(reply.body);
  if (reply.truncated)
    AddLogLine("The site's reply was longer than " + std::to_string(kMaxHttpReplyBytes) +
               " bytes; only its beginning is shown.");
  display_.httpStatus = FillText(UserText("Posted on %1"), {site});
  Show();
  AddRunLog(completed);
  ShowIdle();
  clients_.pump.RunPending();
  return true;
}

}  // namespace tavrisk
