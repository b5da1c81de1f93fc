// Mail over STARTTLS with a log-on, when the settings ask for it: the message arrives, the
// password shows in no log, an untrusted server fails the send with the certificate error,
// and without the settings the mail goes as it always did. An smtps server (or port 465)
// gets TLS from the first byte with the same checks, and a server that never answers ends
// the send within the settings' time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "common/password_vault.hpp"
#include "net/curl_smtp_client.hpp"
#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "net/smtp_sink.hpp"
#include "net/test_ca.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunFixture;
using testing::SmtpSink;
using testing::TempDir;
using testing::TestCa;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Drives the curl mail client against a local sink server, first by calling it directly and then
// through a whole submission run, and compares what the client reports with what the sink received
// and what the logs hold. The sink has to start first, because its address goes into the envelope
// or the settings text. After that a test sends, then reads the sink's messages and the protocol
// log. The fixture holds the certificate authority, the sink and the log path these steps share.
// The time-out tests use a listener that stays silent in place of the sink.
constexpr const char* kPassword = "Pa55-secret";
// What a log-on would carry: the password itself, and "\0ann\0Pa55-secret" in base64.
constexpr const char* kPlainBase64 = "AGFubgBQYTU1LXNlY3JldA==";

// Keeps the two outcomes the tests assert on: that the mail was sent, and the error texts in the
// order they were told. The other callbacks stay empty because no test here looks at them.
class NotingEvents final : public MailEvents {
 public:
  void Opening() override {}
  void Preparing() override {}
  void Sending() override {}
  void Progress(int, std::uint64_t) override {}
  void MailSent() override { sent = true; }
  void Closing() override {}
  void Closed() override {}
  void Cancelled() override {}
  void Error(const std::string& message) override { errors.push_back(message); }
  void AddressRejected(const std::string&) override {}
  bool sent = false;
  Lines errors;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// GoogleTest builds a new fixture for each test, so no sink, log or certificate authority carries
// over. Members are destroyed in reverse order, which ends the sink before the temporary folder it
// was started in.
class SecureMail : public ::testing::Test {
 protected:
  TestCa ca;
  TempDir temp;
  std::unique_ptr<SmtpSink> sink;
  // Built from temp, so it must stay declared after it.
  fs::path log = temp.path() / "smtp.log";

  // Call this before Send or any look at the sink; until then the pointer is null.
  void StartSink(const Lines& options) {
    sink = std::make_unique<SmtpSink>(temp.path() / "sink", options);
  }
  // Options for a sink that speaks TLS and knows one account. The account is a single argument,
  // the user name and the password joined by a colon. The list is returned by value, so a test can
  // append to it, as the smtps tests do.
  Lines TlsAndAuth() const {
    Lines options = ca.PeerArguments();
    options.insert(options.end(), {"--auth", std::string("ann:") + kPassword});
    return options;
  }
  MailResult Send(const MailSecurity& security, NotingEvents& events) {
    return SendTo(sink->Address(), security, events);
  }
  MailResult SendTo(const std::string& server, const MailSecurity& security, NotingEvents& events,
                    int replyTimeoutSeconds = 0) {
    // A new client for each call, so tests that send twice in a loop don't continue with the
    // client of the send before.
    CurlSmtpClient client;
    NoPump pump;
    // Filled by position, so the order here must follow the fields of MailEnvelope. Only the reply
    // time-out varies between tests; the transfer deadline is the default one.
    const MailEnvelope envelope{server,
                                "ann@example.com",
                                "submit@site.example",
                                log,
                                security,
                                kDefaultTransferDeadlineSeconds,
                                replyTimeoutSeconds};
    return client.Send(envelope, "Subject: Hello\r\n\r\nBody\r\n", events, pump);
  }
  // Whether the message arrived over TLS, and logged on as ann.
  void ExpectArrivedOverTls(bool loggedOn) const {
    const auto messages = sink->Messages();
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void. It guards the messages[0] reads below.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].data, "Subject: Hello\r\n\r\nBody\r\n");
    const Lines& envelope = messages[0].envelope;
    EXPECT_NE(std::find(envelope.begin(), envelope.end(), "TLS"), envelope.end());
    // Compares the result of the search with loggedOn, so false demands that no log-on reached the
    // sink rather than leaving the question open.
    EXPECT_EQ(std::find(envelope.begin(), envelope.end(), "USER ann") != envelope.end(), loggedOn);
  }
};

