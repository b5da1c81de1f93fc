#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/curl_http_client.hpp"
#include "net/http_recorder.hpp"

namespace tavrisk {
namespace {

using testing::HttpRecorder;

class RecordingEvents final : public HttpEvents {
 public:
  void Sending() override { ++sending; }
  void Progress(std::uint64_t bytes) override { this->bytes = bytes; }

  int sending = 0;
  std::uint64_t bytes = 0;
};

// Replaces each "%PORT%" with the recorder's port.
std::string WithPort(std::string text, int port) {
  const std::string mark = "%PORT%";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), std::to_string(port));
  }
  return text;
}

HttpRequest Get(std::string url, int timeoutSeconds = 10) {
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return request;
}

TEST(CurlHttpClient, SendsExactlyTheRequestLines) {
  const struct {
    const char* name;
    HttpMethod method;
    const char* url;  // "%PORT%": the recorder's port
    const char* body;
    std::optional<HttpProxy> proxy;  // address "%PORT%": the recorder as the proxy
    const char* expected;
  } cases[] = {
      {"GET with a query", HttpMethod::Get, "http://127.0.0.1:%PORT%/add.asp?name=My+App", "",
       std::nullopt,
       "GET /add.asp?name=My+App HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Accept: */*\r\n"
       "Connection: close\r\n"
       "\r\n"},
      {"GET whose path is sent untouched", HttpMethod::Get,
       "HTTP://127.0.0.1:%PORT%/a/../cgi%2Fbin/x.php?q=%3A%2F+%5C&r=?&s=%41#top", "", std::nullopt,
       "GET /a/../cgi%2Fbin/x.php?q=%3A%2F+%5C&r=?&s=%41#top HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Accept: */*\r\n"
       "Connection: close\r\n"
       "\r\n"},
      {"POST of two lines", HttpMethod::Post, "http://127.0.0.1:%PORT%/submit.php",
       "a=1\r\nb=2\r\n", std::nullopt,
       "POST /submit.php HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Connection: close\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 10\r\n"
       "\r\n"
       "a=1\r\nb=2\r\n"},
      {"POST to a URL without a path", HttpMethod::Post, "http://127.0.0.1:%PORT%",
       "name=My+App&x=%2F\r\n", std::nullopt,
       "POST / HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Connection: close\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 19\r\n"
       "\r\n"
       "name=My+App&x=%2F\r\n"},
      {"GET through a proxy", HttpMethod::Get, "http://www.example.invalid/add.asp?name=My+App", "",
       HttpProxy{"127.0.0.1:%PORT%", "", "ignored without a user"},
       "GET http://www.example.invalid/add.asp?name=My+App HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Accept: */*\r\n"
       "Connection: close\r\n"
       "\r\n"},
      // The credentials of RFC 7617's example.
      {"GET through a proxy with a user", HttpMethod::Get, "Http://www.example.invalid:8080", "",
       HttpProxy{"127.0.0.1:%PORT%", "Aladdin", "open sesame"},
       "GET Http://www.example.invalid:8080 HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
       "Accept: */*\r\n"
       "Connection: close\r\n"
       "\r\n"},
      {"POST through a proxy with a user", HttpMethod::Post,
       "http://www.example.invalid/cgi%2Fbin/s.cgi?x", "a=1\r\nb=2\r\n",
       HttpProxy{"127.0.0.1:%PORT%", "Aladdin", "open sesame"},
       "POST http://www.example.invalid/cgi%2Fbin/s.cgi?x HTTP/1.1\r\n"
       "Host: 127.0.0.1:%PORT%\r\n"
       "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
       "Connection: close\r\n"
       "Content-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 10\r\n"
       "\r\n"
       "a=1\r\nb=2\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpRecorder recorder;
    HttpRequest request;
    request.method = c.method;
    request.url = WithPort(c.url, recorder.port());
    request.body = c.body;
    request.proxy = c.proxy;
    if (request.proxy) request.proxy->address = WithPort(request.proxy->address, recorder.port());
    request.timeoutSeconds = 10;
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;

    const HttpReply reply = client.Send(request, events, pump);

    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "Thank you");
    const std::string expected = WithPort(c.expected, recorder.port());
    EXPECT_EQ(recorder.Requests(), std::vector<std::string>{expected});
    EXPECT_EQ(events.sending, 1);
    // Both ways: the request, and the reply's status line, header and body.
    EXPECT_GT(events.bytes, expected.size() + reply.body.size());
  }
}

