// A run's report folder copied elsewhere (kept by a pipeline as an artifact, mailed) still
// works: every link from one of its pages to another leads to a page of the copy.

#include <gtest/gtest.h>

#include <regex>

#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

namespace fs = std::filesystem;
using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RunFixture;
using testing::RunSite;
using testing::TempDir;

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(ReportCopy, EveryLinkBetweenThePagesOfACopiedRunWorks) {
  HttpRecorder recorder;
  RunFixture f(
      {{"Tom & Jerry's #1", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + recorder.Url("/a") + "\r\n",
        "a=1\r\n"},
       {"Beta", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://127.0.0.1:9/b\r\n", "b=1\r\n"}});
  const RunResult result = f.Submit();
  const TempDir elsewhere;
  const fs::path copy = elsewhere.path() / "artifact";
  fs::copy(result.mainReport.parent_path(), copy, fs::copy_options::recursive);
  fs::remove_all(f.home / "reports");  // only the copy is left

  const std::regex link("href=\"([^\"]*)\"");
  int followed = 0;
  for (const auto& page : fs::directory_iterator(copy)) {
    const std::string html = ReadBytes(page.path());
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1];
      SCOPED_TRACE(page.path().filename().string() + " -> " + target);
      if (target.starts_with("http://") || target.starts_with("https://")) continue;
      EXPECT_FALSE(target.starts_with("file:")) << "a page of the run linked by its old place";
      EXPECT_TRUE(fs::is_regular_file(copy / PercentDecoded(target)));
      ++followed;
    }
  }
  // The main report's links to the log and to both sites' pages, and every page's way back.
  EXPECT_GE(followed, 3 + 3);
}

}  // namespace
}  // namespace tavrisk
