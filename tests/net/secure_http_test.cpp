// HTTPS posts, allowed by a setting: the same request bytes as over HTTP, the server's
// certificate checked, a failed check reported with the transfer library's text.

#include <gtest/gtest.h>

#include "net/curl_http_client.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "net/test_ca.hpp"
#include "transfer/http_request_text.hpp"

namespace tavrisk {
namespace {

using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using testing::TestCa;
using Lines = std::vector<std::string>;

// Sends requests with CurlHttpClient to a local HttpRecorder holding a TestCa certificate, and
// compares the bytes it received with the exact text expected. A direct request needs both
// allowHttps and caFile set to get through; CountingEvents shows whether it got as far as sending.
// Two tests use HttpRequestPreview alone and need no server. The last three submit a run through
// RunFixture, where the settings HTTPSPosts and CAFile take the place of those two fields.
class CountingEvents final : public HttpEvents {
 public:
  void Sending() override { ++sending; }
  void Progress(std::uint64_t) override {}
  // Stays 0 when the connection fails before the request goes out, as on a rejected certificate.
  int sending = 0;
};

HttpRequest Post(const std::string& url) {
  HttpRequest request;
  request.url = url;
  // 22 bytes, the Content-Length expected below: 11 + 2 for the first line with its CR LF, 7 + 2
  // for the second.
  request.body = "name=My+App\r\nv=1%2F2\r\n";
  request.timeoutSeconds = 10;
  return request;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SecureHttp, AnHttpsPostArrivesAsItsHttpForm) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  // The scheme appears nowhere in this text, so one expected value serves all the URLs below. Host
  // carries the port because the recorder's is not a default one.
  const std::string expected =
      "POST /submit.php?x=1 HTTP/1.1\r\n"
      "Host: 127.0.0.1:" +
      std::to_string(recorder.port()) +
      "\r\n"
      "Connection: close\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 22\r\n"
      "\r\n"
      "name=My+App\r\nv=1%2F2\r\n";
  // The recorder answers plain and TLS connections on the same port. The upper-case form is there
  // because URL schemes are not case-sensitive.
  for (const char* scheme : {"http://", "https://", "HTTPS://"}) {
    SCOPED_TRACE(scheme);
    CurlHttpClient client;
    CountingEvents events;
    NoPump pump;
    HttpRequest request = Post(scheme + recorder.Address() + "/submit.php?x=1");
    request.allowHttps = true;
    request.caFile = ca.CaFile();
    const HttpReply reply = client.Send(request, events, pump);
    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "Thank you");
    EXPECT_EQ(events.sending, 1);
  }
  // Exactly three entries: no post was repeated or lost.
  EXPECT_EQ(recorder.Requests(), (Lines{expected, expected, expected}));
}

TEST(SecureHttp, AnHttpsGetArrivesAsItsHttpForm) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  CurlHttpClient client;
  CountingEvents events;
  NoPump pump;
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = "https://" + recorder.Address() + "/add.asp?name=My+App";
  request.allowHttps = true;
  request.caFile = ca.CaFile();
  ASSERT_TRUE(client.Send(request, events, pump).ok);
  // Unlike a post, a GET carries an Accept line and no content headers, and the form values stay
  // in the request line.
  EXPECT_EQ(recorder.Requests(),
            (Lines{"GET /add.asp?name=My+App HTTP/1.1\r\nHost: " + recorder.Address() +
                   "\r\nAccept: */*\r\nConnection: close\r\n\r\n"}));
}

TEST(SecureHttp, AnUntrustedCertificateFailsWithTheCertificateError) {
  const TestCa ca;
  const TestCa other;  // trusted, but not the server's authority
  const HttpRecorder recorder(ca.PeerArguments());
  // First no CA file at all, then a valid one from the wrong authority; both must end in the same
  // kind of error.
  for (const std::string& caFile : {std::string(), other.CaFile()}) {
    SCOPED_TRACE(caFile);
    CurlHttpClient client;
    CountingEvents events;
    NoPump pump;
    HttpRequest request = Post("https://" + recorder.Address() + "/submit.php");
    request.allowHttps = true;
    request.caFile = caFile;
    const HttpReply reply = client.Send(request, events, pump);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error.rfind("SSL certificate problem: ", 0), 0u) << reply.error;
    EXPECT_EQ(events.sending, 0);
  }
  // A handshake that breaks off may leave an entry without bytes. Such entries, or none, are
  // accepted, but no part of a request may have arrived.
  for (const std::string& request : recorder.Requests()) EXPECT_EQ(request, "");
}

TEST(SecureHttp, AHostNameTheCertificateDoesNotNameFails) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  CurlHttpClient client;
  CountingEvents events;
  NoPump pump;
  // The certificate names 127.0.0.1 and localhost; "[::ffff:127.0.0.1]" is neither.
  HttpRequest request = Post("https://[::ffff:127.0.0.1]:" + std::to_string(recorder.port()) + "/");
  request.allowHttps = true;
  request.caFile = ca.CaFile();
  const HttpReply reply = client.Send(request, events, pump);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(events.sending, 0);
}

