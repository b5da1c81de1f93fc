/*
 * Runs DataFileUpdate with the real curl client against a loopback recorder that serves a small
 * zip, and checks the installed files, the progress figures and the messages. The fixture builds a
 * home with an old sites.dat and an archive holding a newer one, so the content of that file tells
 * whether an update took place. Open() comes before Start(), and the result of Start() has to
 * agree with UpdateDone(). After a failed or abandoned download the old file must still be there.
 */
#include "update/data_file_update.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/curl_http_client.hpp"
#include "net/http_recorder.hpp"
#include "support/fake_update_view.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_writer.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RecordingUpdateView;
using testing::ScriptedPrompter;
using testing::WriteBytes;

// A default-constructed iterator is the end, so equality means no entries. The folder must exist,
// or directory_iterator throws; the fixture creates the ones asked about.
bool IsEmpty(const fs::path& folder) {
  return fs::directory_iterator(folder) == fs::directory_iterator();
}

// dir is declared first because paths and served are derived from it. The archive lies outside the
// home folder, so checks on the home's folders do not see it.
class UpdateDownloadTest : public ::testing::Test {
 protected:
  UpdateDownloadTest() : paths(DataPaths::ForHome(dir.path() / "home")) {
    for (const fs::path& folder : {paths.program, paths.sites, paths.updates, paths.cat})
      fs::create_directories(folder);
    WriteBytes(paths.sites / "sites.dat", "Old\r\n");
    // A stored member over 2K, so the figures move past zero.
    testing::WriteZip(served, {{"Sites.dat", "Acme\r\n"},
                               {"Acme.ini", std::string(3000, 'i')},
                               {"Acme Cat1.cat", "Games\r\n"},
                               {"engines/Acme HTTP_NEW.scp", "name=%NAME%"}});
    archiveSize = fs::file_size(served);
  }

  // Serves the archive as the maker's server would, with the recorder's arguments added.
  [[nodiscard]] HttpRecorder Server(std::vector<std::string> arguments) const {
    arguments.push_back("--body-file");
    arguments.push_back(served.string());
    return HttpRecorder(arguments);
  }

  [[nodiscard]] bool RunUpdate(const HttpRecorder& server) {
    // The settings get the address before the updater is built from them. The updater is local to
    // this helper, so tests that need the object itself or another address build their own.
    settings.UpdateArchiveUrl = server.Url("/engines/tvsites.zip");
    DataFileUpdate update(paths, settings, prompter);
    EXPECT_TRUE(update.Open());
    CurlHttpClient client;
    NoPump pump;
    const bool done = update.Start(client, pump, view);
    EXPECT_EQ(done, update.UpdateDone());
    return done;
  }

  [[nodiscard]] std::vector<std::string> ReceivedStatuses() const {
    std::vector<std::string> received;
    for (const std::string& s : view.statuses)
      if (s.starts_with("Received ")) received.push_back(s);
    return received;
  }

  testing::TempDir dir;
  DataPaths paths;
  fs::path served = dir.path() / "served.zip";
  std::uintmax_t archiveSize = 0;
  Settings settings;
  ScriptedPrompter prompter;
  RecordingUpdateView view;
};

TEST_F(UpdateDownloadTest, DownloadsAndInstallsTheArchive) {
  const HttpRecorder server = Server({});
  ASSERT_TRUE(RunUpdate(server));

  // The member is named Sites.dat but replaces the existing sites.dat under its old name, so no
  // second file differing in case appears.
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Acme\r\n");
  EXPECT_FALSE(fs::exists(paths.sites / "Sites.dat"));
  EXPECT_EQ(ReadBytes(paths.sites / "Acme.ini"), std::string(3000, 'i'));
  // The member's engines/ folder is dropped: the script lands directly in sites, while the .cat
  // member goes to cat.
  EXPECT_EQ(ReadBytes(paths.sites / "Acme HTTP_NEW.scp"), "name=%NAME%");
  EXPECT_EQ(ReadBytes(paths.cat / "Acme Cat1.cat"), "Games\r\n");
  EXPECT_TRUE(IsEmpty(paths.updates));
  EXPECT_EQ(prompter.log,
            std::vector<std::string>{"info: Data File Update Complete: 1 site, 1 new"});

  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /engines/tvsites.zip HTTP/1.1\r\n"
                                                        "Host: " +
                                                        server.Address() +
                                                        "\r\n"
                                                        "User-Agent: Tavrisk\r\n"
                                                        "Accept: */*\r\n"
                                                        "Connection: close\r\n"
                                                        "\r\n"});
  // Another address than the maker's is named by its host.
  EXPECT_EQ(view.statuses.front(), "Connecting to " + server.Address());
  // Whole division rounds down, as the progress text does: 3500 bytes would show as 3K.
  const std::string kilobytes = std::to_string(archiveSize / 1024);
  ASSERT_FALSE(ReceivedStatuses().empty());
  EXPECT_EQ(ReceivedStatuses().back(), "Received " + kilobytes + "K of " + kilobytes + "K");
  ASSERT_FALSE(view.percents.empty());
  EXPECT_EQ(view.percents.back(), 100);
  EXPECT_EQ(view.statuses.back(), "Data Update Complete");
}

