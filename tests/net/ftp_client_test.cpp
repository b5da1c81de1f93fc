/*
 * Drives CurlFtpClient against a loopback FTP server over a folder of the test and compares what
 * the caller gets back, what the event listener hears and what the server stored or logged. The
 * fixture owns the server, the client, the listener and a pump, all fresh for each test. A test
 * that needs the server starts it before logging on, because the log-on takes its address from the
 * running server. The listener's trail, errors and counters add up over all calls of a test, so
 * checks on them count everything since the test began unless it clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/curl_ftp_client.hpp"
#include "net/ftp_server.hpp"
#include "net/http_recorder.hpp"
#include "support/temp_dir.hpp"

namespace tavrisk {
namespace {

using testing::FtpServer;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kUser = "maker";
// Holds a space, so a log-on succeeds only if the argument of PASS is sent whole.
constexpr const char* kPassword = "s3cret pass";

class RecordingEvents final : public FtpEvents {
 public:
  // The prefix is three characters long because Commands() filters on "C: " and cuts off three
  // characters; the two must change together.
  void Trail(FtpDirection direction, const std::string& line) override {
    const char* prefix = direction == FtpDirection::Client   ? "C: "
                         : direction == FtpDirection::Server ? "S: "
                                                             : "I: ";
    trail.push_back(prefix + line);
  }
  // Joins code and text with a space, so 530 and "Authentication failed." are kept as "530
  // Authentication failed.".
  void Error(int code, const std::string& text) override {
    errors.push_back(std::to_string(code) + " " + text);
  }
  void TransferStarted() override { ++started; }
  // Overwrites instead of adding: the client reports a running total, and the tests compare the
  // last value with the size of the file.
  void TransferProgress(std::uint64_t bytes) override { progress = bytes; }
  void TransferEnded() override { ++ended; }
  void DirectoryEntry(const std::string& line) override { entries.push_back(line); }

  // The commands sent, in order.
  [[nodiscard]] std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const std::string& line : trail) {
      // rfind from position 0 can match only at the start, so a reply that merely contains "C: "
      // further on is not taken for a command.
      if (line.rfind("C: ", 0) == 0) commands.push_back(line.substr(3));
    }
    return commands;
  }

  std::vector<std::string> trail;
  std::vector<std::string> errors;
  int started = 0;
  int ended = 0;
  std::uint64_t progress = 0;
  std::vector<std::string> entries;
};

// Calls a step each time the client waits.
class StepPump final : public Pump {
 public:
  explicit StepPump(std::function<void()> step) : step_(std::move(step)) {}
  // Runs in the middle of a blocking client call, so the step can see a transfer half done and act
  // on it.
  void RunPending() override { step_(); }

 private:
  std::function<void()> step_;
};

class FtpClientTest : public ::testing::Test {
 protected:
  // Makes the folders before the server starts, as STOR creates a file but not the folder above
  // it. "locked" is an ordinary folder unless the options name it as read-only.
  void StartServer(const std::vector<std::string>& options = {}) {
    std::filesystem::create_directories(root() / "incoming");
    std::filesystem::create_directories(root() / "locked");
    server_ =
        std::make_unique<FtpServer>(root(), kUser, kPassword, temp_.path() / "server.log", options);
  }
  [[nodiscard]] std::filesystem::path root() const { return temp_.path() / "root"; }
  // Writes below "local", beside the served "root", so a source file can never be mistaken for an
  // uploaded one.
  [[nodiscard]] std::filesystem::path Local(const std::string& name, const std::string& bytes) {
    const auto path = temp_.path() / "local" / name;
    WriteBytes(path, bytes);
    return path;
  }
  // server_ is null until StartServer has run, so a test without a server has to build its own
  // FtpLogon.
  [[nodiscard]] FtpLogon Logon(bool passive = true, std::string password = kPassword) const {
    return FtpLogon{server_->Address(), kUser, std::move(password), passive};
  }
  [[nodiscard]] std::vector<std::string> ServerLog() const { return server_->Log(); }

  // Declared before server_ and therefore destroyed after it: the served folder and the log
  // outlive the server that uses them.
  TempDir temp_;
  std::unique_ptr<FtpServer> server_;
  CurlFtpClient client_;
  RecordingEvents events_;
  NoPump pump_;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A pattern in which a lost or swapped block shows. i * 7 alone would repeat every 256 bytes; i /
// 251 shifts it, so byte 0 is 0 while byte 256 is 1792 + 1 = 1793, masked to 1.
std::string Bytes(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(FtpClientTest, LogsOnUploadsAndListsOverOneConnection) {
  StartServer();
  // The tail of line ends and the 0x1A character would suffer from any text conversion, so it must
  // come through binary mode untouched. The file is 300005 bytes long.
  const std::string bytes = Bytes(300000) + "\r\n\n\r\x1a";
  const auto local = Local("app.zip", bytes);

  const FtpResult logon = client_.Logon(Logon(), events_, pump_);
  ASSERT_TRUE(logon.ok) << logon.message;
  const FtpResult upload =
      client_.Upload(local, "/incoming/app.zip", FtpTransferMode::Binary, events_, pump_);
  ASSERT_TRUE(upload.ok) << upload.message;
  const FtpResult list = client_.LongList("/incoming/app.zip", events_, pump_);
  ASSERT_TRUE(list.ok) << list.message;
  client_.Logoff(events_, pump_);

  EXPECT_EQ(ReadBytes(root() / "incoming" / "app.zip"), bytes);
  EXPECT_EQ(ServerLog(),
            (std::vector<std::string>{"CONNECT", "LOGIN maker",
                                      "RECEIVED " + (root() / "incoming" / "app.zip").string()}));
  const auto commands = events_.Commands();
  EXPECT_EQ(Count(commands, "USER maker"), 1) << Join(events_.trail);
  EXPECT_EQ(Count(commands, "TYPE I"), 1);
  EXPECT_EQ(Count(commands, "STOR /incoming/app.zip"), 1);
  EXPECT_EQ(Count(commands, "LIST /incoming/app.zip"), 1);
  EXPECT_EQ(commands.back(), "QUIT");
  const auto type = std::find(commands.begin(), commands.end(), "TYPE I");
  const auto stor = std::find(commands.begin(), commands.end(), "STOR /incoming/app.zip");
  // Both commands were counted once above, so neither iterator is end() and the comparison is
  // between real positions.
  EXPECT_LT(type, stor);
  // One completion reply belongs to the upload and one to the listing, which uses a data
  // connection of its own.
  EXPECT_EQ(Count(events_.trail, "S: 226 Transfer complete."), 2);
  ASSERT_EQ(events_.entries.size(), 1u);
  // The space closes the size field, so a longer number that begins with 300005 does not pass.
  EXPECT_NE(events_.entries[0].find(std::to_string(bytes.size()) + " "), std::string::npos);
  EXPECT_EQ(events_.entries[0].substr(events_.entries[0].size() - 8), " app.zip");
  // The listing raises no transfer events: the single start and end come from the upload.
  EXPECT_EQ(events_.started, 1);
  EXPECT_EQ(events_.ended, 1);
  EXPECT_EQ(events_.progress, bytes.size());
  EXPECT_TRUE(events_.errors.empty()) << Join(events_.errors);
}

TEST_F(FtpClientTest, StoresUnderTheRemoteNameAsGivenWithoutChangingFolder) {
  StartServer();
  const auto local = Local("app.zip", "PK\x03\x04 zip");
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  // Names that change if they are treated as part of a URL: %41 would decode to A, ;type=a would
  // select a mode, # and ? would cut the name and ".." would be folded away. Each must reach STOR
  // byte for byte.
  const char* names[] = {
      "/incoming/x.zip",           "plain.zip",
      "incoming/with space.zip",   "/incoming/100%.zip",
      "/incoming/%41.zip",         "/incoming/a;type=a.zip",
      "/incoming/../dotted.zip",   "/incoming/#hash?.zip",
      "/incoming/caf\xc3\xa9.zip",
  };
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    const FtpResult upload = client_.Upload(local, name, FtpTransferMode::Binary, events_, pump_);
    ASSERT_TRUE(upload.ok) << upload.message;
    EXPECT_EQ(Count(events_.Commands(), "STOR " + name), 1) << Join(events_.trail);
    // The leading slash has to go, because joining root() with an absolute path would discard
    // root(). "/incoming/../dotted.zip" then resolves to dotted.zip directly under the root.
    const std::string relative = name[0] == '/' ? name.substr(1) : name;
    EXPECT_EQ(ReadBytes(root() / relative), "PK\x03\x04 zip");
  }
  // libcurl by default enters the target's folder with CWD before a transfer; here the whole name
  // has to travel in STOR instead.
  for (const std::string& command : events_.Commands()) {
    EXPECT_NE(command.substr(0, 3), "CWD") << command;
  }
  EXPECT_EQ(Count(ServerLog(), "CONNECT"), 1);
}

TEST_F(FtpClientTest, RefusesNamesThatWouldEndTheCommandEarly) {
  StartServer();
  const auto local = Local("app.zip", "bytes");
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  // The first two would put DELE on a command line of its own. The third ends no line and is
  // refused all the same.
  for (const std::string name : {"a.zip\r\nDELE b.zip", "a.zip\nDELE b.zip", "a\x01.zip"}) {
    EXPECT_FALSE(client_.Upload(local, name, FtpTransferMode::Binary, events_, pump_).ok);
    EXPECT_FALSE(client_.LongList(name, events_, pump_).ok);
  }
  // The names are refused before anything is sent. This loop has to run before the listing below,
  // whose own LIST would fail it.
  for (const std::string& command : events_.Commands()) {
    EXPECT_EQ(command.find("DELE"), std::string::npos) << command;
    EXPECT_NE(command.substr(0, 4), "STOR") << command;
    EXPECT_NE(command.substr(0, 4), "LIST") << command;
  }
  // The connection stays usable.
  EXPECT_TRUE(client_.LongList("/incoming", events_, pump_).ok);
}

TEST_F(FtpClientTest, SendsAsciiTextAsItStands) {
  StartServer();
  // Long enough to cross the client's buffers at many places.
  std::string text = "Title: My App\r\nVersion: 1.0\r\n\r\n";
  // The lines already end in CR LF. A client that converted line feeds for TYPE A would send CR CR
  // LF, and the stored file would differ.
  for (int i = 0; i < 20000; ++i) text += "Line " + std::to_string(i) + "\r\n";
  const auto local = Local("app.txt", text);
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  const FtpResult upload =
      client_.Upload(local, "/incoming/app.txt", FtpTransferMode::Ascii, events_, pump_);
  ASSERT_TRUE(upload.ok) << upload.message;

  const auto commands = events_.Commands();
  const auto type = std::find(commands.begin(), commands.end(), "TYPE A");
  const auto stor = std::find(commands.begin(), commands.end(), "STOR /incoming/app.txt");
  ASSERT_NE(type, commands.end()) << Join(events_.trail);
  EXPECT_LT(type, stor);
  // The server stores the bytes as they came over the data connection.
  EXPECT_EQ(ReadBytes(root() / "incoming" / "app.txt"), text);
}

TEST_F(FtpClientTest, UploadsInActiveMode) {
  StartServer();
  const std::string bytes = Bytes(50000);
  const auto local = Local("app.zip", bytes);
  ASSERT_TRUE(client_.Logon(Logon(false), events_, pump_).ok);
  const FtpResult upload =
      client_.Upload(local, "/incoming/app.zip", FtpTransferMode::Binary, events_, pump_);
  ASSERT_TRUE(upload.ok) << upload.message;
  EXPECT_EQ(ReadBytes(root() / "incoming" / "app.zip"), bytes);
  const auto commands = events_.Commands();
  // With passive off the client listens and tells the server where to connect. Either command will
  // do, since EPRT is the newer form of PORT.
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
    return command.rfind("EPRT ", 0) == 0 || command.rfind("PORT ", 0) == 0;
  })) << Join(events_.trail);
  EXPECT_EQ(Count(commands, "EPSV") + Count(commands, "PASV"), 0);
}

TEST_F(FtpClientTest, RefusedLogonGivesTheServersCodeAndText) {
  StartServer();
  const FtpResult logon = client_.Logon(Logon(true, "wrong"), events_, pump_);
  EXPECT_FALSE(logon.ok);
  // The server's one reply line is split: "530 Authentication failed." gives the code 530 and a
  // message without the number.
  EXPECT_EQ(logon.code, 530);
  EXPECT_EQ(logon.message, "Authentication failed.");
  EXPECT_EQ(events_.errors, std::vector<std::string>{"530 Authentication failed."});
  EXPECT_EQ(Count(events_.trail, "S: 530 Authentication failed."), 1);
  EXPECT_EQ(Count(ServerLog(), "LOGIN maker"), 0);
  // Nothing to close any more.
  const std::size_t lines = events_.trail.size();
  client_.Logoff(events_, pump_);
  EXPECT_EQ(events_.trail.size(), lines);
}

TEST_F(FtpClientTest, RefusedStoreGivesTheServersCodeAndText) {
  // The options make the server turn down one file name with 553 and one folder with 550.
  StartServer({"--refuse", "taken.zip", "--read-only", "locked"});
  const auto local = Local("app.zip", "bytes");
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  const struct {
    const char* remote;
    int code;
    const char* text;
  } cases[] = {
      {"/incoming/taken.zip", 553, "Refused: taken.zip exists."},
      {"/locked/app.zip", 550, "Not enough privileges."},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.remote);
    // Errors pile up over the calls, so they are cleared for the comparison to see only this
    // refusal.
    events_.errors.clear();
    const FtpResult upload =
        client_.Upload(local, refused.remote, FtpTransferMode::Binary, events_, pump_);
    EXPECT_FALSE(upload.ok);
    EXPECT_EQ(upload.code, refused.code);
    EXPECT_EQ(upload.message, refused.text);
    EXPECT_EQ(events_.errors,
              std::vector<std::string>{std::to_string(refused.code) + " " + refused.text});
  }
  // The connection stays logged on.
  const FtpResult upload =
      client_.Upload(local, "/incoming/app.zip", FtpTransferMode::Binary, events_, pump_);
  EXPECT_TRUE(upload.ok) << upload.message;
  EXPECT_EQ(Count(ServerLog(), "CONNECT"), 1);
}

TEST_F(FtpClientTest, DeadPortGivesAFailureWithAText) {
  const FtpLogon logon{"127.0.0.1:" + std::to_string(testing::UnusedPort()), kUser, kPassword,
                       true};
  const FtpResult result = client_.Logon(logon, events_, pump_);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Connection refused");
  ASSERT_EQ(events_.errors.size(), 1u);
  // No server replied, so the code is the client's own. The test only requires the event and the
  // result to agree on it and does not fix its value.
  EXPECT_EQ(events_.errors[0], std::to_string(result.code) + " Connection refused");
  const FtpResult upload =
      client_.Upload(Local("a.zip", "x"), "a.zip", FtpTransferMode::Binary, events_, pump_);
  EXPECT_FALSE(upload.ok);
}

TEST_F(FtpClientTest, AbortFromThePumpEndsAnUploadAndClosesTheConnection) {
  // The throttle keeps the 4 << 20 = 4194304 bytes from being sent before the pump's step gets its
  // turn.
  StartServer({"--throttle", "262144"});
  const auto local = Local("big.zip", Bytes(4 << 20));
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  // Waits for the first progress so that the abort hits a running transfer and not the set-up
  // before it. The step may call Abort() more than once before Upload returns.
  StepPump abortWhenSending([&] {
    if (events_.progress > 0) client_.Abort();
  });
  const FtpResult upload = client_.Upload(local, "/incoming/big.zip", FtpTransferMode::Binary,
                                          events_, abortWhenSending);
  EXPECT_FALSE(upload.ok);
  EXPECT_EQ(upload.message, "Operation aborted");
  EXPECT_EQ(events_.errors,
            std::vector<std::string>{std::to_string(upload.code) + " Operation aborted"});
  EXPECT_EQ(events_.started, 1);
  // An aborted transfer still reports its end, so started and ended stay paired.
  EXPECT_EQ(events_.ended, 1);
  EXPECT_LT(events_.progress, std::uint64_t{4} << 20);
  // Closed: a further action finds no connection.
  const FtpResult again = client_.LongList("/incoming/big.zip", events_, pump_);
  EXPECT_FALSE(again.ok);
  // The failed listing did not connect again by itself: the log still holds the one CONNECT.
  EXPECT_EQ(Count(ServerLog(), "CONNECT"), 1);
}

TEST_F(FtpClientTest, PasswordPassesOnlyInThePassCommand) {
  StartServer();
  ASSERT_TRUE(client_.Logon(Logon(), events_, pump_).ok);
  static_cast<void>(client_.Upload(Local("a.zip", "x"), "/incoming/a.zip", FtpTransferMode::Binary,
                                   events_, pump_));
  client_.Logoff(events_, pump_);
  int passLines = 0;
  for (const std::string& line : events_.trail) {
    // The client hands its listener the PASS line in clear, so a listener that shows the trail has
    // to mask it. Any other line that contains the password, a reply echoing it included, fails
    // the test.
    if (line == std::string("C: PASS ") + kPassword) {
      ++passLines;
    } else {
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
  }
  EXPECT_EQ(passLines, 1);
}

}  // namespace
}  // namespace tavrisk