TEST(SecureHttp, ThePreviewShowsTheSameRequest) {
  HttpRequest request = Post("https://www.example.com/submit.php");
  request.allowHttps = true;
  const auto text = HttpRequestPreview(request);
  ASSERT_TRUE(text);
  // Host has no port here, as the URL names none, and the body is the same 22 bytes a real post
  // sends.
  EXPECT_EQ(*text,
            "POST /submit.php HTTP/1.1\r\nHost: www.example.com\r\nConnection: close\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 22\r\n\r\n"
            "name=My+App\r\nv=1%2F2\r\n");
  // The same request with only the permission taken away has no preview.
  request.allowHttps = false;
  EXPECT_FALSE(HttpRequestPreview(request));
}

TEST(SecureHttp, ThroughAProxyTheRequestIsThatOfADirectOne) {
  HttpRequest request = Post("https://www.example.com:8443/submit.php");
  request.allowHttps = true;
  request.proxy = HttpProxy{"proxy.example:8080", "ann", "proxy secret"};
  const auto text = HttpRequestPreview(request);
  ASSERT_TRUE(text);
  // The proxy only tunnels: its credentials never go to the site.
  EXPECT_EQ(text->rfind("POST /submit.php HTTP/1.1\r\nHost: www.example.com:8443\r\n", 0), 0u);
  // The prefix covers Proxy-Authorization and Proxy-Connection alike.
  EXPECT_FALSE(Contains(*text, "Proxy-"));
}

// The third field is the site's script; its single line "a=1" with CR LF is the 5-byte body the
// recorder gets.
RunSite HttpSite(const std::string& name, const std::string& url) {
  return {name, "USE_HTTP_POST=1\r\nHTTP_POST_TYPE=1\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n",
          "a=1\r\n"};
}

// Settings passed to RunFixture replace its default ones, so the mail keys are repeated here. The
// text ends in CR LF so that a test can append its own key lines.
const std::string kMailSettings =
    "SMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n";

TEST(SecureHttp, TheStepPostsToAnHttpsUrlWhenAllowed) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  RunFixture f({HttpSite("Alpha", "https://" + recorder.Address() + "/x")},
               kMailSettings + "HTTPSPosts=1\r\nCAFile=" + ca.CaFile() + "\r\n");
  const RunResult result = f.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(f.view.runLog, (Lines{"Completed HTTP Post to: Alpha"}));
  EXPECT_EQ(recorder.Requests(),
            (Lines{"POST /x HTTP/1.1\r\nHost: " + recorder.Address() +
                   "\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Content-Length: 5\r\n\r\na=1\r\n"}));
}

TEST(SecureHttp, TheStepReportsAnUntrustedServerAsAPostingError) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  // HTTPS posts are on but no CAFile is given, so the post gets as far as the certificate check
  // and fails there.
  RunFixture f({HttpSite("Alpha", "https://" + recorder.Address() + "/x")},
               kMailSettings + "HTTPSPosts=1\r\n");
  const RunResult result = f.Submit();
  EXPECT_EQ(result.failures, 1);
  // Asserted, not expected, because the lines are indexed below.
  ASSERT_EQ(f.view.runLog.size(), 2u);
  EXPECT_EQ(f.view.runLog[0].rfind("ERROR:  [SSL certificate problem: ", 0), 0u)
      << f.view.runLog[0];
  // The library's text stands between brackets; its end varies, so only the start and the closing
  // bracket are compared.
  EXPECT_EQ(f.view.runLog[0].back(), ']');
  EXPECT_EQ(f.view.runLog[1], "Posting Error - (Alpha)");
  EXPECT_TRUE(Contains(ReadBytes(result.mainReport.parent_path() / "Alpha _HTTP.htm"),
                       "ERROR:  [SSL certificate problem: "));
}

TEST(SecureHttp, WithTheSettingOffAnHttpsUrlIsStillInvalid) {
  const TestCa ca;
  const HttpRecorder recorder(ca.PeerArguments());
  // The CA file is set, which leaves the absent HTTPSPosts as the reason for the failure.
  RunFixture f({HttpSite("Alpha", "https://" + recorder.Address() + "/x")},
               kMailSettings + "CAFile=" + ca.CaFile() + "\r\n");
  EXPECT_EQ(f.Submit().failures, 1);
  // Beside the failure, where HTTPS posts are turned on.
  EXPECT_EQ(f.view.runLog,
            (Lines{"ERROR:  [Invalid URL]", "Posting Error - (Alpha)",
                   "HTTPS post URLs are off: turn them on in Settings, page Security, \"Allow "
                   "HTTPS post URLs\"."}));
  // Stricter than for a rejected certificate: not even an empty entry, since the URL is refused
  // before anything connects.
  EXPECT_EQ(recorder.Requests(), Lines{});
}

}  // namespace
}  // namespace tavrisk