TEST_F(UpdateDownloadTest, WithoutALengthTheSizeStaysUnknown) {
  const HttpRecorder server = Server({"--reply", "close"});
  ASSERT_TRUE(RunUpdate(server));
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Acme\r\n");
  EXPECT_TRUE(IsEmpty(paths.updates));
  ASSERT_FALSE(ReceivedStatuses().empty());
  // The total is shown as this fixed figure when the reply has no length; the received part is
  // still the true count.
  for (const std::string& s : ReceivedStatuses()) EXPECT_TRUE(s.ends_with("K of 2097151K")) << s;
  EXPECT_EQ(ReceivedStatuses().back(),
            "Received " + std::to_string(archiveSize / 1024) + "K of 2097151K");
  // With no known total the percentage stays at 0, even after the last byte.
  for (const int p : view.percents) EXPECT_EQ(p, 0);
}

TEST_F(UpdateDownloadTest, AReplyWithoutSuccessChangesNothing) {
  // The valid archive is still sent as the body of the 404, so it is the status and not a bad zip
  // that keeps the files from being installed.
  const HttpRecorder server = Server({"--status", "404 Not Found"});
  EXPECT_FALSE(RunUpdate(server));
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Old\r\n");
  EXPECT_FALSE(fs::exists(paths.sites / "Acme.ini"));
  EXPECT_TRUE(IsEmpty(paths.cat));
  EXPECT_TRUE(IsEmpty(paths.updates));
  // Told, not passed over in silence: nothing is unpacked.
  EXPECT_EQ(prompter.log,
            std::vector<std::string>{"error: The server answered 404 for " +
                                     settings.UpdateArchiveUrl + "; nothing was changed."});
  EXPECT_NE(view.statuses.back(), "Unzipping Data Files...");
}

TEST_F(UpdateDownloadTest, ATransferErrorIsShownAndTheDialogStays) {
  settings.UpdateArchiveUrl =
      "http://127.0.0.1:" + std::to_string(testing::UnusedPort()) + "/engines/tvsites.zip";
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Open());
  CurlHttpClient client;
  NoPump pump;
  EXPECT_FALSE(update.Start(client, pump, view));
  EXPECT_FALSE(update.UpdateDone());
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_TRUE(prompter.log[0].starts_with("error: ")) << prompter.log[0];
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Old\r\n");
}

// Runs the action on the first call: the user closing the dialog while the download waits.
class ClosingPump final : public Pump {
 public:
  explicit ClosingPump(std::function<void()> close) : close_(std::move(close)) {}
  void RunPending() override {
    // close_ is emptied before the action runs, so a nested or later RunPending() finds nothing to
    // call.
    if (close_) std::exchange(close_, nullptr)();
  }

 private:
  std::function<void()> close_;
};

TEST_F(UpdateDownloadTest, ClosingTheDialogDuringTheDownloadEndsItWithoutAWord) {
  // The delay holds the reply back, so the pump gets to run while Start() is still waiting.
  const HttpRecorder server = Server({"--delay", "5"});
  settings.UpdateArchiveUrl = server.Url("/engines/tvsites.zip");
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Open());
  CurlHttpClient client;
  ClosingPump pump([&] { update.Abandon(client); });
  EXPECT_FALSE(update.Start(client, pump, view));
  EXPECT_FALSE(update.UpdateDone());
  // Unlike a transfer error, an abandoned download reports nothing, and nothing stays behind in
  // updates.
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_TRUE(IsEmpty(paths.updates));
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Old\r\n");
}

TEST_F(UpdateDownloadTest, ThroughTheProxySetting) {
  const HttpRecorder proxy = Server({});
  settings.PROXY = "127.0.0.1";
  settings.PORT = std::to_string(proxy.port());
  settings.UpdateArchiveUrl = "http://www.halvenor.example/engines/tvsites.zip";
  DataFileUpdate update(paths, settings, prompter);
  ASSERT_TRUE(update.Open());
  CurlHttpClient client;
  NoPump pump;
  ASSERT_TRUE(update.Start(client, pump, view));
  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // A proxied plain HTTP request carries the full URL in its first line, where a direct one has
  // just the path. The .example domain is reserved, so the archive can only have come from the
  // recorder playing the proxy.
  EXPECT_TRUE(
      requests[0].starts_with("GET http://www.halvenor.example/engines/tvsites.zip HTTP/1.1\r\n"))
      << requests[0];
  EXPECT_EQ(ReadBytes(paths.sites / "sites.dat"), "Acme\r\n");
}

}  // namespace
}  // namespace tavrisk