// A loopback port that takes connections and never says a word, TLS or not.
class SilentListener {
 public:
  // Nothing ever calls accept. The kernel completes the TCP connection from the listen backlog, so
  // the client connects and then waits for bytes that don't come.
  SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = testing::Loopback(0);
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port, and getsockname then reads back which one. The
    // order matters, and || stops at the first call that fails.
    if (::bind(socket_.fd(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(socket_.fd(), 8) != 0 ||
        ::getsockname(socket_.fd(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("no silent listener");
    }
    // The port comes back in network byte order. Without ntohs, 465 (0x01D1) would read as 53505
    // (0xD101) on a little-endian machine.
    port_ = ntohs(address.sin_port);
  }
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  testing::Socket socket_;
  int port_ = 0;
};

TEST_F(SecureMail, AnAuthenticatedStartTlsMailArrives) {
  StartSink(TlsAndAuth());
  NotingEvents events;
  // The fields go by position: whether to use STARTTLS, the user name, the password, and the file
  // of the CA to trust.
  const MailResult result = Send(MailSecurity{true, "ann", kPassword, ca.CaFile()}, events);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(events.sent);
  const auto messages = sink->Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].data, "Subject: Hello\r\n\r\nBody\r\n");
  EXPECT_NE(std::find(messages[0].envelope.begin(), messages[0].envelope.end(), "TLS"),
            messages[0].envelope.end());
  EXPECT_NE(std::find(messages[0].envelope.begin(), messages[0].envelope.end(), "USER ann"),
            messages[0].envelope.end());
  // The protocol log shows the log-on, never what it carried.
  const std::string trail = ReadBytes(log);
  EXPECT_TRUE(Contains(trail, "C: STARTTLS\r\n")) << trail;
  // The line end right after the asterisk is part of the match, so nothing of the log-on can
  // follow the mask on that line.
  EXPECT_TRUE(Contains(trail, "C: AUTH PLAIN *\r\n")) << trail;
  EXPECT_FALSE(Contains(trail, kPassword));
  EXPECT_FALSE(Contains(trail, kPlainBase64));
}

TEST_F(SecureMail, AWrongPasswordIsTheServersRefusal) {
  StartSink(TlsAndAuth());
  NotingEvents events;
  const MailResult result = Send(MailSecurity{true, "ann", "wrong", ca.CaFile()}, events);
  EXPECT_FALSE(result.ok);
  // The text must begin with the server's own reply. The space after 535 marks the last line of an
  // SMTP reply, where a continued one has a hyphen.
  EXPECT_EQ(result.message.substr(0, 4), "535 ") << result.message;
  EXPECT_TRUE(sink->Messages().empty());
  EXPECT_FALSE(Contains(ReadBytes(log), "wrong"));
}

TEST_F(SecureMail, AnUntrustedServerFailsWithTheCertificateError) {
  StartSink(TlsAndAuth());
  const TestCa other;
  // Untrusted in two ways: no CA file given, and the file of a CA that has nothing to do with the
  // sink's certificate.
  for (const std::string& caFile : {std::string(), other.CaFile()}) {
    SCOPED_TRACE(caFile);
    NotingEvents events;
    const MailResult result = Send(MailSecurity{true, "ann", kPassword, caFile}, events);
    EXPECT_FALSE(result.ok);
    // rfind with position 0 can match only at the start, so it returns 0 for a message with this
    // prefix and npos for any other.
    EXPECT_EQ(result.message.rfind("SSL certificate problem: ", 0), 0u) << result.message;
    // Comparing the whole list checks two things: the error is told exactly once, and with the
    // same text the result carries.
    EXPECT_EQ(events.errors, Lines{result.message});
  }
  EXPECT_TRUE(sink->Messages().empty());
  // Covers both sends, since the log is read after the loop: the client stopped before it came to
  // the log-on.
  EXPECT_FALSE(Contains(ReadBytes(log), "AUTH"));
}

TEST_F(SecureMail, StartTlsIsRequiredOnceAskedFor) {
  StartSink({});  // offers no STARTTLS
  NotingEvents events;
  // No user name or password is given, so a log-on can't be the cause of the failure.
  const MailResult result = Send(MailSecurity{true, "", "", ca.CaFile()}, events);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(sink->Messages().empty());
}

TEST_F(SecureMail, ALogOnWithoutStartTlsIsRefusedBeforeAnyTraffic) {
  StartSink({});
  NotingEvents events;
  const MailResult result = Send(MailSecurity{false, "ann", kPassword, ""}, events);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "A log-on at the mail server needs STARTTLS");
  // Counting connections is stricter than counting messages: the client must refuse before it even
  // connects.
  EXPECT_EQ(sink->Connections(), 0);
}

