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
  // Called with each line of the log as it is written, before a question is answered: what a
  // box's own loop would see.
  std::function<void(const std::string&)> whileAsking;
  // Reads a site's picture, from the job's thread; none: nobody to ask.
  std::function<PictureAnswer(const PictureQuestion&)> readPicture;

  void Beep() override { log.push_back("beep"); }
  void Information(const std::string& text) override { Note("info: " + text); }
  void Error(const std::string& text) override { Note("error: " + text); }
  Answer Confirm(const std::string& text, bool withCancel) override {
    Note((withCancel ? "ask3: " : "ask: ") + text);
    if (answers.empty()) return Answer::No;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> AskName(const std::string& title) override {
    Note("name: " + title);
    if (names.empty()) return std::nullopt;
    auto n = names.front();
    names.pop_front();
    return n;
  }
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& instruction) override {
    Note("window: " + title + " | " + message + " | " + instruction);
  }
  PictureAnswer ReadPicture(const PictureQuestion& question) override {
    return readPicture ? readPicture(question) : PictureAnswer{};
  }

 private:
  void Note(const std::string& line) {
    log.push_back(line);
    if (whileAsking) whileAsking(line);
  }
};

}  // namespace tavrisk::testing
