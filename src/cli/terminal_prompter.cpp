#include "cli/terminal_prompter.hpp"

#include <unistd.h>

#include <iostream>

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
  const Answer answer = answerYes_ ? Answer::Yes : (withCancel ? Answer::Cancel : Answer::No);
  *answers_ << Cp1252ToUtf8(text) << " " << (answer == Answer::Yes ? "Yes" : "No") << "\n"
            << std::flush;
  return answer;
}

std::optional<std::string> TerminalPrompter::AskName(const std::string& title) {
  if (name_) {
    named_ = true;
    std::optional<std::string> answer = std::move(name_);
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
  if (question.withdrawn && question.withdrawn()) return {PictureAnswer::Kind::Skip};
  err_ << Cp1252ToUtf8(question.site)
       << " asks for the text in this picture: " << question.savedAt.string()
       << "\nThe text (an empty line skips the site): " << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) return {};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return {PictureAnswer::Kind::Skip};
  return {PictureAnswer::Kind::Text, Utf8ToCp1252(line)};
}

}  // namespace tavrisk::cli
