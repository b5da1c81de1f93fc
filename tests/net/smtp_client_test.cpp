/*
 * Sends mail through CurlSmtpClient to a local SMTP sink and checks both ends: what the sink
 * stored, and what the client returned and reported through its events. A test usually starts a
 * sink with options that make it refuse or delay an answer, builds an envelope from the sink's
 * address, calls Send, then compares the MailResult, the recorded event order and the sink's
 * messages. RecordingEvents and StepPump are also the way in for a test that acts during a send,
 * such as cancelling or throwing. The later tests compose mails with attachments and accents first
 * and compare the sink's decoded reading with what was put in.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/curl_smtp_client.hpp"
#include "net/http_recorder.hpp"
#include "net/mail_reading.hpp"
#include "net/smtp_sink.hpp"
#include "support/temp_dir.hpp"
#include "transfer/mail_message.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::SmtpSink;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kSender = "jane@example.com";
constexpr const char* kRecipient = "submit@site.example";
// The text a cancelled send leaves in MailResult::message; the flag result.cancelled is checked
// next to it.
constexpr const char* kCancelled = "Operation has been canceled";

// The events in order; a run of Progress events shows once.
class RecordingEvents final : public MailEvents {
 public:
  void Opening() override { Note("Opening"); }
  void Preparing() override { Note("Preparing"); }
  void Sending() override { Note("Sending"); }
  // Does not go through Note, because the name is recorded once per run while each percent and
  // byte pair is kept in progress. Progress after another event starts a new entry in order. The
  // handler still runs on every call, not once per run.
  void Progress(int percent, std::uint64_t bytes) override {
    if (order.empty() || order.back() != "Progress") order.push_back("Progress");
    progress.emplace_back(percent, bytes);
    if (onEvent) onEvent("Progress");
  }
  void MailSent() override { Note("MailSent"); }
  void Closing() override { Note("Closing"); }
  void Closed() override { Note("Closed"); }
  void Cancelled() override { Note("Cancelled"); }
  void Error(const std::string& message) override { Note("Error " + message); }
  void AddressRejected(const std::string& address) override { Note("AddressRejected " + address); }

  std::vector<std::string> order;
  std::vector<std::pair<int, std::uint64_t>> progress;
  std::function<void(const std::string&)> onEvent;  // a handler's own action, after noting

 private:
  // Records before calling the handler, so an event whose handler cancels or throws is still found
  // in order.
  void Note(const std::string& event) {
    order.push_back(event);
    if (onEvent) onEvent(event);
  }
};

// Calls a step each time the client waits.
class StepPump final : public Pump {
 public:
  explicit StepPump(std::function<void()> step) : step_(std::move(step)) {}
  void RunPending() override { step_(); }

 private:
  std::function<void()> step_;
};

// Two lower-case digits per byte, so that names and file contents with line ends or non-ASCII
// bytes can be compared within one line of the sink's reading. "A\xE9" gives "41e9".
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // A plain char may be signed: 0xE9 would then be negative and the shift would index before the
    // digit table.
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

// Repeatable binary content that runs through all byte values, including NUL, CR and LF. The i /
// 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256 is (1792 +
// 1) & 0xFF = 1, so a lost or moved block shows.
std::string Bytes(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// Splits at CR LF and leaves the line ends out. Text after the last CR LF is dropped: "a\r\nb"
// gives only "a". An empty line in between is kept as an empty string.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The name the client is expected to give in EHLO: the host name up to its first dot, so
// "box.example.org" gives "box". Without a dot, find returns npos and substr keeps the whole name.
std::string ShortHostName() {
  // Zeroed, and gethostname is told one byte less than the size, so the name is terminated even if
  // it was cut off.
  char name[256] = {};
  ::gethostname(name, sizeof name - 1);
  const std::string host = name;
  return host.substr(0, host.find('.'));
}

// A message as the program makes them: CR LF lines, a line that is only ".", lines that
// start with dots.
std::string PlainMessage(std::size_t fillerLines = 0) {
  // SMTP ends a message at a line holding only a dot, so a sender must double a leading dot and
  // the receiver takes it off again. These lines cover that: "." has to travel as ".." and ".one
  // dot" as "..one dot". If the doubling were left out, the message would end after "Hello,".
  std::string text =
      "From: Jane Doe <jane@example.com>\r\n"
      "To: submit@site.example\r\n"
      "Subject: My App 1.0\r\n"
      "MIME-Version: 1.0\r\n"
      "Content-Type: text/plain; charset=US-ASCII\r\n"
      "Content-Transfer-Encoding: 7bit\r\n"
      "\r\n"
      "Hello,\r\n"
      ".\r\n"
      "..two dots\r\n"
      ".one dot\r\n";
  // The filler makes a message as long as a test needs. Its word "marker" is what the protocol log
  // test searches for to prove that no body text was logged.
  for (std::size_t i = 0; i < fillerLines; ++i) {
    text += "Line " + std::to_string(i) + " of the description, body marker.\r\n";
  }
  return text + "The end.\r\n";
}

// Holds one client, one event recorder and one sink for a test. The sink is declared after the
// temporary folder it works in and is therefore destroyed before it.
class SmtpClientTest : public ::testing::Test {
 protected:
  // Not done in SetUp, because the options differ by test and one test needs no server at all.
  // Must run before Envelope, which reads the sink's address through the pointer.
  void StartSink(const std::vector<std::string>& options = {}) {
    sink_ = std::make_unique<SmtpSink>(temp_.path() / "sink", options);
  }
  // An empty logFile is the default; the tests that read a protocol log pass a path.
  [[nodiscard]] MailEnvelope Envelope(fs::path logFile = {}) const {
    return MailEnvelope{sink_->Address(), kSender, kRecipient, std::move(logFile)};
  }

  TempDir temp_;
  std::unique_ptr<SmtpSink> sink_;
  CurlSmtpClient client_;
  RecordingEvents events_;
  NoPump pump_;
};

TEST_F(SmtpClientTest, SendsTheMessageAsItStandsToTheEnvelopesRecipient) {
  StartSink();
  // 5000 filler lines of 41 to 44 bytes make over 200,000 bytes, so the comparison below covers a
  // long transfer as well as the dotted lines.
  const std::string message = PlainMessage(5000);
  const MailResult result = client_.Send(Envelope(), message, events_, pump_);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.message, "");

  const auto messages = sink_->Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].data, message);
  // No SIZE= on MAIL FROM; EHLO names the local host.
  EXPECT_EQ(messages[0].envelope,
            (std::vector<std::string>{"HELO " + ShortHostName(), "FROM jane@example.com",
                                      "OPTIONS ", "TO submit@site.example"}));
  EXPECT_EQ(events_.order, (std::vector<std::string>{"Opening", "Preparing", "Sending", "Progress",
                                                     "MailSent", "Closing", "Closed"}));
  ASSERT_FALSE(events_.progress.empty());
  // The last report must be complete: 100 percent, and a byte count equal to the message as given,
  // without the dots doubled for the wire.
  EXPECT_EQ(events_.progress.back(), (std::pair<int, std::uint64_t>{100, message.size()}));
  // Pairs compare by percent first and bytes second, so this holds only if the percentage never
  // falls and the bytes never fall within one percentage.
  EXPECT_TRUE(std::is_sorted(events_.progress.begin(), events_.progress.end()));
  EXPECT_EQ(sink_->Connections(), 1);
}

TEST_F(SmtpClientTest, ProtocolLogHoldsCommandsAndRepliesButNotTheMessage) {
  StartSink();
  const fs::path log = temp_.path() / "smtp.log";
  ASSERT_TRUE(client_.Send(Envelope(log), PlainMessage(3), events_, pump_).ok);
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  // The mask drops the file type bits; what is left must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::vector<std::string> lines = LinesOf(ReadBytes(log));
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // greeting is left open.
  EXPECT_EQ(lines.front().rfind("S: 220 sink.test", 0), 0u) << lines.front();
  const std::vector<std::string> expected = {"C: EHLO " + ShortHostName(),
                                             "C: MAIL FROM:<jane@example.com>",
                                             "C: RCPT TO:<submit@site.example>",
                                             "C: DATA",
                                             "S: 354 End data with <CR><LF>.<CR><LF>",
                                             "S: 250 2.0.0 Ok: queued as 1",
                                             "C: QUIT",
                                             "S: 221 Bye"};
  // Each search starts where the last one matched, so the expected lines must come in this order,
  // while other lines may stand between them. Once a line is missing, at stays at the end and the
  // lines after it are reported too.
  auto at = lines.begin();
  for (const std::string& line : expected) {
    at = std::find(at, lines.end(), line);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << line;
  }
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.rfind("C: ", 0) == 0 || line.rfind("S: ", 0) == 0) << line;
    EXPECT_EQ(line.find("marker"), std::string::npos) << line;
    EXPECT_EQ(line.find("Subject"), std::string::npos) << line;
  }

  // The next send appends.
  ASSERT_TRUE(client_.Send(Envelope(log), PlainMessage(), events_, pump_).ok);
  const std::vector<std::string> both = LinesOf(ReadBytes(log));
  // Each send is a session of its own with one QUIT, so two show that the second send kept the
  // first one's lines.
  EXPECT_EQ(std::count(both.begin(), both.end(), "C: QUIT"), 2);

  // A log that cannot be opened does not stop the mail.
  ASSERT_TRUE(
      client_.Send(Envelope(temp_.path() / "no" / "such.log"), PlainMessage(), events_, pump_).ok);
  EXPECT_EQ(sink_->Messages().size(), 3u);
}

// The refusal comes at RCPT TO, before DATA. So AddressRejected is reported ahead of the Error,
// Sending never appears, and the log holds the server's reply but no DATA command.
TEST_F(SmtpClientTest, RefusedRecipientIsNamedThenTheSendFailsWithTheServersReply) {
  StartSink({"--refuse-rcpt", kRecipient});
  const fs::path log = temp_.path() / "smtp.log";
  const MailResult result = client_.Send(Envelope(log), PlainMessage(), events_, pump_);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.cancelled);
  const std::string reply = "550 5.1.1 <submit@site.example>: Recipient address rejected";
  EXPECT_EQ(result.message, reply);
  EXPECT_EQ(events_.order,
            (std::vector<std::string>{"Opening", "Preparing", "AddressRejected submit@site.example",
                                      "Error " + reply, "Closed"}));
  EXPECT_TRUE(sink_->Messages().empty());
  const std::vector<std::string> lines = LinesOf(ReadBytes(log));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "S: " + reply), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "C: DATA"), lines.end());
}

// Here the server refuses only once it has the whole message, so Sending and Progress come before
// the Error. Progress is therefore no sign of success; MailSent is, and it must be absent.
TEST_F(SmtpClientTest, RefusedMessageFailsWithTheServersReply) {
  StartSink({"--refuse-data"});
  const MailResult result = client_.Send(Envelope(), PlainMessage(), events_, pump_);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "554 5.7.1 Rejected");
  EXPECT_EQ(events_.order, (std::vector<std::string>{"Opening", "Preparing", "Sending", "Progress",
                                                     "Error 554 5.7.1 Rejected", "Closed"}));
  EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(SmtpClientTest, ServerDownGivesTheConnectionsText) {
  // Built by hand, since no sink is started and Envelope would have no address to read.
  const MailEnvelope envelope{
      "127.0.0.1:" + std::to_string(testing::UnusedPort()), kSender, kRecipient, {}};
  const MailResult result = client_.Send(envelope, PlainMessage(), events_, pump_);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Connection refused");
  // Opening is reported before the connection is tried and Preparing only after it stands, so
  // Preparing is missing here. Closed still ends the list.
  EXPECT_EQ(events_.order,
            (std::vector<std::string>{"Opening", "Error Connection refused", "Closed"}));
}

// The envelope is checked before a connection is opened. The Error is then the whole event list,
// without Opening or Closed, and the running sink must count no connection.
TEST_F(SmtpClientTest, UnusableServerOrAddressFailsBeforeAnyTraffic) {
  StartSink();
  const std::string server = sink_->Address();
  // The server cases are an empty address, a port above 65535, a space in the host and a path
  // after the port. In the address cases a CR LF or a closing bracket would end the MAIL FROM or
  // RCPT TO command early and let the rest be read as another command, so such characters are
  // refused and not escaped.
  const struct {
    std::string server;
    std::string sender;
    std::string recipient;
    const char* error;
  } cases[] = {
      {"", kSender, kRecipient, "Invalid mail server address"},
      {"127.0.0.1:99999", kSender, kRecipient, "Invalid mail server address"},
      {"mail example.com", kSender, kRecipient, "Invalid mail server address"},
      {"127.0.0.1/x", kSender, kRecipient, "Invalid mail server address"},
      {server, "jane@example.com>\r\nRCPT TO:<x@example.net", kRecipient, "Invalid sender address"},
      {server, "jane@example.com\n", kRecipient, "Invalid sender address"},
      {server, "<jane@example.com>", kRecipient, "Invalid sender address"},
      {server, kSender, "", "Invalid recipient address"},
      {server, kSender, "x@example.net>\r\nDATA", "Invalid recipient address"},
      {server, kSender, "x@example.net\x01", "Invalid recipient address"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.server + " / " + item.sender + " / " + item.recipient);
    // The recorder is shared by the whole test; without this, one case's events would be compared
    // with the next case's.
    events_.order.clear();
    const MailResult result = client_.Send(
        MailEnvelope{item.server, item.sender, item.recipient, {}}, PlainMessage(), events_, pump_);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, item.error);
    EXPECT_EQ(events_.order, std::vector<std::string>{std::string("Error ") + item.error});
  }
  EXPECT_EQ(sink_->Connections(), 0);
}

TEST_F(SmtpClientTest, CancelFromThePumpEndsAWaitingSendAtOnce) {
  using Clock = std::chrono::steady_clock;
  const struct {
    const char* option;
    const char* waitingFor;
  } cases[] = {
      {"--delay-data", "the answer to DATA"},
      // libcurl waits for this answer inside one call; the pump still runs.
      {"--delay-end", "the answer to the message"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.waitingFor);
    // A fresh folder and sink for each case, so that the empty message list below speaks for this
    // case alone.
    TempDir folder;
    const SmtpSink sink(folder.path(), {item.option, "60"});
    RecordingEvents events;
    // Once the send has waited a while past the envelope (and the whole message), Cancel.
    std::optional<Clock::time_point> waitingSince;
    // Runs on the client's own waiting. With --delay-data the send is stuck once Preparing is the
    // last event, as Sending waits for the answer to DATA. With --delay-end it is stuck once
    // progress has reached 100 percent.
    StepPump cancelWhileWaiting([&] {
      const bool waiting = std::string(item.option) == "--delay-data"
                               ? !events.order.empty() && events.order.back() == "Preparing"
                               : !events.progress.empty() && events.progress.back().first == 100;
      if (!waiting) return;
      // The clock starts at the first pass that finds the send waiting, so time spent connecting
      // is not counted in the 1500 milliseconds.
      if (!waitingSince) waitingSince = Clock::now();
      if (Clock::now() - *waitingSince > std::chrono::milliseconds(1500)) client_.Cancel();
    });
    const MailResult result = client_.Send(MailEnvelope{sink.Address(), kSender, kRecipient, {}},
                                           PlainMessage(), events, cancelWhileWaiting);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.message, kCancelled);
    // Guards the next line: with fewer than two events, size() - 2 would wrap round to a huge
    // index.
    ASSERT_GE(events.order.size(), 2u);
    EXPECT_EQ(events.order[events.order.size() - 2], "Cancelled");
    EXPECT_EQ(events.order.back(), "Closed");
    // A cancel is neither a failure nor a success to the listener, so no Error and no MailSent may
    // stand anywhere in the list.
    for (const std::string& event : events.order) {
      EXPECT_NE(event.rfind("Error", 0), 0u) << event;
      EXPECT_NE(event, "MailSent");
    }
    EXPECT_TRUE(sink.Messages().empty());
  }
}

TEST_F(SmtpClientTest, ServerThatStopsAnsweringTimesOut) {
  // A client of its own with a one-second reply time-out; the sink holds its answer back for
  // longer, so the time-out comes first at each of the three stages.
  CurlSmtpClient client(std::chrono::seconds(1));
  for (const char* option : {"--delay-mail", "--delay-data", "--delay-end"}) {
    SCOPED_TRACE(option);
    TempDir folder;
    const SmtpSink sink(folder.path(), {option, "8"});
    RecordingEvents events;
    const MailResult result = client.Send(MailEnvelope{sink.Address(), kSender, kRecipient, {}},
                                          PlainMessage(), events, pump_);
    EXPECT_FALSE(result.ok);
    // A time-out ends as an Error with its own text and must not be mistaken for the user's
    // cancel.
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.message, "Operation timed out");
    ASSERT_GE(events.order.size(), 2u);
    EXPECT_EQ(events.order[events.order.size() - 2], "Error Operation timed out");
    EXPECT_EQ(events.order.back(), "Closed");
    EXPECT_TRUE(sink.Messages().empty());
  }
}

// The server has the message: a QUIT it never answers is not waited for past a few seconds
// (the reply time-out here is a minute), and the mail counts as sent.
TEST_F(SmtpClientTest, AnUnansweredQuitAfterTheMailIsNoFailure) {
  StartSink({"--silent-quit"});
  const auto started = std::chrono::steady_clock::now();
  const MailResult result = client_.Send(Envelope(), PlainMessage(), events_, pump_);
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(sink_->Messages().size(), 1u);
  EXPECT_EQ(events_.order.back(), "Closed");
  // Waiting out the whole reply time-out for the QUIT would take at least this long, so staying
  // below it shows that a shorter limit applies there.
  EXPECT_LT(waited, CurlSmtpClient::kDefaultReplyTimeout);
}

TEST_F(SmtpClientTest, CancelOrAnExceptionFromAnEventHandlerEndsTheSend) {
  StartSink();
  // Cancels from inside the client's own callback. Sending is already noted by then, and no
  // Progress may follow it.
  events_.onEvent = [&](const std::string& event) {
    if (event == "Sending") client_.Cancel();
  };
  const MailResult cancelled = client_.Send(Envelope(), PlainMessage(), events_, pump_);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(events_.order,
            (std::vector<std::string>{"Opening", "Preparing", "Sending", "Cancelled", "Closed"}));

  RecordingEvents throwing;
  // The exception must leave Send unchanged in type. Progress is then the last event: neither an
  // Error nor Closed is reported after a handler has thrown.
  throwing.onEvent = [](const std::string& event) {
    if (event == "Progress") throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(static_cast<void>(client_.Send(Envelope(), PlainMessage(), throwing, pump_)),
               std::runtime_error);
  EXPECT_EQ(throwing.order.back(), "Progress");
  EXPECT_TRUE(sink_->Messages().empty());

  // The client is whole again.
  RecordingEvents events;
  // The same client_ as in the cancelled and the interrupted send, so a cancel flag or half-open
  // session left behind would make this one fail.
  EXPECT_TRUE(client_.Send(Envelope(), PlainMessage(), events, pump_).ok);
  EXPECT_EQ(sink_->Messages().size(), 1u);
}

TEST_F(SmtpClientTest, AttachmentsInBothEncodingsDecodeWithAnIndependentReader) {
  StartSink();
  const std::string archive = Bytes(70000);
  WriteBytes(temp_.path() / "files" / "app.zip", archive);
  WriteBytes(temp_.path() / "files" / "read me.txt", "Read me\r\n.\r\n");
  MailMessage message;
  message.senderAddress = kSender;
  // The message's text fields hold one byte per character, while the sink's reading is UTF-8: 0xE9
  // here is expected back as C3 A9, and the 0x80 in the subject as E2 82 AC.
  message.senderName = "Ren\xE9 M\xFCller";
  message.recipient = kRecipient;
  message.subject = "Caf\xE9 1.0 \x80 new";
  // The body stays within ISO 8859-1, which is why that charset is still expected although the
  // subject holds a euro sign.
  message.body = {"Hello,", ".", "Caf\xE9 cr\xE8me"};
  message.extraHeaders = {{"X-Mailer", "Tavrisk 2.26"}, {"X-Tavrisk", "Sent by its publisher"}};
  message.attachments = {temp_.path() / "files" / "app.zip",
                         temp_.path() / "files" / "read me.txt"};
  message.charSet = MailCharSet::Iso88591;
  const MailStamp stamp{"Mon, 14 Dec 2026 09:12:01 +0000", "<1.2@host.example>"};

  const struct {
    MailEncoding encoding;
    const char* type;
    const char* text;
  } cases[] = {
      {MailEncoding::Mime, "type multipart/mixed", "Hello,\n.\nCaf\xC3\xA9 cr\xC3\xA8me\n"},
      // A blank line parts the text from the first file.
      {MailEncoding::UUCode, "type text/plain", "Hello,\n.\nCaf\xC3\xA9 cr\xC3\xA8me\n\n"},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].type);
    message.encoding = cases[i].encoding;
    const std::string text = ComposeMail(message, stamp);
    RecordingEvents events;
    const MailResult result = client_.Send(Envelope(), text, events, pump_);
    ASSERT_TRUE(result.ok) << result.message;
    const auto messages = sink_->Messages();
    // The sink keeps the messages of both rounds, so round i adds the message at index i.
    ASSERT_EQ(messages.size(), i + 1);
    EXPECT_EQ(messages[i].data, text);
    const std::vector<std::string>& parts = messages[i].parts;
    std::vector<std::string> headers;
    for (const std::string& line : parts) {
      // Cuts off the seven characters of "header ", leaving the bare names in the order in which
      // they arrived.
      if (line.rfind("header ", 0) == 0) headers.push_back(line.substr(7));
    }
    std::vector<std::string> expected = {"X-Mailer",   "X-Tavrisk",    "From",
                                         "To",         "Subject",      "Date",
                                         "Message-ID", "MIME-Version", "Content-Type"};
    // With uuencoding the files are part of one text body, so its transfer encoding stands in the
    // main header. A multipart mail is expected without one there.
    if (cases[i].encoding == MailEncoding::UUCode) expected.push_back("Content-Transfer-Encoding");
    EXPECT_EQ(headers, expected);
    const auto has = [&](const std::string& line) {
      return std::find(parts.begin(), parts.end(), line) != parts.end();
    };
    EXPECT_TRUE(has("value From " + Hex("Ren\xC3\xA9 M\xC3\xBCller <jane@example.com>")));
    EXPECT_TRUE(has("value Subject " + Hex("Caf\xC3\xA9 1.0 \xE2\x82\xAC new")));
    EXPECT_TRUE(has(cases[i].type));
    EXPECT_TRUE(has("charset iso-8859-1"));
    EXPECT_TRUE(has("text " + Hex(cases[i].text)));
    // The reading lists the attachments last and in the order of message.attachments, so the final
    // two lines are the two files.
    const std::vector<std::string> attachments(parts.end() - 2, parts.end());
    EXPECT_EQ(attachments,
              (std::vector<std::string>{
                  "attachment " + Hex("app.zip") + " " + Hex(archive),
                  "attachment " + Hex("read me.txt") + " " + Hex("Read me\r\n.\r\n")}));
  }
}

// What the user typed arrives as typed: body, subject and both names hold e acute, u umlaut,
// sharp s and the euro sign (cp1252 0x80), whichever character set the settings name and
// however the files go; the mail stays 7-bit, so the strict sink takes it.
TEST(SmtpClientAccents, EveryTypedCharacterArrivesAndDecodesAsTyped) {
  TempDir temp;
  const SmtpSink sink(temp.path() / "sink");
  // The literal is split because a hex escape takes every hex digit that follows: "\x9Fe" would be
  // read as one escape and not as 0x9F and the letter e. File names on disk are UTF-8, unlike the
  // one-byte text of the message fields.
  WriteBytes(temp.path() /
                 "Gr\xC3\xBC\xC3\x9F"
                 "e \xE2\x82\xAC.txt",
             "Hallo\r\n");
  MailMessage message;
  message.senderAddress = kSender;
  message.senderName = "J\xFCrgen Wei\xDF \x80";
  message.recipient = kRecipient;
  message.recipientName = "Caf\xE9 \x80 Shop";
  message.subject =
      "Caf\xE9 \x85 na\xEFve, r\xE9sum\xE9 \x80 Gr\xFC\xDF"
      "e";
  message.body = {"Caf\xE9 \x85 na\xEFve, r\xE9sum\xE9",
                  "Gr\xFC\xDF"
                  "e: 5 \x80"};
  message.extraHeaders = {{"X-Mailer", "Tavrisk 2.26"}};
  message.attachments = {temp.path() /
                         "Gr\xC3\xBC\xC3\x9F"
                         "e \xE2\x82\xAC.txt"};
  const MailStamp stamp{"Mon, 14 Dec 2026 09:12:01 +0000", "<1.2@host.example>"};
  // The expected body in UTF-8 with bare line feeds: the typed 0x85 becomes the ellipsis E2 80 A6
  // and 0x80 the euro sign E2 82 AC.
  const std::string text =
      "Caf\xC3\xA9 \xE2\x80\xA6 na\xC3\xAFve, r\xC3\xA9sum\xC3\xA9\nGr\xC3\xBC\xC3\x9F"
      "e: 5 "
      "\xE2\x82\xAC\n";
  const struct {
    // A lower bound and not the final choice: 0x80 and 0x85 are printable in windows-1252 only, so
    // the mail is expected to declare that charset whether US-ASCII or ISO 8859-1 is set here.
    MailCharSet least;
    MailEncoding encoding;
    std::string text;  // uuencoded files follow the text after a blank line
  } cases[] = {
      {MailCharSet::UsAscii, MailEncoding::Mime, text},
      {MailCharSet::Iso88591, MailEncoding::Mime, text},
      {MailCharSet::UsAscii, MailEncoding::UUCode, text + "\n"},
  };
  CurlSmtpClient client;
  NoPump pump;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    message.charSet = cases[i].least;
    message.encoding = cases[i].encoding;
    const std::string composed = ComposeMail(message, stamp);
    RecordingEvents events;
    const MailResult result =
        client.Send(MailEnvelope{sink.Address(), kSender, kRecipient, {}}, composed, events, pump);
    ASSERT_TRUE(result.ok) << result.message;
    const auto messages = sink.Messages();
    ASSERT_EQ(messages.size(), i + 1);
    EXPECT_EQ(messages[i].data, composed);
    // The cast matters: with a signed char, 0xE9 would be negative and pass as below 0x80.
    EXPECT_TRUE(std::all_of(composed.begin(), composed.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const testing::MailReading mail = testing::Read(messages[i]);
    EXPECT_EQ(mail.Value("From"), "J\xC3\xBCrgen Wei\xC3\x9F \xE2\x82\xAC <jane@example.com>");
    EXPECT_EQ(mail.Value("To"), "Caf\xC3\xA9 \xE2\x82\xAC Shop <submit@site.example>");
    EXPECT_EQ(mail.Value("Subject"),
              "Caf\xC3\xA9 \xE2\x80\xA6 na\xC3\xAFve, r\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC "
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    EXPECT_EQ(mail.charset, "windows-1252");
    EXPECT_EQ(mail.encoding, "quoted-printable");
    EXPECT_EQ(mail.text, cases[i].text);
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first,
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE2\x82\xAC.txt");
    EXPECT_EQ(mail.attachments[0].second, "Hallo\r\n");
  }
}

// The sink's check has teeth: bytes beyond ASCII sent without declaring 8BITMIME or SMTPUTF8
// (what the client never does) are refused.
TEST(SmtpClientAccents, TheSinkRefusesUndeclaredEightBitMail) {
  TempDir temp;
  const SmtpSink sink(temp.path() / "sink");
  // The first mail has the odd byte in its body and the second in its header, on either side of
  // the blank line, so each meets a different refusal.
  const struct {
    const char* message;
    const char* refusal;
  } cases[] = {
      {"Subject: Plain\r\n\r\nCaf\xE9\r\n", "554 5.6.1 8-bit data without BODY=8BITMIME"},
      {"Subject: Caf\xC3\xA9\r\n\r\nPlain\r\n",
       "554 5.6.7 Non-ASCII header or address without SMTPUTF8"},
  };
  CurlSmtpClient client;
  NoPump pump;
  for (const auto& item : cases) {
    SCOPED_TRACE(item.refusal);
    RecordingEvents events;
    // Passes the raw text straight to Send. ComposeMail would have encoded it to 7-bit, and there
    // would be nothing to refuse.
    const MailResult result = client.Send(MailEnvelope{sink.Address(), kSender, kRecipient, {}},
                                          item.message, events, pump);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, item.refusal);
  }
  EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
}  // namespace tavrisk
