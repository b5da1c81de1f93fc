/*
 * Compares the progress line with expected texts: the form for one site, the form for several at
 * once, and the cut to a terminal's width. The tests start from OneAtATime and change only the
 * fields they are about.
 */
#include "cli/progress_line.hpp"

#include <gtest/gtest.h>

namespace tavrisk::cli {
namespace {

// Two of ten sites are done, so the current one is the third: position 2 shows as "site 3 of 10".
RunDisplay OneAtATime(std::string site, std::string step, std::uint64_t bytes) {
  RunDisplay display;
  display.running = true;
  display.progressMaximum = 10;
  display.progressPosition = 2;
  display.currentSite = std::move(site);
  display.currentStep = std::move(step);
  display.currentBytes = bytes;
  return display;
}

TEST(ProgressLine, NamesTheSiteItsStepAndTheBytesMoved) {
  struct Case {
    RunDisplay display;
    const char* line;
  };
  const Case cases[] = {
      {OneAtATime("Files", "", 0), "site 3 of 10: Files"},
      {OneAtATime("Files", "HTTP", 0), "site 3 of 10: Files (HTTP)"},
      {OneAtATime("Files", "FTP", 73400320), "site 3 of 10: Files (FTP, 73400320 bytes)"},
      // The data code page's names reach the terminal as UTF-8.
      {OneAtATime("Caf\xe9", "EMAIL", 0), "site 3 of 10: Caf\xc3\xa9 (EMAIL)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressLine(c.display, 200), c.line);
}

TEST(ProgressLine, TheLastSiteStaysTheLastWhileTheRunEnds) {
  RunDisplay display = OneAtATime("Files", "HTTP", 0);
  // Position plus one would give "site 11 of 10", so the number has to stop at the maximum.
  display.progressPosition = 10;  // every site processed
  EXPECT_EQ(ProgressLine(display, 200), "site 10 of 10: Files (HTTP)");
}

TEST(ProgressLine, ListsEverySiteInProgressWhenSeveralRunAtOnce) {
  RunDisplay display = OneAtATime("A", "", 0);
  // In this form the position is shown as it is, because it counts finished sites.
  display.progressPosition = 4;
  display.sitesInProgress = {{"A", "FTP", 5000}, {"B", "HTTP", 0}, {"C", "", 0}};
  EXPECT_EQ(ProgressLine(display, 200),
            "4 of 10 done; in progress: A (FTP, 5000 bytes), B (HTTP), C");
}

TEST(ProgressLine, IsCutToTheTerminalsWidthOnACharacter) {
  const RunDisplay display = OneAtATime("\xe9\xe9\xe9\xe9\xe9\xe9", "", 0);
  // "site 3 of 10: " is 14 characters; then six two-byte letters.
  EXPECT_EQ(ProgressLine(display, 20),
            "site 3 of 10: \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
  // The dots take 3 of the 19 columns; the other 16 hold the 14 characters before the name and two
  // letters, counted as characters and not as bytes.
  EXPECT_EQ(ProgressLine(display, 19), "site 3 of 10: \xc3\xa9\xc3\xa9...");
  // With less room than three dots need, only dots are left, as many as fit.
  EXPECT_EQ(ProgressLine(display, 2), "..");
}

}  // namespace
}  // namespace tavrisk::cli
