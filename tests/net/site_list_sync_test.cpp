// Two programs on one data home (the desktop open, a command-line run meanwhile): the desktop's
// save and its next run take in what the other booked instead of writing over it, and ask
// only about a site both changed.

#include <gtest/gtest.h>

#include "net/http_recorder.hpp"
#include "net/run_fixture.hpp"
#include "run/submission_run.hpp"

namespace tavrisk {
namespace {

using testing::HttpRecorder;
using testing::ReadBytes;
using testing::RecordingRunView;
using testing::RunFixture;
using testing::RunSite;
using testing::ScriptedPrompter;

const std::string S = "\xB1";

RunSite HttpSite(const std::string& name, const std::string& url) {
  return {name, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=" + url + "\r\n", "n=1\r\n"};
}

class TwoPrograms : public ::testing::Test {
 protected:
  HttpRecorder recorder;
  RunFixture desktop{{HttpSite("Alpha", recorder.Url("/a")), HttpSite("Beta", recorder.Url("/b"))}};

  // The other program: a workspace of its own on the same home, posting every marked site.
  RunResult OtherRun() {
    ScriptedPrompter prompter;
    Workspace other(desktop.home, UserStore(desktop.home / "store"), prompter, desktop.clock,
                    nullptr);
    EXPECT_TRUE(other.Open());
    RecordingRunView view;
    testing::AnsweringRunDialogs dialogs;
    testing::HookPump pump;
    return other.Run().Submit({view, dialogs, pump, desktop.clients, 0, {}});
  }
  std::string Line(const std::string& site) const {
    const std::string list = desktop.SiteList();
    const auto at = list.find(site + S);
    return at == std::string::npos ? "" : list.substr(at, list.find("\r\n", at) - at);
  }
};

TEST_F(TwoPrograms, TheDesktopsSaveKeepsWhatTheOtherBooked) {
  // Beta is not to post: the other run posts Alpha alone.
  testing::WriteBytes(desktop.home / "data" / "My App_SITES.dat",
                      "Alpha" + S + "New" + S + "N/A" + S + "N/A" + S + S + "Y\r\nBeta" + S +
                          "New" + S + "N/A" + S + "N/A" + S + S + "N\r\n");
  desktop.Open();
  ASSERT_EQ(OtherRun().successes, 1);
  const std::string booked = Line("Alpha");
  ASSERT_TRUE(booked.ends_with(S + "N")) << booked;
  // A change of the desktop's own, on another site than the question is about.
  desktop.ws->SiteList().SelectRow(1);
  desktop.ws->SiteList().SetRowPost(true);
  EXPECT_TRUE(desktop.ws->SiteList().SaveSiteList());
  EXPECT_EQ(Line("Alpha"), booked);
  EXPECT_TRUE(Line("Beta").ends_with(S + "Y")) << Line("Beta");
  EXPECT_EQ(desktop.prompter.log, std::vector<std::string>{}) << "nothing to ask";
}

TEST_F(TwoPrograms, ASiteBothChangedIsAskedAbout) {
  const struct {
    Answer answer;
    bool saved;
    std::string alphaEnds;  // the row's P as saved
  } cases[] = {
      {Answer::Yes, true, S + "Y"}, {Answer::No, true, S + "N"}, {Answer::Cancel, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    testing::WriteBytes(desktop.home / "data" / "My App_SITES.dat", "");
    desktop.ws.reset();
    desktop.Open();
    // The desktop turns Alpha off, then on again with a new date; the other posts Alpha.
    desktop.ws->SiteList().SelectRow(0);
    desktop.ws->SiteList().TogglePostDate();
    ASSERT_EQ(OtherRun().successes, 2);
    desktop.prompter.answers = {c.answer};
    const std::string before = desktop.SiteList();
    EXPECT_EQ(desktop.ws->SiteList().SaveSiteList(), c.saved);
    ASSERT_EQ(desktop.prompter.log.size(), 1u);
    EXPECT_NE(desktop.prompter.log[0].find("changed by another program"), std::string::npos);
    EXPECT_NE(desktop.prompter.log[0].find("(Alpha)"), std::string::npos)
        << desktop.prompter.log[0];
    if (c.saved)
      EXPECT_TRUE(Line("Beta").ends_with(S + "N")) << "the other's booking of Beta is kept";
    else
      EXPECT_EQ(desktop.SiteList(), before);
    desktop.prompter.log.clear();
  }
}

// The desktop's next run does not post again what the other run posted meanwhile.
TEST_F(TwoPrograms, TheDesktopsRunDoesNotPostWhatTheOtherPosted) {
  desktop.Open();
  ASSERT_EQ(OtherRun().successes, 2);
  const auto sent = recorder.Requests().size();
  const RunResult again = desktop.Submit();
  EXPECT_EQ(again.successes, 0);
  EXPECT_EQ(recorder.Requests().size(), sent);
}

}  // namespace
}  // namespace tavrisk