TEST(CurlHttpClient, RefusesOtherSchemesWithoutConnecting) {
  const HttpRecorder recorder;
  for (const char* url :
       {"https://127.0.0.1:%PORT%/submit", "HTTPS://127.0.0.1:%PORT%/", "ftp://127.0.0.1:%PORT%/",
        "http:/127.0.0.1:%PORT%/", "127.0.0.1:%PORT%/"}) {
    SCOPED_TRACE(url);
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = WithPort(url, recorder.port());
    request.body = "a=1\r\n";

    const HttpReply reply = client.Send(request, events, pump);

    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, "Invalid URL");
    EXPECT_EQ(events.sending, 0);
  }
  EXPECT_EQ(recorder.Requests(), std::vector<std::string>{});
}

TEST(CurlHttpClient, KeepsWhateverTheServerAnswers) {
  const std::string huge(kMaxHttpReplyBytes + 1000, 'x');
  const struct {
    const char* name;
    std::vector<std::string> recorder;
    int timeoutSeconds;
    int status;
    std::string body;
    bool truncated;
  } cases[] = {
      {"a server error is still an answer",
       {"--status", "500 Server Error", "--body", "Try again later"},
       10,
       500,
       "Try again later",
       false},
      {"a chunked body",
       {"--reply", "chunked", "--body", "Thank you for your submission.\r\nID=42\r\n"},
       10,
       200,
       "Thank you for your submission.\r\nID=42\r\n",
       false},
      {"a body ended by closing",
       {"--reply", "close", "--body", "Listed."},
       10,
       200,
       "Listed.",
       false},
      {"a 100 Continue before the answer",
       {"--reply", "continue", "--status", "404 Not Found", "--body", "gone"},
       10,
       404,
       "gone",
       false},
      // Each byte comes before the time-out, the whole body well after it.
      {"a slow answer that keeps moving",
       {"--reply", "trickle", "--body", "Slow!!", "--interval", "0.5"},
       2,
       200,
       "Slow!!",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpRecorder recorder(c.recorder);
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;

    const HttpReply reply = client.Send(Get(recorder.Url("/"), c.timeoutSeconds), events, pump);

    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    EXPECT_EQ(reply.truncated, c.truncated);
  }
}

TEST(CurlHttpClient, KeepsALongBodyUpToTheBound) {
  const std::size_t size = kMaxHttpReplyBytes + 100000;
  const HttpRecorder recorder({"--reply", "huge", "--size", std::to_string(size)});
  CurlHttpClient client;
  RecordingEvents events;
  NoPump pump;

  const HttpReply reply = client.Send(Get(recorder.Url("/big")), events, pump);

  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(reply.truncated);
  ASSERT_EQ(reply.body.size(), kMaxHttpReplyBytes);
  EXPECT_EQ(reply.body.substr(0, 12), "012345678901");
  // The pattern "0123456789" runs on unbroken to the bound.
  EXPECT_EQ(reply.body.back(), static_cast<char>('0' + (kMaxHttpReplyBytes - 1) % 10));
  // Reading stopped at the bound: a reply without end cannot hold the run.
  EXPECT_LT(events.bytes, size);
}

// Peers that drip, or never stop: each request ends by its bounds, with what the bound says.
TEST(CurlHttpClient, HostileRepliesEndByTheirBounds) {
  const struct {
    std::vector<std::string> peer;
    int timeoutSeconds;
    int deadlineSeconds;
    std::string error;  // empty: a reply cut at the body's bound
  } cases[] = {
      // A byte every 0.2 s for 40 s: each wait is short, the whole is past the deadline.
      {{"--reply", "trickle", "--interval", "0.2", "--body", std::string(200, 'd')},
       10,
       2,
       "Operation timed out"},
      {{"--reply", "endless"}, 10, 60, ""},
      {{"--reply", "endless-chunks"}, 10, 60, ""},
      {{"--reply", "endless-headers"},
       10,
       60,
       "The server's reply headers are longer than 256 KiB"},
      {{"--reply", "endless-trailers"},
       10,
       60,
       "The server's reply headers are longer than 256 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.peer[1]);
    const HttpRecorder recorder(c.peer);
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;
    HttpRequest request = Get(recorder.Url("/hostile"), c.timeoutSeconds);
    request.deadlineSeconds = c.deadlineSeconds;
    const HttpReply reply = client.Send(request, events, pump);
    if (c.error.empty()) {
      ASSERT_TRUE(reply.ok) << reply.error;
      EXPECT_TRUE(reply.truncated);
      EXPECT_EQ(reply.body.size(), kMaxHttpReplyBytes);
    } else {
      EXPECT_FALSE(reply.ok);
      EXPECT_EQ(reply.error, c.error);
      EXPECT_LE(reply.body.size(), kMaxHttpReplyBytes);
    }
  }
}

// Records the reply's header lines and the body's progress.
class HeaderEvents final : public HttpEvents {
 public:
  void Sending() override {}
  void Progress(std::uint64_t) override {}
  void HeaderReceived(std::string_view name, std::string_view value) override {
    headers.push_back(std::string(name) + "=" + std::string(value));
  }
  void BodyReceived(std::uint64_t bytes) override {
    EXPECT_GE(bytes, body);  // only ever grows
    body = bytes;
  }

  std::vector<std::string> headers;
  std::uint64_t body = 0;
};

TEST(CurlHttpClient, ReportsHeadersAndBodyBytes) {
  const struct {
    const char* name;
    std::vector<std::string> recorder;
    std::vector<std::string> headers;
  } cases[] = {
      {"with a length", {"--body", "0123456789"}, {"Content-Length=10"}},
      {"chunked: the bytes after decoding",
       {"--reply", "chunked", "--body", "0123456789"},
       {"Transfer-Encoding=Chunked"}},
      {"without a length", {"--reply", "close", "--body", "0123456789"}, {}},
      {"an interim reply's lines are no fields",
       {"--reply", "continue", "--body", "0123456789"},
       {"Content-Length=10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpRecorder recorder(c.recorder);
    CurlHttpClient client;
    HeaderEvents events;
    NoPump pump;
    const HttpReply reply = client.Send(Get(recorder.Url("/")), events, pump);
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(events.headers, c.headers);
    EXPECT_EQ(events.body, 10u);
  }
}

TEST(CurlHttpClient, SendsTheUserAgentAndKeepsTheRequestsBound) {
  const HttpRecorder recorder({"--reply", "huge", "--size", "5000"});
  CurlHttpClient client;
  HeaderEvents events;
  NoPump pump;
  HttpRequest request = Get(recorder.Url("/a"));
  request.userAgent = "Tavrisk";
  request.maxReplyBytes = 1000;

  const HttpReply reply = client.Send(request, events, pump);

  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(reply.truncated);
  EXPECT_EQ(reply.body.size(), 1000u);
  EXPECT_EQ(events.body, 5000u);
  EXPECT_EQ(recorder.Requests(), std::vector<std::string>{"GET /a HTTP/1.1\r\n"
                                                          "Host: " +
                                                          recorder.Address() +
                                                          "\r\n"
                                                          "User-Agent: Tavrisk\r\n"
                                                          "Accept: */*\r\n"
                                                          "Connection: close\r\n"
                                                          "\r\n"});
}

TEST(CurlHttpClient, ReportsFailuresWithTheirTexts) {
  const HttpRecorder silent({"--reply", "silent"});
  const struct {
    const char* name;
    HttpRequest request;
    const char* error;
  } cases[] = {
      {"a server that says nothing", Get(silent.Url("/"), 2), "Operation timed out"},
      {"nobody listening", Get("http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/"),
       "Connection refused"},
      // The reserved top-level name is never resolved (RFC 2606).
      {"an unknown host", Get("http://no-such-host.invalid/add.asp"),
       "Error resolving remote host"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;
    const auto start = std::chrono::steady_clock::now();

    const HttpReply reply = client.Send(c.request, events, pump);

    std::cout << c.name << ": " << reply.error << " after "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
              << " s\n";
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, c.error);
  }
}

// A server closing without an answer, and one whose reply has no status line (told as the
// server's fault, not the URL's).
TEST(CurlHttpClient, AServerWithoutAnHttpAnswerIsAFailure) {
  const struct {
    const char* reply;
    const char* error;  // nullptr: any text
  } cases[] = {
      {"hangup", nullptr},
      {"garbage", "The server's reply is no HTTP reply (Received HTTP/0.9 when not allowed)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const HttpRecorder recorder({"--reply", c.reply});
    CurlHttpClient client;
    RecordingEvents events;
    NoPump pump;

    const HttpReply reply = client.Send(Get(recorder.Url("/")), events, pump);

    EXPECT_FALSE(reply.ok);
    if (c.error)
      EXPECT_EQ(reply.error, c.error);
    else
      EXPECT_FALSE(reply.error.empty());
  }
}

// Cancels from the pump, as Skip and Cancel do, once the reply has begun to arrive.
class CancelingPump final : public Pump {
 public:
  CancelingPump(HttpClient& client, const RecordingEvents& events)
      : client_(client), events_(events) {}
  void RunPending() override {
    ++calls;
    if (events_.sending > 0 && ++callsAfterSending_ == 10) client_.Cancel();
  }
  int calls = 0;

 private:
  HttpClient& client_;
  const RecordingEvents& events_;
  int callsAfterSending_ = 0;
};

TEST(CurlHttpClient, CancelFromThePumpEndsASlowReply) {
  const HttpRecorder recorder(
      {"--reply", "trickle", "--body", std::string(600, 'z'), "--interval", "0.1"});
  CurlHttpClient client;
  RecordingEvents events;
  CancelingPump pump(client, events);
  const auto start = std::chrono::steady_clock::now();

  const HttpReply reply = client.Send(Get(recorder.Url("/slow"), 60), events, pump);

  std::cout << "canceled after "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
            << " s\n";
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "Operation has been canceled");
  EXPECT_GE(pump.calls, 10);

  // A Cancel without a running Send changes nothing: the next request goes through.
  client.Cancel();
  const HttpRecorder next;
  NoPump noPump;
  const HttpReply again = client.Send(Get(next.Url("/")), events, noPump);
  EXPECT_TRUE(again.ok) << again.error;
}

// While one request waits, the pump sends another from the same thread (the desktop's own
// requests run in its event loop); then the thread sends on, one request after another.
class NestedSendPump final : public Pump {
 public:
  explicit NestedSendPump(std::string url) : url_(std::move(url)) {}
  void RunPending() override {
    if (inner) return;
    CurlHttpClient client;
    RecordingEvents events;
    NoPump noPump;
    inner = client.Send(Get(url_), events, noPump);
  }
  std::optional<HttpReply> inner;

 private:
  std::string url_;
};

TEST(CurlHttpClient, ARequestSentWhileAnotherWaitsOnTheSameThreadIsItsOwn) {
  const HttpRecorder slow({"--delay", "0.5", "--body", "slow"});
  const HttpRecorder fast({"--body", "fast"});
  CurlHttpClient client;
  RecordingEvents events;
  NestedSendPump pump(fast.Url("/inner"));

  const HttpReply outer = client.Send(Get(slow.Url("/outer")), events, pump);

  ASSERT_TRUE(pump.inner.has_value());
  EXPECT_TRUE(pump.inner->ok) << pump.inner->error;
  EXPECT_EQ(pump.inner->body, "fast");
  EXPECT_TRUE(outer.ok) << outer.error;
  EXPECT_EQ(outer.body, "slow");
  NoPump noPump;
  for (int i = 0; i < 3; ++i) {
    const HttpReply again = client.Send(Get(fast.Url("/again")), events, noPump);
    EXPECT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.body, "fast");
  }
}

}  // namespace
}  // namespace tavrisk
