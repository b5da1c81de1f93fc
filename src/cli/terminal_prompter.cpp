/*
 * Answers the core's questions from command-line choices and writes messages and answers to
 * streams, turning CP1252 texts into UTF-8 on the way out. Error and ErrorWindow also set
 * errorShown_, which a command can read afterwards through ErrorShown. ReadPicture alone takes
 * input from the user, and its mutex keeps questions from several threads from mixing on the
 * terminal.
 */
#include "cli/terminal_prompter.hpp"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "common/cp1252.hpp"

namespace tavrisk::cli {

void TerminalPrompter::Information(const std::string& text) {
  *info_ << Cp1252ToUtf8(text) << "\n";
}

void TerminalPrompter::Error(const std::string& text) {
  errorShown_ = true;
  err_ << "Error: " << Cp1252ToUtf8(text) << "\n";
}

Answer TerminalPrompter::Confirm(const std::string& text, bool withCancel) {
  // Cancel is logged as "No" too; only the returned value tells the two apart.
  const Answer answer = answerYes_ ? Answer::Yes : (withCancel ? Answer::Cancel : Answer::No);
  *answers_ << Cp1252ToUtf8(text) << " " << (answer == Answer::Yes ? "Yes" : "No") << "\n"
            << std::flush;
  return answer;
}

std::optional<std::string> TerminalPrompter::AskName(const std::string& title) {
  if (name_) {
    named_ = true;
    std::optional<std::string> answer = std::move(name_);
    // A moved-from optional still holds a value, so without the reset the next call would answer
    // again, with a moved-from string.
    name_.reset();
    return answer;
  }
  if (named_) return std::nullopt;
  err_ << Cp1252ToUtf8(title) << " (refused: no display)\n";
  return std::nullopt;
}

void TerminalPrompter::ErrorWindow(const std::string& title, const std::string& message,
                                   const std::string& /*instruction*/) {
  errorShown_ = true;
  err_ << "Error: " << Cp1252ToUtf8(title) << ": " << Cp1252ToUtf8(message) << "\n";
}

PictureAnswer TerminalPrompter::ReadPicture(const PictureQuestion& question) {
  if (::isatty(STDIN_FILENO) != 1 || question.savedAt.empty()) return {};
  const std::lock_guard lock(pictures_);
  const auto withdrawn = [&] { return question.withdrawn && question.withdrawn(); };
  // The wait for the lock can be long, so a question withdrawn meanwhile ends before its prompt is
  // printed.
  if (withdrawn()) return {PictureAnswer::Kind::Skip};
  err_ << Cp1252ToUtf8(question.site)
       << " asks for the text in this picture: " << question.savedAt.string()
       << "\nThe text (an empty line skips the site): " << std::flush;
  // Read a byte at a time as it comes, looking at the job between: Ctrl-C and Skip reach a
  // site that waits here, and nobody is waited for longer than a site's form lasts.
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (std::chrono::steady_clock::now() < until && !withdrawn()) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // The 100 ms timeout brings the loop back to its deadline and withdrawal checks even when
    // nothing is typed.
    if (::poll(&input, 1, 100) <= 0) continue;
    char c = 0;
    if (::read(STDIN_FILENO, &c, 1) != 1) return {};
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) return {PictureAnswer::Kind::Skip};
      return {PictureAnswer::Kind::Text, Utf8ToCp1252(line)};
    }
    // Bytes past 200 are read and dropped, so the rest of a long line is not left for the next
    // question.
    if (line.size() < 200) line += c;
  }
  err_ << "\n" << std::flush;
  return {PictureAnswer::Kind::Skip};
}

}  // namespace tavrisk::cli