TEST_F(SecureMail, WithoutSecurityTheMailGoesInTheClearAsBefore) {
  StartSink({});
  NotingEvents events;
  ASSERT_TRUE(Send(MailSecurity{}, events).ok);
  const auto messages = sink->Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].data, "Subject: Hello\r\n\r\nBody\r\n");
  EXPECT_FALSE(Contains(ReadBytes(log), "STARTTLS"));
  EXPECT_FALSE(Contains(ReadBytes(log), "AUTH"));
}

// Marks what it protects, so a clear password in settings.dat would show.
class MarkingVault final : public PasswordVault {
 public:
  std::string Protect(const std::string& password) override { return "sealed:" + password; }
  // Undoes Protect by cutting the seven characters of "sealed:". Text without the mark gives an
  // empty string, so a password stored in the clear would not log on.
  std::string Reveal(const std::string& stored) override {
    return stored.rfind("sealed:", 0) == 0 ? stored.substr(7) : "";
  }
};

TEST_F(SecureMail, TheEmailStepSendsOverStartTlsWithTheSettingsLogOn) {
  StartSink(TlsAndAuth());
  MarkingVault vault;
  // The password stands in the settings in its sealed form, so the run has to pass it through the
  // vault to get the one the sink accepts.
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=" + sink->Address() +
                     "\r\nEMAIL=me@test\r\nNAME=Me\r\nSMTPStartTLS=1\r\nSMTPUserName=ann\r\n"
                     "SMTPPassword=sealed:" +
                     kPassword + "\r\nCAFile=" + ca.CaFile() + "\r\n");
  // Set before Submit. The run keeps only a pointer, and the vault is declared first so that it
  // outlives the run.
  run.vault = &vault;
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello %APPNAME%\r\n");
  // Points the run's protocol log at the fixture's path, so the test can read it back below.
  WriteBytes(run.home / "tavrisk.ini", "[Setup]\r\nLog File=" + log.string() + "\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(sink->Messages().size(), 1u);
  // Gathers the protocol log, both logs of the view and every file in the report folder into one
  // text, so a single search covers each place a password could show.
  std::string all = ReadBytes(log);
  for (const auto& line : run.view.runLog) all += line + "\n";
  for (const auto& line : run.view.transferLog) all += line + "\n";
  for (const auto& page : fs::directory_iterator(result.mainReport.parent_path()))
    all += ReadBytes(page.path());
  // Shows that the log-on really is in the gathered text, which gives the two absence checks after
  // it their meaning.
  EXPECT_TRUE(Contains(all, "C: AUTH PLAIN *"));
  EXPECT_FALSE(Contains(all, kPassword));
  EXPECT_FALSE(Contains(all, kPlainBase64));
}

TEST_F(SecureMail, TheEmailStepReportsAnUntrustedServer) {
  StartSink(TlsAndAuth());
  // The settings name no CAFile and no user, so the sink's certificate is what the send fails on.
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=" + sink->Address() + "\r\nEMAIL=me@test\r\nNAME=Me\r\nSMTPStartTLS=1\r\n");
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.failures, 1);
  EXPECT_TRUE(sink->Messages().empty());
  const std::string page = ReadBytes(result.mainReport.parent_path() / "Mailer _EMAIL.htm");
  EXPECT_TRUE(Contains(page, "SSL certificate problem: ")) << page;
  // The run log gets just this short line; the certificate error itself is looked for in the
  // site's page above.
  EXPECT_EQ(run.view.runLog, (Lines{"SMTP Error"}));
}

TEST_F(SecureMail, AnSmtpsServerGetsTlsFromTheFirstByteAndALogOn) {
  Lines options = TlsAndAuth();
  options.push_back("--implicit-tls");
  StartSink(options);
  NotingEvents events;
  // No STARTTLS asked for: the connection is TLS already, so the log-on may go.
  const MailResult result = SendTo("smtps://" + sink->Address(),
                                   MailSecurity{false, "ann", kPassword, ca.CaFile()}, events);
  ASSERT_TRUE(result.ok) << result.message;
  ExpectArrivedOverTls(true);
  const std::string trail = ReadBytes(log);
  // The log must open with the greeting. Together with the check for STARTTLS below, this shows
  // that no upgrade came before it.
  EXPECT_EQ(trail.rfind("S: 220 sink.test", 0), 0u) << trail;
  EXPECT_FALSE(Contains(trail, "STARTTLS"));
  EXPECT_TRUE(Contains(trail, "C: AUTH PLAIN *\r\n")) << trail;
  EXPECT_FALSE(Contains(trail, kPassword));
}

