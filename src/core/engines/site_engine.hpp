#pragma once
// One download site's definition: its settings, category lists and scripts.

#include <array>
#include <string>
#include <vector>

#include "engines/field_translations.hpp"

namespace tavrisk {

// The six scripts, in save order; the value names the file suffix. HttpLogin is the log-in
// form's fields of a site with HTTP_LOGIN_URL.
enum class ScriptKind { HttpNew, HttpUpdate, FtpNew, EmailNew, EmailUpdate, HttpLogin };
inline constexpr std::array<ScriptKind, 6> kScriptKinds = {
    ScriptKind::HttpNew,  ScriptKind::HttpUpdate,  ScriptKind::FtpNew,
    ScriptKind::EmailNew, ScriptKind::EmailUpdate, ScriptKind::HttpLogin};
[[nodiscard]] const char* ScriptSuffix(ScriptKind kind);  // "HTTP_NEW", ...

// The one choice the three added-text keys describe.
enum class AddedTextChoice { None, AddToUpload, IncludeInZip, Both };

struct SiteEngine {
  std::string name;

  int BYTE_FORMAT = 1;  // 1 bytes, 2 kilobytes, 3 megabytes
  std::string SITES_WEB_URL;
  bool USE_CAT1 = false;
  bool USE_CAT2 = false;
  int SITE_TYPE = 2;    // 1 freeware only, 2 freeware and shareware
  int SITE_SYSTEM = 3;  // 1 32-bit, 2 16-bit, 3 both
  bool USE_HTTP_POST = false;
  int HTTP_POST_TYPE = 1;  // 1 POST, 2 GET, 3 POST as multipart/form-data (file fields)
  std::string HTTP_NEW_SCRIPT_URL;
  std::string HTTP_UPDATE_SCRIPT_URL;
  // The site's verdict on a post: a reply with a 4xx or 5xx status fails the step unless
  // HTTP_ANY_STATUS_OK; a reply lacking HTTP_OK_TEXT, or holding HTTP_FAIL_TEXT (both
  // scripts, compared ignoring case), fails it too. Each key is written only once set.
  bool HTTP_ANY_STATUS_OK = false;
  // The redirects after a post are followed to the same site (301/302/303 as a GET, 307/308
  // as they were sent, at most five); off: the redirect itself is the reply.
  bool HTTP_FOLLOW_REDIRECTS = false;
  // The site's form page (a script): fetched before the post, in a session of its own; the
  // post sends its cookies back and its form's hidden fields are %FORM:name%.
  std::string HTTP_FORM_URL;
  // The site's log-in page (a script): before the form page, in the same session, the page is
  // fetched and the log-in script ("<site> HTTP_LOGIN.scp", with %SITEUSER% and
  // %SITEPASSWORD% of the publisher's account and the page's hidden fields as %FORM:name%)
  // posted to its form's action, the redirect after it followed.
  std::string HTTP_LOGIN_URL;
  // The form page's picture a person must read (its text is %CAPTCHA%): the src of the <img>
  // whose id, name or class holds this text. Needs HTTP_FORM_URL.
  std::string HTTP_CAPTCHA_IMAGE;
  std::string HTTP_OK_TEXT;
  std::string HTTP_FAIL_TEXT;
  // Where the program is listed (both scripts, written only once set): the site's page or
  // search that shows the program, and what that page holds when it does (compared ignoring
  // case and markup; empty: %APPNAME%).
  std::string LISTING_URL;
  std::string LISTING_TEXT;
  bool USE_FTP_UPLOAD = false;
  bool USE_ZIP_FILE = false;
  bool USE_8X3_FILENAME = false;
  std::string FTP_SERVER;
  std::string LOGIN_NAME;
  std::string REMOTE_PATH;
  std::string LOGIN_PASSWORD;
  AddedTextChoice addedText = AddedTextChoice::AddToUpload;
  std::string FTP_FILENAME;
  // Uploads over explicit FTP over TLS (AUTH TLS), the server's certificate checked. Off
  // unless the site's file says FTP_TLS=1; the key is written only once set.
  bool FTP_TLS = false;
  // An SFTP server's log-on: the private key file (OpenSSH's format); empty: the password.
  std::string SFTP_KEY_FILE;
  bool USE_EMAIL = false;
  bool EMAIL_SEND_COPY = false;
  bool EMAIL_ATTACH_GIF = false;
  bool EMAIL_ATTACH_ICO = false;
  bool EMAIL_ATTACH_SCREEN = false;
  bool EMAIL_ATTACH_OTHER = false;
  bool EMAIL_ATTACH_SCRIPT = false;
  bool EMAIL_ATTACH_APPLICATION = false;
  std::string EMAIL_TONAME;
  std::string EMAIL_SUBJECT;
  std::string EMAIL_TONAME_UPDATE;
  std::string EMAIL_SUBJECT_UPDATE;

  std::vector<std::string> cat1;       // primary category list, one line an entry
  std::vector<std::string> cat2;       // secondary category list
  std::array<std::string, 6> scripts;  // whole file texts, final line break included

  // Not part of the blank engine: only loading, adding a site and the translations dialog
  // change them.
  FieldTranslations translations = DefaultTranslations();

  [[nodiscard]] std::string& Script(ScriptKind kind) {
    return scripts[static_cast<std::size_t>(kind)];
  }
  [[nodiscard]] const std::string& Script(ScriptKind kind) const {
    return scripts[static_cast<std::size_t>(kind)];
  }

  friend bool operator==(const SiteEngine&, const SiteEngine&) = default;
};

}  // namespace tavrisk
