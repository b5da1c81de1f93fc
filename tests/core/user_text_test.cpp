// A text with variable parts is filled the way the command line prints it: each %N once, in
// one pass, so a part that holds "%2" (a file name, a peer's words) is shown as it is.

#include <gtest/gtest.h>

#include "common/user_text.hpp"

namespace tavrisk {
namespace {

TEST(UserTextTest, APatternIsFilledInOnePass) {
  const struct {
    const char* pattern;
    std::vector<std::string> args;
    const char* filled;
  } cases[] = {
      {"Unable to read the file %1: %2",
       {"/x/a.ini", "Input/output error"},
       "Unable to read the file /x/a.ini: Input/output error"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"Unable to read the file %1", {"/x/100%2done"}, "Unable to read the file /x/100%2done"},
      {"%1 of %3", {"a"}, "a of %3"},                  // a part not given stays a placeholder
      {"100% sure: %1%", {"yes"}, "100% sure: yes%"},  // a percent sign without a digit
      {"Idle", {}, "Idle"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((ShownText{c.pattern, c.args}.Filled()), c.filled) << c.pattern;
    if (c.args.size() == 2) {
      EXPECT_EQ(FillText(c.pattern, {c.args[0], c.args[1]}), c.filled) << c.pattern;
    }
  }
}

}  // namespace
}  // namespace tavrisk
