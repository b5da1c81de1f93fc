// Mail over STARTTLS with a log-on, when the settings ask for it: the message arrives, the
// password shows in no log, an untrusted server fails the send with the certificate error,
// and without the settings the mail goes as it always did.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/password_vault.hpp"
#include "net/curl_smtp_client.hpp"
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

constexpr const char* kPassword = "Pa55-secret";
// What a log-on would carry: the password itself, and "\0ann\0Pa55-secret" in base64.
constexpr const char* kPlainBase64 = "AGFubgBQYTU1LXNlY3JldA==";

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

class SecureMail : public ::testing::Test {
 protected:
  TestCa ca;
  TempDir temp;
  std::unique_ptr<SmtpSink> sink;
  fs::path log = temp.path() / "smtp.log";

  void StartSink(const Lines& options) {
    sink = std::make_unique<SmtpSink>(temp.path() / "sink", options);
  }
  Lines TlsAndAuth() const {
    Lines options = ca.PeerArguments();
    options.insert(options.end(), {"--auth", std::string("ann:") + kPassword});
    return options;
  }
  MailResult Send(const MailSecurity& security, NotingEvents& events) {
    CurlSmtpClient client;
    NoPump pump;
    const MailEnvelope envelope{sink->Address(), "ann@example.com", "submit@site.example", log,
                                security};
    return client.Send(envelope, "Subject: Hello\r\n\r\nBody\r\n", events, pump);
  }
};

TEST_F(SecureMail, AnAuthenticatedStartTlsMailArrives) {
  StartSink(TlsAndAuth());
  NotingEvents events;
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
  EXPECT_TRUE(Contains(trail, "C: AUTH PLAIN *\r\n")) << trail;
  EXPECT_FALSE(Contains(trail, kPassword));
  EXPECT_FALSE(Contains(trail, kPlainBase64));
}

TEST_F(SecureMail, AWrongPasswordIsTheServersRefusal) {
  StartSink(TlsAndAuth());
  NotingEvents events;
  const MailResult result = Send(MailSecurity{true, "ann", "wrong", ca.CaFile()}, events);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message.substr(0, 4), "535 ") << result.message;
  EXPECT_TRUE(sink->Messages().empty());
  EXPECT_FALSE(Contains(ReadBytes(log), "wrong"));
}

TEST_F(SecureMail, AnUntrustedServerFailsWithTheCertificateError) {
  StartSink(TlsAndAuth());
  const TestCa other;
  for (const std::string& caFile : {std::string(), other.CaFile()}) {
    SCOPED_TRACE(caFile);
    NotingEvents events;
    const MailResult result = Send(MailSecurity{true, "ann", kPassword, caFile}, events);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.rfind("SSL certificate problem: ", 0), 0u) << result.message;
    EXPECT_EQ(events.errors, Lines{result.message});
  }
  EXPECT_TRUE(sink->Messages().empty());
  EXPECT_FALSE(Contains(ReadBytes(log), "AUTH"));
}

TEST_F(SecureMail, StartTlsIsRequiredOnceAskedFor) {
  StartSink({});  // offers no STARTTLS
  NotingEvents events;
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
  std::string Reveal(const std::string& stored) override {
    return stored.rfind("sealed:", 0) == 0 ? stored.substr(7) : "";
  }
};

TEST_F(SecureMail, TheEmailStepSendsOverStartTlsWithTheSettingsLogOn) {
  StartSink(TlsAndAuth());
  MarkingVault vault;
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=" + sink->Address() +
                     "\r\nEMAIL=me@test\r\nNAME=Me\r\nSMTPStartTLS=1\r\nSMTPUserName=ann\r\n"
                     "SMTPPassword=sealed:" +
                     kPassword + "\r\nCAFile=" + ca.CaFile() + "\r\n");
  run.vault = &vault;
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello %APPNAME%\r\n");
  WriteBytes(run.home / "tavrisk.ini", "[Setup]\r\nLog File=" + log.string() + "\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.successes, 1);
  EXPECT_EQ(sink->Messages().size(), 1u);
  std::string all = ReadBytes(log);
  for (const auto& line : run.view.runLog) all += line + "\n";
  for (const auto& line : run.view.transferLog) all += line + "\n";
  for (const auto& page : fs::directory_iterator(result.mainReport.parent_path()))
    all += ReadBytes(page.path());
  EXPECT_TRUE(Contains(all, "C: AUTH PLAIN *"));
  EXPECT_FALSE(Contains(all, kPassword));
  EXPECT_FALSE(Contains(all, kPlainBase64));
}

TEST_F(SecureMail, TheEmailStepReportsAnUntrustedServer) {
  StartSink(TlsAndAuth());
  RunFixture run({{"Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=Mailer@site.test\r\n", ""}},
                 "SMTP=" + sink->Address() + "\r\nEMAIL=me@test\r\nNAME=Me\r\nSMTPStartTLS=1\r\n");
  WriteBytes(run.home / "sites" / "Mailer EMAIL_NEW.scp", "Hello\r\n");
  const RunResult result = run.Submit();
  EXPECT_EQ(result.failures, 1);
  EXPECT_TRUE(sink->Messages().empty());
  const std::string page = ReadBytes(result.mainReport.parent_path() / "Mailer _EMAIL.htm");
  EXPECT_TRUE(Contains(page, "SSL certificate problem: ")) << page;
  EXPECT_EQ(run.view.runLog, (Lines{"SMTP Error"}));
}

}  // namespace
}  // namespace tavrisk