TEST_F(SecureMail, AnUntrustedSmtpsServerFailsWithTheCertificateError) {
  Lines options = ca.PeerArguments();
  options.push_back("--implicit-tls");
  StartSink(options);
  const TestCa other;
  NotingEvents events;
  const MailResult result =
      SendTo("smtps://" + sink->Address(), MailSecurity{false, "", "", other.CaFile()}, events);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.rfind("SSL certificate problem: ", 0), 0u) << result.message;
  EXPECT_TRUE(sink->Messages().empty());
}

// Port 465 is TLS from the first byte without a scheme; a privileged port, so the test needs
// the rights to listen on it (CI runs as root).
TEST_F(SecureMail, Port465GetsTlsFromTheFirstByte) {
  {
    // Tries the port before the sink does, to tell a missing right from a port in use. The inner
    // block destroys the probe before the sink needs the port.
    const testing::Socket probe(::socket(AF_INET, SOCK_STREAM, 0));
    // Lets the bind succeed while old connections of the port are still in TIME_WAIT, which would
    // otherwise look like a port in use.
    const int on = 1;
    ::setsockopt(probe.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = testing::Loopback(465);
    if (::bind(probe.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // errno is read straight after bind, before another call can change it. Missing rights skip
      // the test; any other error fails it.
      if (errno == EACCES) GTEST_SKIP() << "listening on port 465 needs root";
      FAIL() << "port 465 of 127.0.0.1 is taken";
    }
  }
  Lines options = ca.PeerArguments();
  options.insert(options.end(), {"--implicit-tls", "--port", "465"});
  StartSink(options);
  // The send below spells out port 465, so the sink must really be there and not on a port of its
  // own choice.
  ASSERT_EQ(sink->port(), 465);
  NotingEvents events;
  const MailResult result =
      SendTo("127.0.0.1:465", MailSecurity{false, "", "", ca.CaFile()}, events);
  ASSERT_TRUE(result.ok) << result.message;
  ExpectArrivedOverTls(false);
}

// A server that takes the connection and never answers (the TLS handshake or the greeting)
// ends the send timed out within the envelope's reply time-out, not the client's minute.
TEST_F(SecureMail, ASilentServerEndsTheSendWithinTheReplyTimeOut) {
  const SilentListener silent;
  for (const std::string& server : {"smtps://" + silent.Address(), silent.Address()}) {
    SCOPED_TRACE(server);
    NotingEvents events;
    // steady_clock doesn't jump when the system time is set, so the measured wait holds.
    const auto started = std::chrono::steady_clock::now();
    const MailResult result = SendTo(server, MailSecurity{false, "", "", ca.CaFile()}, events, 2);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Operation timed out");
    EXPECT_EQ(events.errors, Lines{"Operation timed out"});
    // The envelope allows 2 seconds; the 4 on top are slack for a slow machine, still far below a
    // minute.
    EXPECT_LT(waited, std::chrono::seconds(6));
  }
}

// Through the run: the settings' server as "smtps://", their log-on without STARTTLS, and
// their HTTPTimeOut as the bound of every wait.
TEST_F(SecureMail, TheEmailStepSendsToAnSmtpsServer) {
  Lines options = TlsAndAuth();
  options.push_back("--implicit-tls");
  StartSink(options);
  MarkingVault vault;
  // There is no SMTPStartTLS line, so the scheme in the SMTP line is what brings TLS and lets the
  // log-on go.
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=smtps://" + sink->Address() +
                     "\r\nEMAIL=me@test\r\nNAME=Me\r\nSMTPUserName=ann\r\nSMTPPassword=sealed:" +
                     kPassword + "\r\nCAFile=" + ca.CaFile() + "\r\n");
  run.vault = &vault;
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 1);
  const auto messages = sink->Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(std::find(messages[0].envelope.begin(), messages[0].envelope.end(), "USER ann"),
            messages[0].envelope.end());
}

TEST_F(SecureMail, TheEmailStepEndsAtTheSettingsTimeOutWhenTheServerIsSilent) {
  const SilentListener silent;
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=smtps://" + silent.Address() +
                     "\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\nCAFile=" + ca.CaFile() +
                     "\r\n");
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello\r\n");
  const auto started = std::chrono::steady_clock::now();
  const RunResult result = run.Submit();
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(result.failures, 1);
  // The settings allow 10 seconds of silence. The bound of 30 leaves room for the rest of the run
  // and would still catch a wait of a minute.
  EXPECT_LT(waited, std::chrono::seconds(30));
  const std::string page = ReadBytes(result.mainReport.parent_path() / "Mailer _EMAIL.htm");
  EXPECT_TRUE(Contains(page, "Operation timed out")) << page;
}

}  // namespace
}  // namespace tavrisk
