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
constexpr const char* kPassword = "s3cret pass";

class RecordingEvents final : public FtpEvents {
 public:
  void Trail(FtpDirection direction, const std::string& line) override {
    const char* prefix = direction == FtpDirection::Client   ? "C: "
                         : direction == FtpDirection::Server ? "S: "
                                                             : "I: ";
    trail.push_back(prefix + line);
  }
  void Error(int code, const std::string& text) override {
    errors.push_back(std::to_string(code) + " " + text);
  }
  void TransferStarted() override { ++started; }
  void TransferProgress(std::uint64_t bytes) override { progress = bytes; }
  void TransferEnded() override { ++ended; }
  void DirectoryEntry(const std::string& line) override { entries.push_back(line); }

  // The commands sent, in order.
  [[nodiscard]] std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const std::string& line : trail) {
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
  void RunPending() override { step_(); }

 private:
  std::function<void()> step_;
};

class FtpClientTest : public ::testing::Test {
 protected:
  void StartServer(const std::vector<std::string>& options = {}) {
    std::filesystem::create_directories(root() / "incoming");
    std::filesystem::create_directories(root() / "locked");
    server_ =
        std::make_unique<FtpServer>(root(), kUser, kPassword, temp_.path() / "server.log", options);
  }
  [[nodiscard]] std::filesystem::path root() const { return temp_.path() / "root"; }
  [[nodiscard]] std::filesystem::path Local(const std::string& name, const std::string& bytes) {
    const auto path = temp_.path() / "local" / name;
    WriteBytes(path, bytes);
    return path;
  }
  [[nodiscard]] FtpLogon Logon(bool passive = true, std::string password = kPassword) const {
    return FtpLogon{server_->Address(), kUser, std::move(password), passive};
  }
  [[nodiscard]] std::vector<std::string> ServerLog() const { return server_->Log(); }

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

TEST_F(FtpClientTest, Explore) {
  StartServer();
  std::string bytes;
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 7);
  const auto local = Local("app.zip", bytes);
  const FtpResult logon = client_.Logon(Logon(), events_, pump_);
  EXPECT_TRUE(logon.ok) << logon.message;
  const FtpResult upload =
      client_.Upload(local, "/incoming/x y%.zip", FtpTransferMode::Binary, events_, pump_);
  EXPECT_TRUE(upload.ok) << upload.message;
  const FtpResult list = client_.LongList("/incoming/x y%.zip", events_, pump_);
  EXPECT_TRUE(list.ok) << list.message;
  client_.Logoff(events_, pump_);
  std::cout << Join(events_.trail) << "--\n"
            << Join(events_.entries) << "--\n"
            << Join(ServerLog());
  EXPECT_EQ(ReadBytes(root() / "incoming" / "x y%.zip"), bytes);
}

}  // namespace
}  // namespace tavrisk
