#pragma once
// A Prompter that answers from a script and records everything it was asked.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/prompter.hpp"

namespace tavrisk::testing {

class ScriptedPrompter final : public Prompter {
 public:
  std::deque<Answer> answers;                    // for Confirm, in order
  std::deque<std::optional<std::string>> names;  // for AskName, in order
  std::vector<std::string> log;                  // "beep", "info: ...", "error: ...", ...
  // Called with each question before it is answered, as a box's own loop would run meanwhile.
  std::function<void(const std::string&)> whileAsking;

  void Beep() override { log.push_back("beep"); }
  void Information(const std::string& text) override { log.push_back("info: " + text); }
  void Error(const std::string& text) override { log.push_back("error: " + text); }
  Answer Confirm(const std::string& text, bool withCancel) override {
    log.push_back((withCancel ? "ask3: " : "ask: ") + text);
    if (whileAsking) whileAsking(text);
    if (answers.empty()) return Answer::No;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> AskName(const std::string& title) override {
    log.push_back("name: " + title);
    if (names.empty()) return std::nullopt;
    auto n = names.front();
    names.pop_front();
    return n;
  }
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& instruction) override {
    log.push_back("window: " + title + " | " + message + " | " + instruction);
  }
};

}  // namespace tavrisk::testing
